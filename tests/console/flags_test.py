#!/usr/bin/env python3
"""The flags of a program the same in its three places: the usage line it writes for a wrong
argument, the usage at the head of its --help, and the SYNOPSIS of its manual page. Each flag
is compared with the value it shows (in any case: the manual writes them small), in order.

usage: flags_test.py PROGRAM MANUAL_PAGE

The program of a cross build runs under the emulator that TIDES_EMULATOR names."""
import os
import re
import shlex
import subprocess
import sys

EMULATOR = shlex.split(os.environ.get("TIDES_EMULATOR", ""))

FLAG = re.compile(r"(--[a-z][a-z-]*)(?:\s+([A-Za-z][A-Za-z_|/-]*))?")


def flags_of(text, program):
    text = re.sub(r"\b%s\b" % re.escape(program), " ", text)
    text = re.sub(r"\s*\|\s*", "|", text)
    return [(flag, value.lower()) for flag, value in FLAG.findall(text)]


def main():
    binary, manual = sys.argv[1], sys.argv[2]
    program = binary.rsplit("/", 1)[-1]
    wrong = subprocess.run(EMULATOR + [binary, "--no-such-flag"], capture_output=True, text=True)
    usage = wrong.stderr.split("; usage:", 1)[1]
    help_text = subprocess.run(EMULATOR + [binary, "--help"], capture_output=True, text=True, check=True).stdout
    help_usage = help_text[help_text.index("usage:") + len("usage:"):].split("\n\n", 1)[0]
    with open(manual, encoding="utf-8") as page:
        troff = page.read()
    synopsis = troff.split(".SH SYNOPSIS", 1)[1].split("\n.SH ", 1)[0]
    words = []
    for line in synopsis.splitlines():
        if line.startswith("."):
            line = line.split(" ", 1)[1] if " " in line else ""
        words.append(line.replace("\\-", "-"))
    places = {"usage line": flags_of(usage, program), "--help": flags_of(help_usage, program),
              "manual page": flags_of(" ".join(words), program)}
    failures = 0
    for place, flags in places.items():
        if flags != places["usage line"]:
            print(f"FAIL: {program}'s {place} shows {flags}\n  but its usage line {places['usage line']}")
            failures += 1
    if not places["usage line"]:
        print(f"FAIL: {program}'s usage line shows no flags: {usage}")
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
