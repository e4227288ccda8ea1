#!/usr/bin/env python3
"""Every wait of both programs, run as real processes, ends: SIGTERM, SIGHUP and SIGINT end the
run within a second wherever it waits (keys from a pipe or a terminal, the fatal report's last
key, screens to a standard output that nobody reads, a printer command that stops reading
after a pipe's worth of paper, the first line's wait for it, a FIFO printer with no reader, the
wait for the printer command at the end, which is left to finish); a printer that takes nothing for the time limit (PRINTOUT_TIMEOUT, shortened
here) gets "Device timeout"; a terminal closed under the program ends the run as a hang-up
does; a hang-up ignored by the caller (nohup) stays ignored; a station file that is a link to
/dev/zero ends --stations and the look-up with a report, never an uncaught exception.

usage: waits_test.py SETDRIFT SKYLEVEL
"""
import concurrent.futures
import fcntl
import os
import platform
import pty
import re
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

CURRENT_SEED = b'"OLD REACH","+",5,"+",5,"+",5,"+",5,1,0,1,0,10,190\r\n'
TIDE_SEED = b'"OLD HARBOUR","+",5,"+",1,"-",5,"+",.5\r\n'
PROGRAMS = {
    "setdrift": {"start": " ", "quit": "7\rY\r", "file": "CURRSTAT.DAT", "seed": CURRENT_SEED,
                 "day": "1\rAUG 12, 1990\rY\rKELPHAVEN\r4,15\r10,40\r16,55\r-1,0\r\r1,20\r2.5\rE\r7,30\r3.1\r"
                        "13,45\r2.8\r20,05\r1.9\r\r65\r245\r\r",
                 "print": "2\r ", "last paper line": b"Be courteous; be careful of your wake!!"},
    "skylevel": {"start": "N\r ", "quit": "7\rY", "file": "TIDESTAT.DAT", "seed": TIDE_SEED,
                 "day": "1\rJUN 3, 1991\rN\rKELPHAVEN\r3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r21,40\r0.4\rY\r",
                 "print": "2\r ", "last paper line": None},
}
SIGNALS = [signal.SIGTERM, signal.SIGHUP, signal.SIGINT]
# The longest a run may take to end after its signal, or after its terminal went away.
IN_TIME = 1.0
# Printouts of the day enough for well over a pipe's 64 KiB of paper.
PRINTOUTS = 200

# What a wait looks like in /proc/PID/syscall on x86_64: the poll call and its timeout. Elsewhere,
# or where that file cannot be read, a run is taken to be waiting once it has slept a moment.
X86 = platform.machine() == "x86_64"
POLL, WRITE, NANOSLEEP = "7", "1", ("35", "230")
KEY_POLL = {"batch": "0xffffffff", "curses": "0xfa"}
PRINTER_POLL = "0x64"   # the printer's looks while its pipe is full or its FIFO has no reader
FINISH_POLL = "0x14"    # the wait for the printer command at the end

# The figures of the whole test: runs started, signals sent, terminals closed.
TALLY = {"runs": 0, "signals": 0, "terminals closed": 0}
TALLY_LOCK = threading.Lock()


def count(what):
    with TALLY_LOCK:
        TALLY[what] += 1


def system_call(pid):
    try:
        with open(f"/proc/{pid}/syscall") as f:
            return f.read().split()
    except OSError:
        return []


