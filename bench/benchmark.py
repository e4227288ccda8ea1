#!/usr/bin/env python3
"""Measures both programs side by side with their yardsticks, in one run, and prints ratios.

- A whole scripted day of each program in batch mode: wall time against a C++ program that
  only starts and exits, and peak memory against a C++ program that starts and ends curses.
- The same day on a pseudo-terminal: the bytes sent to the terminal, against the characters
  that changed on the screen from one wait to the next and against a full redraw of every
  screen.
- The look-up of a station in a station file of a million stations, the last one wanted: the
  file's megabytes over the seconds the look-up adds to a run with a file of that one station,
  and the peak memory of the two runs side by side (it must not grow with the file).
- A station file whose first line runs to 200 MB, as a runaway copy may leave it: the peak
  memory of the look-up of the station after it, and of --stations, against the same runs on a
  file of that station alone (a line past the longest is passed over, not kept).
- --import of a hand-made year of predictions against a file of the one day: the milliseconds
  that reading the year and finding its day adds.
- A day of many heights at a secondary station (the sun calculator first, the day typed, the
  secondary day worked out, then the height asked again and again, each answer reading
  SECSTAT.DAT afresh) against its floor, a small C program that makes the calls the behaviour
  needs (for each height an open, a lock, an fstat, a read, a close and two paper lines): the
  ratio of the wall times, and of the system calls where strace can count them.
- The peak memory of --import of that year and of files made to take memory (JSON nested
  millions deep, millions of empty items, one text of 8 MB, a line of millions of commas, a
  header of millions of keys, hundreds of thousands of rows), each against the import of the
  day's file: the KiB it adds over the file's size and over its longest line.
- --sheet --days 365 of that year against the import of one day, and the peak memory of the
  year's sheet against a week's from the same file (a day at a time: it must not grow).
"""
import calendar
import os
import pty
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import fcntl
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROWS, COLUMNS = 25, 80


def scratch_with_fixtures(program):
    scratch = tempfile.mkdtemp(prefix="tidetables-bench-")
    fixtures = os.path.join(HERE, "days", program + ".files")
    if os.path.isdir(fixtures):
        for name in os.listdir(fixtures):
            shutil.copy(os.path.join(fixtures, name), scratch)
    return scratch


def peak_kilobytes(command, keys, cwd):
    """The peak resident memory of one run, as GNU time reads it (a fork of Python would count
    Python's own pages)."""
    with tempfile.NamedTemporaryFile() as report:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name] + command, cwd=cwd, input=keys,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return int(open(report.name).read().split()[-1])


