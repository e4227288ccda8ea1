// Bad data in the files and numbers too large for the arithmetic: a clear report or a sound
// reading, never a crash, a hang or a read past the data, and no station file damaged.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "programs.hpp"

namespace {

using namespace hardening_test;
using test_support::ScratchDirectory;

const std::string day_fields_after_date =
    "\"Y\",\"NARROWS\",315,\"\",700,\"\",1075,\"\",0,\"NIL\",140,\"E\",2.5,510,3.1,885,\"\",2.8,1265,\"\",1.9,65,245\r\n";

// Whether any screen of the run shows `text`, read as words: each row without its leading
// blanks, the rows joined by one blank, so that a text broken between rows is found whole.
bool shown_on_a_screen(const test_support::SessionResult& result, std::string_view text) {
  for (const test_support::Rows& rows : result.waits) {
    std::string words;
    for (const std::string& row : rows) {
      const std::size_t start = row.find_first_not_of(' ');
      if (start != std::string::npos) words += row.substr(start) + " ";
    }
    if (words.find(text) != std::string::npos) return true;
  }
  return false;
}

// A line that does not read whole is never used: a day file's means no day, with the line
// named; a station's is named when its name is the one asked for, and other stations are read
// as ever. The run goes on to the exit option.
TEST(BadData, FilesEndTheRunWithAReportOrReadSoundly) {
  struct Case {
    const char* what;
    const ProgramUnderTest& program;
    const char* file;
    std::string contents;
    std::string keys;
    std::string_view shown;  // what a screen says of the file
  };
  const std::string long_name(100000, 'G');
  // clang-format off
  const Case cases[] = {
      {"BASECURR.DAT with too few fields", setdrift, "BASECURR.DAT", "\"D\",\"N\",\"S\",315,\"\",700\r\n",
       "2\r \r7\rY\r", "BASECURR.DAT line 1: too few fields: 6, a day has 24"},
      {"BASECURR.DAT with an unclosed quote", setdrift, "BASECURR.DAT", "\"AUG 12, 1990," + day_fields_after_date,
       "2\r \r7\rY\r", "BASECURR.DAT line 1: field 1 (date): a double quote is not closed or one too many"},
      {"BASECURR.DAT with a number too large", setdrift, "BASECURR.DAT",
       "\"D\",\"N\",\"S\",1E+39,\"\",700,\"\",1075,\"\",0,\"NIL\",140,\"E\",2.5,510,3.1,885,\"\",2.8,1265,\"\",1.9,65,245\r\n",
       "5\r \r7\rY\r", "BASECURR.DAT line 1: field 4 (slack 1 time): '1E+39' is too large"},
      {"BASECURR.DAT with malformed numbers", setdrift, "BASECURR.DAT",
       "\"D\",\"N\",\"S\",12x5,\"\",7-0,\"\",inf,\"\",0,\"NIL\",nan,\"E\",2.5,510,3.1,885,\"\",2.8,1265,\"\",1.9,65,245\r\n",
       "2\r \r7\rY\r", "BASECURR.DAT line 1: field 4 (slack 1 time): '12x5' is not a number"},
      {"BASECURR.DAT as one very long line", setdrift, "BASECURR.DAT", "\"" + long_name + "\"," + day_fields_after_date,
       "2\r \r7\rY\r", "BASECURR.DAT line 1: the line is longer than 65536 characters"},
      {"CURRSTAT.DAT with too few fields", setdrift, "CURRSTAT.DAT", "\"GULL\",\"-\",25,\"+\"\r\n",
       "8\rGULL\r0\r7\rY\r", "CURRSTAT.DAT line 1: too few fields: 4, a station has 15"},
      {"CURRSTAT.DAT with a station name of 100000 characters", setdrift, "CURRSTAT.DAT",
       "\"" + long_name + "\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n",
       "8\rGGGGGG\r0\r7\rY\r", "CURRSTAT.DAT line 1: the line is longer than 65536 characters"},
      {"CURRSTAT.DAT with binary bytes", setdrift, "CURRSTAT.DAT", std::string("\"\x01\xff\",\0\x80,\x1a\"", 10),
       "8\rX\r0\r7\rY\r", "THAT ONE'S NOT ON FILE!"},
      {"SECCURR.DAT with an unclosed quote", setdrift, "SECCURR.DAT", "\"GULL,\"E\",340\r\n",
       "6\r \r7\rY\r", "Print a SECONDARY station with option 3 first."},
      {"BASESTAT.DAT with too few fields", skylevel, "BASESTAT.DAT", "\"D\",\"N\",\"S\",190\r\n",
       "2\r 7\rY", "BASESTAT.DAT line 1: too few fields: 4, a day has 13"},
      {"BASESTAT.DAT with a number too large", skylevel, "BASESTAT.DAT",
       "\"D\",\"N\",\"S\",190,9.8e99,585,1.2,930,10.6,1300,.4,\" \",\" \"\r\n", "2\r 7\rY",
       "BASESTAT.DAT line 1: field 5 (stand 1 height): '9.8e99' is too large"},
      {"BASESTAT.DAT as one very long line", skylevel, "BASESTAT.DAT",
       "\"D\",\"N\",\"" + long_name + "\",190,9.8,585,1.2,930,10.6,1300,.4,\" \",\" \"\r\n", "5\r 7\rY",
       "BASESTAT.DAT line 1: the line is longer than 65536 characters"},
      {"TIDESTAT.DAT with an unclosed quote", skylevel, "TIDESTAT.DAT", "\"PORT,\"-\",44,\"*\",.86\r\n",
       "3\rPORT\rM\r7\rY", "THAT ONE NOT ON FILE!"},
      {"SECSTAT.DAT with malformed numbers", skylevel, "SECSTAT.DAT",
       "\"S\",1-90,9..8,5e,1.2.3,--930,10.6,1300,.4,\" \",\" \"\r\n", "6\r 7\rY",
       "SECSTAT.DAT line 1: field 2 (stand 1 time): '1-90' is not a number"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    scratch.write_file("BASECURR.DAT", current_day);
    scratch.write_file("BASESTAT.DAT", tide_day);
    scratch.write_file(c.file, c.contents);
    const auto result = run(c.program, c.keys + " ");
    EXPECT_EQ(result.status, 0) << result.last_words << test_support::show_rows(result.last_screen);
    EXPECT_TRUE(shown_on_a_screen(result, c.shown)) << test_support::show_rows(result.waits.at(2));
    // The exit option deletes the day files; a station file stays as it was.
    const std::string_view file = c.file;
    if (file == "CURRSTAT.DAT" || file == "TIDESTAT.DAT") {
      EXPECT_TRUE(scratch.read_file(c.file) == c.contents);
    }
  }
}

// A result too large for a single ends the run with "Overflow", and the station files keep
// their records: a time typed as 1E+38 hours would be stored as "Inf" and read back as 0.
TEST(BadData, ResultsTooLargeEndTheRunWithOverflow) {
  struct Case {
    const char* what;
    const ProgramUnderTest& program;
    std::string keys;
  };
  const Case cases[] = {
      {"setdrift: a correction of 1E+38 hours", setdrift,
       "4\rHUGE\r-\r1e38,0\r+\r1,10\r-\r0,15\r+\r0,40\r1.2\rN\r1.5\rY\r2.5\r95\r280\r"},
      {"setdrift: a secondary day past the largest number", setdrift, "4\rHUGE\r+\r3e38,0\r+\r3e38,0\r+\r3e38,0\r"
       "+\r3e38,0\r3e38\rN\r3e38\rN\r95\r280\r0\r3\rHUGE\rY\r"},
      {"skylevel: a correction of 1E+38 hours", skylevel, "4\rHUGE\r-\r1e38,0\r*\r.86\r+\r0,56\r*\r.9\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    scratch.write_file("CURRSTAT.DAT", current_station);
    scratch.write_file("TIDESTAT.DAT", tide_station);
    const auto result = run(c.program, c.keys + " ");
    expect_report(result, c.program, "Overflow");
    EXPECT_EQ(scratch.read_file("CURRSTAT.DAT"), current_station);
    EXPECT_EQ(scratch.read_file("TIDESTAT.DAT"), tide_station);
  }
}

// The last row with text above the report's line, from the bottom; "" when there is none.
std::string last_row_above_report(const test_support::Rows& rows, std::string_view report) {
  const int report_row = row_beginning(rows, report);
  for (int row = report_row - 1; row >= 1; --row)
    if (!rows[row - 1].empty()) return rows[row - 1];
  return "";
}

// Sums, products, differences and ratios of the arithmetic that go past the largest single
// end the run with "Overflow" where they are worked out: nothing of them on the screen or
// the paper (no "%Inf", no "nfaN"), no other message in their place, and no file emptied or
// written for them.
TEST(BadData, OverflowInTheArithmeticEndsTheRunBeforeAnythingShowsIt) {
  using Files = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* what;
    const ProgramUnderTest& program;
    Files files;
    std::string keys;
    std::string last_row;      // the last row with text above the report
  };
  const std::string no_fourth_slack =
      "\"D\",\"N\",\"S\",600,\"\",960,\"\",1320,\"\",0,\"NIL\",780,\"F\",2,1140,2.5,0,\"NIL\",0,0,\"NIL\",0,90,270\r\n";
  const std::string slack_and_maximum_far_apart =
      "\"D\",\"N\",\"S\",-3E+38,\"\",960,\"\",1320,\"\",0,\"NIL\",3E+38,\"F\",2,1140,2.5,0,\"NIL\",0,0,\"NIL\",0,90,270\r\n";
  const std::string late_slack =
      "\"D\",\"N\",\"S\",3E+38,\"\",700,\"\",1075,\"\",0,\"NIL\",140,\"E\",2.5,510,3.1,885,\"\",2.8,1265,\"\",1.9,65,245\r\n";
  const std::string old_secondary_current =
      "\"OLD REACH\",\"F\",315,\"\",700,\"\",1075,\"\",1435,\"\",140,2.5,510,3.1,885,\"\",2.8,1265,\"\",1.9,10,190\r\n";
  const std::string huge_ratio_station = "\"HUGE\",\"+\",5,\"+\",5,\"+\",5,\"+\",5,3E+38,0,1,0,10,190\r\n";
  const std::string huge_time_station =
      "\"HUGE\",\"+\",3E+38,\"+\",3E+38,\"+\",3E+38,\"+\",3E+38,1,0,1,0,10,190\r\n";
  const std::string opposite_heights = "\"D\",\"N\",\"S\",360,3E+38,720,-3E+38,-60,0,-60,0,\"NIL\",\"NIL\"\r\n";
  const std::string stands_far_apart = "\"D\",\"N\",\"S\",0,2,1E+37,8,-60,0,-60,0,\"NIL\",\"NIL\"\r\n";
  const std::string high_stand = "\"D\",\"N\",\"S\",190,3E+38,585,1.2,930,10.6,1300,.4,\" \",\" \"\r\n";
  const std::string late_stand = "\"D\",\"N\",\"S\",3E+38,9.8,585,1.2,930,10.6,1300,.4,\" \",\" \"\r\n";
  const std::string old_secondary_tides = "\"OLD HARBOUR\",195,10.3,590,1.7,935,11.1,1305,.9,\" \",\" \"\r\n";
  const std::string doubling_station = "\"BIG HARBOUR\",\"+\",0,\"*\",2,\"+\",0,\"*\",1\r\n";
  const std::string huge_time_tide_station = "\"BIG HARBOUR\",\"+\",3E+38,\"+\",0,\"+\",3E+38,\"+\",0\r\n";
  // clang-format off
  const Case cases[] = {
      {"setdrift 5: a time of 1E+38 hours", setdrift,
       {{"BASECURR.DAT", no_fourth_slack}}, "5\r1e38,0\r", "? 1e38,0"},
      {"setdrift 5: a slack and a maximum 6E+38 minutes apart", setdrift,
       {{"BASECURR.DAT", slack_and_maximum_far_apart}}, "5\r12,00\r", "? 12,00"},
      {"setdrift 6: a time of 1E+38 hours", setdrift,
       {{"BASECURR.DAT", std::string(current_day)}, {"SECCURR.DAT", old_secondary_current}}, "6\r1e38,0\r", "? 1e38,0"},
      {"setdrift 3: a velocity ratio of 3E+38", setdrift,
       {{"BASECURR.DAT", std::string(current_day)}, {"CURRSTAT.DAT", huge_ratio_station}, {"SECCURR.DAT", old_secondary_current}},
       "3\rHUGE\rY\r", ""},
      {"setdrift 3: a slack at 3E+38 minutes corrected by as many more", setdrift,
       {{"BASECURR.DAT", late_slack}, {"CURRSTAT.DAT", huge_time_station}, {"SECCURR.DAT", old_secondary_current}},
       "3\rHUGE\rY\r", ""},
      {"setdrift 4: a correction of 1E+38 hours", setdrift,
       {{"CURRSTAT.DAT", std::string(current_station)}}, "4\rHUGE\r-\r1e38,0\r", "? 1e38,0"},
      {"skylevel 5: a time of 1E+38 hours", skylevel,
       {{"BASESTAT.DAT", std::string(tide_day)}}, "5\r1e38,0\r", "? 1e38,0"},
      {"skylevel 5: heights of 3E+38 and -3E+38 six hours apart", skylevel,
       {{"BASESTAT.DAT", opposite_heights}}, "5\r8,00\r", "? 8,00"},
      {"skylevel 5: two stands 1E+37 minutes apart", skylevel,
       {{"BASESTAT.DAT", stands_far_apart}}, "5\r12,00\r", "? 12,00"},
      {"skylevel 6: heights of 3E+38 and -3E+38 six hours apart", skylevel,
       {{"SECSTAT.DAT", "\"S\",360,3E+38,720,-3E+38,-60,0,-60,0,\"NIL\",\"NIL\"\r\n"}}, "6\r8,00\r", "? 8,00"},
      {"skylevel 3: a ratio that doubles 3E+38", skylevel,
       {{"BASESTAT.DAT", high_stand}, {"TIDESTAT.DAT", doubling_station}, {"SECSTAT.DAT", old_secondary_tides}},
       "3\rBIG HARBOUR\r", ""},
      {"skylevel 3: a stand at 3E+38 minutes moved by as many more", skylevel,
       {{"BASESTAT.DAT", late_stand}, {"TIDESTAT.DAT", huge_time_tide_station}, {"SECSTAT.DAT", old_secondary_tides}},
       "3\rBIG HARBOUR\r", ""},
      {"skylevel 4: a correction of 1E+38 hours", skylevel,
       {{"TIDESTAT.DAT", std::string(tide_station)}}, "4\rHUGE\r-\r1e38,0\r", "? 1e38,0"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    for (const auto& [name, contents] : c.files) scratch.write_file(name, contents);
    // What the paper holds when the run is stopped at the menu: the start-up's lines only.
    const std::string start_up_paper = run(c.program, "\x03 ").printout;

    const auto result = run(c.program, c.keys + " ");
    expect_report(result, c.program, "Overflow");
    EXPECT_EQ(result.printout, start_up_paper);
    const std::string report = "Overflow in module ";
    EXPECT_EQ(last_row_above_report(result.last_screen, report), c.last_row) << test_support::show_rows(result.last_screen);
    for (const std::string& row : result.last_screen) {
      EXPECT_EQ(row.find('%'), std::string::npos) << row;
      EXPECT_EQ(row.find("SORRY"), std::string::npos) << row;
    }
    for (const auto& [name, contents] : c.files)
      EXPECT_EQ(scratch.read_file(name), contents) << name;
  }
}

}  // namespace
