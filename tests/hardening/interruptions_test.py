#!/usr/bin/env python3
"""Interrupts option 4 of both programs, run as real processes in batch mode, at every answer
boundary of a two-station dialogue and in the middle of answers, by SIGHUP, SIGTERM, SIGINT
and Ctrl+C. The station file, seeded with one record, must then hold exactly the records
completed before the interruption: whole records only, nothing lost.

usage: interruptions_test.py SETDRIFT SKYLEVEL
"""
import concurrent.futures
import fcntl
import os
import platform
import random
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

# The system call number of read(2), to see a program blocked reading its keys.
# The program waits for keys in poll (ppoll on aarch64), on standard input and its signal pipe.
POLL_CALL = {"x86_64": "7", "aarch64": "73"}.get(platform.machine())


class Dialogue:
    def __init__(self, program, to_menu, station_file, seed, stations, records):
        self.program = program
        self.to_menu = to_menu
        self.station_file = station_file
        self.seed = seed
        # Option 4, the answers of two stations and the name that ends it.
        self.answers = ["4"] + stations[0] + stations[1] + ["0"]
        self.records = records
        self.completed_at = [1 + len(stations[0]), 1 + len(stations[0]) + len(stations[1])]

    def expected_file(self, answers_given):
        done = sum(1 for index in self.completed_at if answers_given >= index)
        return self.seed + b"".join(self.records[:done])


SETDRIFT_STATIONS = [
    ["GULL PASSAGE", "-", "0,25", "+", "1,10", "-", "0,15", "+", "0,40", "1.2", "N", "1.5", "Y", "2.5", "95", "280"],
    ["KELP NORTH", "+", "1,00", "+", "0,05", "+", "2,00", "-", "0,00", ".8", "Y", "3", ".9", "N", "10", "190"],
]
SKYLEVEL_STATIONS = [
    ["PORT BRAVO", "-", "0,44", "*", ".86", "+", "0,56", "*", ".9"],
    ["SANDY COVE", "+", "0,10", "+", "1.5", "-", "0,20", "-", ".3"],
]


def dialogues(setdrift, skylevel):
    return [
        Dialogue(setdrift, " ", "CURRSTAT.DAT",
                 b'"OLD REACH","+",5,"+",5,"+",5,"+",5,1,0,1,0,10,190\r\n', SETDRIFT_STATIONS,
                 [b'"GULL PASSAGE","-",25,"+",70,"-",15,"+",40,1.2,0,1.5,2.5,95,280\r\n',
                  b'"KELP NORTH","+",60,"+",5,"+",120,"-",0,.8,3,.9,0,10,190\r\n']),
        Dialogue(skylevel, "N\r ", "TIDESTAT.DAT",
                 b'"OLD HARBOUR","+",5,"+",1,"-",5,"+",.5\r\n', SKYLEVEL_STATIONS,
                 [b'"PORT BRAVO","-",44,"*",.86,"+",56,"*",.9\r\n',
                  b'"SANDY COVE","+",10,"+",1.5,"-",20,"-",.3\r\n']),
    ]


