// Set and drift between the bracketing slack and maximum current.
#include "currents/set_and_drift.hpp"

#include <array>
#include <cmath>

#include "console/shared/overflow.hpp"

namespace currents {

void fill_absent_slacks(CurrentEvents& day) {
  if (day.slack_absent(1) && !day.slack_absent(2)) day.slack_time[1] = day.slack_time[2] - slack_spacing;
  if (day.slack_absent(1) && day.slack_absent(2)) day.slack_time[2] = day.slack_time[3] - slack_spacing;
  if (day.slack_absent(2) && day.slack_absent(3)) day.slack_time[3] = day.slack_time[4] - slack_spacing;
  if (day.slack_absent(3) && day.slack_absent(4)) day.slack_time[3] = day.slack_time[2] + slack_spacing;
  if (day.slack_absent(4)) day.slack_time[4] = day.slack_time[3] + slack_spacing;
}

bool begins_with_maximum_once_filled(CurrentEvents day) {
  fill_absent_slacks(day);
  return day.begins_with_maximum(SameTime::maximum_first);
}

namespace {

// One entry of a bracket list: the interval runs from the first event to the second.
struct BracketEntry {
  bool starts_with_slack;
  std::size_t slack_number;
  std::size_t max_number;
};

// clang-format off
constexpr auto maximum_first_list = std::to_array<BracketEntry>({
    {false, 1, 1},  // max 1 to slack 1
    {true,  1, 2},  // slack 1 to max 2
    {false, 2, 2},  // max 2 to slack 2
    {true,  2, 3},  // slack 2 to max 3
    {false, 3, 3},  // max 3 to slack 3
    {true,  3, 4},  // slack 3 to max 4
    {false, 4, 4},  // max 4 to slack 4
});
constexpr auto slack_first_list = std::to_array<BracketEntry>({
    {true,  1, 1},  // slack 1 to max 1
    {false, 2, 1},  // max 1 to slack 2
    {true,  2, 2},  // slack 2 to max 2
    {false, 3, 2},  // max 2 to slack 3
    {true,  3, 3},  // slack 3 to max 3
    {false, 4, 3},  // max 3 to slack 4
    {true,  4, 4},  // slack 4 to max 4
});
// clang-format on

Bracket bracket_of(const CurrentEvents& day, std::size_t slack_number, std::size_t max_number) {
  return {slack_number, max_number, day.slack_time[slack_number], day.max_time[max_number], day.max_knots[max_number]};
}

// An interval whose start is later than its end holds nothing.
bool holds(const CurrentEvents& day, const BracketEntry& entry, float t) {
  const float slack = day.slack_time[entry.slack_number];
  const float max = day.max_time[entry.max_number];
  const float from = entry.starts_with_slack ? slack : max;
  const float to = entry.starts_with_slack ? max : slack;
  return from <= t && t <= to;
}

template <std::size_t N>
std::optional<Bracket> first_holding(const CurrentEvents& day, const std::array<BracketEntry, N>& list, float t) {
  for (const BracketEntry& entry : list)
    if (holds(day, entry, t)) return bracket_of(day, entry.slack_number, entry.max_number);
  return std::nullopt;
}

}  // namespace

std::optional<Bracket> find_bracket(const CurrentEvents& day, float t) {
  if (day.begins_with_maximum(SameTime::maximum_first))
    if (auto bracket = first_holding(day, maximum_first_list, t)) return bracket;
  return first_holding(day, slack_first_list, t);
}

namespace {

bool before_first_event(const CurrentEvents& day, float t) {
  return !day.slack_absent(1) && t < day.slack_time[1] && t < day.max_time[1];
}
bool after_last_event(const CurrentEvents& day, float t) {
  return !day.slack_absent(4) && !day.max_absent(4) && t > day.slack_time[4] && t > day.max_time[4];
}

}  // namespace

PlaceInDay place_in_day(const CurrentEvents& day, float t, const std::optional<Bracket>& bracket) {
  if (before_first_event(day, t)) return PlaceInDay::before;
  if (after_last_event(day, t)) return PlaceInDay::after;
  if (bracket && !day.max_absent(bracket->max_number)) return PlaceInDay::within;
  return t < day.slack_time[1] && t < day.max_time[1] ? PlaceInDay::before : PlaceInDay::after;
}

std::optional<float> drift_at(float t, const Bracket& bracket) {
  using console::finite_or_overflow;
  // Times far apart (a slack at -3E+38 minutes, a maximum at 3E+38) can have a difference or
  // a ratio past the largest single; the angle would then be NaN and so would the drift.
  const float span = finite_or_overflow(std::fabs(bracket.max_time - bracket.slack_time));
  if (span == 0) return std::nullopt;
  const float ratio = std::fabs(finite_or_overflow(t - bracket.slack_time)) / span;
  const float phase_angle = (90.0f - finite_or_overflow(ratio * 90.0f)) / degrees_per_radian;
  return finite_or_overflow(std::cos(phase_angle) * bracket.max_knots);
}

float maximum_set_degrees(const CurrentEvents& day, std::size_t max_number) {
  const bool flood = day.has_first_sense(max_number) == (day.first_max_sense == "F");
  return flood ? day.flood_direction : day.ebb_direction;
}

float base_set_degrees(const CurrentEvents& day, const Bracket& bracket) {
  float set_degrees = maximum_set_degrees(day, bracket.max_number);
  for (std::size_t n = 1; n <= 4; ++n)
    if (day.max_time[n] == bracket.max_time) set_degrees = maximum_set_degrees(day, n);
  return set_degrees;
}

float secondary_set_degrees(const CurrentEvents& day, bool base_begins_with_maximum, float t, const Bracket& bracket) {
  const bool flood_first = day.first_max_sense == "F";
  float set_degrees = maximum_set_degrees(day, bracket.max_number);
  const float first_sense = flood_first ? day.flood_direction : day.ebb_direction;
  const float other_sense = flood_first ? day.ebb_direction : day.flood_direction;
  auto between = [&](std::size_t earlier, std::size_t later) {
    return day.slack_time[earlier] < t && t < day.slack_time[later];
  };
  if (base_begins_with_maximum) {
    if (t < day.slack_time[1]) set_degrees = first_sense;
    if (between(1, 2)) set_degrees = other_sense;
    if (between(2, 3)) set_degrees = first_sense;
    if (between(3, 4)) set_degrees = other_sense;
  } else {
    if (between(1, 2)) set_degrees = first_sense;
    if (between(2, 3)) set_degrees = other_sense;
    if (between(3, 4)) set_degrees = first_sense;
    if (t > day.slack_time[4]) set_degrees = other_sense;
  }
  return set_degrees;
}

}  // namespace currents
