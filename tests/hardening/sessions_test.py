#!/usr/bin/env python3
"""Both programs as real processes in batch mode, under the limits of a shared machine:

  limits    a file-size limit (ulimit -f) reached in the middle of a record is a full disk;
  sharing   sessions in several folders appending to one station file through links, some under
            file-size limits, while others look stations up and list them, and again on a small
            tmpfs that fills (when a mount namespace can be had);
  sessions  one session of each program in a folder, the other program beside it, --stations
            always answered, a killed session's lock and day files;
  files     links and FIFOs where the data files belong;
  waits     a lock wait that a signal ends.

Every station line afterwards is a whole station, every record a session confirmed is there, no
file outside the program's own is written, and every run ends within a second of its signal.

usage: sessions_test.py SETDRIFT SKYLEVEL limits|sharing|sessions|files|waits
"""
import fcntl
import os
import random
import resource
import select
import shutil
import signal
import stat
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

CURRENT_SEED = b'"OLD REACH","+",5,"+",5,"+",5,"+",5,1,0,1,0,10,190\r\n'
TIDE_SEED = b'"OLD HARBOUR","+",5,"+",1,"-",5,"+",.5\r\n'
CURRENT_DAY = (b'"AUG 12, 1990","Y","NARROWS",315,"",700,"",1075,"",0,"NIL",140,"E",2.5,510,3.1,885,"",'
               b'2.8,1265,"",1.9,65,245\r\n')
TIDE_DAY = b'"JUN 3, 1991","N","SEATTLE",190,9.8,585,1.2,930,10.6,1300,.4," "," "\r\n'


def current_station(name):
    keys = f"{name}\r-\r0,25\r+\r1,10\r-\r0,15\r+\r0,40\r1.2\rN\r1.5\rY\r2.5\r95\r280\r"
    return keys, f'"{name}","-",25,"+",70,"-",15,"+",40,1.2,0,1.5,2.5,95,280\r\n'.encode()


def tide_station(name):
    keys = f"{name}\r-\r0,44\r*\r.86\r+\r0,56\r*\r.9\r"
    return keys, f'"{name}","-",44,"*",.86,"+",56,"*",.9\r\n'.encode()


PROGRAMS = {
    "setdrift": {"start": " ", "quit": "7\rY\r", "file": "CURRSTAT.DAT", "seed": CURRENT_SEED,
                 "station": current_station, "name prompt": "Enter name of 2ndary Station in CAPS (0 to END)",
                 "first name screens": 0,
                 "look up": lambda name: f"8\r{name}\r0\r", "not found": "THAT ONE'S NOT ON FILE!",
                 "day": "1\rAUG 12, 1990\rY\rNARROWS\r4,15\r10,40\r16,55\r-1,0\r\r"
                        "1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r65\r245\r\r",
                 "day file": "BASECURR.DAT", "day record": CURRENT_DAY,
                 "second file": "SECCURR.DAT", "second": "3\rOLD REACH\rY\r "},
    "skylevel": {"start": "N\r ", "quit": "7\rY", "file": "TIDESTAT.DAT", "seed": TIDE_SEED,
                 "station": tide_station, "name prompt": "Enter name of 2ndary Tide Station (0 to end)",
                 "first name screens": 1,
                 "day": "1\rJUN 3, 1991\rN\rSEATTLE\r3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r21,40\r0.4\rY\r",
                 "day file": "BASESTAT.DAT", "day record": TIDE_DAY,
                 "second file": "SECSTAT.DAT", "second": "3\rOLD HARBOUR\r "},
}
PATHS = {}
FAILURES = []
FIGURES = {"runs": 0, "faults injected": 0, "records confirmed": 0, "records lost": 0, "look-ups": 0}


def check(condition, text):
    if not condition:
        FAILURES.append(text)
    return condition


def file_size_limit(size):
    return lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))


