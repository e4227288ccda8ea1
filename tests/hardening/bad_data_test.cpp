// Bad data in the files and numbers too large for the arithmetic: a clear report or a sound
// reading, never a crash, a hang or a read past the data, and no station file damaged.
#include <string>

#include <gtest/gtest.h>

#include "programs.hpp"

namespace {

using namespace hardening_test;
using test_support::ScratchDirectory;

const std::string day_fields_after_date =
    "\"Y\",\"NARROWS\",315,\"\",700,\"\",1075,\"\",0,\"NIL\",140,\"E\",2.5,510,3.1,885,\"\",2.8,1265,\"\",1.9,65,245\r\n";

TEST(BadData, FilesEndTheRunWithAReportOrReadSoundly) {
  struct Case {
    const char* what;
    const ProgramUnderTest& program;
    const char* file;
    std::string contents;
    std::string keys;
    std::string_view message;  // empty: the run goes on to the exit option
  };
  const std::string long_name(100000, 'G');
  // clang-format off
  const Case cases[] = {
      {"BASECURR.DAT with too few fields", setdrift, "BASECURR.DAT", "\"D\",\"N\",\"S\",315,\"\",700\r\n",
       "2\r", "Input past end of file"},
      {"BASECURR.DAT with an unclosed quote", setdrift, "BASECURR.DAT", "\"AUG 12, 1990," + day_fields_after_date,
       "2\r", "Input past end of file"},
      {"BASECURR.DAT with a number too large", setdrift, "BASECURR.DAT",
       "\"D\",\"N\",\"S\",1E+39,\"\",700,\"\",1075,\"\",0,\"NIL\",140,\"E\",2.5,510,3.1,885,\"\",2.8,1265,\"\",1.9,65,245\r\n",
       "2\r", "Overflow"},
      {"BASECURR.DAT with malformed numbers", setdrift, "BASECURR.DAT",
       "\"D\",\"N\",\"S\",12x5,\"\",7-0,\"\",inf,\"\",0,\"NIL\",nan,\"E\",2.5,510,3.1,885,\"\",2.8,1265,\"\",1.9,65,245\r\n",
       "2\r \r7\rY\r", ""},
      {"BASECURR.DAT as one very long line", setdrift, "BASECURR.DAT", "\"" + long_name + "\"," + day_fields_after_date,
       "2\r \r7\rY\r", ""},
      {"CURRSTAT.DAT with too few fields", setdrift, "CURRSTAT.DAT", "\"GULL\",\"-\",25,\"+\"\r\n",
       "8\rGULL\r", "Input past end of file"},
      {"CURRSTAT.DAT with a station name of 100000 characters", setdrift, "CURRSTAT.DAT",
       "\"" + long_name + "\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n",
       "8\rGGGGGG\r 0\r7\rY\r", ""},
      {"CURRSTAT.DAT with binary bytes", setdrift, "CURRSTAT.DAT", std::string("\"\x01\xff\",\0\x80,\x1a\"", 10),
       "8\rX\r", "Input past end of file"},
      {"SECCURR.DAT with an unclosed quote", setdrift, "SECCURR.DAT", "\"GULL,\"E\",340\r\n",
       "6\r6,00\r", "Input past end of file"},
      {"BASESTAT.DAT with too few fields", skylevel, "BASESTAT.DAT", "\"D\",\"N\",\"S\",190\r\n",
       "2\r", "Input past end of file"},
      {"BASESTAT.DAT with a number too large", skylevel, "BASESTAT.DAT",
       "\"D\",\"N\",\"S\",190,9.8e99,585,1.2,930,10.6,1300,.4,\" \",\" \"\r\n", "2\r", "Overflow"},
      {"BASESTAT.DAT as one very long line", skylevel, "BASESTAT.DAT",
       "\"D\",\"N\",\"" + long_name + "\",190,9.8,585,1.2,930,10.6,1300,.4,\" \",\" \"\r\n", "2\r 7\rY", ""},
      {"TIDESTAT.DAT with an unclosed quote", skylevel, "TIDESTAT.DAT", "\"PORT,\"-\",44,\"*\",.86\r\n",
       "3\rPORT\r", "Input past end of file"},
      {"SECSTAT.DAT with malformed numbers", skylevel, "SECSTAT.DAT",
       "\"S\",1-90,9..8,5e,1.2.3,--930,10.6,1300,.4,\" \",\" \"\r\n", "6\r12,00\r N\r7\rY", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    scratch.write_file("BASECURR.DAT", current_day);
    scratch.write_file("BASESTAT.DAT", tide_day);
    scratch.write_file(c.file, c.contents);
    const auto result = run(c.program, c.keys + " ");
    if (c.message.empty()) {
      EXPECT_EQ(result.status, 0) << result.last_words << test_support::show_rows(result.last_screen);
    } else {
      expect_report(result, c.program, c.message);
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
      {"setdrift: a base slack of 1E+38 hours", setdrift,
       "1\rD\rN\rS\r1e38,0\r10,40\r16,55\r-1,0\r\r1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r65\r245\r\r"},
      {"setdrift: a secondary day past the largest number", setdrift, "4\rHUGE\r+\r3e38,0\r+\r3e38,0\r+\r3e38,0\r"
       "+\r3e38,0\r3e38\rN\r3e38\rN\r95\r280\r0\r3\rHUGE\rY\r"},
      {"skylevel: a correction of 1E+38 hours", skylevel, "4\rHUGE\r-\r1e38,0\r*\r.86\r+\r0,56\r*\r.9\r"},
      {"skylevel: a stand of 1E+38 hours", skylevel, "1\rD\rN\rBAY\r1e38,0\r9.8\r9,45\r1.2\r15,30\r10.6\r-1,0\r0\rY\r"},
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

}  // namespace
