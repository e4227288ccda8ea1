#!/usr/bin/env python3
"""Both programs as real processes in batch mode, under faults of the printer and under bad
bytes on standard input. Each run ends (no hang) with the status of the way it ended, a fatal
error report on standard error where the run failed, no sanitizer's report, and a station file
that holds its seeded record and whole records only.

Under a locale with a decimal comma, whole days give the same screens, paper and files as
under the C locale.

usage: batch_runs_test.py SETDRIFT SKYLEVEL printer|input|locale

The programs of a cross build run under the emulator that TIDES_EMULATOR names.
"""
import os
import random
import re
import shlex
import subprocess
import sys
import tempfile

EMULATOR = shlex.split(os.environ.get("TIDES_EMULATOR", ""))
CURRENT_SEED = b'"OLD REACH","+",5,"+",5,"+",5,"+",5,1,0,1,0,10,190\r\n'
TIDE_SEED = b'"OLD HARBOUR","+",5,"+",1,"-",5,"+",.5\r\n'
CURRENT_STATION = "4\rGULL PASSAGE\r-\r0,25\r+\r1,10\r-\r0,15\r+\r0,40\r1.2\rN\r1.5\rY\r2.5\r95\r280\r0\r"
TIDE_STATION = "4\rPORT BRAVO\r-\r0,44\r*\r.86\r+\r0,56\r*\r.9\r0\r"
CURRENT_DAY = ("1\r{date}\rY\rNARROWS\r4,15\r10,40\r16,55\r-1,0\r\r"
               "1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r65\r245\r\r")


def record_pattern(fields):
    value = r'("[^"\r\n]*"|[^",\r\n]*)'
    return re.compile(rb"(" + (value + ("," + value) * (fields - 1)).encode() + rb"\r\n)*\Z")


PROGRAMS = {
    "setdrift": {"start": " ", "quit": "7\rY\r", "file": "CURRSTAT.DAT", "seed": CURRENT_SEED,
                 "records": record_pattern(15), "station": CURRENT_STATION,
                 "day": CURRENT_DAY.format(date="AUG 12, 1990").replace("NARROWS", "KELPHAVEN"), "print": "2\r ",
                 "day file": "BASECURR.DAT"},
    "skylevel": {"start": "N\r ", "quit": "7\rY", "file": "TIDESTAT.DAT", "seed": TIDE_SEED,
                 "records": record_pattern(9), "station": TIDE_STATION,
                 "day": "1\rJUN 3, 1991\rN\rKELPHAVEN\r3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r21,40\r0.4\rY\r",
                 "print": "2\r ", "day file": "BASESTAT.DAT"},
}


def run(path, name, keys, environment=None, files=None):
    """Runs the program on `keys` (bytes) in a scratch directory; returns (status, stderr,
    stdout, {file: bytes}) or raises on a hang."""
    program = PROGRAMS[name]
    with tempfile.TemporaryDirectory(prefix="batch-") as directory:
        with open(os.path.join(directory, program["file"]), "wb") as f:
            f.write(program["seed"])
        for file_name, contents in (files or {}).items():
            with open(os.path.join(directory, file_name), "wb") as f:
                f.write(contents)
        done = subprocess.run(EMULATOR + [path], cwd=directory, input=keys, capture_output=True, timeout=60,
                              env=dict(os.environ, **(environment or {})))
        kept = {}
        for file_name in os.listdir(directory):
            with open(os.path.join(directory, file_name), "rb") as f:
                kept[file_name] = f.read()
        return done.returncode, done.stderr.decode("utf-8", "replace"), done.stdout.decode("utf-8", "replace"), kept


def check(name, what, result, statuses, report=None, cause=None):
    """The failures of one run, as texts. `cause` is a pattern for the lines after the report
    line: the file or printer and the reason."""
    status, errors, screens, files = result
    program = PROGRAMS[name]
    failures = []
    if status not in statuses:
        failures.append(f"status {status}, expected one of {statuses}")
    if "Sanitizer" in errors or "runtime error" in errors:
        failures.append("a sanitizer's report:\n" + errors[-2000:])
    elif report is not None:
        line = rf"{report} in module {name} at address [0-9A-F]{{4}}:[0-9A-F]{{4}}\n"
        if cause is not None:
            line += rf"{name}: {cause}\n"
        if not re.fullmatch(line, errors):
            failures.append(f"standard error {errors!r}, expected the report {report!r}")
        elif "Hit any key to return to system" not in screens:
            failures.append("the report's last screen was not shown")
    elif status == 1 and not re.fullmatch(rf".+ in module {name} at address [0-9A-F]{{4}}:[0-9A-F]{{4}}\n", errors):
        failures.append(f"status 1 without a report line: {errors!r}")
    stations = files.get(program["file"], b"")
    if not stations.startswith(program["seed"]) or not program["records"].match(stations[len(program["seed"]):]):
        failures.append(f"{program['file']} holds more than whole records: {stations[:400]!r}")
    return [f"{name}, {what}: {failure}" for failure in failures]


