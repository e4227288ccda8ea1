// Answers that no day or station can have, asked again with the line that says why, as a
// navigator meets them in whole sessions: the day, the paper and the files as if only the
// sound answers had been typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/shared/clock_time.hpp"
#include "console/shared/checked_numbers.hpp"
#include "currents/station_listing.hpp"
#include "currents_session.hpp"

namespace {

using currents_test::at;
using currents_test::quit;
using currents_test::run_setdrift;
using currents_test::start;
using test_support::shown_together;
using test_support::typed_before;
namespace faults = console::time_faults;

// The keys of option 1 for the NARROWS day (currents_test::narrows_day).
const std::string narrows_keys =
    "1\rAUG 12, 1990\rY\rNARROWS\r"
    "4,15\r10,40\r16,55\r-1,0\r\r"
    "1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r"
    "65\r245\r\r";

TEST(AskedAgain, AnAnswerNoDayCanHave) {
  struct Case {
    const char* what;
    std::string before;  // the sound answer that follows the refused one
    std::string typed;
    std::string_view why;
  };
  const Case cases[] = {
      {"minutes of 60 or more", "\r10,40\r", "10,75", faults::minutes_past_59},
      {"an hour past the day", "\r10,40\r", "25,70", faults::minutes_past_59},
      {"an hour of 24", "\r16,55\r", "24,10", faults::hours_past_23},
      {"hours too many to be held", "\r16,55\r", "1e38,0", faults::hours_past_23},
      {"minutes not whole", "\r10,40\r", "10,59.6", faults::not_whole},
      {"a negative slack other than -1,0", "\r10,40\r", "-2,0", faults::negative},
      {"-1,0 for the first maximum, which always occurs", "\r1,20\r", "-1,0", faults::negative},
      {"negative minutes for the second maximum", "\r7,30\r", "7,-30", faults::negative},
      {"a velocity below 0", "\r2.5\r", "-2.5", console::figure_faults::velocity},
      {"a direction past 360", "\r65\r", "2800", console::figure_faults::direction},
      {"a direction below 0", "\r245\r", "-115", console::figure_faults::direction},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    const std::string keys = typed_before(narrows_keys, c.before, "\r" + c.typed);
    const auto result = run_setdrift(start + keys + currents_test::stop);
    ASSERT_FALSE(result.ran_out);
    EXPECT_TRUE(shown_together(result, {"? " + c.typed, std::string(c.why), "?"}));
    EXPECT_EQ(scratch.read_file("BASECURR.DAT"), currents_test::narrows_day);
  }
}

// A yes to times out of their order is not taken: the section is asked again under the line
// that names the time, and the day is stored as corrected.
TEST(AskedAgain, TheDaysTimesInTheirOrder) {
  struct Case {
    const char* what;
    std::string section;    // the section's answers as first typed, its yes included
    std::string corrected;  // the same section typed again
    std::string why;
  };
  const Case cases[] = {
      {"a slack typed 1,30 for 10,30", "4,15\r1,30\r16,55\r-1,0\rY\r", "4,15\r10,40\r16,55\r-1,0\r\r",
       "The 2nd SLACK is not later than the 1st: enter them again in their order."},
      {"an absent slack between is left out of the check", "4,15\r0,40\r3,55\r-1,0\r\r", "4,15\r10,40\r16,55\r-1,0\r\r",
       "The 3rd SLACK is not later than the 1st: enter them again in their order."},
      {"two maxima at one time", "1,20\r2.5\rE\r7,30\r3.1\r7,30\r2.8\r20,05\r1.9\r\r",
       "1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r",
       "The 3rd Max. current is not later than the 2nd: enter them again in their order."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    std::string keys = narrows_keys;
    keys.replace(keys.find(c.corrected), c.corrected.size(), c.section + c.corrected);
    const auto result = run_setdrift(start + keys + currents_test::stop);
    ASSERT_FALSE(result.ran_out);
    EXPECT_TRUE(shown_together(result, {c.why})) << c.why;
    EXPECT_EQ(scratch.read_file("BASECURR.DAT"), currents_test::narrows_day);
  }
}

// Options 5 and 6 take the hours of a daylight day past 2359, and nothing else out of a day.
TEST(AskedAgain, TheTimeOfASetAndDrift) {
  struct Case {
    const char* what;
    std::string keys;
    std::string typed;     // the refused answer, "" when none
    std::string_view why;
    std::string paper;     // the last line on the paper
  };
  const Case cases[] = {
      {"option 5, minutes past 59", "5\r11,75\r11,30\r N\r", "11,75", faults::minutes_past_59,
       at(27, "Set at 1130 is 245 True, 1.14 kn.")},
      {"option 5, minutes not whole", "5\r10,59.6\r11,30\r N\r", "10,59.6", faults::not_whole,
       at(27, "Set at 1130 is 245 True, 1.14 kn.")},
      {"option 5, a negative hour", "5\r-11,30\r11,30\r N\r", "-11,30", faults::negative,
       at(27, "Set at 1130 is 245 True, 1.14 kn.")},
  };
  const std::string admiralty_aug =
      "\"AUG 12, 1990\",\"N\",\"ADMIRALTY\",240,\"\",630,\"\",1000,\"\",1400,\"\",430,\"F\",2,820,2.4,1200,\"\",1.5,0,"
      "\"NIL\",0,65,245\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASECURR.DAT", admiralty_aug);
    const auto result = run_setdrift(start + c.keys + quit);
    ASSERT_FALSE(result.ran_out);
    EXPECT_TRUE(shown_together(result, {"? " + c.typed, std::string(c.why), "?"}));
    const std::vector<std::string> paper = currents_test::printout_between(result);
    ASSERT_FALSE(paper.empty());
    EXPECT_EQ(paper.back(), c.paper);
  }
}

