// Faults of the disk for both programs: missing, unreadable and unwritable data files, a
// directory that may not be written, and a disk that fills while a record is written. Each
// ends the run with the fatal error report, and the station files keep their whole records.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "console/edges/record_file.hpp"
#include "programs.hpp"

namespace {

using namespace hardening_test;
using test_support::ScratchDirectory;

// A device is no data file: the link to it is refused, not written through.
void make_link_to_device(const std::string& name) { ASSERT_EQ(::symlink("/dev/full", name.c_str()), 0); }
// A directory under a data file's name stops the file from being created, opened for writing or
// read, and does so for root as well, so these cases need no permission bits. A failed ASSERT here
// returns from the helper only, and the calling test carries on.
void make_directory(const std::string& name) { ASSERT_EQ(::mkdir(name.c_str(), 0755), 0); }
// The mode is set on files and on the scratch directory itself: 0 or 0444 for the faults, then
// 0755 and 0644 to undo them before the checks.
void make_mode(const std::string& name, mode_t mode) { ASSERT_EQ(::chmod(name.c_str(), mode), 0); }

TEST(DiskFaults, EndTheRunWithTheReportAndKeepTheStations) {
  struct Case {
    const char* what;
    const ProgramUnderTest& program;
    // Runs once the scratch directory exists and before the program starts. The helpers take bare
    // file names, so they count on the scratch directory being the current one.
    std::function<void(const ScratchDirectory&)> setup;
    std::string keys;
    std::string_view message;
    bool needs_permission_bits = false;  // root writes past the permission bits
  };
  // Seeds the station files of both programs, so a case also shows that the file its program does
  // not use is left alone.
  const auto stations = [](const ScratchDirectory& s) {
    s.write_file("CURRSTAT.DAT", current_station);
    s.write_file("TIDESTAT.DAT", tide_station);
  };
  // Option 3 works from a base day and a station, so both must be present for the run to get as
  // far as writing the secondary file.
  const auto days = [&](const ScratchDirectory& s) {
    stations(s);
    s.write_file("BASECURR.DAT", current_day);
    s.write_file("BASESTAT.DAT", tide_day);
  };
  // clang-format off
  const Case cases[] = {
      {"setdrift: BASECURR.DAT a link to a device", setdrift,
       [&](auto& s) { stations(s); make_link_to_device("BASECURR.DAT"); }, "1\r" + current_day_keys, "Permission denied"},
      {"setdrift: BASECURR.DAT cannot be made (a directory)", setdrift,
       [&](auto& s) { stations(s); make_directory("BASECURR.DAT"); }, "1\r", "Permission denied"},
      {"setdrift: CURRSTAT.DAT a link to a device", setdrift,
       [](auto&) { make_link_to_device("CURRSTAT.DAT"); }, "4\r" + current_station_keys, "Permission denied"},
      {"setdrift: CURRSTAT.DAT cannot be opened (a directory)", setdrift,
       [](auto&) { make_directory("CURRSTAT.DAT"); }, "4\r", "Permission denied"},
      {"setdrift: CURRSTAT.DAT cannot be read (a directory)", setdrift,
       [](auto&) { make_directory("CURRSTAT.DAT"); }, "8\rGULL\r", "Permission denied"},
      {"setdrift: SECCURR.DAT cannot be written (a directory)", setdrift,
       [&](auto& s) { days(s); make_directory("SECCURR.DAT"); }, "3\rOLD REACH\rY\r", "Permission denied"},
      {"setdrift: CURRSTAT.DAT unreadable", setdrift,
       [&](auto& s) { stations(s); make_mode("CURRSTAT.DAT", 0); }, "8\rOLD REACH\r", "Permission denied", true},
      {"setdrift: CURRSTAT.DAT read-only", setdrift,
       [&](auto& s) { stations(s); make_mode("CURRSTAT.DAT", 0444); }, "4\r", "Permission denied", true},
      {"setdrift: a directory that may not be written", setdrift,
       [&](auto& s) { stations(s); make_mode(s.path(), 0555); }, "1\r", "Permission denied", true},
      {"skylevel: BASESTAT.DAT a link to a device", skylevel,
       [&](auto& s) { stations(s); make_link_to_device("BASESTAT.DAT"); }, "1\r" + tide_day_keys, "Permission denied"},
      {"skylevel: TIDESTAT.DAT a link to a device", skylevel,
       [](auto&) { make_link_to_device("TIDESTAT.DAT"); }, "4\r" + tide_station_keys, "Permission denied"},
      {"skylevel: TIDESTAT.DAT cannot be opened (a directory)", skylevel,
       [](auto&) { make_directory("TIDESTAT.DAT"); }, "4\r", "Permission denied"},
      {"skylevel: SECSTAT.DAT cannot be written (a directory)", skylevel,
       [&](auto& s) { days(s); make_directory("SECSTAT.DAT"); }, "3\rOLD HARBOUR\r", "Permission denied"},
      {"skylevel: TIDESTAT.DAT read-only", skylevel,
       [&](auto& s) { stations(s); make_mode("TIDESTAT.DAT", 0444); }, "4\r", "Permission denied", true},
      {"skylevel: a directory that may not be written", skylevel,
       [&](auto& s) { stations(s); make_mode(s.path(), 0555); }, "1\r", "Permission denied", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The skip comes before the scratch directory is made, so nothing is left to undo. Under root
    // these cases pass without being run.
    if (c.needs_permission_bits && ::geteuid() == 0) continue;  // covered by /dev/full and the write seam
    ScratchDirectory scratch;
    c.setup(scratch);
    const auto result = run(c.program, c.keys + " ");
    expect_report(result, c.program, c.message);
    // Entries of a directory at 0555 cannot be removed by an ordinary user, so write permission
    // has to return before the scratch directory is cleared away. For the other cases this changes
    // nothing that is checked.
    make_mode(scratch.path(), 0755);
    for (const auto& [name, seed] : {std::pair{"CURRSTAT.DAT", current_station}, {"TIDESTAT.DAT", tide_station}}) {
      struct stat status {};
      // lstat looks at the name itself, not at what a link leads to. Where a case put a link or a
      // directory under the name, or made no such file, there are no seeded records to compare.
      if (::lstat(name, &status) == 0 && S_ISREG(status.st_mode)) {
        // A file left at mode 0 could not be read by the test either.
        make_mode(name, 0644);
        EXPECT_EQ(scratch.read_file(name), seed) << name;
      }
    }
  }
}

// The disk of the write seam: `whole_writes` records go through, then the next one is written
// half and the rest fails with `failure`.
int whole_writes = 0;
// The errno value for both seams: filling_disk and failing_sync each set it on their failing
// calls, so every case must assign it before its run.
int failure = 0;
// Set once the half has gone out. From then on each write fails until a case resets it, and the
// test reads it afterwards as proof that the fault was reached.
bool half_written = false;
// Counts calls, so it relies on a record being handed over in one write. With whole_writes at 1,
// the first call goes through and leaves 0, the second writes half its bytes, and the third, for
// the remainder, returns -1.
long filling_disk(int fd, const void* bytes, unsigned long count) {
  if (whole_writes > 0) {
    --whole_writes;
    return ::write(fd, bytes, count);
  }
  if (!half_written) {
    half_written = true;
    // These bytes really reach the file, so a broken record stands there until the program cuts it
    // back. The short count is no error in itself; the caller learns of the fault when it asks for
    // the rest.
    return ::write(fd, bytes, count / 2);
  }
  errno = failure;
  return -1;
}

TEST(DiskFaults, ARecordCutShortLeavesOnlyTheWholeRecordsBefore) {
  struct Case {
    const char* what;
    const ProgramUnderTest& program;
    std::string keys;
    int whole_writes;
    // ENOSPC and EDQUOT must both be reported as "Disk full", EIO as "Device I/O error" and EROFS
    // as "Permission denied".
    int failure;
    std::string_view message;
    const char* file;
    // A station file holds its seed plus one record for each whole write: with whole_writes at 1,
    // the seed and the first station. A day file whose only record was cut short ends empty.
    std::string expected;  // the file after the run
  };
  const std::string gull = "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n";
  const std::string bravo = "\"PORT BRAVO\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n";
  const std::string seeded_current(current_station), seeded_tide(tide_station);
  // clang-format off
  const Case cases[] = {
      {"setdrift: the first station, disk full", setdrift, "4\r" + current_station_keys, 0, ENOSPC,
       "Disk full", "CURRSTAT.DAT", seeded_current},
      {"setdrift: the second station, quota", setdrift, "4\r" + current_station_keys + current_station_keys, 1, EDQUOT,
       "Disk full", "CURRSTAT.DAT", seeded_current + gull},
      {"setdrift: the first station, device error", setdrift, "4\r" + current_station_keys, 0, EIO,
       "Device I/O error", "CURRSTAT.DAT", seeded_current},
      {"setdrift: the base day, read-only disk", setdrift, "1\r" + current_day_keys, 0, EROFS,
       "Permission denied", "BASECURR.DAT", ""},
      {"skylevel: the first station, disk full", skylevel, "4\r" + tide_station_keys, 0, ENOSPC,
       "Disk full", "TIDESTAT.DAT", seeded_tide},
      {"skylevel: the second station, device error", skylevel, "4\r" + tide_station_keys + tide_station_keys, 1, EIO,
       "Device I/O error", "TIDESTAT.DAT", seeded_tide + bravo},
      {"skylevel: the base day, disk full", skylevel, "1\r" + tide_day_keys, 0, ENOSPC,
       "Disk full", "BASESTAT.DAT", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    scratch.write_file("CURRSTAT.DAT", current_station);
    scratch.write_file("TIDESTAT.DAT", tide_station);
    // The run uses up this state, so all three values are set afresh for each case; a leftover
    // true in half_written would make the first write fail outright.
    whole_writes = c.whole_writes;
    failure = c.failure;
    half_written = false;
    // Installed after the seed files are written and taken out before the checks, so that only the
    // program's own writes meet the fault.
    const auto previous = console::set_data_file_write(filling_disk);
    const auto result = run(c.program, c.keys + " ");
    console::set_data_file_write(previous);
    // Without this, a run that ended early for another reason could leave the expected file and
    // seem to pass.
    EXPECT_TRUE(half_written) << "the fault was not reached";
    expect_report(result, c.program, c.message);
    EXPECT_EQ(scratch.read_file(c.file), c.expected);
  }
}

// The disk of the sync seam: `whole_syncs` records are kept, the next one's sync fails.
int whole_syncs = 0;
int sync_failures = 0;
// The count drops on each call, even below zero: from 1, the first sync is real, and the second
// and any later one fail and are counted.
int failing_sync(int fd) {
  if (whole_syncs-- > 0) return ::fsync(fd);
  ++sync_failures;
  errno = failure;
  return -1;
}

// A record the disk could not keep is reported as the write fault it is, and cut back.
TEST(DiskFaults, ARecordWhoseSyncFailsIsCutBack) {
  struct Case {
    const char* what;
    const ProgramUnderTest& program;
    std::string keys;
    int failure;
    std::string_view message;
    const char* file;
    // The write seam is not installed here, so the second record is written whole before its sync
    // fails; it must still be gone afterwards, leaving the seed and the first station.
    std::string expected;
  };
  const std::string gull = "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n";
  const std::string bravo = "\"PORT BRAVO\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n";
  // clang-format off
  const Case cases[] = {
      {"setdrift: the second station, device error", setdrift, "4\r" + current_station_keys + current_station_keys,
       EIO, "Device I/O error", "CURRSTAT.DAT", std::string(current_station) + gull},
      {"skylevel: the second station, disk full", skylevel, "4\r" + tide_station_keys + tide_station_keys,
       ENOSPC, "Disk full", "TIDESTAT.DAT", std::string(tide_station) + bravo},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    scratch.write_file("CURRSTAT.DAT", current_station);
    scratch.write_file("TIDESTAT.DAT", tide_station);
    whole_syncs = 1;
    sync_failures = 0;
    failure = c.failure;
    const auto previous = console::set_data_file_sync(failing_sync);
    const auto result = run(c.program, c.keys + " ");
    console::set_data_file_sync(previous);
    // Exactly one: zero would mean the second record was never synced, and two that the program
    // synced again after the failure.
    EXPECT_EQ(sync_failures, 1);
    expect_report(result, c.program, c.message);
    EXPECT_EQ(scratch.read_file(c.file), c.expected);
  }
}

}  // namespace