def printer_faults(paths):
    failures = []
    ended = r'printer command "{}": ended with status {} before the end of the text'
    cases = [
        ("PRINTOUT=/dev/full", "/dev/full", "Disk full", r"/dev/full: No space left on device"),
        ("a printer command that exits at once and fails", "|exit 1", "Device fault", ended.format("exit 1", 1)),
        ("a printer command that does not exist", "|no-such-printer-command", "Device fault",
         ended.format("no-such-printer-command", 127) + r"\nsh: [0-9]+: no-such-printer-command: not found"),
        ("a printer command that takes a little and fails", "|head -c 10 >/dev/null; exit 2", "Device fault",
         ended.format("head -c 10 >/dev/null; exit 2", 2)),
        ("a printer command that exits at once with success", "|true", "Device fault", ended.format("true", 0)),
        ("a printer command that takes a little and stops", "|head -c 10 >/dev/null", "Device fault",
         ended.format("head -c 10 >/dev/null", 0)),
        ("a printer command killed", "|kill -9 $$", "Device fault",
         r'printer command "kill -9 \$\$": ended with signal 9 \(Killed\) before the end of the text'),
        ("a printer file in a missing directory", "NO_SUCH_DIRECTORY/PRINTOUT.TXT", "File not found",
         r"NO_SUCH_DIRECTORY/PRINTOUT.TXT: No such file or directory"),
        ("a printer file that is a directory", ".", "Permission denied", r"\.: Is a directory"),
    ]
    for name, path in paths.items():
        program = PROGRAMS[name]
        keys = (program["start"] + program["station"] + program["quit"] + " ").encode()
        for what, printout, message, cause in cases:
            failures += check(name, what, run(path, name, keys, {"PRINTOUT": printout}), [1], message, cause)
        # A printer that fails in the middle of the day, with the rest of the day typed ahead:
        # the run ends at the line that failed, before the exit deletes the day's file.
        stop = "|sed -n '/KELPHAVEN/q1'"
        keys = (program["start"] + program["day"] + program["print"] + program["quit"] + " ").encode()
        result = run(path, name, keys, {"PRINTOUT": stop})
        failures += check(name, "a printer command that fails at the day's printout", result, [1], "Device fault",
                          ended.format(re.escape(stop[1:]), 1))
        if program["day file"] not in result[3]:
            failures.append(f"{name}: the printer failed, yet the day's file was deleted")
    # A run that ends in a failure still puts on the paper what it printed before: option 5
    # asked for a time past the largest number, after the start-up lines.
    for name, first_line in (("setdrift", "setdrift 4.0 - tidal current log"), ("skylevel", "[     TIDE DATA      ]")):
        result = run(paths[name], name, (PROGRAMS[name]["start"] + PROGRAMS[name]["day"] + "5\r1e38,0\r ").encode())
        failures += check(name, "option 5 at a time past the largest number", result, [1], "Overflow")
        if first_line not in result[3].get("PRINTOUT.TXT", b"").decode("utf-8", "replace"):
            failures.append(f"{name}, option 5 at a time past the largest number: the start-up lines are not on the paper")
    return failures


