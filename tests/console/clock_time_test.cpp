// The clock time both programs type: the checks of a typed time, its minutes of the day and
// each program's daylight-saving hour.
#include "console/shared/clock_time.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "console/shared/time_answer.hpp"
#include "support/session.hpp"

namespace {

using console::AbsentOffered;
using console::ClockTime;
using console::HoursAllowed;
namespace faults = console::time_faults;

TEST(TypedClockTime, FaultsOfATypedTime) {
  struct Case {
    float hours;
    float minutes;
    std::string_view within_day;
    std::string_view any_hours;
  };
  // 23,59 and 24,10 stand on either side of the day's limit, which only the within_day column
  // applies. 4,60 shows that 60 minutes are refused and not carried into the next hour, and 10,-5
  // that the minutes' sign is checked as well as the hours'.
  const Case cases[] = {
      {10, 30, "", ""},
      {0, 0, "", ""},
      {23, 59, "", ""},
      {-0.0f, 30, "", ""},
      {10, 59.6f, faults::not_whole, faults::not_whole},
      {10.5f, 0, faults::not_whole, faults::not_whole},
      {-2, 0, faults::negative, faults::negative},
      {10, -5, faults::negative, faults::negative},
      {-1, 0, faults::negative, faults::negative},
      {10, 75, faults::minutes_past_59, faults::minutes_past_59},
      {4, 60, faults::minutes_past_59, faults::minutes_past_59},
      {24, 10, faults::hours_past_23, ""},
      {25, 70, faults::minutes_past_59, faults::minutes_past_59},
      {1e38f, 0, faults::hours_past_23, ""},
  };
  for (const Case& c : cases) {
    // The checks below carry on after a failure, so the trace is what tells which row failed.
    SCOPED_TRACE(testing::Message() << c.hours << "," << c.minutes);
    const ClockTime time{c.hours, c.minutes};
    EXPECT_EQ(time.fault(HoursAllowed::within_day), c.within_day);
    EXPECT_EQ(time.fault(HoursAllowed::any), c.any_hours);
  }
}

// -1,0 is taken only by a question that offers it; any other negative time never is.
TEST(TypedClockTime, AbsentEventOnlyWhereOffered) {
  struct Case {
    ClockTime time;
    AbsentOffered absent;
    std::string_view fault;
  };
  // The same -1,0 appears with the absent answer offered and not offered, so only the offer can
  // account for the different result.
  const Case cases[] = {
      {{-1, 0}, AbsentOffered::yes, ""},
      {{-1, 0}, AbsentOffered::no, faults::negative},
      {{-2, 0}, AbsentOffered::yes, faults::negative},
      {{-1, 30}, AbsentOffered::yes, faults::negative},
      {{7, 10}, AbsentOffered::yes, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time.hours << "," << c.time.minutes);
    EXPECT_EQ(console::time_answer_fault(c.time, HoursAllowed::within_day, c.absent), c.fault);
  }
}

TEST(TypedClockTime, MinutesOfTheDayAndTheDaylightHour) {
  struct Case {
    float hours;
    float minutes;
    bool daylight_saving;
    float currents;
    float tides;
  };
  // The minutes are worked out without judging the time: -1,0 gives -60, though the check of a
  // typed time calls it negative. With daylight saving 0,25 gives 60 + 25 = 85.
  const Case cases[] = {
      {10, 30, false, 630, 630},
      {-1, 0, false, -60, -60},
      {23, 30, true, 1470, 1470},
      {0, 25, true, 85, 85},
      // Rounded as singles the two rules part: the tides' 16777216 + 1 is 16777216, while the
      // currents' hour goes onto 1006632961, held as 1006632960, and gives 1006633024.
      {16777216, 1, true, 1006633024, 1006632960},
  };
  // In the last row the tides' rule adds the hour before multiplying, where it is lost to
  // rounding, while the currents' rule adds 60 after multiplying, where it survives. Putting one
  // rule in place of the other would show in that row alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hours << "," << c.minutes << (c.daylight_saving ? " DST" : ""));
    if (!c.daylight_saving) {
      EXPECT_EQ(console::minutes_of(c.hours, c.minutes), c.currents);
    }
    EXPECT_EQ(console::currents_daylight_minutes(c.hours, c.minutes, c.daylight_saving), c.currents);
    EXPECT_EQ(console::tides_daylight_minutes(c.hours, c.minutes, c.daylight_saving), c.tides);
  }
  // 1E+38,0 is refused within a day but not for its size under HoursAllowed::any, so the
  // conversion has to stop the overflow itself, with and without the daylight hour.
  EXPECT_EQ(test_support::fatal_message([] { console::minutes_of(1e38f, 0); }), "Overflow");
  EXPECT_EQ(test_support::fatal_message([] { console::tides_daylight_minutes(1e38f, 0, true); }), "Overflow");
}

}  // namespace
