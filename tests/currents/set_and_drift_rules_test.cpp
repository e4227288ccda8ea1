// The rules behind set and drift: working times for absent slacks, the bracket of a time and
// its place in the day, the set and the drift.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

#include "console/core/format_using.hpp"
#include "currents/set_and_drift.hpp"
#include "support/session.hpp"

namespace {

using currents::CurrentEvents;

// A day from its slack and maximum times; a slack or maximum given as nan is absent (time 0, "NIL").
CurrentEvents day_of(std::array<float, 4> slacks, std::array<float, 4> maxima) {
  // The day's arrays are filled at 1 to 4, the numbers the events go by, while the rows of the
  // tests count from 0; hence the n - 1 on the right-hand sides below.
  CurrentEvents day;
  day.first_max_sense = "F";
  for (std::size_t n = 1; n <= 4; ++n) {
    const bool slack_absent = std::isnan(slacks[n - 1]);
    // An absent event's time is 0, the same as one at midnight, so only the mark written beside it
    // tells the two apart. Nan itself is not stored: it would make each comparison with a time
    // false.
    day.slack_time[n] = slack_absent ? 0 : slacks[n - 1];
    day.slack_mark[n] = slack_absent ? "NIL" : "";
    const bool max_absent = std::isnan(maxima[n - 1]);
    day.max_time[n] = max_absent ? 0 : maxima[n - 1];
    day.max_mark[n] = max_absent ? "NIL" : "";
    // Maximum n runs at n knots, so a bracket that took its velocity from the wrong maximum shows
    // it in FindBracket.
    day.max_knots[n] = static_cast<float>(n);
  }
  return day;
}

// Nan equals nothing, itself included, so day_of and the tests look for it with std::isnan and not
// with ==.
constexpr float absent = NAN;

// A missing slack is figured 360 minutes from a neighbour, but not each gap has a rule: a third
// slack missing alone keeps 0, and so does a first slack whose second is missing too.
TEST(FillAbsentSlacks, GivesWorkingTimesByFiveRulesInOrder) {
  struct Case {
    const char* what;
    std::array<float, 4> slacks;
    std::array<float, 4> filled;
  };
  // The order shows in the last row. The second slack is figured while the third is still 0,
  // giving 0 - 360 = -360; then the third becomes 1300 - 360 = 940. Figured the other way round,
  // the second would be 940 - 360 = 580.
  const Case cases[] = {
      {"all present: unchanged", {100, 460, 820, 1180}, {100, 460, 820, 1180}},
      {"first absent: second less 360", {absent, 360, 720, 1080}, {0, 360, 720, 1080}},
      {"first and second absent: the first keeps 0", {absent, absent, 800, 1160}, {0, 440, 800, 1160}},
      {"second and third absent: third from the fourth; the second keeps 0", {100, absent, absent, 1200}, {100, 0, 840, 1200}},
      {"third and fourth absent: from the second", {100, 500, absent, absent}, {100, 500, 860, 1220}},
      {"fourth absent: third plus 360", {100, 500, 900, absent}, {100, 500, 900, 1260}},
      {"third alone absent between present ones keeps 0", {100, 500, absent, 1300}, {100, 500, 0, 1300}},
      {"first three absent: the second is figured before the third is", {absent, absent, absent, 1300},
       {0, -360, 940, 1300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentEvents day = day_of(c.slacks, {300, 700, 1000, 1400});
    currents::fill_absent_slacks(day);
    for (std::size_t n = 1; n <= 4; ++n) {
      EXPECT_EQ(day.slack_time[n], c.filled[n - 1]) << "slack " << n;
      // Once filled, a time no longer shows that its slack was absent, so the mark has to survive
      // the filling.
      EXPECT_EQ(day.slack_absent(n), std::isnan(c.slacks[n - 1])) << "the marker stays";
    }
  }
}

// The list pairs neighbouring events. Slack first it runs slack 1 to maximum 1, maximum 1 to slack
// 2, and so on to slack 4 and maximum 4; maximum first it begins with maximum 1 to slack 1 and
// ends with maximum 4 to slack 4. Both ends of an entry belong to it.
TEST(FindBracket, FirstHoldingEntryOfTheDaysListOrNone) {
  struct Case {
    const char* what;
    std::array<float, 4> slacks;  // as after fill_absent_slacks
    std::array<float, 4> maxima;
    float t;
    std::size_t slack, maximum;  // 0, 0: no bracket
  };
  const std::array<float, 4> slack_first_slacks{600, 960, 1320, 1680};
  // Maxima 3 and 4 are stored as 0, so entry 5, from 1320 to 0, can hold no time, while entry 6,
  // from 0 to 1680, holds both 1400 and 300. Times that an earlier entry holds never get that far.
  const std::array<float, 4> slack_first_maxima{780, 1140, absent, absent};
  const std::array<float, 4> max_first_slacks{320, 700, 1075, 1450};
  const std::array<float, 4> max_first_maxima{130, 510, 885, 1265};
  const std::array<float, 4> full_slacks{120, 480, 840, 1200};
  const std::array<float, 4> full_maxima{300, 660, 1020, 1380};
  // The last row tells the two lists apart. With slack 1 and maximum 1 both at 600, the
  // maximum-first list finds 700 between slack 1 and maximum 2 at 780; the slack-first list would
  // find it between maximum 1 and slack 2 at 960, and answer 2, 1.
  const Case cases[] = {
      {"slack first, entry 1", slack_first_slacks, slack_first_maxima, 690, 1, 1},
      {"at the slack itself", slack_first_slacks, slack_first_maxima, 600, 1, 1},
      {"on an event shared by two entries the earlier wins", slack_first_slacks, slack_first_maxima, 780, 1, 1},
      {"slack first, entry 2", slack_first_slacks, slack_first_maxima, 900, 2, 1},
      {"slack first, entry 3", slack_first_slacks, slack_first_maxima, 1000, 2, 2},
      {"slack first, entry 4", slack_first_slacks, slack_first_maxima, 1200, 3, 2},
      {"absent third maximum at 0: entry 6", slack_first_slacks, slack_first_maxima, 1400, 4, 3},
      {"an absent third maximum at 0 opens entry 6 to early times", slack_first_slacks, slack_first_maxima, 300, 4, 3},
      {"before every event: none", full_slacks, full_maxima, 60, 0, 0},
      {"maximum first, entry 1", max_first_slacks, max_first_maxima, 200, 1, 1},
      {"maximum first, on the first maximum itself: entry 1", max_first_slacks, max_first_maxima, 130, 1, 1},
      {"maximum first, entry 2", max_first_slacks, max_first_maxima, 400, 1, 2},
      {"maximum first, entry 3", max_first_slacks, max_first_maxima, 600, 2, 2},
      {"maximum first, entry 4", max_first_slacks, max_first_maxima, 800, 2, 3},
      {"maximum first, entry 5", max_first_slacks, max_first_maxima, 1000, 3, 3},
      {"maximum first, entry 6", max_first_slacks, max_first_maxima, 1100, 3, 4},
      {"maximum first, entry 7", max_first_slacks, max_first_maxima, 1300, 4, 4},
      {"maximum first, after the day: none", max_first_slacks, max_first_maxima, 1500, 0, 0},
      {"slack first, after an absent fourth maximum: none", slack_first_slacks, {780, 1140, 1500, absent}, 1700, 0, 0},
      {"slack first, between the fourth slack and fourth maximum", full_slacks, full_maxima, 1300, 4, 4},
      {"slack and maximum at one time: the maximum-first list", {600, 960, 1320, 1680}, {600, 780, 1140, 1500}, 700,
       1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CurrentEvents day = day_of(c.slacks, c.maxima);
    const std::optional<currents::Bracket> found = currents::find_bracket(day, c.t);
    // Events are numbered from 1, so a slack of 0 in a row can stand for no bracket. Such a row is
    // finished here, before the empty optional would be read.
    ASSERT_EQ(found.has_value(), c.slack != 0);
    if (!found) continue;
    const currents::Bracket& bracket = *found;
    EXPECT_EQ(bracket.slack_number, c.slack);
    EXPECT_EQ(bracket.max_number, c.maximum);
    EXPECT_EQ(bracket.slack_time, day.slack_time[c.slack]);
    EXPECT_EQ(bracket.max_time, day.max_time[c.maximum]);
    EXPECT_EQ(bracket.max_knots, day.max_knots[c.maximum]);
  }
}

// Absent slacks and absent maxima are treated differently. A slack's working time still bounds the
// day, so 200 lies within between 120 and 300; an absent maximum has no velocity to give, so a
// time bracketed by one counts as the next day.
TEST(PlaceInDay, TheDayBeforeOrTheNextDayWhereTheDaysEventsGiveNoDrift) {
  using currents::PlaceInDay;
  struct Case {
    const char* what;
    std::array<float, 4> slacks;  // before fill_absent_slacks
    std::array<float, 4> maxima;
    float t;
    PlaceInDay place;
  };
  const std::array<float, 4> slacks{120, 480, 840, 1200};
  const std::array<float, 4> maxima{300, 660, 1020, 1380};
  // In the last row maximum 3 is stored as 0, so 900 falls in the entry from 0 to slack 4 at 1200.
  // A bracket is found, yet the place is after and not within.
  const Case cases[] = {
      {"within: between slack 2 and maximum 2", slacks, maxima, 500, PlaceInDay::within},
      {"on the first slack: within", slacks, maxima, 120, PlaceInDay::within},
      {"on the fourth maximum: within", slacks, maxima, 1380, PlaceInDay::within},
      {"before slack 1 and maximum 1", slacks, maxima, 60, PlaceInDay::before},
      {"after slack 4 and maximum 4", slacks, maxima, 1400, PlaceInDay::after},
      {"slack 1 absent, before its working time: still the day before", {absent, 480, 840, 1200}, maxima, 60,
       PlaceInDay::before},
      {"slack 1 absent, between its working time and maximum 1", {absent, 480, 840, 1200}, maxima, 200,
       PlaceInDay::within},
      {"slack 4 absent, past its working time and maximum 4: still the next day", {120, 480, 840, absent}, maxima,
       1400, PlaceInDay::after},
      {"maximum 4 absent, past slack 4: the next day", slacks, {300, 660, 1020, absent}, 1300, PlaceInDay::after},
      {"bracketed by an absent maximum 3: the next day", slacks, {300, 660, absent, absent}, 900, PlaceInDay::after},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentEvents day = day_of(c.slacks, c.maxima);
    // The filling must come before the bracket is looked for. With slack 1 absent and still at 0,
    // the time 60 would be bracketed by 0 and 300; filled to 480 - 360 = 120, it lies before the
    // first event.
    currents::fill_absent_slacks(day);
    EXPECT_EQ(currents::place_in_day(day, c.t, currents::find_bracket(day, c.t)), c.place);
  }
}

// Senses alternate from the first maximum: 1 and 3 have the first sense, 2 and 4 the other. The
// maximum is matched by its time and not by its number, which matters when two share a time.
TEST(BaseSetDegrees, SenseOfTheMaximumAtTheBracketsTimeTheLastEqualOneDeciding) {
  struct Case {
    const char* what;
    const char* first_max_sense;
    std::array<float, 4> maxima;
    std::size_t bracket_max;  // the number of the bracket's maximum
    float set;
  };
  const std::array<float, 4> day_maxima{300, 700, 1000, 1400};
  const Case cases[] = {
      {"flood first: maximum 1 floods", "F", day_maxima, 1, 90},
      {"flood first: maximum 2 ebbs", "F", day_maxima, 2, 270},
      {"flood first: maximum 4 ebbs", "F", day_maxima, 4, 270},
      {"ebb first: maximum 1 ebbs", "E", day_maxima, 1, 270},
      {"ebb first: maximum 2 floods", "E", day_maxima, 2, 90},
      {"ebb first: maximum 3 ebbs", "E", day_maxima, 3, 270},
      {"maxima 1 and 2 at one time: the second decides", "F", {300, 300, 1000, 1400}, 1, 270},
      {"maxima 3 and 4 at one time: the fourth decides", "E", {300, 700, 1000, 1000}, 3, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentEvents day = day_of({100, 500, 900, 1200}, c.maxima);
    // Replaces the "F" that day_of puts in each day.
    day.first_max_sense = c.first_max_sense;
    day.flood_direction = 90;
    day.ebb_direction = 270;
    currents::Bracket bracket;
    bracket.max_number = c.bracket_max;
    // In the row with maxima 1 and 2 both at 300, number 1 alone would give the flood's 90; the
    // time matches both, and the second, an ebb, gives 270.
    bracket.max_time = day.max_time[c.bracket_max];
    EXPECT_EQ(currents::base_set_degrees(day, bracket), c.set);
  }
}

// The drift is the maximum's velocity times the cosine of an angle that is 90 degrees at the slack
// and 0 at the maximum. At 645, 135 of the 180 minutes remain: 67.5 degrees, and 2 x 0.38268 =
// 0.765. Past the maximum the angle grows again, to 180 degrees at 1140, hence -2.
TEST(DriftAt, AQuarterCosineFromTheSlackToTheMaximum) {
  struct Case {
    const char* what;
    float slack, max, knots, t;
    float drift;
    const char* shown;  // through "#.## kn.", where the row is about the figure shown
  };
  // Slack 1000 and maximum 1300 of 2 knots, the worked example, unless the row says otherwise.
  const Case cases[] = {
      {"half way", 600, 780, 2, 690, 1.4142136f, "1.41 kn."},
      {"a quarter of the way", 600, 780, 2, 645, 0.7653669f, "0.77 kn."},
      {"three quarters of the way", 600, 780, 2, 735, 1.8477591f, "1.85 kn."},
      {"at the maximum: its velocity whole", 600, 780, 2, 780, 2, "2.00 kn."},
      {"at the slack: nothing, to a hair", 600, 780, 2, 600, 0, nullptr},
      {"a maximum before its slack, half way", 780, 600, 2, 690, 1.4142136f, nullptr},
      {"past the maximum it falls again", 600, 780, 2, 870, 1.4142136f, nullptr},
      {"at twice the span: nothing", 600, 780, 2, 960, 0, nullptr},
      {"at three times the span it runs the other way", 600, 780, 2, 1140, -2, nullptr},
      // Drifts within a ten-millionth of a half hundredth: the last digit of 57.295776 decides
      // them. 57.29577 would show 0.96 in the first row, 57.29578 0.41 in the second, and the
      // tides' 57.2958 0.41 in the second and 0.25 in the third.
      {"slack 1000, maximum 1205 of 2.8 knots, at 1028", 600, 725, 2.8f, 628, 0.965f, "0.97 kn."},
      {"slack 1000, maximum 1450 of 3 knots, at 1025", 600, 890, 3, 625, 0.405f, "0.40 kn."},
      {"slack 1000, maximum 1245 of 1 knot, at 1026", 600, 765, 1, 626, 0.245f, "0.24 kn."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<float> drift =
        currents::drift_at(c.t, {1, 1, c.slack, c.max, c.knots});
    // An empty optional must not be read, so a missing figure stops the test here.
    ASSERT_TRUE(drift.has_value());
    // The tolerance covers rounding, as at the slack, where the cosine need not come out as
    // exactly 0. It is too wide to tell the last three rows' constants apart; the text shown does
    // that.
    EXPECT_NEAR(*drift, c.drift, 1e-6f);
    if (c.shown != nullptr) EXPECT_EQ(console::format_using("#.## kn.", {*drift}), c.shown);
  }
}

// The span from slack to maximum is the divisor, and here it is 0. Such a bracket can come from
// find_bracket: a day with slack 1 and maximum 1 both at 600 gives one for the time 600.
TEST(DriftAt, HasNoFigureWhenTheSlackAndMaximumShareATime) {
  const currents::Bracket same_time{1, 1, 600, 600, 2};
  EXPECT_FALSE(currents::drift_at(600, same_time).has_value());
  EXPECT_FALSE(currents::drift_at(900, same_time).has_value());
}

TEST(DriftAt, DifferencesAndRatiosPastTheLargestSingleEndTheRunWithOverflow) {
  struct Case {
    const char* what;
    float t;
    currents::Bracket bracket;
  };
  // The largest single is about 3.4E+38, and each row passes it at a different step: the span,
  // 3E+38 + 3E+38; the time less its slack, while the span of 3E+38 still fits; and the product,
  // where the ratio 3E+38 fits but 90 times it does not.
  const Case cases[] = {
      {"a slack and a maximum 6E+38 minutes apart", 720, {1, 1, -3e38f, 3e38f, 2}},
      {"a time 6E+38 minutes from its slack", 3e38f, {1, 1, -3e38f, 0, 2}},
      {"a ratio that times 90 passes the largest single", 3e38f, {1, 1, 0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The call is wrapped in a lambda so that fatal_message runs it and can hand back the text it
    // ended with; the drift itself is not looked at.
    EXPECT_EQ(test_support::fatal_message([&] { currents::drift_at(c.t, c.bracket); }),
              "Overflow");
  }
}

}  // namespace
