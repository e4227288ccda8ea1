#!/usr/bin/env python3
"""A terminal smaller than 80 x 24, on a pseudo-terminal of our own so that every byte the
program sends is seen: one request to grow (ESC [ 8 ; rows ; columns t), never smaller than
the terminal already is, and none at all for a terminal large enough; the message for a
terminal still too small; the screen once the terminal is large enough.

usage: size_request_test.py TERMINAL_DRIVER
"""
import fcntl
import os
import pty
import select
import signal
import struct
import sys
import termios
import time

driver = sys.argv[1]
failures = []


def set_size(fd, columns, rows):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


class Run:
    def __init__(self, columns, rows):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            # The size is in place before the program starts.
            set_size(0, columns, rows)
            os.environ["TERM"] = "xterm-256color"
            os.execv(driver, [driver, "answers"])
        self.output = b""

    # Reads until `text` has come since `since`, or 10 seconds pass; True if it came.
    def wait_for(self, text, since=0):
        deadline = time.monotonic() + 10
        while text not in self.output[since:]:
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    self.output += os.read(self.fd, 65536)
                except OSError:
                    return False
        return True

    def resize(self, columns, rows):
        set_size(self.fd, columns, rows)
        os.kill(self.pid, signal.SIGWINCH)

    def end(self):
        os.kill(self.pid, signal.SIGHUP)
        os.waitpid(self.pid, 0)
        os.close(self.fd)


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


for columns, rows, request in [(60, 20, b"\x1b[8;25;80t"), (100, 20, b"\x1b[8;25;100t"), (60, 30, b"\x1b[8;30;80t")]:
    run = Run(columns, rows)
    check(run.wait_for(b"needs a terminal"), f"{columns} x {rows}: no message")
    check(run.output.count(b"\x1b[8;") == 1 and request in run.output,
          f"{columns} x {rows}: the request was not {request!r} once: {run.output[:200]!r}")
    mark = len(run.output)
    # Smaller still: the message again with the new size, and no second request.
    run.resize(50, 10)
    check(run.wait_for(b"50 columns", mark), f"{columns} x {rows}: no message after a smaller size")
    check(b"\x1b[8;" not in run.output[mark:], f"{columns} x {rows}: a second request")
    run.resize(80, 24)
    check(run.wait_for(b"EBBFLOOD", mark), f"{columns} x {rows}: no screen at 80 x 24")
    run.end()

for columns, rows in [(80, 24), (100, 30)]:
    run = Run(columns, rows)
    check(run.wait_for(b"EBBFLOOD"), f"{columns} x {rows}: no screen")
    check(b"\x1b[8;" not in run.output, f"{columns} x {rows}: a request to change the size")
    check(b"needs a terminal" not in run.output, f"{columns} x {rows}: told to grow")
    run.end()

if failures:
    print(len(failures), "failures")
    sys.exit(1)
print("the size requests hold")
