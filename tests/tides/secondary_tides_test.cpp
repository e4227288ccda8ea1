// Option 3: the station look-up, the corrected secondary day, its printout and SECSTAT.DAT.
#include <gtest/gtest.h>

#include <algorithm>

#include "console/shared/station_corrections.hpp"
#include "tides/tide_corrections.hpp"
#include "tides/tide_files.hpp"
#include "tides_session.hpp"

namespace {

using tides_test::at;
using tides_test::leave;
using tides_test::run_skylevel;
using tides_test::to_menu;

tides::TideBaseDay base_day(std::initializer_list<float> times, std::initializer_list<float> heights) {
  tides::TideBaseDay day;
  std::size_t n = 1;
  for (const float time : times) day.stand_time[n++] = time;
  n = 1;
  for (const float height : heights) day.stand_height[n++] = height;
  day.stand_mark[3] = " ";
  day.stand_mark[4] = "NIL";
  return day;
}

tides::TideStationCorrection correction(const char* high_time_sign, float high_time, const char* high_height_sign,
                                        float high_height, const char* low_time_sign, float low_time,
                                        const char* low_height_sign, float low_height) {
  return {"ST", high_time_sign, high_time, high_height_sign, high_height,
          low_time_sign, low_time, low_height_sign, low_height};
}

TEST(CorrectTideDay, HighAndLowWatersGetTheirOwnCorrections) {
  struct Case {
    const char* name;
    tides::TideBaseDay base;
    tides::TideStationCorrection station;
    std::array<float, 4> times;
    std::array<float, 4> heights;
  };
  const auto worked_example = base_day({190, 585, 930, 1300}, {9.8f, 1.2f, 10.6f, 0.4f});
  const Case cases[] = {
      {"ratio record, stands 1 and 3 high", worked_example, correction("-", 44, "*", 0.86f, "+", 56, "*", 0.9f),
       {146, 641, 886, 1356}, {9.8f * 0.86f, 1.2f * 0.9f, 10.6f * 0.86f, 0.4f * 0.9f}},
      {"a ratio record ignores a low-water \"-\"", worked_example, correction("+", 0, "*", 2, "+", 0, "-", 0.5f),
       {190, 585, 930, 1300}, {19.6f, 0.6f, 21.2f, 0.2f}},
      {"additive: high waters rise, low waters fall", worked_example, correction("+", 10, "+", 1, "-", 20, "-", 0.5f),
       {200, 565, 940, 1280}, {10.8f, 0.7f, 11.6f, -0.1f}},
      {"additive with \"-\" for the high water", worked_example, correction("+", 0, "-", 1, "+", 0, "+", 0.5f),
       {190, 585, 930, 1300}, {8.8f, 1.7f, 9.6f, 0.9f}},
      {"equal first heights make stands 2 and 4 high", base_day({100, 500, 900, 1300}, {5, 5, 1, 9}),
       correction("+", 10, "+", 1, "+", 20, "+", 2), {120, 510, 920, 1310}, {7, 6, 3, 10}},
      {"first stand before midnight wraps", base_day({10, 400, 800, 1200}, {9, 1, 9, 1}),
       correction("-", 30, "+", 0, "+", 0, "+", 0), {1420, 400, 770, 1200}, {9, 1, 9, 1}},
      {"fourth stand past midnight wraps", base_day({300, 700, 1100, 1430}, {9, 1, 9, 1}),
       correction("+", 0, "+", 0, "+", 30, "+", 0), {300, 730, 1100, 20}, {9, 1, 9, 1}},
      {"a first stand at 0000 and a fourth at 2359 stay in the day", base_day({30, 400, 800, 1409}, {9, 1, 9, 1}),
       correction("-", 30, "+", 0, "+", 30, "+", 0), {0, 430, 770, 1439}, {9, 1, 9, 1}},
      {"a first stand a minute before 0000 and a fourth at 2400 wrap", base_day({29, 400, 800, 1410}, {9, 1, 9, 1}),
       correction("-", 30, "+", 0, "+", 30, "+", 0), {1439, 430, 770, 0}, {9, 1, 9, 1}},
      {"a second stand moved before midnight stays negative", base_day({1500, 20, 400, 800}, {1, 9, 1, 9}),
       correction("-", 40, "+", 0, "+", 0, "+", 0), {1500, -20, 400, 760}, {1, 9, 1, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<tides::SecondaryTideDay> day = tides::correct_tide_day(c.base, c.station);
    ASSERT_TRUE(day.has_value());
    for (std::size_t n = 1; n <= 4; ++n) {
      EXPECT_FLOAT_EQ(day->stand_time[n], c.times[n - 1]) << "stand " << n;
      EXPECT_FLOAT_EQ(day->stand_height[n], c.heights[n - 1]) << "stand " << n;
    }
    EXPECT_EQ(day->station_name, "ST");
    EXPECT_EQ(day->stand_mark[3], " ");
    EXPECT_EQ(day->stand_mark[4], "NIL");
  }
}

TEST(CorrectTideDay, AnUnknownHeightSignGivesNoDay) {
  const auto base = base_day({190, 585, 930, 1300}, {9.8f, 1.2f, 10.6f, 0.4f});
  for (const char* sign : {"", "x", "/", "++"}) {
    SCOPED_TRACE(sign);
    EXPECT_FALSE(tides::correct_tide_day(base, correction("+", 1, sign, 1, "+", 1, "+", 1)).has_value());
  }
}

// A typed name finds its own station: the same name, or the start of a stored one when it has
// five characters or more; never a name that merely sorts after it.
TEST(FindTideStation, TheSameNameOrTheStartOfOneOfFiveCharactersOrMore) {
  using console::NameMatch;
  struct Case {
    const char* stored;
    const char* asked;
    NameMatch match;
  };
  const Case cases[] = {
      {"PORT BRAVO", "PORT ALBA", NameMatch::none},   {"PORT ALBA", "PORT BRAVO", NameMatch::none},
      {"PORT BRAVO", "PORT BRAVO", NameMatch::exact}, {"PORT BRAVO", "PORT ANGELES", NameMatch::none},
      {"PORT", "PORT", NameMatch::exact},             {"PORTS", "PORT", NameMatch::none},
      {"PORT", "PORTS", NameMatch::none},             {"ABCD", "ABC", NameMatch::none},
      {"bay", "BAY", NameMatch::none},                {"BAY", "bay", NameMatch::none},
      {"bay", "bay", NameMatch::exact},               {"PORTAGE", "PORTA", NameMatch::start},
      {"GULL PASSAGE", "GULL P", NameMatch::start},   {"GULL PASSAGE", "GULL", NameMatch::none},
      {"GULL PASSAGE", "GULL PASSAGE NORTH", NameMatch::none}, {"", "", NameMatch::none},
      {"PORT BRAVO", "", NameMatch::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / " + c.asked);
    EXPECT_EQ(console::station_name_match(c.stored, c.asked), c.match);
  }
}

constexpr std::string_view ratio_station = "\"PORT BRAVO\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n";

TEST(SecondaryPrintout, WorkedExampleOnScreenPaperAndFile) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  scratch.write_file("TIDESTAT.DAT",
                     "\"PORT BRAVO NORTH\",\"+\",1,\"+\",1,\"+\",1,\"+\",1\r\n" + std::string(ratio_station));
  // The first record's name begins with the asked one; the record of that very name is found.
  const auto result = run_skylevel(to_menu + "3\rPORT BRAVO\r ");
  EXPECT_TRUE(result.ran_out);

  const test_support::Rows question = {
      "", "", "", "", at(20, "Enter the NAME of 2ndary station in CAPS."), at(25, "Enter 'M' to return to Menu."), "?",
  };
  EXPECT_EQ(test_support::find_wait(result, 6, at(25, "Enter 'M' to return to Menu.")), question) << test_support::show_rows(test_support::find_wait(result, 6, at(25, "Enter 'M' to return to Menu.")));
  const test_support::Rows expected_screen = {
      at(30, "JULY 4, 1991"),
      at(28, "On SEATTLE"),
      at(33, "PORT BRAVO"),
      at(30, "TIME    Ht. ft."),
      at(30, "0226     8.4"),
      at(30, "1041     1.1"),
      at(30, "1446     9.1"),
      at(30, "2236     0.4"),
      "",
      at(25, "Press any key to continue."),
  };
  EXPECT_EQ(test_support::find_wait(result, 10, at(25, "Press any key to continue.")), expected_screen) << test_support::show_rows(test_support::find_wait(result, 10, at(25, "Press any key to continue.")));
  const std::vector<std::string> expected_paper = {
      "",
      at(33, "On SEATTLE"),
      at(35, "PORT BRAVO"),
      at(35, "JULY 4, 1991"),
      at(35, "TIME   HT. FT."),
      at(35, "0226     8.4"),
      at(35, "1041     1.1"),
      at(35, "1446     9.1"),
      at(35, "2236     0.4"),
  };
  EXPECT_EQ(tides_test::after_header(result), expected_paper);
  EXPECT_EQ(scratch.read_file("SECSTAT.DAT"), "\"PORT BRAVO\",146,8.428,641,1.08,886,9.116,1356,.36,\" \",\" \"\r\n");
}

TEST(SecondaryPrintout, NamesNotOnFileAskAgainUntilM) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  scratch.write_file("TIDESTAT.DAT", "\"PORT ALBA\",\"+\",1,\"+\",1,\"+\",1,\"+\",1\r\n\"m\",\"+\",1,\"+\",1,\"+\",1,\"+\",1\r\n");
  // PORT ALBA is less than PORT BRAVO; "por" is short and must match whole; "m" is a name.
  const auto result = run_skylevel(to_menu + "3\rPORT BRAVO\rpor\rm\r M\r" + leave);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.ran_out);
  const std::size_t refused_number = test_support::wait_number(result, 1, at(25, "THAT ONE NOT ON FILE!"));
  const test_support::Rows& refused = test_support::find_wait(result, 1, at(25, "THAT ONE NOT ON FILE!"));
  EXPECT_EQ(refused[0], at(25, "THAT ONE NOT ON FILE!"));
  EXPECT_EQ(refused[4], at(20, "Enter the NAME of 2ndary station in CAPS."));
  EXPECT_EQ(refused[6], "?");
  EXPECT_EQ(refused[1], "");
  // "por", refused on the next screen, with the line that a short name must be typed whole,
  // since it begins PORT ALBA (letter case ignored).
  EXPECT_EQ(test_support::wait_after(result, refused_number)[0], at(25, "THAT ONE NOT ON FILE!"));
  EXPECT_EQ(test_support::wait_after(result, refused_number)[1],
            at(15, "A name of fewer than five characters must be typed whole."));
  // The stored "m" is found: its day is shown.
  EXPECT_EQ(test_support::find_wait(result, 10, at(25, "Press any key to continue."))[2], at(33, "m"));
  EXPECT_EQ(test_support::find_wait(result, 20, "? M")[0], at(28, "-={  MAIN MENU  }=-"));
  EXPECT_FALSE(scratch.exists("SECSTAT.DAT"));  // scrubbed at the exit
}

// With only PORT BRAVO on file, a name that merely sorts before it finds nothing: not PORT
// ANGELES, not PORT ALBA, not an empty name; the start of its name, of five characters or
// more, finds it.
TEST(SecondaryPrintout, ANameHandTypedInSmallLettersIsFoundInCapitals) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  scratch.write_file("TIDESTAT.DAT", "\"Port Bravo\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n");
  const auto result = run_skylevel(to_menu + "3\rPORT BRAVO\r " + leave);
  ASSERT_FALSE(result.ran_out);
  const std::vector<std::string> paper = tides_test::after_header(result);
  EXPECT_EQ(std::count(paper.begin(), paper.end(), at(35, "Port Bravo")), 1);
}