def start(name, directory, keys, limit=None, arguments=(), preexec=None, printout="/dev/null"):
    """Starts the program in `directory`; the keys are written at once (None: the caller writes)."""
    FIGURES["runs"] += 1
    # The screens go to pipes read as they come (a file would fall under the size limit too),
    # so that no session waits for its output to be read.
    process = subprocess.Popen([PATHS[name], *arguments], cwd=directory, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, env=dict(os.environ, PRINTOUT=printout),
                               preexec_fn=file_size_limit(limit) if limit else preexec)
    process.outputs = []
    for pipe in (process.stdout, process.stderr):
        taken = []
        thread = threading.Thread(target=lambda p=pipe, t=taken: t.append(p.read()), daemon=True)
        thread.start()
        process.outputs.append((thread, taken))
    if keys is not None:
        process.stdin.write(keys.encode())
        process.stdin.close()
    return process


def finish(process, timeout=60):
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        FAILURES.append(f"{process.args}: did not end")
    if not process.stdin.closed:
        process.stdin.close()
    texts = []
    for thread, taken in process.outputs:
        thread.join()
        texts.append(taken[0].decode("utf-8", "replace"))
    return process.returncode, texts[0], texts[1]


def run(name, directory, keys, **options):
    return finish(start(name, directory, keys, **options))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, contents):
    with open(path, "wb") as f:
        f.write(contents)


def snapshot(directory):
    """Every file under `directory` with its bytes (links as their target's name)."""
    found = {}
    for root, _, files in os.walk(directory):
        for file_name in files:
            path = os.path.join(root, file_name)
            if os.path.islink(path):
                found[path] = "-> " + os.readlink(path)
            elif stat.S_ISREG(os.lstat(path).st_mode):
                found[path] = read(path)
            else:
                found[path] = "special"
    return found


def station_lines(contents, what):
    """The lines of a station file, checked to be whole lines; None when one is not."""
    if not check(contents.endswith(b"\r\n"), f"{what}: the file does not end with a whole line: {contents[-80:]!r}"):
        return None
    lines = contents[:-2].split(b"\r\n")
    if not check(all(lines), f"{what}: an empty line between the records"):
        return None
    return [line + b"\r\n" for line in lines]


def report_line(message, name):
    return f"{message} in module {name} at address "


# ---------------------------------------------------------------------------------------------
# limits


def limits():
    for name, program in PROGRAMS.items():
        records = [program["station"](f"LIMITED {n}") for n in range(1, 4)]
        keys = program["start"] + "4\r" + "".join(k for k, _ in records) + "0\r" + program["quit"]
        seed = program["seed"]
        # Each record in turn crosses the limit half-way.
        for cut in range(3):
            with tempfile.TemporaryDirectory(prefix="limits-") as directory:
                write(os.path.join(directory, program["file"]), seed)
                whole = seed + b"".join(r for _, r in records[:cut])
                limit = len(whole) + len(records[cut][1]) // 2
                FIGURES["faults injected"] += 1
                status, out, err = run(name, directory, keys, limit=limit)
                what = f"{name} under ulimit -f {limit} (record {cut + 1})"
                check(status == 1, f"{what}: status {status}, expected 1; {err!r}")
                check(report_line("Disk full", name) in out, f"{what}: no Disk full report")
                check(f"{program['file']}: File too large" in err, f"{what}: the cause is not named: {err!r}")
                check(read(os.path.join(directory, program["file"])) == whole,
                      f"{what}: the station file is not cut back to its last whole record")
                check(sorted(os.listdir(directory)) == [program["file"]], f"{what}: files {os.listdir(directory)}")
                FIGURES["records confirmed"] += cut
        # The day file: nothing of it is made, and nothing of the file it is written to first stays.
        with tempfile.TemporaryDirectory(prefix="limits-") as directory:
            FIGURES["faults injected"] += 1
            status, out, err = run(name, directory, program["start"] + program["day"] + " ", limit=40)
            what = f"{name}: the day under ulimit -f 40"
            check(status == 1 and report_line("Disk full", name) in out, f"{what}: status {status}; {err!r}")
            check(os.listdir(directory) == [], f"{what}: a part of the day stayed: {os.listdir(directory)}")
        # The paper: a line the disk takes only a part of is cut back, so that the paper holds
        # whole lines and the next session's begins on a line of its own.
        with tempfile.TemporaryDirectory(prefix="limits-") as directory:
            paper = os.path.join(directory, "PRINTOUT.TXT")
            earlier = b"                          Be courteous; be careful of your wake!!\r\n"
            write(paper, earlier)
            FIGURES["faults injected"] += 1
            status, out, err = run(name, directory, program["start"] + program["quit"], limit=len(earlier) + 10,
                                   printout="PRINTOUT.TXT")
            what = f"{name}: the paper under ulimit -f"
            check(status == 1 and report_line("Disk full", name) in out, f"{what}: status {status}; {err!r}")
            # skylevel's paper begins with an empty line, which is whole within the limit.
            check(read(paper) in (earlier, earlier + b"\r\n"), f"{what}: the paper holds {read(paper)[-60:]!r}")
    limit_on_the_real_terminal()