def waiting_for_keys(process, pipe_fd):
    """True when every byte written has left the pipe and the program is blocked waiting for more."""
    unread = struct.unpack("i", fcntl.ioctl(pipe_fd, termios.FIONREAD, b"\0\0\0\0"))[0]
    if unread:
        return False
    try:
        with open(f"/proc/{process.pid}/syscall") as f:
            fields = f.read().split()
        if POLL_CALL is not None and fields and fields[0] != "running":
            return fields[0] == POLL_CALL
    except OSError:
        pass
    with open(f"/proc/{process.pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0] == "S"


def interrupt(dialogue, keys, answers_given, how):
    """Runs the program up to `keys`, interrupts it, and returns a failure text or None."""
    with tempfile.TemporaryDirectory(prefix="interrupt-") as directory:
        with open(os.path.join(directory, dialogue.station_file), "wb") as f:
            f.write(dialogue.seed)
        out = open(os.path.join(directory, "screens.txt"), "wb")
        err = open(os.path.join(directory, "errors.txt"), "wb")
        process = subprocess.Popen([dialogue.program], cwd=directory, stdin=subprocess.PIPE, stdout=out,
                                   stderr=err, env=dict(os.environ, PRINTOUT="PRINTOUT.TXT"))
        pipe = process.stdin
        pipe.write(keys.encode())
        pipe.flush()
        deadline = time.monotonic() + 10
        while not waiting_for_keys(process, pipe.fileno()):
            if time.monotonic() > deadline or process.poll() is not None:
                process.kill()
                return f"never waited for keys after {keys!r}"
            time.sleep(0.002)
        if how == "Ctrl+C":
            pipe.write(b"\x03 ")  # Ctrl+C, and the key that ends its report
            pipe.flush()
            expected_status = 130
        else:
            process.send_signal(getattr(signal, how))
            expected_status = 128 + getattr(signal, how)
        try:
            status = process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            return f"{how} after {keys!r}: the program did not end"
        finally:
            pipe.close()
            out.close()
            err.close()
        with open(os.path.join(directory, dialogue.station_file), "rb") as f:
            stations = f.read()
        with open(os.path.join(directory, "errors.txt"), "rb") as f:
            errors = f.read()
        expected = dialogue.expected_file(answers_given)
        if status != expected_status:
            return f"{how} after {keys!r}: status {status}, expected {expected_status}; {errors!r}"
        if errors:
            return f"{how} after {keys!r}: wrote to standard error {errors!r}"
        if stations != expected:
            return f"{how} after {keys!r}: station file {stations!r}, expected {expected!r}"
    return None


def points(dialogue):
    """(keys, answers given) at every answer boundary, and one character into each answer."""
    typed = dialogue.to_menu
    found = [(typed, 0)]
    for given, answer in enumerate(dialogue.answers, start=1):
        if len(answer) > 1:
            found.append((typed + answer[:1], given - 1))
        typed += answer + "\r"
        found.append((typed, given))
    return found


def interrupt_while_busy(dialogue, how, delay):
    """Sends all the keys at once and the signal after `delay` seconds, wherever the program then
    is: the station file holds the seed and the stations completed by then, nothing else."""
    with tempfile.TemporaryDirectory(prefix="interrupt-") as directory:
        path = os.path.join(directory, dialogue.station_file)
        with open(path, "wb") as f:
            f.write(dialogue.seed)
        keys = dialogue.to_menu + "".join(answer + "\r" for answer in dialogue.answers)
        process = subprocess.Popen([dialogue.program], cwd=directory, stdin=subprocess.PIPE,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        process.stdin.write(keys.encode())
        process.stdin.flush()
        time.sleep(delay)
        number = getattr(signal, how)
        process.send_signal(number)
        try:
            status = process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            return f"{how} after {delay:.3f}s with keys pending: the program did not end"
        finally:
            process.stdin.close()
        with open(path, "rb") as f:
            stations = f.read()
    # Before its handlers are in place the signal's own action ends the program.
    if status not in (128 + number, -number):
        return f"{how} after {delay:.3f}s with keys pending: status {status}"
    if stations not in [dialogue.expected_file(given) for given in range(len(dialogue.answers) + 1)]:
        return f"{how} after {delay:.3f}s with keys pending: station file {stations!r}"
    return None


def main():
    setdrift, skylevel = sys.argv[1], sys.argv[2]
    ways = ["SIGHUP", "SIGTERM", "SIGINT", "Ctrl+C"]
    runs = [(d, keys, given, how) for d in dialogues(setdrift, skylevel) for keys, given in points(d) for how in ways]
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(16, os.cpu_count() or 4)) as pool:
        failures = [f for f in pool.map(lambda run: interrupt(*run), runs) if f]
        chance = random.Random(7)
        busy = [(d, chance.choice(ways[:3]), chance.uniform(0, 0.03)) for d in dialogues(setdrift, skylevel)
                for _ in range(30)]
        failures += [f for f in pool.map(lambda run: interrupt_while_busy(*run), busy) if f]
        runs += busy
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(runs)} interruptions, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
