// Option 1, the base day typed and stored in BASESTAT.DAT, and option 2, its printout.
#include <gtest/gtest.h>

#include <filesystem>

#include "tides_session.hpp"

namespace {

using tides_test::at;
using tides_test::leave;
using tides_test::run_skylevel;
using tides_test::to_menu;

// Stands typed as hours,minutes and height; "-1,0" with height 0 is a stand that does not occur.
std::string stands(const char* first, const char* second, const char* third, const char* fourth) {
  return std::string(first) + "\r" + second + "\r" + third + "\r" + fourth + "\r";
}

TEST(BaseDayEntry, DaylightSavingDayWithoutThirdStandIsStoredAndPrinted) {
  test_support::ScratchDirectory scratch;
  const std::string keys = to_menu + "1\rJUNE 15, 1991\rY\rSEATTLE \"PIER 5\"\r" +
                           stands("3,10\r9.8", "9,45\r1.2", "-1,0\r0", "23,30\r.4") + "\r" + "2\r " + leave;
  const auto result = run_skylevel(keys);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.ran_out);

  // The hour is added to every stand that occurs, and nothing wraps: 23:30 becomes 2430.
  // The double quote typed in the name became an apostrophe, so the record reads back.
  EXPECT_EQ(result.waits.size(), 19u);
  // The date's answer and the daylight-saving question below it.
  const test_support::Rows& daylight_saving =
      test_support::find_wait(result, 3, "      Is Daylight Saving Time in use on this date? (Y/N)?");
  EXPECT_EQ(daylight_saving[0], "                 ENTER DATE  JUNE 15, 1991") << test_support::show_rows(daylight_saving);
  EXPECT_EQ(daylight_saving[1], "");
  EXPECT_EQ(daylight_saving[2], "      Is Daylight Saving Time in use on this date? (Y/N)?");
  // And an empty line before the station's name.
  const test_support::Rows& station_name = test_support::find_wait(result, 5, "       ENTER NAME OF STATION PROVIDING BASE DATA");
  EXPECT_EQ(station_name[2], "      Is Daylight Saving Time in use on this date? (Y/N)? Y") << test_support::show_rows(station_name);
  EXPECT_EQ(station_name[3], "");
  EXPECT_EQ(station_name[4], "       ENTER NAME OF STATION PROVIDING BASE DATA");
  // The stands just before the day is confirmed; the first two lines have scrolled away.
  const test_support::Rows stands_to_confirm = {
      "hours and minutes. e.g. 0230 is entered as '2,30'? 3,10",
      "",
      " HEIGHT of 1st STAND (ft.) ? 9.8",
      "",
      "Enter TIME of 2nd STAND (hours, min.). e.g. '6,40'.",
      "? 9,45",
      "",
      "HEIGHT of 2nd STAND  (ft.)? 1.2",
      "",
      "Enter TIME of 3rd STAND (hours, min.)",
      at(18, "If there was no third stand on this date,"),
      at(21, "Enter '-1,00' for time and '0' for height."),
      "? -1,0",
      "",
      "HEIGHT of 3rd STAND (ft. or '0') ? 0",
      "",
      at(10, "Enter time of 4th stand.  If there was no 4th stand,"),
      at(15, "Enter '-1,00' for time and '0' for height."),
      "? 23,30",
      "",
      at(10, "Enter HEIGHT of 4th stand (ft. or '0')"),
      "? .4",
      "",
      "",
      "        ARE THESE DATA CORRECT (Y/N) ?",
  };
  const test_support::Rows& before_confirming = test_support::find_wait(result, 22, "? .4");
  EXPECT_EQ(before_confirming, stands_to_confirm) << test_support::show_rows(before_confirming);

  const test_support::Rows expected_screen = {
      at(23, "--={  BASE Station Tides  }=--"),
      "",
      at(30, "SEATTLE 'PIER 5'"),
      at(30, "JUNE 15, 1991"),
      at(30, "TIME   Ht. ft."),
      at(30, "0410     9.8"),
      at(30, "1045     1.2"),
      "",
      at(30, "2430     0.4"),
      "",
      at(25, "Press any key to continue."),
  };
  EXPECT_EQ(test_support::find_wait(result, 11, at(25, "Press any key to continue.")), expected_screen) << test_support::show_rows(test_support::find_wait(result, 11, at(25, "Press any key to continue.")));
  const std::vector<std::string> expected_paper = {
      "",
      at(35, "SEATTLE 'PIER 5'"),
      at(33, "JUNE 15, 1991"),
      at(35, "TIME   Ht. ft."),
      at(35, "0410     9.8"),
      at(35, "1045     1.2"),
      "",
      at(35, "2430     0.4"),
      at(15, "REMEMBER: DEPTH = charted depth plus predicted height!"),
      at(29, "Y'all BE CAREFUL out there!"),
  };
  EXPECT_EQ(tides_test::after_header(result), expected_paper);
}