TEST(AskedAgain, AFloodOrEbbIsFOrE) {
  struct Case {
    std::string typed;
    bool refused;  // then asked again, and E typed
    char stored;
  };
  const Case cases[] = {{"e", false, 'E'}, {"f", false, 'F'}, {"EBB", true, 'E'}, {"X", true, 'E'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    test_support::ScratchDirectory scratch;
    std::string keys = narrows_keys;
    keys.replace(keys.find("E\r7,30"), 1, c.typed + (c.refused ? "\rE" : ""));
    const auto result = run_setdrift(start + keys + currents_test::stop);
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(shown_together(result, {"? " + c.typed, "Type F for a flood or E for an ebb.", "?"}), c.refused);
    std::string day(currents_test::narrows_day);
    day[day.find("\"E\"") + 1] = c.stored;
    EXPECT_EQ(scratch.read_file("BASECURR.DAT"), day);
  }
}

// A day file whose sense is neither F nor E is a day that does not read whole: no set of 000.
TEST(AskedAgain, ADayFileOfNoSenseIsNoDay) {
  struct Case {
    const char* option;
    std::string base;
    std::string secondary;
    std::string fault;
  };
  const std::string base_of_sense_x =
      "\"AUG 12, 1990\",\"N\",\"ADMIRALTY\",240,\"\",630,\"\",1000,\"\",1400,\"\",430,\"X\",2,820,2.4,1200,\"\",1.5,0,"
      "\"NIL\",0,65,245\r\n";
  const std::string sound_base = typed_before(base_of_sense_x, "X", "F").erase(base_of_sense_x.find('X') + 1, 1);
  const std::string secondary_of_sense_flood =
      "\"GULL PASSAGE\",\"FLOOD\",215,\"\",615,\"\",975,\"\",1385,\"\",500,2.4,860,2.5,1270,\"\",1.8,40,\"NIL\",0,95,"
      "280\r\n";
  const Case cases[] = {
      {"2", base_of_sense_x, "", "BASECURR.DAT line 1: field 13 (first maximum's sense): 'X' is not F or E"},
      {"5", base_of_sense_x, "", "BASECURR.DAT line 1: field 13 (first maximum's sense): 'X' is not F or E"},
      {"6", sound_base, secondary_of_sense_flood,
       "SECCURR.DAT line 1: field 2 (first maximum's sense): 'FLOOD' is not F or E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASECURR.DAT", c.base);
    if (!c.secondary.empty()) scratch.write_file("SECCURR.DAT", c.secondary);
    const auto result = run_setdrift(start + c.option + "\r " + quit);
    ASSERT_FALSE(result.ran_out);
    // The fault from column 15, broken between words, then the step to take.
    const test_support::Rows& told = currents_test::first_option_screen(result);
    EXPECT_EQ(told[2].substr(14) + " " + told[3].substr(14), c.fault) << test_support::show_rows(told);
    EXPECT_EQ(told[4], at(15, c.option == std::string("6") ? "Print a SECONDARY station with option 3 first."
                                                            : "Enter the BASE station data with option 1 first."));
    EXPECT_TRUE(currents_test::printout_between(result).empty());
  }
}

// Option 4's keys for GULL PASSAGE, and the line they store.
const std::string gull_passage_keys =
    "4\rGULL PASSAGE\r-\r0,25\r+\r1,10\r-\r0,15\r+\r0,40\r1.2\rN\r1.5\rY\r2.5\r95\r280\r0\r";
const std::string gull_passage = "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n";

TEST(AskedAgain, FiguresNoStationCanHave) {
  struct Case {
    const char* what;
    std::string before;
    std::string typed;
    std::string_view why;
  };
  const Case cases[] = {
      {"a time difference typed negative", "\r0,25\r", "-0,25", ""},  // -0 is 0: taken
      {"a time difference of -1 hours", "\r1,10\r", "-1,10", faults::negative},
      {"minutes of 60 or more", "\r0,15\r", "0,75", faults::minutes_past_59},
      {"minutes not whole", "\r0,40\r", "0,39.5", faults::not_whole},
      {"a velocity ratio below 0", "\r1.2\r", "-1.2", console::figure_faults::ratio},
      {"a station maximum below 0", "\r2.5\r", "-2.5", console::figure_faults::velocity},
      {"a direction past 360", "\r95\r", "2800", console::figure_faults::direction},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    const std::string keys = c.why.empty() ? typed_before(gull_passage_keys, c.before, "\r" + c.typed).replace(
                                                 gull_passage_keys.find(c.before) + c.typed.size() + 1, c.before.size(), "\r")
                                           : typed_before(gull_passage_keys, c.before, "\r" + c.typed);
    const auto result = run_setdrift(start + keys + quit);
    ASSERT_FALSE(result.ran_out);
    if (!c.why.empty()) {
      EXPECT_TRUE(shown_together(result, {"? " + c.typed, std::string(c.why), "?"}));
    }
    EXPECT_EQ(scratch.read_file("CURRSTAT.DAT"), gull_passage);
  }
}

// --stations lists a line of figures no station can have as one that does not read whole, and
// a negative time difference or a ratio of 0, which work as they stand, with a note.
TEST(AskedAgain, TheListingOfAStationOfImpossibleFigures) {
  struct Case {
    const char* what;
    std::string station;
    int status;
    std::string errors;
  };
  const Case cases[] = {
      {"a direction of 2800", "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,2800,280\r\n", 1,
       "setdrift: CURRSTAT.DAT line 1: field 14 (flood direction): '2800' is not 0 to 360\n"},
      {"a time difference of -25 and a ratio of 0",
       "\"GULL PASSAGE\",\"+\",-25,\"+\",70,\"-\",15,\"+\",40,0,0,1.5,2.5,95,280\r\n", 0,
       "setdrift: CURRSTAT.DAT line 1: note: field 3 (minutes before flood): '-25' is below 0: read as it stands, the "
       "sign before it turning it once more\n"
       "setdrift: CURRSTAT.DAT line 1: note: field 10 (flood velocity ratio): '0' makes every figure it corrects 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("CURRSTAT.DAT", c.station);
    const auto listing = test_support::run_listing(currents::list_stations);
    EXPECT_EQ(listing.status, c.status);
    EXPECT_EQ(listing.errors, c.errors);
  }
}

}  // namespace