TEST(SecondaryPrintout, ATypedNameFindsItsOwnStationOnly) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  scratch.write_file("TIDESTAT.DAT", ratio_station);
  const auto result = run_skylevel(to_menu + "3\rPORT ANGELES\rPORT ALBA\r\rPORT B\r " + leave);
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);
  for (std::size_t wait = 4; wait <= 6; ++wait) {
    SCOPED_TRACE(wait);
    const test_support::Rows& refused = result.waits.at(wait);
    EXPECT_EQ(refused[0], at(25, "THAT ONE NOT ON FILE!")) << test_support::show_rows(refused);
  }
  EXPECT_EQ(result.waits.at(7)[2], at(33, "PORT BRAVO")) << test_support::show_rows(result.waits.at(7));
  const std::vector<std::string> paper = tides_test::after_header(result);
  EXPECT_EQ(std::count(paper.begin(), paper.end(), at(35, "PORT BRAVO")), 1);
}

TEST(SecondaryPrintout, AStationWithAnUnknownHeightSignIsRefusedPlainly) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  const std::string stored = "\"BAD BAY\",\"+\",10,\"/\",2,\"+\",20,\"+\",1\r\n" + std::string(ratio_station);
  scratch.write_file("TIDESTAT.DAT", stored);
  const std::string earlier_day = "\"EARLIER\",1,1,2,2,3,3,4,4,\" \",\" \"\r\n";
  scratch.write_file("SECSTAT.DAT", earlier_day);

  // First the good station, then the bad one, then the good one again: the bad record gives
  // a message and no heights, and the records after it still read.
  const auto result = run_skylevel(to_menu + "3\rPORT BRAVO\r 3\rBAD BAY\rM\r");
  EXPECT_TRUE(result.ran_out);
  const test_support::Rows& refused = test_support::find_wait(result, 3, at(10, "Enter the station again under a new name with option 4."));
  EXPECT_EQ(refused[0], at(10, "BAD BAY: HI Tide ht. Corr. sign is \"/\","));
  EXPECT_EQ(refused[1], at(10, "not + or * or -, so its heights cannot be worked out."));
  EXPECT_EQ(refused[2], at(10, "Enter the station again under a new name with option 4."));
  EXPECT_EQ(refused[4], at(20, "Enter the NAME of 2ndary station in CAPS."));

  // Only the good station reached the paper and SECSTAT.DAT.
  const std::vector<std::string> paper = tides_test::after_header(result);
  EXPECT_EQ(paper.size(), 9u);
  EXPECT_EQ(scratch.read_file("SECSTAT.DAT"), "\"PORT BRAVO\",146,8.428,641,1.08,886,9.116,1356,.36,\" \",\" \"\r\n");
  EXPECT_EQ(scratch.read_file("TIDESTAT.DAT"), stored);
}