TEST(BaseDayEntry, RecordLineOfTheDay) {
  struct Case {
    const char* name;
    std::string keys;
    const char* record;
  };
  const Case cases[] = {
      {"fourth stand absent, standard time", "N\rBAY\r" + stands("3,10\r9.8", "9,45\r1.2", "15,30\r10.6", "-1,0\r0"),
       "\"D\",\"N\",\"BAY\",190,9.8,585,1.2,930,10.6,-60,0,\" \",\"NIL\"\r\n"},
      {"both absent, daylight saving", "Y\rBAY\r" + stands("0,5\r-.5", "6,40\r7", "-1,0\r0", "-1,0\r0"),
       "\"D\",\"Y\",\"BAY\",65,-.5,460,7,-60,0,-60,0,\"NIL\",\"NIL\"\r\n"},
      // A time other than -1,0 that is negative is asked again, and -1,0 only for stands 3 and 4.
      {"-1,1 and -1,30 asked again", "Y\rBAY\r" + stands("3,10\r9.8", "9,45\r1.2", "-1,1\r-1,0\r0", "-1,30\r-1,0\r0"),
       "\"D\",\"Y\",\"BAY\",250,9.8,645,1.2,-60,0,-60,0,\"NIL\",\"NIL\"\r\n"},
      {"a first stand at 0000 and a fourth of height 0", "N\rBAY\r" + stands("0,0\r0", "9,45\r1.2", "15,30\r10.6", "20,0\r0"),
       "\"D\",\"N\",\"BAY\",0,0,585,1.2,930,10.6,1200,0,\" \",\" \"\r\n"},
      {"stands 1 and 2 are never absent: -1,0 asked again", "N\rBAY\r" + stands("-1,0\r0,5\r-.5", "-1,0\r6,40\r7", "-1,0\r0", "-1,0\r0"),
       "\"D\",\"N\",\"BAY\",5,-.5,400,7,-60,0,-60,0,\"NIL\",\"NIL\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::ScratchDirectory scratch;
    // Stop before leaving, so that the file stays to be read.
    const auto result = run_skylevel(to_menu + "1\rD\r" + c.keys + "Y\r");
    EXPECT_TRUE(result.ran_out);
    EXPECT_EQ(result.waits.back()[0], at(28, "-={  MAIN MENU  }=-"));
    EXPECT_EQ(scratch.read_file("BASESTAT.DAT"), c.record);
  }
}

TEST(BaseDayEntry, DaylightSavingAnswerAndConfirmationLoops) {
  test_support::ScratchDirectory scratch;
  // "y" is refused and asks the date again; "n" or "NO" at the end asks the stands again only;
  // "X" accepts the day.
  const std::string keys = to_menu + "1\rFIRST DATE\ry\rMAY 1\rN\rPORT\r" +
                           stands("1,0\r1", "7,0\r9", "13,0\r1", "19,0\r9") + "n\r" +
                           stands("3,0\r3", "9,0\r7", "15,0\r3", "21,0\r7") + "NO\r" +
                           stands("2,0\r2", "8,0\r8", "14,0\r2", "20,0\r8") + "X\r";
  const auto result = run_skylevel(keys);
  EXPECT_TRUE(result.ran_out);

  // The screens right after "y" and after "n", each the first question again.
  const test_support::Rows& date_again =
      test_support::wait_after(result, test_support::wait_number(result, 3, "      Is Daylight Saving Time in use on this date? (Y/N)?"));
  EXPECT_EQ(date_again[0], "                 ENTER DATE");
  EXPECT_EQ(date_again[2], "");
  const test_support::Rows& stands_again =
      test_support::wait_after(result, test_support::wait_number(result, 25, "        ARE THESE DATA CORRECT (Y/N) ?"));
  EXPECT_EQ(stands_again[0], "");
  EXPECT_EQ(stands_again[1], "Enter TIME of 1st STAND (hours, min.).  Use comma between");
  EXPECT_EQ(stands_again[2], "hours and minutes. e.g. 0230 is entered as '2,30'?");
  EXPECT_EQ(scratch.read_file("BASESTAT.DAT"),
            "\"MAY 1\",\"N\",\"PORT\",120,2,480,8,840,2,1200,8,\" \",\" \"\r\n");
}

// The earlier day and its secondary day stay until the new day is confirmed whole: a run
// broken off in option 1 leaves them as they were, and the next run prints them.
TEST(BaseDayEntry, ARunBrokenOffInOptionOneKeepsTheEarlierDay) {
  const std::string secondary = "\"PORT BRAVO\",146,8.428,641,1.08,886,9.116,1356,.36,\" \",\" \"\r\n";
  struct Case {
    const char* what;
    std::string keys;
  };
  const Case cases[] = {
      {"the input ends half-way", "1\rHALF WAY\rN\rBAY\r3,10\r"},
      {"Ctrl+C at the confirmation", "1\rHALF WAY\rN\rBAY\r3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r-1,0\r0\r\x03 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
    scratch.write_file("SECSTAT.DAT", secondary);
    run_skylevel(to_menu + c.keys);
    EXPECT_EQ(scratch.read_file("BASESTAT.DAT"), tides_test::four_stand_day);
    EXPECT_EQ(scratch.read_file("SECSTAT.DAT"), secondary);
    const auto next = run_skylevel(to_menu + "2\r " + leave);
    const std::vector<std::string> paper = tides_test::after_header(next);
    ASSERT_GE(paper.size(), 2u);
    EXPECT_EQ(paper[1], at(35, "SEATTLE"));
  }
}

TEST(BaseDayEntry, ANewDayEndsTheSecondaryDayOfTheOldOne) {
  // Option 3 leaves PORT BRAVO's tides of JULY 4 in SECSTAT.DAT; a new day of JULY 5 takes
  // them away, so that option 6 cannot give a height of JULY 4 under the new date.
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  const std::string station = "\"PORT BRAVO\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n";
  scratch.write_file("TIDESTAT.DAT", station);
  const auto printed = run_skylevel(to_menu + "3\rPORT BRAVO\r ");
  ASSERT_TRUE(printed.ran_out);
  ASSERT_TRUE(scratch.exists("SECSTAT.DAT"));

  const auto result = run_skylevel(to_menu + "1\rJULY 5, 1991\rN\rSEATTLE\r" +
                                   stands("4,0\r9.5", "10,30\r1.5", "16,15\r10.2", "22,30\r.8") + "\r");
  EXPECT_TRUE(result.ran_out);
  EXPECT_FALSE(scratch.exists("SECSTAT.DAT"));
  EXPECT_EQ(scratch.read_file("BASESTAT.DAT"),
            "\"JULY 5, 1991\",\"N\",\"SEATTLE\",240,9.5,630,1.5,975,10.2,1350,.8,\" \",\" \"\r\n");
  EXPECT_EQ(scratch.read_file("TIDESTAT.DAT"), station);
}

// The screen is cleared before BASESTAT.DAT is made, so a file that cannot be made ends the
// run with the report on a screen of its own.
TEST(BaseDayEntry, ABaseFileThatCannotBeMadeEndsTheRunOnAClearedScreen) {
  test_support::ScratchDirectory scratch;
  std::filesystem::create_directory("BASESTAT.DAT");
  const auto result = run_skylevel(to_menu + "1\r ");
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(result.ran_out);
  SCOPED_TRACE(test_support::show_rows(result.last_screen));
  test_support::Rows report{};
  report[1] = result.last_screen[1];
  report[3] = "Hit any key to return to system";
  EXPECT_TRUE(report[1].starts_with("Permission denied in module skylevel at address "));
  EXPECT_EQ(result.last_screen, report);
}

TEST(BaseDayPrintout, AbsentStandsLeaveEmptyRows) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT",
                     "\"OCT 2\",\"N\",\"PORT\",190,9.8,585,-1.2,-60,0,-60,0,\"NIL\",\"NIL\"\r\n");
  const auto result = run_skylevel(to_menu + "2\r " + leave);
  EXPECT_EQ(result.status, 0);
  const std::vector<std::string> expected_paper = {
      "", at(35, "PORT"), at(33, "OCT 2"), at(35, "TIME   Ht. ft."), at(35, "0310     9.8"), at(35, "0945    -1.2"),
      "", "",
  };
  const std::vector<std::string> paper = tides_test::after_header(result);
  ASSERT_GE(paper.size(), expected_paper.size());
  EXPECT_EQ(std::vector<std::string>(paper.begin(), paper.begin() + 8), expected_paper);
  EXPECT_EQ(test_support::find_wait(result, 7, at(30, "0945    -1.2"))[7], "");
  EXPECT_EQ(test_support::find_wait(result, 7, at(30, "0945    -1.2"))[8], "");
  EXPECT_EQ(test_support::find_wait(result, 7, at(30, "0945    -1.2"))[10], at(25, "Press any key to continue."));
}

}  // namespace
