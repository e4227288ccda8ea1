// Answers that no day or station can have, asked again with the line that says why, as a
// navigator meets them in whole sessions: the day, the paper and the files as if only the
// sound answers had been typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/shared/clock_time.hpp"
#include "currents_session.hpp"

namespace {

using currents_test::at;
using currents_test::quit;
using currents_test::run_setdrift;
using currents_test::start;
using test_support::shown_together;
namespace faults = console::time_faults;

// The keys of option 1 for the NARROWS day (currents_test::narrows_day).
const std::string narrows_keys =
    "1\rAUG 12, 1990\rY\rNARROWS\r"
    "4,15\r10,40\r16,55\r-1,0\r\r"
    "1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r"
    "65\r245\r\r";

// `keys` with `inserted` typed just before the first `before` in them.
std::string typed_before(std::string keys, const std::string& before, const std::string& inserted) {
  keys.insert(keys.find(before), inserted);
  return keys;
}

TEST(AskedAgain, ATimeOfTheDayThatIsNoTime) {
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

}  // namespace