def bad_input(paths):
    failures = []
    chance = random.Random(1990)
    noise = bytes(chance.randrange(256) for _ in range(200_000))
    # Every control character but the keys that act: Ctrl+C, Backspace, Enter, LF and Escape.
    controls = bytes(c for c in range(1, 32) if c not in (3, 8, 10, 13, 27))
    for name, path in paths.items():
        program = PROGRAMS[name]
        start, quit = program["start"].encode(), program["quit"].encode() + b" "
        cases = [
            ("an answer of 100000 characters at the menu", start + b"9" * 100_000 + b"\r" + quit, [0]),
            ("a station name of 5000 characters", start + program["station"].replace("PORT BRAVO", "P" * 5000)
             .replace("GULL PASSAGE", "G" * 5000).encode() + quit, [0]),
            ("control characters in every answer",
             start + program["station"].replace("\r", controls.decode() + "\r").encode() + quit, [0]),
            ("NUL bytes in every answer", start + program["station"].replace("\r", "\0\0\r").encode() + quit, [0]),
            ("invalid UTF-8 in the names", start + program["station"].encode()
             .replace(b"PORT BRAVO", b"PORT \xff\xfe\xc0\x80\xe2\x82").replace(b"GULL PASSAGE", b"GULL \xed\xa0\x80\xf8")
             + quit, [0]),
            ("half an escape sequence, then the end of the input", start + b"\x1b[1", [130]),
            ("200000 random bytes", start + noise, [0, 1, 130]),
            ("random bytes after a station", start + program["station"].encode() + noise[:50_000], [0, 1, 130]),
        ]
        for what, keys, statuses in cases:
            result = run(path, name, keys)
            failures += check(name, what, result, statuses)
            if statuses == [0] and what.startswith(("control", "NUL", "a station name")):
                stations = result[3].get(program["file"], b"")
                if stations.count(b"\r\n") != 2:
                    failures.append(f"{name}, {what}: the station was not stored: {stations[:300]!r}")
                elif what.startswith(("control", "NUL")) and stations[len(program["seed"]):].decode() != \
                        run(path, name, start + program["station"].encode() + quit)[3][program["file"]][
                        len(program["seed"]):].decode():
                    failures.append(f"{name}, {what}: the record differs from the one typed cleanly")
                elif what.startswith("a station name") and b'"' + b"PG"[name == "setdrift"::][:1] * 255 + b'"' \
                        not in stations:
                    failures.append(f"{name}, {what}: the name was not held to 255 characters")
    # Standard output on a full device is no success in any mode: the run stops at the first
    # screen that is not taken (at the end for a short script, after the first 64 KiB of screens
    # for a long one, before the station is stored), with status 1 and the reason on standard error.
    for name, path in paths.items():
        program = PROGRAMS[name]
        lost = f"{name}: standard output: No space left on device\n"
        many_screens = program["day"] + program["print"] * 60
        cases = [  # (what, arguments, keys, the station stored, a report besides)
            ("a short session", [], program["start"] + program["station"] + program["quit"] + " ", True, False),
            ("a session of many screens", [], program["start"] + many_screens + program["station"] + program["quit"],
             False, True),
            ("--help", ["--help"], "", False, False),
            ("--version", ["--version"], "", False, False),
            ("--stations", ["--stations"], "", False, False),
        ]
        for what, arguments, keys, stored, reported in cases:
            with tempfile.TemporaryDirectory(prefix="batch-") as directory, open("/dev/full", "wb") as full:
                with open(os.path.join(directory, program["file"]), "wb") as f:
                    f.write(program["seed"])
                # The keys from a file, always there to be read: the screens go out only when
                # 64 KiB of them are held, and at the end, whatever the machine's load.
                with open(os.path.join(directory, "keys"), "w+b") as f:
                    f.write(keys.encode())
                    f.seek(0)
                    done = subprocess.run(EMULATOR + [path, *arguments], cwd=directory, stdin=f, stdout=full,
                                          stderr=subprocess.PIPE, timeout=60)
                with open(os.path.join(directory, program["file"]), "rb") as f:
                    stations = f.read()
            errors = done.stderr.decode("utf-8", "replace")
            label = f"{name} {what}, standard output on /dev/full"
            if done.returncode != 1 or not errors.endswith(lost):
                failures.append(f"{label}: status {done.returncode}, {errors!r}")
            if stations.count(b"\r\n") != (2 if stored else 1):
                failures.append(f"{label}: the station file holds {stations[:200]!r}")
            if reported != (f"Disk full in module {name} at address" in errors):
                failures.append(f"{label}: {errors!r}")
    # The date of 1000 characters is held to the 255 an answer may have (the input ends at the
    # menu, so that the day's file stays).
    status, errors, _, files = run(paths["setdrift"], "setdrift", (" " + CURRENT_DAY.format(date="D" * 1000)).encode())
    if status != 130 or not files.get("BASECURR.DAT", b"").startswith(b'"' + b"D" * 255 + b'","Y"'):
        failures.append(f"setdrift, a date of 1000 characters: status {status}, {files.get('BASECURR.DAT')!r:.80}")
    return failures


def decimal_comma(paths):
    failures = []
    with tempfile.TemporaryDirectory(prefix="locales-") as folder:
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "decimal_comma_locale.sh")
        subprocess.run([script, folder], check=True, stdout=subprocess.DEVNULL)
        german = {"LOCPATH": folder, "LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8"}
        for name, path in paths.items():
            program = PROGRAMS[name]
            keys = (program["start"] + program["station"] + program["day"] + program["print"] + "3\r" +
                    program["station"].split("\r")[1] + "\r" + ("Y\r " if name == "setdrift" else " ") +
                    program["quit"] + " ").encode()
            in_c = run(path, name, keys, {"LC_ALL": "C"})
            in_german = run(path, name, keys, german)
            if in_c[0] != 0 or in_german[0] != 0:
                failures.append(f"{name}: statuses {in_c[0]} and {in_german[0]}: {in_german[1]!r}")
            if in_german[2] != in_c[2]:
                failures.append(f"{name}: the screens differ under a decimal comma")
            for file_name in ("PRINTOUT.TXT", program["file"]):
                if in_german[3].get(file_name) != in_c[3].get(file_name):
                    failures.append(f"{name}: {file_name} differs under a decimal comma: "
                                    f"{in_german[3].get(file_name)!r:.300}")
            if b"9.8" not in in_german[3].get("PRINTOUT.TXT", b"") and b"2.5" not in in_german[3].get("PRINTOUT.TXT", b""):
                failures.append(f"{name}: the typed decimals are not on the paper")
    return failures


def main():
    paths = {"setdrift": sys.argv[1], "skylevel": sys.argv[2]}
    failures = {"printer": printer_faults, "input": bad_input, "locale": decimal_comma}[sys.argv[3]](paths)
    for failure in failures:
        print("FAIL", failure)
    print(f"{sys.argv[3]}: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
