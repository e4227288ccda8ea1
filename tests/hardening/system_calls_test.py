#!/usr/bin/env python3
"""Both programs killed at every write, fsync, ftruncate, rename and unlink of a session that
imports a day, adds a station, types a day, works out a secondary day, prints and exits (strace
plants the kill); and system calls that fail as a busy or failing disk makes them fail.

  crash   after every kill the station file holds whole records only, the day files are a whole
          old or a whole new pair (never a new day beside the secondary day of the old one), the
          paper keeps every earlier line and only whole ones, and the next start works and
          leaves no temporary behind;
  faults  ftruncate and unlink cut short by a signal (EINTR) are made again and the session
          ends well; a station file whose last byte cannot be read (EIO) is a fault, reported,
          with the file as it was.

  calls   each height asked again at a secondary station reads SECSTAT.DAT afresh in an open, a
          shared lock, an fstat and one read, and makes no other call on it.

usage: system_calls_test.py SETDRIFT SKYLEVEL crash|faults|calls
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

CURRENT_SEED = b'"OLD REACH","+",5,"+",5,"+",5,"+",5,1,0,1,0,10,190\r\n'
TIDE_SEED = b'"OLD HARBOUR","+",5,"+",1,"-",5,"+",.5\r\n'
# A day of an earlier run and the secondary day worked out from it, left in the folder.
OLD_CURRENT_DAY = (b'"AUG 12, 1990","N","ADMIRALTY",240,"",630,"",1000,"",1400,"",430,"F",2,820,2.4,1200,"",'
                   b'1.5,0,"NIL",0,65,245\r\n')
OLD_CURRENT_SECONDARY = (b'"GULL PASSAGE","F",215,"",605,"",975,"",1385,"",500,2.4,860,2.5,1270,"",1.8,0,"NIL",0,'
                         b'95,280\r\n')
OLD_TIDE_DAY = b'"JUN 3, 1991","N","SEATTLE",190,9.8,585,1.2,930,10.6,1300,.4," "," "\r\n'
OLD_TIDE_SECONDARY = b'"PORT BRAVO",146,8.4,641,1.1,886,9.1,1356,.4," "," "\r\n'
EARLIER_PAPER = b"                          Be courteous; be careful of your wake!!\r\n"

# The 4th, and the first slack of the 5th, which shows the 4th whole.
RACE_EVENTS = [("slack", "04 03:10", "0"), ("flood", "04 06:20", "2.1"), ("slack", "04 09:40", "0"),
               ("ebb", "04 12:55", "-2.6"), ("slack", "04 16:30", "0"), ("flood", "04 19:45", "1.7"),
               ("slack", "05 03:35", "0")]
RACE_JSON = json.dumps({"current_predictions": {"units": "feet, knots", "cp": [
    {"Type": t, "meanFloodDir": 210, "Bin": "1", "meanEbbDir": 40, "Time": "2025-01-" + at, "Depth": "12",
     "Velocity_Major": float(v)} for t, at, v in RACE_EVENTS]}}).encode()
KELP_TEXT = ("NOAA/NOS/CO-OPS\nDaily Tide Predictions\nStationName: Kelp Harbor\nState: WA\nStationid: 9440000\n"
             "Prediction Type: Harmonic\nFrom: 20250610 00:20 - 20250611 07:01\nUnits: Feet\nTime Zone: LST_LDT\n"
             "Datum: MLLW\nInterval Type: High/Low\n\nDate \t\tDay\tTime\tPred\tHigh/Low\n"
             "2025/06/10\tTue\t00:20\t8.10\tH\n2025/06/10\tTue\t06:12\t-1.02\tL\n2025/06/10\tTue\t13:05\t7.85\tH\n"
             "2025/06/10\tTue\t18:40\t3.21\tL\n2025/06/11\tWed\t00:35\t8.44\tH\n2025/06/11\tWed\t07:01\t-0.90\tL\n"
             ).encode()

PROGRAMS = {
    "setdrift": {
        "station file": "CURRSTAT.DAT", "seed": CURRENT_SEED,
        "day file": "BASECURR.DAT", "secondary file": "SECCURR.DAT",
        "old day": OLD_CURRENT_DAY, "old secondary": OLD_CURRENT_SECONDARY,
        "import": ("race.json", RACE_JSON, ["--station", "RACE PASSAGE", "--time-zone", "lst"]),
        "start": " ",
        "station": "4\rGULL PASSAGE\r-\r0,25\r+\r1,10\r-\r0,15\r+\r0,40\r1.2\rN\r1.5\rY\r2.5\r95\r280\r0\r",
        "day": "1\rAUG 12, 1990\rY\rNARROWS\r4,15\r10,40\r16,55\r-1,0\r\r"
               "1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r65\r245\r\r",
        "secondary": "3\rOLD REACH\rY\r ", "print": "2\r ", "quit": "7\rY\r",
    },
    "skylevel": {
        "station file": "TIDESTAT.DAT", "seed": TIDE_SEED,
        "day file": "BASESTAT.DAT", "secondary file": "SECSTAT.DAT",
        "old day": OLD_TIDE_DAY, "old secondary": OLD_TIDE_SECONDARY,
        "import": ("kelp-harbor.txt", KELP_TEXT, []),
        "start": "N\r ",
        "station": "4\rPORT BRAVO\r-\r0,44\r*\r.86\r+\r0,56\r*\r.9\r0\r",
        "day": "1\rJUN 3, 1991\rN\rKELPHAVEN\r3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r21,40\r0.4\rY\r",
        "secondary": "3\rOLD HARBOUR\r ", "print": "2\r ", "quit": "7\rY",
    },
}
# The calls a kill is planted at, each of them in turn.
KILLED_CALLS = ["write", "fsync", "ftruncate", "rename", "unlink"]
PATHS = {}
FAILURES = []
FIGURES = {"runs": 0, "kills": 0, "faults injected": 0}


def check(condition, text):
    if not condition:
        FAILURES.append(text)
    return condition


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def write(path, contents):
    with open(path, "wb") as f:
        f.write(contents)


def seed_folder(directory, program):
    write(os.path.join(directory, program["station file"]), program["seed"])
    write(os.path.join(directory, program["day file"]), program["old day"])
    write(os.path.join(directory, program["secondary file"]), program["old secondary"])
    write(os.path.join(directory, "PRINTOUT.TXT"), EARLIER_PAPER)
    file_name, contents, _ = program["import"]
    write(os.path.join(directory, file_name), contents)


def run(name, directory, keys, arguments=(), strace=()):
    """Runs the program in `directory` with `keys` from a file; returns (status, stderr)."""
    FIGURES["runs"] += 1
    keys_path = os.path.join(directory, ".keys")
    write(keys_path, keys.encode())
    environment = dict(os.environ, PRINTOUT="PRINTOUT.TXT")
    if strace:
        # LeakSanitizer cannot run under ptrace; the other sanitizers can.
        environment["ASAN_OPTIONS"] = environment.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    with open(keys_path, "rb") as keys_file:
        done = subprocess.run([*strace, PATHS[name], *arguments], cwd=directory, stdin=keys_file,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=60, env=environment)
    os.remove(keys_path)
    return done.returncode, done.stderr.decode("utf-8", "replace")


def session(program):
    """The session's arguments and keys: the import, then a station, a day, its secondary day,
    the day printed and the exit."""
    file_name, _, flags = program["import"]
    keys = program["start"] + program["station"] + program["day"] + program["secondary"] + program["print"] + \
        program["quit"]
    return ["--import", file_name, *flags], keys


def states(name):
    """The files of the whole session run without a kill, and of the stops on its way: the
    imported day, and the typed day with its secondary day (the input ends there, 130)."""
    program = PROGRAMS[name]
    arguments, keys = session(program)
    found = {}
    with tempfile.TemporaryDirectory(prefix="crash-") as directory:
        seed_folder(directory, program)
        status, err = run(name, directory, program["start"], arguments)
        check(status == 130, f"{name}: the import alone: status {status}: {err!r}")
        found["imported day"] = read(os.path.join(directory, program["day file"]))
    with tempfile.TemporaryDirectory(prefix="crash-") as directory:
        seed_folder(directory, program)
        status, err = run(name, directory, program["start"] + program["station"] + program["day"] +
                          program["secondary"], arguments)
        check(status == 130, f"{name}: up to the secondary day: status {status}: {err!r}")
        found["typed day"] = read(os.path.join(directory, program["day file"]))
        found["typed secondary"] = read(os.path.join(directory, program["secondary file"]))
        found["stations"] = read(os.path.join(directory, program["station file"]))
    with tempfile.TemporaryDirectory(prefix="crash-") as directory:
        seed_folder(directory, program)
        log = os.path.join(directory, ".log")
        status, err = run(name, directory, keys, arguments,
                          strace=["strace", "-o", log, "-y", "-e", "trace=" + ",".join(KILLED_CALLS)])
        check(status == 0, f"{name}: the whole session: status {status}: {err!r}")
        found["paper"] = read(os.path.join(directory, "PRINTOUT.TXT"))
        with open(log) as f:
            found["calls"] = [line for line in f if re.match(r"\w+\(", line)]
        os.remove(log)
    return found


def kill_points(calls):
    """(call, its number among the calls of its name) for each call of the session."""
    points = []
    counts = {}
    for line in calls:
        call = line.split("(", 1)[0]
        counts[call] = counts.get(call, 0) + 1
        points.append((call, counts[call]))
    return points


def check_folder(name, directory, found, what):
    """The station file, the pair of day files and the paper after a kill."""
    program = PROGRAMS[name]
    stations = read(os.path.join(directory, program["station file"]))
    check(stations in (program["seed"], found["stations"]), f"{what}: the station file holds {stations!r:.300}")
    day = read(os.path.join(directory, program["day file"]))
    secondary = read(os.path.join(directory, program["secondary file"]))
    pairs = [(None, None), (program["old day"], program["old secondary"]), (program["old day"], None),
             (found["imported day"], None), (found["typed day"], None),
             (found["typed day"], found["typed secondary"])]
    check((day, secondary) in pairs, f"{what}: the day files are no whole pair: {day!r:.120} and {secondary!r:.120}")
    paper = read(os.path.join(directory, "PRINTOUT.TXT"))
    check(paper is not None and found["paper"].startswith(paper) and paper.endswith(b"\r\n") and
          paper.startswith(EARLIER_PAPER), f"{what}: the paper is not whole: {paper[-120:]!r}")
    return paper


def crash():
    for name, program in PROGRAMS.items():
        found = states(name)
        arguments, keys = session(program)
        points = kill_points(found["calls"])
        check(len(points) > 20, f"{name}: only {len(points)} kill points")
        for call, number in points:
            what = f"{name} killed at {call} {number}"
            with tempfile.TemporaryDirectory(prefix="crash-") as directory:
                seed_folder(directory, program)
                FIGURES["kills"] += 1
                status, err = run(name, directory, keys, arguments,
                                  strace=["strace", "-o", "/dev/null", "-e", f"trace={call}",
                                          "-e", f"inject={call}:signal=KILL:when={number}"])
                check(status in (-9, 137), f"{what}: status {status}, not killed: {err!r}")
                paper = check_folder(name, directory, found, what)
                # The next start takes the folder as it was left, and leaves no temporary.
                status, err = run(name, directory, program["start"] + program["quit"])
                check(status == 0, f"{what}: the next start ended with {status}: {err!r}")
                left = [f for f in os.listdir(directory) if f.startswith(".")]
                check(not left, f"{what}: temporaries left after the next start: {left}")
                after = read(os.path.join(directory, "PRINTOUT.TXT")) or b""
                check(after.startswith(paper) and len(after) > len(paper), f"{what}: the next paper: {after[-120:]!r}")


def first_call_on(name, directory, keys, call, file_name):
    """The number of the first `call` made on `file_name`, counted among all calls of its name
    (the loader's own reads of the libraries come first in some builds)."""
    log = os.path.join(directory, ".log")
    run(name, directory, keys, strace=["strace", "-o", log, "-y", "-e", "trace=" + call])
    with open(log) as f:
        calls = [line for line in f if line.startswith(call + "(")]
    os.remove(log)
    return next((n for n, line in enumerate(calls, 1) if file_name in line), 0)


def faults():
    for name, program in PROGRAMS.items():
        # (what, the call, its failure, the file it is made on, the keys, the status, the report)
        station_keys = program["start"] + program["station"] + program["quit"]
        typed_then_quit = program["start"] + program["day"] + program["quit"]
        # A station record the disk does not take is cut back; a signal cutting that short
        # cuts it back again.
        cut_back_interrupted = ["-e", "trace=write,ftruncate", "-e", "inject=ftruncate:error=EINTR:when=1"]
        cases = [
            ("ftruncate cut short as a station record the disk refused is cut back", "write", "ENOSPC",
             program["station file"], station_keys, 1, "Disk full", cut_back_interrupted),
            ("unlink cut short as option 1 deletes the old secondary day", "unlink", "EINTR", program["secondary file"],
             typed_then_quit, 0, None, []),
            ("the station file's last byte unreadable", "pread64", "EIO", program["station file"], station_keys, 1,
             "Device I/O error", []),
        ]
        for what, call, error, file_name, keys, expected, report, also in cases:
            label = f"{name}: {what}"
            with tempfile.TemporaryDirectory(prefix="faults-") as directory:
                seed_folder(directory, program)
                number = first_call_on(name, directory, keys, call, file_name)
                check(number > 0, f"{label}: no {call} on {file_name or 'any file'}")
                seed_folder(directory, program)
                FIGURES["faults injected"] += 1
                status, err = run(name, directory, keys,
                                  strace=["strace", "-o", "/dev/null", "-e", "trace=" + call,
                                          "-e", f"inject={call}:error={error}:when={number}"] + also)
                check(status == expected, f"{label}: status {status}, expected {expected}: {err!r}")
                if report:
                    check(f"{report} in module {name}" in err, f"{label}: no {report} report: {err!r}")
                    check(read(os.path.join(directory, program["station file"])) == program["seed"],
                          f"{label}: the station file changed")
                else:
                    check(read(os.path.join(directory, program["day file"])) is None, f"{label}: the exit left the day")


def counted_calls(name, directory, keys):
    """The system calls of one run by name, as strace -c counts them."""
    log = os.path.join(directory, ".calls")
    status, err = run(name, directory, keys, strace=["strace", "-f", "-c", "-o", log])
    check(status == 0, f"{name}: the counted run ended with {status}: {err!r}")
    calls = {}
    with open(log) as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 5 and fields[3].isdigit() and fields[-1] != "total":
                calls[fields[-1]] = int(fields[3])
    os.remove(log)
    return calls


def calls():
    name, program = "skylevel", PROGRAMS["skylevel"]
    to_heights = program["start"] + program["day"] + program["secondary"] + "6\r"
    counted = {}
    for heights in (10, 60):
        with tempfile.TemporaryDirectory(prefix="calls-") as directory:
            seed_folder(directory, program)
            keys = to_heights + "10,00\rY\r" * (heights - 1) + "12,30\rN\r" + program["quit"]
            counted[heights] = counted_calls(name, directory, keys)
    per_height = {call: (counted[60].get(call, 0) - counted[10].get(call, 0)) / 50
                  for call in set(counted[60]) | set(counted[10])}
    # (the calls, the most of them a height makes)
    most = [(("openat", "open"), 1), (("flock",), 1), (("newfstatat", "fstat", "stat", "lstat", "statx"), 1),
            (("read",), 1), (("close",), 1), (("fcntl",), 0), (("pread64",), 0)]
    for names, allowed in most:
        made = sum(per_height.get(call, 0) for call in names)
        check(made <= allowed, f"{name}: {made:g} calls of {'/'.join(names)} a height, {allowed} at most: {per_height}")


def main():
    PATHS["setdrift"], PATHS["skylevel"] = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if shutil.which("strace") is None or subprocess.run(["strace", "-o", "/dev/null", "true"]).returncode != 0:
        print("strace cannot trace here: skipped")
        return 0
    {"crash": crash, "faults": faults, "calls": calls}[sys.argv[3]]()
    for failure in FAILURES:
        print("FAIL", failure)
    print(f"{sys.argv[3]}: " + ", ".join(f"{value} {key}" for key, value in FIGURES.items()) +
          f"; {len(FAILURES)} failed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