// A hand-mended line that does not read whole is never used: the name it answers gets its
// file, line and fault on the screen, nothing on the paper and no SECSTAT.DAT; the whole
// stations on other lines, and a name read as UTF-8, are found as ever.
TEST(SecondaryPrintout, ALineThatDoesNotReadWholeIsNamedAndNeverUsed) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  const std::string stored = "\"OLD HARBOUR\",\"+\",5,\"+\",1,\"-\",5\r\n" + std::string(ratio_station) +
                             "\"CAF\xC3\x89 COVE\",\"+\",0,\"+\",0,\"+\",0,\"+\",0\r\n";
  scratch.write_file("TIDESTAT.DAT", stored);
  const auto result = run_skylevel(to_menu + "3\rOLD HARBOUR\rPORT BRAVO\r 3\rCAF\xC3\x89 COVE\r " + leave);
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);
  const test_support::Rows& refused = result.waits.at(4);
  EXPECT_EQ(refused[0], at(10, "TIDESTAT.DAT line 1: too few fields: 7, a station has 9"))
      << test_support::show_rows(refused);
  EXPECT_EQ(refused[1], at(10, "That station's line cannot be read whole: mend it in the file."));
  EXPECT_EQ(refused[4], at(20, "Enter the NAME of 2ndary station in CAPS."));
  // PORT BRAVO, then CAFÉ COVE (É in the PC set), and nothing of OLD HARBOUR on the paper.
  const std::vector<std::string> paper = tides_test::after_header(result);
  ASSERT_GE(paper.size(), 12u);
  EXPECT_EQ(paper[2], at(35, "PORT BRAVO"));
  EXPECT_EQ(paper[11], at(35, "CAF\xC3\x89 COVE"));  // the paper in UTF-8, as ever
  EXPECT_EQ(std::count(paper.begin(), paper.end(), at(35, "OLD HARBOUR")), 0);
  EXPECT_EQ(scratch.read_file("TIDESTAT.DAT"), stored);
}

}  // namespace