def on_terminal(name, directory, answers, limit):
    """Runs the program on a pseudo-terminal of 80 by 25 under a file-size limit, typing each
    answer once the screen has settled and a key at the report; returns the status, the screen
    output and whether the terminal's settings are as they were before."""
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    before = termios.tcgetattr(slave)

    def child():
        os.setsid()
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, resource.RLIM_INFINITY))

    FIGURES["runs"] += 1
    process = subprocess.Popen([PATHS[name]], cwd=directory, stdin=slave, stdout=slave, stderr=slave,
                               env=dict(os.environ, TERM="xterm", PRINTOUT="/dev/null"), preexec_fn=child)
    shown = bytearray()

    def settle(wanted=b"", seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            ready, _, _ = select.select([master], [], [], 0.25)
            if ready:
                try:
                    shown.extend(os.read(master, 65536))
                except OSError:
                    return
            elif wanted in shown:
                return

    for answer in answers:
        settle()
        os.write(master, answer.encode())
    settle(b"Hit any key to return to system")
    os.write(master, b" ")
    try:
        status = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        status = process.wait()
    settle(seconds=0.5)
    restored = termios.tcgetattr(slave) == before
    os.close(master)
    os.close(slave)
    return status, shown.decode("utf-8", "replace"), restored


def limit_on_the_real_terminal():
    """The limit met on the real terminal: the report, the terminal given back as it was."""
    for name, program in PROGRAMS.items():
        keys, record = program["station"]("ON A TERMINAL")
        # The keys to the menu one wait at a time: "N\r ", the start question and the title's key.
        answers = [key + "\r" for key in program["start"].split("\r")[:-1]] + [" ", "4\r"]
        answers += [answer + "\r" for answer in keys.split("\r")[:-1]]
        with tempfile.TemporaryDirectory(prefix="limits-") as directory:
            write(os.path.join(directory, program["file"]), program["seed"])
            FIGURES["faults injected"] += 1
            status, shown, restored = on_terminal(name, directory, answers, len(program["seed"]) + len(record) // 2)
            what = f"{name} on a terminal under ulimit -f"
            check(status == 1, f"{what}: status {status}")
            check("Disk full in module " + name in shown, f"{what}: no Disk full report: {shown[-600:]!r}")
            check(restored, f"{what}: the terminal's settings were not given back")
            check(read(os.path.join(directory, program["file"])) == program["seed"], f"{what}: the station file")


# ---------------------------------------------------------------------------------------------
# sharing


def confirmed_records(out, program):
    """How many records the session saw on the disk: after each, the screen is cleared and the
    next name asked. The batch terminal writes each screen it waits on, ended by 80 "="; the
    wait for a name after a record is a screen of the name question and its answer row alone
    (setdrift's first also carries the heading, skylevel's first is the same as the others)."""
    asked = 0
    for screen in out.split("=" * 80 + "\n"):
        rows = [row.strip() for row in screen.split("\n") if row.strip()]
        asked += bool(rows) and rows[0] == program["name prompt"] and all(r in (rows[0], "?") for r in rows)
    return asked - program["first name screens"]


def share_round(name, shared, chance, sessions, stations, limited, readers, fill):
    """Writers in folders of their own append to shared/<station file> through links, some under
    a file-size limit; readers look up a name that is not there and list the file. With `fill`
    the disk is filled but for the station file's first page."""
    program = PROGRAMS[name]
    station_path = os.path.join(shared, program["file"])
    write(station_path, program["seed"])
    if fill:
        space = os.statvfs(shared)
        write(os.path.join(shared, "filler"), b"x" * (space.f_bavail * space.f_frsize))
    writers = []
    for session in range(sessions):
        folder = tempfile.mkdtemp(prefix=f"writer{session}-", dir=shared)
        os.symlink(os.path.join("..", program["file"]), os.path.join(folder, program["file"]))
        records = [program["station"](f"S{session} N{n}") for n in range(stations)]
        keys = program["start"] + "4\r" + "".join(k for k, _ in records) + "0\r" + program["quit"]
        limit = None
        if session < limited:
            limit = len(program["seed"]) + chance.randrange(len(records[0][1]) * sessions * stations // 2)
            FIGURES["faults injected"] += 1
        writers.append((start(name, folder, keys, limit=limit), records, limit))
    lookers = []
    for reader in range(readers):
        folder = tempfile.mkdtemp(prefix=f"reader{reader}-", dir=shared)
        os.symlink(os.path.join("..", program["file"]), os.path.join(folder, program["file"]))
        if "look up" in program:
            keys = program["start"] + program["look up"]("NOWHERE") * 20 + program["quit"]
            lookers.append(("look-up", start(name, folder, keys)))
        lookers.append(("listing", start(name, folder, "", arguments=["--stations"])))
    results = [(finish(process), records, limit) for process, records, limit in writers]
    for kind, process in lookers:
        status, out, err = finish(process)
        check(status == 0, f"{name}: a {kind} during the appends: status {status}: {err!r} {out[-300:]!r}")
        if kind == "look-up":
            FIGURES["look-ups"] += 20
            check(program["not found"] in out, f"{name}: the look-ups did not end as not found")

    lines = station_lines(read(station_path), f"{name}: shared station file")
    if lines is None:
        return
    check(lines[0] == program["seed"], f"{name}: the seeded station is gone")
    known = {program["seed"]}
    for (status, out, err), records, limit in results:
        what = f"{name} writer (limit {limit})"
        confirmed = confirmed_records(out, program)
        if status == 0:
            check(confirmed == len(records), f"{what}: {confirmed} records confirmed of {len(records)}")
        else:
            check(status == 1 and report_line("Disk full", name) in out, f"{what}: status {status}: {err!r}")
            if fill:
                FIGURES["faults injected"] += 1
        mine = [line for line in lines if line in {r for _, r in records}]
        FIGURES["records confirmed"] += confirmed
        lost = [r for _, r in records[:confirmed] if r not in mine]
        FIGURES["records lost"] += len(lost)
        check(not lost, f"{what}: confirmed records lost: {lost}")
        check(mine == [r for _, r in records[:confirmed]], f"{what}: records not as confirmed: {mine}")
        known |= {r for _, r in records}
    strangers = [line for line in lines if line not in known]
    check(not strangers, f"{name}: lines that are no session's record: {strangers[:3]}")
    check(len(lines) == len(set(lines)), f"{name}: a record written twice")


def sharing_rounds(root, rounds, tmpfs):
    chance = random.Random(19)
    for _ in range(rounds):
        for name in PROGRAMS:
            shared = tempfile.mkdtemp(prefix=f"shared-{name}-", dir=root)
            outside = snapshot(root)
            share_round(name, shared, chance, sessions=6, stations=16 if tmpfs else 6, limited=0 if tmpfs else 3,
                        readers=2, fill=tmpfs)
            # Nothing outside the shared folder changed.
            after = snapshot(root)
            check({p: v for p, v in after.items() if not p.startswith(shared)} ==
                  {p: v for p, v in outside.items() if not p.startswith(shared)},
                  f"{name}: a file outside the shared folder changed")
            if tmpfs:
                shutil.rmtree(shared)


def sharing():
    with tempfile.TemporaryDirectory(prefix="sharing-") as root:
        sharing_rounds(root, rounds=4, tmpfs=False)
    # On a tmpfs of a few pages the disk itself fills; a mount namespace of our own carries it.
    if os.environ.get("SESSIONS_TEST_IN_TMPFS"):
        return
    probe = subprocess.run(["unshare", "-rm", "true"], capture_output=True)
    if probe.returncode != 0:
        print("sharing on a full tmpfs: skipped, no mount namespace here")
        return
    inside = subprocess.run(
        ["unshare", "-rm", "sh", "-c",
         'd=$(mktemp -d) && mount -t tmpfs -o size=48k tmpfs "$d" && exec "$0" "$@" tmpfs "$d"',
         sys.executable, os.path.abspath(__file__), PATHS["setdrift"], PATHS["skylevel"], "sharing"],
        env=dict(os.environ, SESSIONS_TEST_IN_TMPFS="1"), capture_output=True, text=True, timeout=600)
    sys.stdout.write(inside.stdout)
    check(inside.returncode == 0, f"sharing on a full tmpfs: {inside.stdout[-2000:]} {inside.stderr[-2000:]}")


def sharing_on_tmpfs(root):
    # Each round fills the tmpfs; the disk-full faults are counted by the runs that met them.
    sharing_rounds(root, rounds=3, tmpfs=True)


# ---------------------------------------------------------------------------------------------
# sessions


def sessions():
    for name, program in PROGRAMS.items():
        other = "skylevel" if name == "setdrift" else "setdrift"
        with tempfile.TemporaryDirectory(prefix="sessions-") as directory:
            write(os.path.join(directory, program["file"]), program["seed"])
            first = start(name, directory, None)
            first.stdin.write((program["start"] + program["day"]).encode())
            first.stdin.flush()
            deadline = time.monotonic() + 10
            while not os.path.exists(os.path.join(directory, program["day file"])) and time.monotonic() < deadline:
                time.sleep(0.01)
            time.sleep(0.2)
            check(sorted(os.listdir(directory)) == sorted([program["file"], program["day file"]]),
                  f"{name}: files made while it runs: {os.listdir(directory)}")
            before = snapshot(directory)

            # A second session of the same program says so and ends, touching nothing.
            status, out, err = run(name, directory, " ")
            check(status == 1, f"second {name}: status {status}")
            check(report_line("Folder in use by another session", name) in out, f"second {name}: no report: {out!r}")
            check(f"{name}: another {name} runs in this folder; end it or use another folder\n" in err,
                  f"second {name}: how to go on is not said: {err!r}")
            check(all(len(line) <= 80 for line in (out + err).splitlines()), f"second {name}: a line past column 80")
            check(snapshot(directory) == before, f"second {name}: the folder changed")

            # --stations is never refused; the other program runs beside it.
            status, out, err = run(name, directory, "", arguments=["--stations"])
            check(status == 0 and "1 station in" in out, f"{name} --stations beside a session: {status} {err!r}")
            # Nor is the day sheet: it only reads the day file, and writes and locks nothing.
            before = snapshot(directory)
            status, out, err = run(name, directory, "", arguments=["--sheet"])
            check(status == 0 and "Day sheet of " in out, f"{name} --sheet beside a session: {status} {err!r}")
            check(snapshot(directory) == before, f"{name} --sheet beside a session: the folder changed")
            status, out, err = run(other, directory, PROGRAMS[other]["start"] + PROGRAMS[other]["quit"])
            check(status == 0, f"{other} beside {name}: status {status}: {err!r} {out[-500:]!r}")

            # Killed, the session leaves its day file and a lock no one holds: the next run
            # takes the folder and finds the day.
            first.kill()
            first.communicate()
            check(os.path.exists(os.path.join(directory, program["day file"])), f"{name}: the day file went")
            status, out, err = run(name, directory, program["start"] + program["second"] + program["quit"])
            check(status == 0, f"{name} after a killed session: status {status}: {err!r} {out[-500:]!r}")
            check(os.listdir(directory) == [program["file"]], f"{name}: files left after the exit: {os.listdir(directory)}")
            check(not os.path.exists(os.path.join(directory, program["day file"])), f"{name}: the exit left the day")


    read_only_folder()


def read_only_folder():
    """A folder that the sessions' user may not write in, its day file and paper writable (a
    shared folder, another user's): a second session is refused all the same. Run as root, the
    sessions are those of the user nobody, whom the folder's mode holds."""
    demoted = (lambda: os.setuid(65534)) if os.geteuid() == 0 else None
    try:
        subprocess.run([PATHS["setdrift"], "--version"], preexec_fn=demoted, capture_output=True, check=True)
    except (OSError, subprocess.SubprocessError):
        print("a read-only folder: skipped, the programs cannot be run as the user nobody from where they stand")
        return
    for name, program in PROGRAMS.items():
        with tempfile.TemporaryDirectory(prefix="read-only-") as directory:
            old_secondary = b'"OLD DAY\'S SECONDARY"\r\n'
            for file_name, contents in ((program["file"], program["seed"]), (program["day file"], program["day record"]),
                                        (program["second file"], old_secondary), ("PRINTOUT.TXT", b"")):
                write(os.path.join(directory, file_name), contents)
                os.chmod(os.path.join(directory, file_name), 0o666)
            os.chmod(directory, 0o555)
            # The first session works out a secondary day: the folder takes no temporary, and
            # the file, which may be written, gets the day in place.
            first = start(name, directory, None, preexec=demoted)
            first.stdin.write((program["start"] + program["second"]).encode())
            first.stdin.flush()
            time.sleep(0.3)
            secondary = read(os.path.join(directory, program["second file"]))
            check(secondary.startswith(b'"OLD ') and secondary != old_secondary and secondary.endswith(b"\r\n"),
                  f"{name} in a read-only folder: the secondary day holds {secondary!r}")
            before = snapshot(directory)
            status, out, err = run(name, directory, program["start"] + program["day"], preexec=demoted)
            check(status == 1 and report_line("Folder in use by another session", name) in out,
                  f"second {name} in a read-only folder: status {status}: {err!r}")
            check(snapshot(directory) == before, f"second {name} in a read-only folder: the folder changed")
            first.kill()
            finish(first)
            os.chmod(directory, 0o755)


# ---------------------------------------------------------------------------------------------
# files


def files():
    for name, program in PROGRAMS.items():
        day_keys = program["start"] + program["day"]
        second_keys = program["start"] + program["second"]
        # (what, the file, the keys, whether the day is there first)
        day_files = [
            ("writing the day", program["day file"], day_keys + " ", False),
            ("reading the day", program["day file"], program["start"] + "2\r ", False),
            ("writing the secondary day", program["second file"], second_keys, True),
        ]
        for what, file_name, keys, seeded in day_files:
            for kind in ("link", "hard link", "FIFO"):
                with tempfile.TemporaryDirectory(prefix="files-") as root:
                    directory = os.path.join(root, "folder")
                    os.mkdir(directory)
                    write(os.path.join(directory, program["file"]), program["seed"])
                    if seeded:
                        write(os.path.join(directory, program["day file"]), program["day record"])
                    victim = os.path.join(root, "precious.txt")
                    write(victim, b"the navigator's own notes\n")
                    path = os.path.join(directory, file_name)
                    if os.path.lexists(path):
                        os.remove(path)
                    if kind == "link":
                        os.symlink(victim, path)
                        expected = f"{file_name}: a symbolic link (to {victim}), not a plain file"
                    elif kind == "hard link":
                        os.link(victim, path)
                        expected = f"{file_name}: a hard link (one of 2 names of a file)"
                    else:
                        os.mkfifo(path)
                        expected = f"{file_name}: a FIFO, not a plain file"
                    FIGURES["faults injected"] += 1
                    before = snapshot(root)
                    began = time.monotonic()
                    status, out, err = run(name, directory, keys)
                    label = f"{name} {what}, {file_name} a {kind}"
                    check(time.monotonic() - began < 5, f"{label}: took {time.monotonic() - began:.1f} s")
                    check(status == 1 and report_line("Permission denied", name) in out,
                          f"{label}: status {status}: {out[-400:]!r}")
                    check(expected in err, f"{label}: the file is not named: {err!r}")
                    check(read(victim) == b"the navigator's own notes\n", f"{label}: the file behind the link changed")
                    check(read(os.path.join(directory, program["file"])) == program["seed"], f"{label}: stations changed")
                    after = snapshot(root)
                    check({p: v for p, v in after.items() if not p.endswith(".LCK")} == before,
                          f"{label}: files changed: {sorted(set(after.items()) ^ set(before.items()))[:4]}")

        # The station file: a FIFO or a link to /dev/zero is refused, opened without hanging
        # and read not at all; a link to a station file kept elsewhere is followed.
        looking = [("appending", program["start"] + "4\r", []), ("listing", "", ["--stations"])]
        if "look up" in program:
            looking.append(("looking up", program["start"] + program["look up"]("NOWHERE"), []))
        for kind, make, named in [("a FIFO", os.mkfifo, "a FIFO"),
                                  ("a link to /dev/zero", lambda path: os.symlink("/dev/zero", path), "a device")]:
            with tempfile.TemporaryDirectory(prefix="files-") as directory:
                make(os.path.join(directory, program["file"]))
                for what, keys, arguments in looking:
                    FIGURES["faults injected"] += 1
                    began = time.monotonic()
                    status, out, err = run(name, directory, keys, arguments=arguments)
                    label = f"{name} {what}, {program['file']} {kind}"
                    check(time.monotonic() - began < 5, f"{label}: took {time.monotonic() - began:.1f} s")
                    check(status == 1 and f"{program['file']}: {named}, not a plain file" in err,
                          f"{label}: status {status}: {err!r}")
        with tempfile.TemporaryDirectory(prefix="files-") as root:
            kept = os.path.join(root, "kept.dat")
            write(kept, program["seed"])
            directory = os.path.join(root, "folder")
            os.mkdir(directory)
            os.symlink(kept, os.path.join(directory, program["file"]))
            os.symlink(os.path.join(root, "paper.txt"), os.path.join(directory, "PRINTOUT.TXT"))
            keys, record = program["station"]("ELSEWHERE")
            done = subprocess.run([PATHS[name]], cwd=directory, input=(program["start"] + "4\r" + keys + "0\r" +
                                                                       program["quit"]).encode(), capture_output=True)
            FIGURES["runs"] += 1
            check(done.returncode == 0, f"{name}: a linked station file: status {done.returncode}")
            check(read(kept) == program["seed"] + record, f"{name}: the linked station file was not appended to")
            check(os.path.getsize(os.path.join(root, "paper.txt")) > 0, f"{name}: the linked PRINTOUT.TXT got no paper")


# ---------------------------------------------------------------------------------------------
# waits


def waits():
    ways = [signal.SIGINT, signal.SIGTERM, signal.SIGHUP]
    for name, program in PROGRAMS.items():
        keys, record = program["station"]("WAITING")
        cases = [("append", program["start"] + "4\r" + keys + "0\r" + program["quit"], [])]
        if "look up" in program:
            cases.append(("look-up", program["start"] + program["look up"]("NOWHERE") + program["quit"], []))
        cases.append(("listing", "", ["--stations"]))
        for what, case_keys, arguments in cases:
            for way in ways:
                with tempfile.TemporaryDirectory(prefix="waits-") as directory:
                    station_path = os.path.join(directory, program["file"])
                    write(station_path, program["seed"])
                    label = f"{name} {what} waiting for the lock, {way.name}"
                    with open(station_path, "rb") as held:
                        fcntl.flock(held, fcntl.LOCK_EX)
                        FIGURES["faults injected"] += 1
                        process = start(name, directory, case_keys, arguments=arguments)
                        time.sleep(0.4)
                        check(process.poll() is None, f"{label}: did not wait for the lock")
                        sent = time.monotonic()
                        process.send_signal(way)
                        try:
                            process.wait(timeout=1)
                        except subprocess.TimeoutExpired:
                            pass
                        took = time.monotonic() - sent
                        status, _, err = finish(process)
                    check(took < 1, f"{label}: ended {took:.2f} s after the signal")
                    # --stations leaves signals to their own action.
                    check(status in (128 + way, -way), f"{label}: status {status}: {err!r}")
                    check(read(station_path) == program["seed"], f"{label}: the station file changed")

        # The lock is not held while the navigator types; the record's write waits for it, and
        # goes on once it is let go, or ends on a signal with nothing written.
        for way in (None, signal.SIGTERM):
            with tempfile.TemporaryDirectory(prefix="waits-") as directory:
                station_path = os.path.join(directory, program["file"])
                write(station_path, program["seed"])
                label = f"{name} writing a record, the lock held" + (f", {way.name}" if way else "")
                process = start(name, directory, None)
                process.stdin.write((program["start"] + "4\r" + keys[:len(keys) // 2]).encode())
                process.stdin.flush()
                time.sleep(0.4)
                with open(station_path, "rb") as held:
                    try:
                        fcntl.flock(held, fcntl.LOCK_EX | fcntl.LOCK_NB)
                        free = True
                    except BlockingIOError:
                        free = False
                    check(free, f"{name}: the station file is locked while the navigator types")
                    FIGURES["faults injected"] += 1
                    process.stdin.write((keys[len(keys) // 2:] + "0\r" + program["quit"]).encode())
                    process.stdin.flush()
                    time.sleep(0.4)
                    check(process.poll() is None and read(station_path) == program["seed"],
                          f"{label}: did not wait for the lock")
                    if way:
                        sent = time.monotonic()
                        process.send_signal(way)
                        try:
                            process.wait(timeout=1)
                        except subprocess.TimeoutExpired:
                            pass
                        check(time.monotonic() - sent < 1, f"{label}: ended {time.monotonic() - sent:.2f} s after")
                status, _, err = finish(process)
                if way:
                    check(status == 128 + way and read(station_path) == program["seed"], f"{label}: {status} {err!r}")
                else:
                    check(status == 0 and read(station_path) == program["seed"] + record,
                          f"{label}: the append after the lock was let go: {status} {err!r}")


def main():
    PATHS["setdrift"], PATHS["skylevel"] = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    part = sys.argv[3]
    if part == "sharing" and len(sys.argv) > 5 and sys.argv[4] == "tmpfs":
        sharing_on_tmpfs(sys.argv[5])
    else:
        {"limits": limits, "sharing": sharing, "sessions": sessions, "files": files, "waits": waits}[part]()
    for failure in FAILURES:
        print("FAIL", failure)
    print(f"{part}: " + ", ".join(f"{value} {key}" for key, value in FIGURES.items()) + f"; {len(FAILURES)} failed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
