// The checks of what both programs ask for: a typed time, its minutes of the day and each
// program's daylight-saving hour; the figures of a day or a station; the order of a day's
// events; a station's name with its letter case ignored.
#include "console/shared/clock_time.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "console/shared/checked_numbers.hpp"
#include "console/shared/day_order.hpp"
#include "console/shared/station_corrections.hpp"
#include "console/shared/time_answer.hpp"
#include "support/session.hpp"

namespace {

using console::AbsentOffered;
using console::ClockTime;
using console::HoursAllowed;
namespace faults = console::time_faults;

// Each row is asked about twice, once for each rule on the hours, and the two answers part only at
// 24,10 and 1E+38,0, where the hours alone are too great. A fault in the minutes or a sign is the
// same under both rules.
TEST(TypedClockTime, FaultsOfATypedTime) {
  struct Case {
    float hours;
    float minutes;
    std::string_view within_day;
    std::string_view any_hours;
  };
  // The rows also fix which fault wins when a time has two: 25,70 is reported for its minutes even
  // within a day, so the minutes are judged before the limit on the hours. 59.6 minutes is not
  // whole rather than past 59, for nothing is rounded before the check, and a negative zero does
  // not count as negative.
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
  // Both halves must match for the absent answer: -1,30 stays negative though its hours are -1.
  // The 7,10 row shows that offering the absent answer leaves an ordinary time as it was.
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
    // Also what minutes_of must give in the rows without daylight saving.
    float currents;
    float tides;
  };
  // The added hour is not wrapped at midnight: 23,30 becomes 24 * 60 + 30 = 1470, not 30. Near
  // 1006632960 neighbouring singles lie 64 apart, so the currents' 60 more minutes round up to 64
  // more. An expected figure must itself be exact as a single, or the braces refuse it as a
  // narrowing.
  const Case cases[] = {
      {10, 30, false, 630, 630},
      {-1, 0, false, -60, -60},
      {23, 30, true, 1470, 1470},
      {0, 25, true, 85, 85},
      // Rounded as singles the two rules part: the tides' 16777216 + 1 is 16777216, while the
      // currents' hour goes onto 1006632961, held as 1006632960, and gives 1006633024.
      {16777216, 1, true, 1006633024, 1006632960},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hours << "," << c.minutes << (c.daylight_saving ? " DST" : ""));
    // minutes_of is not told of daylight saving, so it can be compared only where no hour is
    // added.
    if (!c.daylight_saving) {
      EXPECT_EQ(console::minutes_of(c.hours, c.minutes), c.currents);
    }
    EXPECT_EQ(console::currents_daylight_minutes(c.hours, c.minutes, c.daylight_saving), c.currents);
    EXPECT_EQ(console::tides_daylight_minutes(c.hours, c.minutes, c.daylight_saving), c.tides);
  }
  // 1E+38 * 60 is 6E+39, past the largest single (about 3.4E+38), so the product must end in the
  // fatal message and not in an infinity.
  EXPECT_EQ(test_support::fatal_message([] { console::minutes_of(1e38f, 0); }), "Overflow");
  EXPECT_EQ(test_support::fatal_message([] { console::tides_daylight_minutes(1e38f, 0, true); }), "Overflow");
}

TEST(FigureChecks, DirectionsVelocitiesAndRatios) {
  namespace figures = console::figure_faults;
  struct Case {
    float value;
    std::string_view direction;
    std::string_view velocity;  // a ratio's the same, with its own line
  };
  // Both ends of the circle, 0 and 360, are directions. A velocity is held only to not being
  // negative here: 2800 fails as a direction and passes as a velocity.
  const Case cases[] = {
      {0, "", ""},
      {360, "", ""},
      {95, "", ""},
      {360.5f, figures::direction, ""},
      {2800, figures::direction, ""},
      {-0.5f, figures::direction, figures::velocity},
      {-2.5f, figures::direction, figures::velocity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(console::direction_fault(c.value), c.direction);
    EXPECT_EQ(console::velocity_fault(c.value), c.velocity);
    EXPECT_EQ(console::ratio_fault(c.value), c.velocity.empty() ? "" : figures::ratio);
  }
}

TEST(DayOrder, TheFirstPresentEventNotLaterThanTheOneBefore) {
  using console::SectionTime;
  struct Case {
    const char* what;
    std::vector<SectionTime> times;
    // Positions count from 1 and include the absent events, which leaves 0 free to mean that no
    // fault is expected.
    std::size_t event;  // 0: in order
    std::size_t earlier;
  };
  // The search stops at the first fault: in 600, 90, 960 the 90 is named against the 600. An event
  // is held against the last present one before it, so in 600, absent, 500 the third is named with
  // the first, and equal times are a fault too.
  const Case cases[] = {
      {"increasing", {600, 960, 1320, 1680}, 0, 0},
      {"a slack typed 1,30 for 10,30", {600, 90, 960}, 2, 1},
      {"two at one time", {600, 600}, 2, 1},
      {"an absent one between is left out", {600, std::nullopt, 500}, 3, 1},
      {"absent ones only", {std::nullopt, std::nullopt}, 0, 0},
      {"the first absent", {std::nullopt, 700, 650}, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fault = console::first_out_of_order(c.times);
    // A mismatch here ends the whole test, so the rows after it are not run.
    ASSERT_EQ(fault.has_value(), c.event != 0);
    if (fault) {
      EXPECT_EQ(fault->event, c.event);
      EXPECT_EQ(fault->earlier, c.earlier);
    }
  }
  EXPECT_EQ(console::out_of_order_line({2, 1}, "SLACK"),
            "The 2nd SLACK is not later than the 1st: enter them again in their order.");
}

TEST(StationNames, LetterCaseIgnoredAndShortStarts) {
  using console::LetterCase;
  using console::NameMatch;
  struct Case {
    const char* stored;
    const char* asked;
    NameMatch as_typed;
    NameMatch any_case;
    bool short_start;
  };
  // The signs @ and ` are 32 codes apart, just as a capital and its small letter are, so folding
  // case by that distance alone would wrongly join them. "GULL P" is long enough to count as a
  // start, while "GULL" is only a short start, even typed in the stored case. A short name given
  // in full, BAY, is exact and no short start.
  const Case cases[] = {
      {"Gull Passage", "GULL PASSAGE", NameMatch::none, NameMatch::exact, false},
      {"Gull Passage", "GULL P", NameMatch::none, NameMatch::start, false},
      {"ZED BAY", "zed bay", NameMatch::none, NameMatch::exact, false},
      {"@[AZ]", "@[az]", NameMatch::none, NameMatch::exact, false},  // @ and [ are no letters
      {"@BAY", "`BAY", NameMatch::none, NameMatch::none, false},     // nor are ` and @ one letter
      {"GULL PASSAGE", "GULL", NameMatch::none, NameMatch::none, true},
      {"Gull Passage", "gull", NameMatch::none, NameMatch::none, true},
      {"BAY", "BAY", NameMatch::exact, NameMatch::exact, false},
      {"BAY", "", NameMatch::none, NameMatch::none, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / " + c.asked);
    EXPECT_EQ(console::station_name_match(c.stored, c.asked), c.as_typed);
    EXPECT_EQ(console::station_name_match(c.stored, c.asked, LetterCase::ignored), c.any_case);
    // No letter case is passed here, yet "gull" must be found as a short start of "Gull Passage":
    // this check ignores case by itself.
    EXPECT_EQ(console::short_start_of(c.stored, c.asked), c.short_start);
  }
}

}  // namespace
