// No answer, file or fault of the program ends a run without its report: the terminal is
// given back, the report shown, the status not 0, and the reason on standard error after.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdexcept>
#include <string>

#include "programs.hpp"

namespace {

using namespace hardening_test;
using test_support::ScratchDirectory;

// A flood direction of -1000 (any from -1009 to -991) is one digit past the three places of
// the set: the printouts and the set and drift show what there is and go on.
TEST(NeverAnAbort, DirectionsOfOneDigitAfterTheWidening) {
  for (const char* flood : {"-1000", "-991", "-1009"}) {
    SCOPED_TRACE(flood);
    ScratchDirectory scratch;
    scratch.write_file("CURRSTAT.DAT", current_station);
    std::string day = current_day_keys;
    day.replace(day.find("\r65\r"), 4, std::string("\r") + flood + "\r");
    const auto result = run(setdrift, "1\r" + day + "2\r 3\rOLD REACH\rY\r 5\r6,00\r N\r6\r6,00\r N\r7\rY\r");
    EXPECT_EQ(result.status, 0) << result.last_words;
    EXPECT_FALSE(result.ran_out);
    const auto lines = result.printer_lines();
    int set_lines = 0;
    for (const auto& line : lines) set_lines += line.find("Set at ") != std::string::npos;
    EXPECT_EQ(set_lines, 2);
  }
}

// A fault of the program's own, of any kind, ends the run like a fatal error.
TEST(NeverAnAbort, AnyExceptionEndsTheRunWithTheReport) {
  const ProgramUnderTest faulty_programs[] = {
      {"setdrift", [](console::Console&, console::Printer&) { throw std::out_of_range("substr past the end"); }, ""},
      {"skylevel", [](console::Console&, console::Printer&) { throw 42; }, ""},
  };
  for (const auto& program : faulty_programs) {
    SCOPED_TRACE(program.module);
    const auto result = run(program, " ");
    expect_report(result, program, "Internal error");
    EXPECT_EQ(result.after_words, program.module == "setdrift" ? "setdrift: substr past the end\n" : "");
  }
}

// The report names the failure; the line after it, the file and the system's reason.
TEST(NeverAnAbort, TheReportIsFollowedByTheFileAndTheReason) {
  ScratchDirectory scratch;
  ASSERT_EQ(::mkdir("CURRSTAT.DAT", 0755), 0);
  const auto result = run(setdrift, "8\rGULL\r ");
  expect_report(result, setdrift, "Permission denied");
  EXPECT_EQ(result.after_words, "setdrift: CURRSTAT.DAT: Is a directory\n");
}

}  // namespace