def sleeping(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "S"
    except OSError:
        return False


def in_wait(pid, kind):
    """True when the run is blocked in the wait `kind`: ("poll", timeout), "sleep" or "write"."""
    if not sleeping(pid):
        return False
    if not X86:
        return True
    call = system_call(pid)
    if kind == "sleep":
        return bool(call) and call[0] in NANOSLEEP
    if kind == "write":
        return bool(call) and call[0] == WRITE
    return len(call) > 3 and call[0] == POLL and call[3] == kind[1]


def settle(process, kind, unread=None, timeout=15):
    """Waits until `process` has sat in the wait `kind` for a moment, with nothing left unread in
    the pipe `unread`; False if it never did or ended."""
    deadline = time.monotonic() + timeout
    steady = 0
    while time.monotonic() < deadline and process.poll() is None:
        pending = unread is not None and struct.unpack(
            "i", fcntl.ioctl(unread, termios.FIONREAD, b"\0\0\0\0"))[0] > 0
        steady = steady + 1 if not pending and in_wait(process.pid, kind) else 0
        if steady >= (3 if X86 else 15):
            return True
        time.sleep(0.02)
    return False


class Run:
    """One program run as a process of its own group in a scratch folder, keys on a pipe."""

    def __init__(self, path, name, environment=None, files=None, stdin=subprocess.PIPE, stdout=None,
                 command=None):
        count("runs")
        self.program = PROGRAMS[name]
        self.folder = tempfile.TemporaryDirectory(prefix="waits-")
        self.directory = self.folder.name
        with open(os.path.join(self.directory, self.program["file"]), "wb") as f:
            f.write(self.program["seed"])
        for file_name, contents in (files or {}).items():
            target = os.path.join(self.directory, file_name)
            if isinstance(contents, bytes):
                with open(target, "wb") as f:
                    f.write(contents)
            else:
                contents(target)
        self.errors = open(os.path.join(self.directory, "errors.out"), "w+b")
        environment = dict(os.environ, **(environment or {}))
        environment.setdefault("PRINTOUT", "PRINTOUT.TXT")
        self.process = subprocess.Popen(command or [path], cwd=self.directory, stdin=stdin,
                                        stdout=stdout if stdout is not None else subprocess.DEVNULL,
                                        stderr=self.errors, env=environment, start_new_session=True)

    def type(self, keys):
        self.process.stdin.write(keys.encode())
        self.process.stdin.flush()

    def end(self, how, timeout=10):
        """Sends the signal (or calls `how`) and returns (status, seconds until the run ended)."""
        count("terminals closed" if callable(how) else "signals")
        began = time.monotonic()
        if callable(how):
            how()
        else:
            self.process.send_signal(how)
        try:
            status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            status = None
        return status, time.monotonic() - began

    def error_text(self):
        self.errors.seek(0)
        return self.errors.read().decode("utf-8", "replace")

    def file(self, name):
        try:
            with open(os.path.join(self.directory, name), "rb") as f:
                return f.read()
        except OSError:
            return None

    def group_alive(self):
        try:
            os.killpg(self.process.pid, 0)
            return True
        except ProcessLookupError:
            return False

    def close(self):
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        if self.process.poll() is None:
            self.process.wait()
        if self.process.stdin:
            try:
                self.process.stdin.close()
            except OSError:
                pass  # the run ended with keys unread
        self.errors.close()
        self.folder.cleanup()


def ended_in_time(what, run, how, expected_status):
    """Ends `run` by `how` and returns (failures, seconds)."""
    status, seconds = run.end(how)
    label = how.name if isinstance(how, signal.Signals) else "the terminal closed"
    if status is None:
        return [f"{what}, {label}: the run did not end"], seconds
    failures = []
    if status != expected_status:
        failures.append(f"{what}, {label}: status {status}, expected {expected_status}; {run.error_text()!r}")
    if seconds > IN_TIME:
        failures.append(f"{what}, {label}: ended {seconds:.2f} s after, not within {IN_TIME} s")
    return failures, seconds


# Each case returns (failures, seconds from the signal to the end, or None).

def key_wait(path, name, how):
    """A key wait on a pipe, at the menu after a day."""
    run = Run(path, name)
    try:
        run.type(run.program["start"] + run.program["day"])
        if not settle(run.process, ("poll", KEY_POLL["batch"]), run.process.stdin.fileno()):
            return [f"{name}, keys from a pipe: never waited for keys"], None
        return ended_in_time(f"{name}, keys from a pipe", run, how, 128 + how)
    finally:
        run.close()


def report_key_wait(path, name, how):
    """The fatal report's last key wait: option 2 with a folder where the base day should be."""
    run = Run(path, name, files={"BASECURR.DAT": os.mkdir})
    try:
        run.type(run.program["start"] + "2\r")
        if not settle(run.process, ("poll", KEY_POLL["batch"]), run.process.stdin.fileno()):
            return [f"{name}, the report's last key: never waited for it"], None
        failures, seconds = ended_in_time(f"{name}, the report's last key", run, how, 1)
        if not re.match(rf"Permission denied in module {name} at address", run.error_text()):
            failures.append(f"{name}, the report's last key: {run.error_text()!r}")
        return failures, seconds
    finally:
        run.close()


def screens_not_read(path, name, how):
    """Screens written to a standard output that nobody reads, until its pipe is full."""
    reading_end, writing_end = os.pipe()
    run = Run(path, name, stdout=writing_end)
    os.close(writing_end)
    try:
        run.type(run.program["start"] + run.program["day"] + run.program["print"] * PRINTOUTS)
        if not settle(run.process, "write"):
            return [f"{name}, screens that nobody reads: never waited to write them"], None
        return ended_in_time(f"{name}, screens that nobody reads", run, how, 128 + how)
    finally:
        run.close()
        os.close(reading_end)


def printer_full(path, name, how):
    """A printer command that stops reading: the day printed until the pipe to it is full."""
    run = Run(path, name, {"PRINTOUT": "|sleep 1000"})
    try:
        run.type(run.program["start"] + run.program["day"] + run.program["print"] * PRINTOUTS)
        if not settle(run.process, ("poll", PRINTER_POLL)):
            return [f"{name}, a printer command that stops reading: never waited for it"], None
        return ended_in_time(f"{name}, a printer command that stops reading", run, how, 128 + how)
    finally:
        run.close()


def first_line_wait(path, name, how):
    """The first printer line waits a moment for a command that has not taken it."""
    run = Run(path, name, {"PRINTOUT": "|sleep 1000"})
    try:
        if not settle(run.process, "sleep"):
            return [f"{name}, the first line's wait: never waited for the printer"], None
        return ended_in_time(f"{name}, the first line's wait", run, how, 128 + how)
    finally:
        run.close()


def fifo_without_reader(path, name, how):
    run = Run(path, name, {"PRINTOUT": "printer.fifo"}, files={"printer.fifo": lambda p: os.mkfifo(p)})
    try:
        if not settle(run.process, ("poll", PRINTER_POLL)):
            return [f"{name}, a FIFO printer without a reader: never waited for it"], None
        return ended_in_time(f"{name}, a FIFO printer without a reader", run, how, 128 + how)
    finally:
        run.close()


def finish_wait(path, name, how):
    """The wait for the printer command at the end: a command that has taken all the paper and
    goes on working is left to finish, with the whole paper."""
    what = f"{name}, the wait for the printer command at the end"
    run = Run(path, name, {"PRINTOUT": "|cat > paper.txt; sleep 1000"})
    try:
        run.type(run.program["start"] + run.program["day"] + run.program["print"] + run.program["quit"])
        if not settle(run.process, ("poll", FINISH_POLL)):
            return [f"{what}: never waited for the command"], None
        failures, seconds = ended_in_time(what, run, how, 128 + how)
        if not run.group_alive():
            failures.append(f"{what}, {how.name}: the command did not go on")
        paper = run.file("paper.txt") or b""
        last = run.program["last paper line"]
        if b"KELPHAVEN" not in paper or (last is not None and not paper.rstrip().endswith(last)):
            failures.append(f"{what}, {how.name}: the paper is not whole: {paper[-200:]!r}")
        return failures, seconds
    finally:
        run.close()


def device_timeouts(path, name):
    """A printer that takes nothing for the time limit (1 second here) ends the run with "Device
    timeout", at the line it did not take or at the end of the run."""
    failures = []
    program = PROGRAMS[name]
    cases = [
        ("a printer command that stops reading", "|sleep 1000",
         program["start"] + program["day"] + program["print"] * PRINTOUTS, 'printer command "sleep 1000"'),
        ("a printer command that takes nothing, at the end", "|sleep 1000",
         program["start"] + program["quit"] + " ", 'printer command "sleep 1000"'),
        ("a FIFO printer without a reader", "printer.fifo", program["start"] + program["quit"] + " ", "printer.fifo"),
    ]
    for what, printout, keys, subject in cases:
        run = Run(path, name, {"PRINTOUT": printout, "PRINTOUT_TIMEOUT": "1"},
                  files={"printer.fifo": lambda p: os.mkfifo(p)})
        try:
            run.type(keys)
            run.process.stdin.close()
            try:
                status = run.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                failures.append(f"{name}, {what}: the run did not end")
                continue
            expected = (rf"Device timeout in module {name} at address [0-9A-F]{{4}}:[0-9A-F]{{4}}\n"
                        rf"{name}: {re.escape(subject)}: has taken nothing for 1 second\n")
            if status != 1 or not re.fullmatch(expected, run.error_text()):
                failures.append(f"{name}, {what}: status {status}, {run.error_text()!r}")
        finally:
            run.close()
    return failures


class Pseudoterminal:
    """A pseudo-terminal of 80 by 25 whose output is read all along, as a terminal would."""

    def __init__(self):
        self.master, self.slave = pty.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.stop = False
        self.reader = threading.Thread(target=self.drain)
        self.reader.start()

    def drain(self):
        while not self.stop:
            ready, _, _ = select.select([self.master], [], [], 0.02)
            if ready:
                try:
                    os.read(self.master, 65536)
                except OSError:
                    return

    def type(self, keys):
        os.write(self.master, keys.encode())

    def close(self):
        self.stop = True
        self.reader.join()
        os.close(self.master)


def terminal_run(path, name, terminal_type, how):
    """A run on a pseudo-terminal (no controlling terminal of its own, so that closing it sends
    no hang-up signal), ended at the menu after a day by `how`: a signal, or the terminal
    closed. Returns (failures, seconds, the files afterwards)."""
    what = f"{name} on a terminal ({terminal_type})"
    terminal = Pseudoterminal()
    run = Run(path, name, {"TERM": terminal_type}, stdin=terminal.slave, stdout=terminal.slave)
    os.close(terminal.slave)
    files = None
    try:
        time.sleep(0.2)
        for keys in (run.program["start"], run.program["day"]):
            terminal.type(keys)
            time.sleep(0.3)
        kind = ("poll", KEY_POLL["curses" if terminal_type == "xterm" else "batch"])
        if not settle(run.process, kind):
            terminal.close()
            return [f"{what}: never waited for keys"], None, None
        if how == "close":
            failures, seconds = ended_in_time(what, run, terminal.close, 128 + signal.SIGHUP)
        else:
            failures, seconds = ended_in_time(what, run, how, 128 + how)
            terminal.close()
        files = {n: run.file(n) for n in sorted(os.listdir(run.directory)) if n != "errors.out"}
        return failures, seconds, files
    finally:
        run.close()


def closed_terminals(path, name):
    """A terminal closed under the program ends the run as SIGHUP does: same status, same files."""
    failures = []
    seconds = []
    for terminal_type in ("xterm", "dumb"):
        closed = terminal_run(path, name, terminal_type, "close")
        hung_up = terminal_run(path, name, terminal_type, signal.SIGHUP)
        failures += closed[0] + hung_up[0]
        seconds += [s for s in (closed[1], hung_up[1]) if s is not None]
        if closed[2] is not None and hung_up[2] is not None and closed[2] != hung_up[2]:
            failures.append(f"{name} on a terminal ({terminal_type}): closed, the files differ from a hang-up's: "
                            f"{closed[2]!r:.300} against {hung_up[2]!r:.300}")
        if closed[2] is not None and not any(n.startswith(("BASE",)) for n in closed[2]):
            failures.append(f"{name} on a terminal ({terminal_type}): the day's file is gone")
    return failures, seconds


def under_nohup(path, name):
    """Under nohup a hang-up leaves the run going; the exit option then ends it with 0."""
    run = Run(path, name, command=["nohup", path])
    try:
        run.type(run.program["start"])
        if not settle(run.process, ("poll", KEY_POLL["batch"]), run.process.stdin.fileno()):
            return [f"{name} under nohup: never waited for keys"]
        count("signals")
        run.process.send_signal(signal.SIGHUP)
        time.sleep(0.3)
        if run.process.poll() is not None:
            return [f"{name} under nohup: a hang-up ended the run with status {run.process.returncode}"]
        run.type(run.program["quit"] + " ")
        run.process.stdin.close()
        status = run.process.wait(timeout=10)
        return [] if status == 0 else [f"{name} under nohup: status {status} after the exit option"]
    finally:
        run.close()


def endless_station_file(path, name):
    """A station file that is a link to /dev/zero, under a memory limit that an endless line
    soon meets: --stations and the look-up of option 3 end with a report, no exception leaves."""
    with open(path, "rb") as f:
        if b"__asan_init" in f.read():
            return []  # the address sanitizer's allocator reports itself instead of throwing

    # A gigabyte of address space at most.
    limited = ["sh", "-c", 'ulimit -v 1048576 && exec "$0" "$@"', path]
    failures = []
    program = PROGRAMS[name]
    for what, arguments, keys in (("--stations", ["--stations"], ""),
                                  ("option 3", [], program["start"] + program["day"] + "3\rGULL\rY\r")):
        run = Run(path, name, files={program["file"]: lambda p: (os.remove(p), os.symlink("/dev/zero", p))},
                  command=limited + arguments)
        try:
            run.type(keys)
            run.process.stdin.close()
            try:
                status = run.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                failures.append(f"{name}, a station file that is /dev/zero, {what}: the run did not end")
                continue
            errors = run.error_text()
            if status != 1 or not errors.startswith(name) and " in module " not in errors or "terminate" in errors:
                failures.append(f"{name}, a station file that is /dev/zero, {what}: status {status}, {errors!r:.300}")
        finally:
            run.close()
    return failures


def system_calls_readable():
    child = subprocess.Popen(["sleep", "1"])
    try:
        return bool(system_call(child.pid))
    finally:
        child.kill()
        child.wait()


def main():
    global X86
    X86 = X86 and system_calls_readable()
    # Each run begins with the signals' own actions, whatever this test was started with: a
    # background job ignores SIGINT, nohup SIGHUP, and the runs inherit what is ignored.
    for number in SIGNALS:
        if signal.getsignal(number) == signal.SIG_IGN:
            signal.signal(number, signal.SIG_DFL)
    paths = {"setdrift": os.path.abspath(sys.argv[1]), "skylevel": os.path.abspath(sys.argv[2])}
    signalled = [(key_wait, n, s) for n in paths for s in SIGNALS]
    signalled += [(case, "setdrift", s) for case in (report_key_wait, screens_not_read) for s in SIGNALS]
    signalled += [(case, "setdrift", s) for case in (printer_full, first_line_wait, fifo_without_reader, finish_wait)
                  for s in SIGNALS]
    signalled += [(finish_wait, "skylevel", signal.SIGTERM)]
    failures, seconds = [], []
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        waits = [pool.submit(case, paths[n], n, s) for case, n, s in signalled]
        timeouts = [pool.submit(device_timeouts, paths[n], n) for n in paths]
        terminals = [pool.submit(closed_terminals, paths[n], n) for n in paths]
        others = [pool.submit(case, paths[n], n) for case in (under_nohup, endless_station_file) for n in paths]
        for done in waits:
            found, took = done.result()
            failures += found
            if took is not None:
                seconds.append(took)
        for done in terminals:
            found, took = done.result()
            failures += found
            seconds += took
        for done in timeouts + others:
            failures += done.result()
    for failure in failures:
        print("FAIL", failure)
    print(f"{TALLY['runs']} runs, {TALLY['signals']} signals sent, {TALLY['terminals closed']} terminals closed; "
          f"{len(seconds)} timed ends, the slowest {max(seconds, default=0):.3f} s after its signal; "
          f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
