// A day sheet written in-process, its standard output and standard error caught, and the
// answers of options 5 and 6 read back from a session's paper, for the whole-run tests that
// set the two side by side.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "console/shared/sheet_arguments.hpp"

namespace test_support {

struct SheetRun {
  int status = 0;
  std::string out;
  std::string errors;
};

// Runs `write_sheet` (a program's sheet) with its two outputs caught.
SheetRun run_sheet(int (*write_sheet)(const console::SheetRequest&, std::FILE*, std::FILE*),
                   const console::SheetRequest& request);

// The answers that a session printed, station by station and time by time: the paper's
// station line followed by "Ht. at 1000 = 1.2 ft." -> answers["SEATTLE"]["1000"] = " 1.2 ft.";
// "Set at 1130 is 245 True, 1.14 kn." -> "245 1.14 kn."; "At 0400 Current is less than 0.25 kn."
// -> "less than 0.25".
std::map<std::string, std::map<std::string, std::string>> printed_answers(const std::vector<std::string>& paper);

// The lines of `text` (ended by "\n", or by CR LF on the paper) from the `nth` (from 0) that
// holds `first` up to the first empty one: a table of the day on the sheet or the paper.
std::vector<std::string> table_from(const std::vector<std::string>& lines, std::string_view first, std::size_t nth = 0);
std::vector<std::string> lines_of(const std::string& text);

// The keys that answer an option's time question with each time of the day from
// `first_minute` on, every `every` minutes, 24 hours long, `between` after each but the
// last: "0,0\r" + between + "0,30\r" + between + ... + "24,0\r".
std::string every_time_of_day(int every, std::string_view between, int first_minute = 0);

}  // namespace test_support
