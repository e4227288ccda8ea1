// Answers that no day or station can have, asked again with the line that says why, as a
// navigator meets them in whole sessions: the day, the paper and the files as if only the
// sound answers had been typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/shared/clock_time.hpp"
#include "console/shared/checked_numbers.hpp"
#include "tides/station_listing.hpp"
#include "tides_session.hpp"

namespace {

using test_support::shown_together;
using test_support::typed_before;
using tides_test::at;
using tides_test::leave;
using tides_test::run_skylevel;
using tides_test::to_menu;
namespace faults = console::time_faults;

// Option 1 for the day of tides_test::four_stand_day, confirmed.
const std::string four_stand_keys =
    "1\rJULY 4, 1991\rN\rSEATTLE\r3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r21,40\r.4\rY\r";

const std::string first_stand_row = "hours and minutes. e.g. 0230 is entered as '2,30'? ";

TEST(AskedAgain, AStandsTimeThatIsNoTime) {
  struct Case {
    const char* what;
    std::string before;  // the sound answer that follows the refused one
    std::string typed;
    std::string_view why;
  };
  const Case cases[] = {
      {"minutes of 60 or more", "\r9,45\r", "4,75", faults::minutes_past_59},
      {"an hour of 24", "\r15,30\r", "24,10", faults::hours_past_23},
      {"hours too many to be held", "\r3,10\r", "1e38,0", faults::hours_past_23},
      {"minutes not whole", "\r21,40\r", "21,39.5", faults::not_whole},
      {"-1,0 for the first stand, which always occurs", "\r3,10\r", "-1,0", faults::negative},
      {"a negative time other than -1,0 for the fourth", "\r21,40\r", "-1,30", faults::negative},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    const auto result = run_skylevel(to_menu + typed_before(four_stand_keys, c.before, "\r" + c.typed) + "\x03 ");
    ASSERT_FALSE(result.ran_out);
    // The first stand's answer follows its question's second item on the same row.
    const std::string typed_row = (c.before == "\r3,10\r" ? first_stand_row : "? ") + c.typed;
    EXPECT_TRUE(shown_together(result, {typed_row, std::string(c.why), "?"}));
    EXPECT_EQ(scratch.read_file("BASESTAT.DAT"), tides_test::four_stand_day);
  }
}

// A yes to stands out of their order is not taken: the stands are asked again on a screen
// that first says which one is out of order, and the day is stored as corrected.
TEST(AskedAgain, TheStandsInTheirOrder) {
  struct Case {
    const char* what;
    std::string stands;  // the stands as first typed, heights between
    std::string why;
  };
  const Case cases[] = {
      {"a stand typed 1,30 for 10,30", "3,10\r9.8\r1,30\r1.2\r15,30\r10.6\r21,40\r.4\r",
       "The 2nd STAND is not later than the 1st: enter them again in their order."},
      {"-1,0 with a height is a stand at 0000", "3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r-1,0\r2\r",
       "The 4th STAND is not later than the 3rd: enter them again in their order."},
      {"an absent third stand is left out", "3,10\r9.8\r9,45\r1.2\r-1,0\r0\r9,45\r.4\r",
       "The 4th STAND is not later than the 2nd: enter them again in their order."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    const auto result = run_skylevel(to_menu + typed_before(four_stand_keys, "3,10\r", c.stands + "Y\r") + "\x03 ");
    ASSERT_FALSE(result.ran_out);
    const test_support::Rows& asked_again = test_support::find_wait(result, 1, c.why);
    EXPECT_EQ(asked_again[2], "Enter TIME of 1st STAND (hours, min.).  Use comma between") << test_support::show_rows(asked_again);
    EXPECT_EQ(scratch.read_file("BASESTAT.DAT"), tides_test::four_stand_day);
  }
}

// Options 5 and 6 take the hours of a daylight day past 2359, and nothing else out of a day.
TEST(AskedAgain, TheTimeOfAHeight) {
  struct Case {
    const char* what;
    std::string keys;
    std::string typed;
    std::string_view why;
  };
  const Case cases[] = {
      {"option 5, minutes past 59", "5\r10,75\r11,15\rN\r", "10,75", faults::minutes_past_59},
      {"option 5, minutes not whole", "5\r11,14.5\r11,15\rN\r", "11,14.5", faults::not_whole},
      {"option 5, a negative hour", "5\r-11,15\r11,15\rN\r", "-11,15", faults::negative},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
    const auto result = run_skylevel(to_menu + c.keys + leave);
    ASSERT_FALSE(result.ran_out);
    EXPECT_TRUE(shown_together(result, {"? " + c.typed, std::string(c.why), "?"}));
    // Only the sound time's height is on the paper.
    const std::vector<std::string> paper = tides_test::after_header(result);
    ASSERT_GE(paper.size(), 2u);
    EXPECT_EQ(paper[0], at(35, "SEATTLE"));
    EXPECT_EQ(paper[1], at(32, "Ht. at 1115 = 2.7 ft."));
  }
}

// Option 4 for PORT BRAVO, and the line it stores.
const std::string port_bravo_keys = "4\rPORT BRAVO\r-\r0,44\r*\r0.86\r+\r0,56\r*\r0.9\r0\r";
const std::string port_bravo = "\"PORT BRAVO\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n";

TEST(AskedAgain, FiguresNoStationCanHave) {
  struct Case {
    const char* what;
    std::string before;
    std::string typed;
    std::string why;
  };
  const std::string mixed = "A station's two height corrections are both ratios (*) or both in feet (+ or -).";
  const Case cases[] = {
      {"a low water in feet under a high water's ratio", "\r*\r0.9", "+", mixed},
      {"or subtracted", "\r*\r0.9", "-", mixed},
      {"a ratio below 0", "\r0.86\r", "-0.86", std::string(console::figure_faults::ratio)},
      {"a time difference of -1 hours", "\r0,56\r", "-1,56", std::string(faults::negative)},
      {"minutes of 60 or more", "\r0,44\r", "0,84", std::string(faults::minutes_past_59)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    const auto result = run_skylevel(to_menu + typed_before(port_bravo_keys, c.before, "\r" + c.typed) + leave);
    ASSERT_FALSE(result.ran_out);
    bool shown = false;
    for (const test_support::Rows& wait : result.waits)
      for (std::size_t row = 1; row < wait.size(); ++row) shown |= wait[row] == c.why && wait[row - 1].ends_with(c.typed);
    EXPECT_TRUE(shown) << c.why;
    EXPECT_EQ(scratch.read_file("TIDESTAT.DAT"), port_bravo);
  }
}

// A stored station of two kinds of height correction is read by its high water's sign, as
// before, and --stations says so in a note.
TEST(AskedAgain, TheListingOfAStationOfTwoKindsOfHeight) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("TIDESTAT.DAT", "\"PORT BRAVO\",\"-\",44,\"*\",1.1,\"+\",56,\"+\",.3\r\n"
                                     "\"COVE\",\"+\",10,\"-\",.5,\"+\",20,\"*\",.2\r\n");
  const auto listing = test_support::run_listing(tides::list_stations);
  EXPECT_EQ(listing.status, 0);
  EXPECT_EQ(listing.errors,
            "skylevel: TIDESTAT.DAT line 1: note: field 8 (sign of the low water height): '+' is of another kind than "
            "the high water's '*': both are read as ratios\n"
            "skylevel: TIDESTAT.DAT line 2: note: field 8 (sign of the low water height): '*' is of another kind than "
            "the high water's '-': both are read as feet\n");
}

// A stored ratio below 0 is no station's: the look-up names the file, the line and the field
// and prints nothing, and --stations lists the line as one that does not read whole. Below 0
// in feet is a height taken off, as ever.
TEST(AskedAgain, AStoredRatioBelowZero) {
  struct Case {
    const char* what;
    std::string station;
    std::string fault;  // "" when the station is used
  };
  const Case cases[] = {
      {"the high water's", "\"PORT BRAVO\",\"-\",44,\"*\",-.86,\"+\",56,\"*\",.9\r\n",
       "TIDESTAT.DAT line 1: field 5 (high water height): '-.86' is below 0"},
      {"the low water's, a ratio by the high water's sign", "\"PORT BRAVO\",\"-\",44,\"*\",.86,\"+\",56,\"-\",-.9\r\n",
       "TIDESTAT.DAT line 1: field 9 (low water height): '-.9' is below 0"},
      {"feet", "\"PORT BRAVO\",\"-\",44,\"+\",-.5,\"+\",56,\"-\",-.2\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
    scratch.write_file("TIDESTAT.DAT", c.station);
    const auto result = run_skylevel(to_menu + "3\rPORT BRAVO\r" + (c.fault.empty() ? " " : "M\r") + leave);
    ASSERT_FALSE(result.ran_out);
    const std::vector<std::string> paper = tides_test::after_header(result);
    EXPECT_EQ(std::find(paper.begin(), paper.end(), at(35, "PORT BRAVO")) != paper.end(), c.fault.empty());
    const auto listing = test_support::run_listing(tides::list_stations);
    EXPECT_EQ(listing.status, c.fault.empty() ? 0 : 1);
    if (!c.fault.empty()) {
      EXPECT_TRUE(shown_together(result, {at(10, c.fault)})) << c.fault;
      EXPECT_EQ(listing.errors, "skylevel: " + c.fault + "\n");
    }
  }
}

}  // namespace