def spawn_and_wait(command, keys_path, cwd):
    """One run with the keys file on standard input and the screen thrown away: its seconds."""
    actions = [(os.POSIX_SPAWN_OPEN, 0, keys_path, os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    previous = os.getcwd()
    os.chdir(cwd)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(command[0], command, os.environ, file_actions=actions)
        os.waitpid(pid, 0)
        return time.perf_counter() - start
    finally:
        os.chdir(previous)


def timed_day(command, keys, program, bare, times):
    """The median wall time of the day and of the bare process, run in turns so that both see
    the same machine, and the peak memory of one day. The days follow each other in one
    folder, as a navigator's do: the station file as the fixture has it, the paper growing."""
    day_seconds, bare_seconds = [], []
    keys_file = tempfile.NamedTemporaryFile(delete=False)
    keys_file.write(keys)
    keys_file.close()
    folder = scratch_with_fixtures(program)
    for _ in range(times):
        fixtures = os.path.join(HERE, "days", program + ".files")
        if os.path.isdir(fixtures):
            for name in os.listdir(fixtures):
                shutil.copy(os.path.join(fixtures, name), folder)
        bare_seconds.append(spawn_and_wait(bare, os.devnull, folder))
        day_seconds.append(spawn_and_wait(command, keys_file.name, folder))
    shutil.rmtree(folder)
    os.unlink(keys_file.name)
    scratch = scratch_with_fixtures(program)
    peak = peak_kilobytes(command, keys, scratch)
    shutil.rmtree(scratch)
    # Each day is set against the bare run just before it, so that a machine busy with other
    # work for a while slows both; the median of those ratios is the figure.
    paired = statistics.median(day / bare for day, bare in zip(day_seconds, bare_seconds))
    return statistics.median(day_seconds), statistics.median(bare_seconds), paired, peak


def on_pty(command, keys, cwd, settle=0.05):
    """Runs the command on a pseudo-terminal of 80 x 25, typing one key at a time and waiting
    for the screen to settle; returns (bytes sent to the terminal, peak resident kilobytes)."""
    pid, master = pty.fork()
    if pid == 0:
        os.chdir(cwd)
        os.environ["TERM"] = "xterm-256color"
        os.execv("/usr/bin/time", ["/usr/bin/time", "-f", "%M", "-o", os.path.join(cwd, ".peak")] + command)
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
    received = 0

    def drain(wait):
        nonlocal received
        while True:
            ready, _, _ = select.select([master], [], [], wait)
            if not ready:
                return True
            try:
                data = os.read(master, 65536)
            except OSError:
                return False
            if not data:
                return False
            received += len(data)

    drain(0.3)
    for key in split_keys(keys):
        try:
            os.write(master, key)
        except OSError:
            break
        if not drain(settle):
            break
    drain(0.3)
    os.waitpid(pid, 0)
    os.close(master)
    with open(os.path.join(cwd, ".peak")) as f:
        return received, int(f.read().split()[-1])


def split_keys(keys):
    """The key script as the terminal would send it: escape sequences kept whole."""
    i = 0
    while i < len(keys):
        if keys[i] == 0x1B and i + 1 < len(keys) and keys[i + 1] in (ord("["), ord("O")):
            j = i + 2
            while j < len(keys) and not (0x40 <= keys[j] <= 0x7E):
                j += 1
            yield keys[i:j + 1]
            i = j + 1
        else:
            yield keys[i:i + 1]
            i += 1


def screens_of(batch_output):
    """The screens a batch run wrote: lists of 25 rows padded to 80 characters."""
    screens = []
    rows = []
    for line in batch_output.decode("utf-8", "replace").split("\n"):
        if line == "=" * COLUMNS:
            screens.append([r.ljust(COLUMNS) for r in rows[:ROWS]])
            rows = []
        else:
            rows.append(line)
    return screens


def changed_characters(screens):
    previous = [" " * COLUMNS] * ROWS
    changed = 0
    for screen in screens:
        for old, new in zip(previous, screen):
            changed += sum(1 for a, b in zip(old, new) if a != b)
        previous = screen
    return changed


STATIONS = 1000000
LOOK_UPS = {
    # program: (station file, one station's line, the keys that look up the last station)
    "setdrift": ("CURRSTAT.DAT", b'"STATION %07d","-",25,"+",70,"-",15,"+",40,1.2,0,1.5,2.5,95,280\r\n',
                 b" 8\rSTATION %07d\r 0\r7\rY\r" % STATIONS),
    "skylevel": ("TIDESTAT.DAT", b'"STATION %07d","-",44,"*",.86,"+",56,"*",.9\r\n',
                 b"N\rx3\rSTATION %07d\rx7\rY" % STATIONS),
}
TIDE_DAY = b'"JUN 3, 1991","N","SEATTLE",190,9.8,585,1.2,930,10.6,1300,.4," "," "\r\n'


def with_tide_day(folder):
    """The folder, with the base day that skylevel's option 3 reads after the look-up (its exit
    option deletes it)."""
    with open(os.path.join(folder, "BASESTAT.DAT"), "wb") as f:
        f.write(TIDE_DAY)
    return folder


def station_look_up(binary, program, times):
    """The look-up of the last of a million stations against a file of that station alone: the
    megabytes per second of the added time (medians, run in turns) and both peak memories."""
    name, line, keys = LOOK_UPS[program]
    folders = {}
    for size, first in (("large", 1), ("small", STATIONS)):
        folder = tempfile.mkdtemp(prefix="tidetables-bench-")
        with open(os.path.join(folder, name), "wb") as f:
            for start in range(first, STATIONS + 1, 10000):
                f.write(b"".join(line % n for n in range(start, min(start + 10000, STATIONS + 1))))
        folders[size] = folder
    keys_file = tempfile.NamedTemporaryFile(delete=False)
    keys_file.write(keys)
    keys_file.close()
    seconds = {"large": [], "small": []}
    for _ in range(times):
        for size, folder in folders.items():
            seconds[size].append(spawn_and_wait([binary], keys_file.name, with_tide_day(folder)))
    os.unlink(keys_file.name)
    file_bytes = os.path.getsize(os.path.join(folders["large"], name))
    # The peak of a run varies by a few pages from run to run: the median of three.
    peaks = {size: statistics.median(peak_kilobytes([binary], keys, with_tide_day(folder)) for _ in range(3))
             for size, folder in folders.items()}
    found = subprocess.run([binary], cwd=with_tide_day(folders["large"]), input=keys, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL).stdout.count(b"STATION %07d" % STATIONS) > 0
    for folder in folders.values():
        shutil.rmtree(folder)
    large, small = statistics.median(seconds["large"]), statistics.median(seconds["small"])
    return name, file_bytes, large, small, file_bytes / 1e6 / max(large - small, 1e-9), peaks, found


LONG_LINE = 200_000_000


def long_line_peaks(binary, program):
    """The peak memories of the look-up and of --stations with a 200 MB line before the wanted
    station, each against the same run on a file of that station alone."""
    name, line, keys = LOOK_UPS[program]
    folders = {}
    for size, long_line in (("long", True), ("small", False)):
        folder = tempfile.mkdtemp(prefix="tidetables-bench-")
        with open(os.path.join(folder, name), "wb") as f:
            if long_line:
                f.write(b'"' + b"G" * LONG_LINE + b'"' + line[line.index(b","):] % ())
            f.write(line % STATIONS)
        folders[size] = folder
    peaks = {}
    for size, folder in folders.items():
        peaks[size] = (statistics.median(peak_kilobytes([binary], keys, with_tide_day(folder)) for _ in range(3)),
                       statistics.median(peak_kilobytes([binary, "--stations"], b"", folder) for _ in range(3)))
    for folder in folders.values():
        shutil.rmtree(folder)
    return peaks
def tide_year_file(days):
    """A hand-made annual tide file of 2025 on the AM/PM clock: four alternating high and low
    waters a day, 6 h 12 min apart, from the last days of 2024 on, as the service writes it."""
    rows = []
    start = calendar.timegm((2024, 12, 30, 0, 41, 0))
    minute = 0
    while True:
        t = time.gmtime(start + minute * 60)
        if (t.tm_year, t.tm_yday) > days:
            break
        high = len(rows) % 2 == 0
        feet = 8.4 - (len(rows) % 7) * 0.1 if high else -0.5 + (len(rows) % 5) * 0.3
        hour = t.tm_hour % 12 or 12
        rows.append("%04d/%02d/%02d %s %02d:%02d %s %.2f %d %s" % (
            t.tm_year, t.tm_mon, t.tm_mday, time.strftime("%a", t), hour, t.tm_min, "AM" if t.tm_hour < 12 else "PM",
            feet, round(feet * 30.48), "H" if high else "L"))
        minute += 372
    return (tide_header(rows) + "\n".join(rows) + "\n").encode()


def tide_header(rows):
    """The header of an annual tide file whose From line gives its first and its last row."""
    def moment(row):
        date, _, time, am_pm = row.split()[:4]
        return "%s %s %s" % (date.replace("/", ""), time, am_pm)
    return ("NOAA/NOS/CO-OPS\nDisclaimer: These data are based upon the latest information available as of the "
            "date of your request, and may differ from the published tide tables.\nAnnual Tide Predictions\n"
            "StationName: Kelp Harbor \nState: WA \nStationid: 9440000\nPrediction Type: Harmonic\n"
            "From: %s - %s\nUnits: Feet and Centimeters\nTime Zone: LST_LDT\n"
            "Datum: MLLW\nInterval Type: High/Low\n\nDate  Day Time Pred(Ft) Pred(cm) High/Low\n"
            % (moment(rows[0]), moment(rows[-1])))


def current_year_file(days):
    """A hand-made year of the data service's current predictions (MAX_SLACK) for 2025: slack,
    flood, slack, ebb, 3 h 6 min apart, from the last days of 2024 on."""
    events = []
    start = calendar.timegm((2024, 12, 30, 0, 17, 0))
    minute = 0
    kinds = (("slack", 0.0), ("flood", 2.54), ("slack", 0.01), ("ebb", -2.72))
    while True:
        t = time.gmtime(start + minute * 60)
        if (t.tm_year, t.tm_yday) > days:
            break
        kind, velocity = kinds[len(events) % 4]
        events.append('{"Type":"%s","meanFloodDir":210,"Bin":"1","meanEbbDir":40,"Time":"%04d-%02d-%02d %02d:%02d",'
                      '"Depth":"12","Velocity_Major":%s}' % (kind, t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min,
                                                             velocity))
        minute += 186
    return ('{"current_predictions":{"units":"feet, knots","cp":[' + ",\n".join(events) + "]}}\n").encode()


IMPORTS = {
    # program: (the file of a year, the file of the day, its flags, the keys from the start to the exit)
    "skylevel": (tide_year_file, [], b"N\r 7\rY"),
    "setdrift": (current_year_file, ["--station", "RACE PASSAGE", "--time-zone", "lst_ldt", "--daylight-saving", "Y"],
                 b" 7\rY\r"),
}


def import_of_a_year(binary, program, times, timer=None):
    """--import of a hand-made year of rows against the same import from a file of the day
    alone (the day and the next date): the milliseconds the year adds and the ratio of the two
    runs, medians of runs taken in turns; and, with the timer, the median milliseconds of the
    import itself of each file in one process, which a busy machine disturbs less."""
    make, flags, keys = IMPORTS[program]
    folder = tempfile.mkdtemp(prefix="tidetables-bench-")
    year, day = make((2025, 365)), make((2025, 162))
    # The file of the day: the rows of the 10th and the 11th of June only.
    if program == "skylevel":
        _, _, body = year.partition(b"Pred(cm) High/Low\n")
        rows = [line.decode() for line in body.split(b"\n") if line.startswith((b"2025/06/10", b"2025/06/11"))]
        day = (tide_header(rows) + "\n".join(rows) + "\n").encode()
    else:
        events = [e for e in year.split(b"\n") if b'"2025-06-10 ' in e or b'"2025-06-11 ' in e]
        day = b'{"current_predictions":{"units":"feet, knots","cp":[' + b",\n".join(
            e.rstrip(b",").replace(b"]}}", b"") for e in events) + b"]}}\n"
    for name, data in (("year", year), ("day", day)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    keys_file = tempfile.NamedTemporaryFile(delete=False)
    keys_file.write(keys)
    keys_file.close()
    seconds = {"year": [], "day": []}
    for _ in range(times):
        for name in seconds:
            seconds[name].append(spawn_and_wait([binary, "--import", name, "--date", "2025-06-10"] + flags,
                                                keys_file.name, folder))
    os.unlink(keys_file.name)
    checks = [subprocess.run([binary, "--import", name, "--date", "2025-06-10"] + flags, cwd=folder, input=keys,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE) for name in ("year", "day")]
    in_process = {}
    if timer:
        kind = "tides" if program == "skylevel" else "currents"
        for name in ("year", "day"):
            timed = subprocess.run([timer, kind, os.path.join(folder, name), "2025-06-10", "101"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            in_process[name] = float(timed.stdout) if timed.returncode == 0 else float("nan")
    rows = year.count(b"\n") - (16 if program == "skylevel" else 0)
    shutil.rmtree(folder)
    imported = all(check.returncode == 0 and b"JUN 10, 2025" in check.stdout for check in checks)
    said = " ".join(check.stderr.decode().strip() for check in checks)
    year_seconds, day_seconds = statistics.median(seconds["year"]), statistics.median(seconds["day"])
    return rows, len(year), year_seconds, day_seconds, imported, said, in_process


HEIGHTS = 200
HEIGHTS_KEYS = (b"Y\r\x1b[17~\x1b[21~ 1\rJUN 3, 1991\rN\rSEATTLE\r3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r21,40\r0.4\rY\r"
                b"3\rPORT BRAVO\r 6\r" + b"10,00\rY\r" * (HEIGHTS - 1) + b"12,30\rN\r7\rY")
PORT_BRAVO_DAY = b'"PORT BRAVO",146,8.4,641,1.1,886,9.1,1356,.4," "," "\r\n'


def system_calls(command, keys_path, cwd):
    """The system calls of one run, as strace -c counts them; None where strace cannot."""
    if shutil.which("strace") is None:
        return None
    with tempfile.NamedTemporaryFile() as report, open(keys_path, "rb") as keys:
        done = subprocess.run(["strace", "-f", "-c", "-o", report.name] + command, cwd=cwd, stdin=keys,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        total = [line.split() for line in open(report.name) if line.rstrip().endswith("total")]
    if done.returncode != 0 or not total:
        return None
    return int(total[0][3])


def heights_day(binary, floor, bare, times):
    """The day of many heights and its floor, run in turns in folders of their own: the
    median milliseconds of each, of the bare start, the median of the day over its floor run by
    run, the heights on the paper, and the system calls of each."""
    day_folder = scratch_with_fixtures("skylevel")
    floor_folder = tempfile.mkdtemp(prefix="tidetables-bench-")
    with open(os.path.join(floor_folder, "SECSTAT.DAT"), "wb") as f:
        f.write(PORT_BRAVO_DAY)
    keys_file = tempfile.NamedTemporaryFile(delete=False)
    keys_file.write(HEIGHTS_KEYS)
    keys_file.close()
    floor_command = [floor, str(HEIGHTS)]
    seconds = {"day": [], "floor": [], "bare": []}
    for _ in range(times):
        for name in ("PRINTOUT.TXT",):
            for folder in (day_folder, floor_folder):
                if os.path.exists(os.path.join(folder, name)):
                    os.remove(os.path.join(folder, name))
        seconds["bare"].append(spawn_and_wait(bare, os.devnull, day_folder))
        seconds["day"].append(spawn_and_wait([binary], keys_file.name, day_folder))
        seconds["floor"].append(spawn_and_wait(floor_command, keys_file.name, floor_folder))
    with open(os.path.join(day_folder, "PRINTOUT.TXT"), "rb") as f:
        heights = f.read().count(b"Ht. at")
    calls = (system_calls([binary], keys_file.name, day_folder), system_calls(floor_command, keys_file.name, floor_folder))
    os.unlink(keys_file.name)
    shutil.rmtree(day_folder)
    shutil.rmtree(floor_folder)
    paired = statistics.median(day / floor for day, floor in zip(seconds["day"], seconds["floor"]))
    medians = {name: statistics.median(values) * 1000 for name, values in seconds.items()}
    return medians, paired, heights, calls


# The import reads files of 8 MiB at most.
HOSTILE_BYTES = (8 << 20) - 64


def hostile_imports(program):
    """Files of predictions made to take memory, each near the 8 MiB that the import reads: the
    name of each and its bytes."""
    tides = program == "skylevel"
    root = b'{"predictions":' if tides else b'{"current_predictions":'
    items = b'{"predictions":[' if tides else b'{"current_predictions":{"units":"feet, knots","cp":['
    csv_head = b"Date Time, Prediction, Type\n" if tides else b"Time, Depth, Type, Velocity_Major, meanFloodDir\n"
    row = b"2025/06/10 Tue 06:12 -1.02 L\n"
    files = {
        "JSON nested 8 million deep": root + b"[" * (HOSTILE_BYTES - len(root)),
        "JSON of 2.8 million empty items": items + b"{}," * ((HOSTILE_BYTES - len(items)) // 3) + b"{}]}" +
                                           (b"" if tides else b"}"),
        "a JSON text of 8 MB": (b'{"error":{"message":"' if tides else b'{"current_predictions":{"units":"') +
                               b"\x1b" * HOSTILE_BYTES + b'"}}',
        "a CSV line of 8 million commas": csv_head + b"," * (HOSTILE_BYTES - len(csv_head)),
    }
    if tides:
        head = b"Daily Tide Predictions\nTime Zone: LST\nDatum: MLLW\nUnits: Feet\n"
        keys = b"".join(b"%x:\n" % n for n in range(HOSTILE_BYTES // 7))
        files["a header of 1.2 million keys"] = head + keys[:keys.rindex(b"\n", 0, HOSTILE_BYTES - len(head)) + 1]
        columns = head + b"\nDate Day Time Pred High/Low\n"
        files["290 thousand rows of one day"] = columns + row * ((HOSTILE_BYTES - len(columns)) // len(row))
    return files


def import_peaks(binary, program):
    """The peak memory of --import of a year's file and of hostile files, each against the
    import of the file of one day: the KiB each adds, and that over its longest line."""
    make, flags, keys = IMPORTS[program]
    files = {"a year": make((2025, 365))}
    files.update(hostile_imports(program))
    folder = tempfile.mkdtemp(prefix="tidetables-bench-")
    day = make((2025, 162))
    with open(os.path.join(folder, "day"), "wb") as f:
        f.write(day)
    base = statistics.median(peak_kilobytes([binary, "--import", "day", "--date", "2025-06-10"] + flags, keys, folder)
                             for _ in range(3))
    results = []
    for name, data in files.items():
        with open(os.path.join(folder, "file"), "wb") as f:
            f.write(data)
        peak = statistics.median(peak_kilobytes([binary, "--import", "file", "--date", "2025-06-10"] + flags, keys,
                                                folder) for _ in range(3))
        longest = max(len(line) for line in data.split(b"\n"))
        results.append((name, len(data), peak - base, (peak - base) * 1024 / longest))
    shutil.rmtree(folder)
    return base, results


def sheet_of_a_year(binary, program, times):
    """The sheet of the whole hand-made year (--days 365) against one day's --import from the
    file of that day, medians of runs taken in turns; the pages it wrote; and its peak memory
    against the sheet of a week of the same file."""
    make, flags, keys = IMPORTS[program]
    folder = tempfile.mkdtemp(prefix="tidetables-bench-")
    # The hand-made tide year keeps its spacing across the clocks' changes, so that on the
    # spring Sunday its tables' day would hold a fifth stand: on standard time it holds none.
    # A current file says no year of its own: it runs into the 1st of January, as a download
    # of the year must for its last day to be whole. The tide year is an annual file, whose year
    # is that of its last row.
    last_day = (2026, 1) if program == "setdrift" else (2025, 365)
    with open(os.path.join(folder, "year"), "wb") as f:
        f.write(make(last_day).replace(b"Time Zone: LST_LDT", b"Time Zone: LST"))
    keys_file = tempfile.NamedTemporaryFile(delete=False)
    keys_file.write(keys)
    keys_file.close()
    sheet = [binary, "--sheet", "--import", "year", "--date", "2025-01-01"] + flags
    seconds = {"sheet": [], "day": []}
    for _ in range(times):
        seconds["sheet"].append(spawn_and_wait(sheet + ["--days", "365", "--above", "2"], os.devnull, folder))
        seconds["day"].append(spawn_and_wait([binary, "--import", "year", "--date", "2025-06-10"] + flags,
                                             keys_file.name, folder))
    os.unlink(keys_file.name)
    written = subprocess.run(sheet + ["--days", "365"], cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    pages = written.stdout.count(b"\f") + 1 if written.returncode == 0 else 0
    peaks = {days: statistics.median(peak_kilobytes(sheet + ["--days", str(days)], b"", folder) for _ in range(3))
             for days in (7, 365)}
    shutil.rmtree(folder)
    return (statistics.median(seconds["sheet"]), statistics.median(seconds["day"]), pages,
            written.stderr.decode().strip(), peaks)


def main():
    # One core for every run, the yardsticks' and the days': a process that starts on a core
    # whose caches hold another's work pays for it, and the programs would pay more often.
    os.sched_setaffinity(0, {sorted(os.sched_getaffinity(0))[-1]})
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/release")
    times = int(os.environ.get("BENCH_RUNS", "101"))
    bare = [os.path.join(build, "bench", "baseline_bare")]
    curses_baseline = [os.path.join(build, "bench", "baseline_curses")]
    programs = {"setdrift": os.path.join(build, "currents", "setdrift"),
                "skylevel": os.path.join(build, "tides", "skylevel")}

    scratch = tempfile.mkdtemp()
    _, curses_peak = on_pty(curses_baseline, b"", scratch)
    shutil.rmtree(scratch)
    print(f"yardstick: a C++ program that starts and ends curses peaks at {curses_peak} KiB")

    failures = 0
    for program, binary in programs.items():
        with open(os.path.join(HERE, "days", program + ".keys"), "rb") as f:
            keys = f.read()
        seconds, bare_seconds, time_ratio, peak = timed_day([binary], keys, program, bare, times)
        scratch = scratch_with_fixtures(program)
        child = subprocess.run([binary], cwd=scratch, input=keys, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        shutil.rmtree(scratch)
        screens = screens_of(child.stdout)
        changed = changed_characters(screens)
        full_redraws = len(screens) * ROWS * COLUMNS
        scratch = scratch_with_fixtures(program)
        sent, pty_peak = on_pty([binary], keys, scratch)
        shutil.rmtree(scratch)

        memory_ratio = peak / curses_peak
        pty_memory_ratio = pty_peak / curses_peak
        bytes_ratio = sent / max(changed, 1)
        print(f"{program}: a whole day in batch mode {seconds * 1000:.2f} ms, a bare start and exit "
              f"{bare_seconds * 1000:.2f} ms (medians of {times}); day over bare, run by run: "
              f"{time_ratio:.2f} x (target 1.5)")
        print(f"{program}: peak memory {peak} KiB in batch mode = {memory_ratio:.2f} x curses baseline, "
              f"{pty_peak} KiB on a terminal = {pty_memory_ratio:.2f} x (target 1.5)")
        print(f"{program}: {sent} bytes to the terminal for {changed} changed characters over {len(screens)} screens "
              f"= {bytes_ratio:.2f} (target 1.3); a full redraw of every screen would be {full_redraws} "
              f"= {sent / max(full_redraws, 1):.3f} of it; exit status {child.returncode}")
        failures += time_ratio > 1.5
        failures += max(memory_ratio, pty_memory_ratio) > 1.5
        failures += bytes_ratio > 1.3

        name, file_bytes, large, small, rate, peaks, found = station_look_up(
            binary, program, int(os.environ.get("BENCH_LOOK_UP_RUNS", "7")))
        peak_ratio = peaks["large"] / peaks["small"]
        print(f"{program}: the last of {STATIONS} stations looked up in {name} of {file_bytes / 1e6:.1f} MB: "
              f"{large:.3f} s against {small:.3f} s with that station alone (medians), {rate:.0f} MB/s "
              f"(target 100){'' if found else ', NOT FOUND'}; peak memory {peaks['large']} KiB against "
              f"{peaks['small']} KiB = {peak_ratio:.2f} x (target 1.25)")
        failures += rate < 100 or not found
        failures += peak_ratio > 1.25

        peaks = long_line_peaks(binary, program)
        look_up_ratio = peaks["long"][0] / peaks["small"][0]
        listing_ratio = peaks["long"][1] / peaks["small"][1]
        print(f"{program}: a line of {LONG_LINE / 1e6:.0f} MB before the station: peak memory of the look-up "
              f"{peaks['long'][0]} KiB against {peaks['small'][0]} KiB = {look_up_ratio:.2f} x, of --stations "
              f"{peaks['long'][1]} KiB against {peaks['small'][1]} KiB = {listing_ratio:.2f} x (target 1.25)")
        failures += max(look_up_ratio, listing_ratio) > 1.25
    for program, binary in programs.items():
        rows, size, year, day, imported, said, in_process = import_of_a_year(
            binary, program, int(os.environ.get("BENCH_IMPORT_RUNS", "51")), os.path.join(build, "bench", "import_year"))
        added = (year - day) * 1000
        print(f"{program}: --import of a hand-made year of {rows} rows ({size / 1000:.0f} KB), its day found: "
              f"{year * 1000:.2f} ms against {day * 1000:.2f} ms from a file of that day alone (medians), "
              f"{added:.2f} ms more = {year / day:.2f} x (target 10 ms){'' if imported else ', NOT IMPORTED: ' + said}")
        print(f"{program}: the import itself in one process: {in_process['year']:.2f} ms for the year, "
              f"{in_process['day']:.3f} ms for the day = {in_process['year'] / in_process['day']:.0f} x (medians of 101)")
        failures += added > 10 or not imported
    medians, paired, heights, calls = heights_day(programs["skylevel"], os.path.join(build, "bench", "heights_floor"),
                                                  bare, int(os.environ.get("BENCH_HEIGHTS_RUNS", "51")))
    print(f"skylevel: a day of {HEIGHTS} heights at a secondary station ({heights} on the paper) "
          f"{medians['day']:.2f} ms, its floor in C {medians['floor']:.2f} ms, a bare start {medians['bare']:.2f} ms "
          f"(medians); day over floor, run by run: {paired:.2f} x, day over a bare start: "
          f"{medians['day'] / medians['bare']:.2f} x")
    if calls[0] is not None and calls[1] is not None:
        print(f"skylevel: that day's system calls {calls[0]} against {calls[1]} of its floor = "
              f"{calls[0] / calls[1]:.2f} x, {(calls[0] - calls[1]) / HEIGHTS:.1f} more a height")
    failures += heights != HEIGHTS
    for program, binary in programs.items():
        base, results = import_peaks(binary, program)
        for name, size, added, over_line in results:
            print(f"{program}: --import of {name} ({size / 1e6:.1f} MB): peak memory {added} KiB over the "
                  f"{base} KiB of a day's file = {added / (size / 1024):.2f} x the file, {over_line:.1f} x its "
                  f"longest line (target 3 x the file and 1 MiB)")
            failures += added > 3 * size / 1024 + 1024
    for program, binary in programs.items():
        sheet, day, pages, said, peaks = sheet_of_a_year(binary, program, int(os.environ.get("BENCH_SHEET_RUNS", "5")))
        peak_ratio = peaks[365] / peaks[7]
        print(f"{program}: --sheet --days 365 of the year: {sheet * 1000:.1f} ms, {pages} pages, against "
              f"{day * 1000:.2f} ms for one day's --import (medians) = {sheet / day:.1f} x; peak memory "
              f"{peaks[365]} KiB against {peaks[7]} KiB for a week = {peak_ratio:.2f} x (target 1.25)"
              f"{'' if pages == 365 else ', NOT 365 PAGES: ' + said}")
        failures += pages != 365 or peak_ratio > 1.25
    print("all targets met" if failures == 0 else f"{failures} targets missed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
