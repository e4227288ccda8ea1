// The current at a chosen time: working slack times for absent slacks, the slack and maximum
// that bracket the time, the drift by the cosine rule and the set by the flood or ebb sense.
// They work on the event fields of any day, base or secondary.
#pragma once

#include <cstddef>
#include <optional>

#include "currents/current_records.hpp"

namespace currents {

// Minutes assumed between an absent slack and its neighbour.
inline constexpr float slack_spacing = 360;
// A drift below this is shown as "Current is less than 0.25 kn.".
inline constexpr float least_drift_shown = 0.25f;
// Turns the cosine rule's degrees into radians. 57.295776 held as a float is
// 57.2957763671875 (57.29578 would be another float): the drift figures depend on it.
inline constexpr float degrees_per_radian = 57.295776f;

// The working values of set and drift, alive for the whole run. The set of an answer is
// worked out from its day and time alone: nothing of one answer is carried to the next.
struct SetAndDrift {
  float desired_time = 0;
};

// Gives absent slacks working times, 360 minutes from a neighbour, by five rules in order,
// each seeing the times the rules before it set. Markers stay "NIL". An absent first slack
// with an absent second keeps 0; an absent slack between two present ones keeps 0.
// Slack 1 absent, slack 2 at 360 -> slack 1 at 0; slack 4 absent -> slack 3 + 360.
void fill_absent_slacks(CurrentEvents& day);

// True when the day, its absent slacks filled, begins with a maximum (the first maximum and
// the first slack at one time counted so): the order by which a secondary station's set is
// read. The day itself is not changed. Slack 1 absent, slack 2 at 600, maximum 1 at 100 ->
// slack 1 taken at 240, after the maximum: true.
bool begins_with_maximum_once_filled(CurrentEvents day);

// The slack and the maximum that bracket a time, by number (1 to 4), with their times and
// the maximum's velocity.
struct Bracket {
  std::size_t slack_number = 1;
  std::size_t max_number = 1;
  float slack_time = 0;
  float max_time = 0;
  float max_knots = 0;
};

// The first interval that holds t (ends included) in the maximum-first list, tried only when
// the day begins with a maximum (the two at the same time counted so), then in the
// slack-first list. Absent events take part with the times they hold.
// Slack 1 at 600, maximum 1 at 780: t 690 -> slack 1, maximum 1.
// Nothing when neither list holds t: the time lies before or after the events of the day,
// where the cosine rule between slack 1 and maximum 1 would give a drift that is not the
// current's (the angle runs past the bracket and the drift falls, turns and grows again).
std::optional<Bracket> find_bracket(const CurrentEvents& day, float t);

enum class PlaceInDay { before, within, after };

// Before the day's first slack and first maximum (slack 1 present), after its fourth ones
// (both present), or within the day. A time that no slack and maximum of the day bracket lies
// before or after the day as well, also where an absent first or fourth event lets it past
// those two tests: it gets the same message rather than a drift the day cannot give. So does
// a time whose bracket is an absent maximum (at 0000, of the velocity typed for it): the
// current there belongs to a maximum of the day before or after, not to a drift of 0.
// `bracket` is find_bracket's for the same day and time.
PlaceInDay place_in_day(const CurrentEvents& day, float t, const std::optional<Bracket>& bracket);

// The drift in knots at t in the bracket, by the cosine rule (0 at the slack, the maximum's
// velocity at the maximum): ratio |t - slack| / |max - slack|, angle (90 - 90 ratio) turned
// into radians by `degrees_per_radian`, drift cos(angle) x knots. Nothing when the slack and
// the maximum have the same time: the ratio would divide by zero and the drift would be NaN
// or infinite. A difference, ratio or drift past the largest single ends the run with
// "Overflow".
std::optional<float> drift_at(float t, const Bracket& bracket);

// The direction of maximum `max_number` by its sense: maxima 1 and 3 have the first
// maximum's, 2 and 4 the other. A first sense of "F" floods first; a day read or typed holds
// only "F" or "E", so any other is taken as "E".
float maximum_set_degrees(const CurrentEvents& day, std::size_t max_number);

// The set at the base station: for each maximum whose time equals the bracket's maximum, in
// order 1 to 4, the flood or ebb direction by its sense; the last such maximum decides
// (maxima 1 and 2 at one time: the second's).
float base_set_degrees(const CurrentEvents& day, const Bracket& bracket);

// The set at a secondary station, by the time's place between its slacks (after
// fill_absent_slacks), strict comparisons, each test on its own so a later one decides. The
// order comes from the base day: beginning with a maximum (the two at the same time counted
// so), t < slack 1 has the first maximum's sense, then the senses alternate between
// the slacks up to slack 4; beginning with a slack, slack 1 to 2 has the first maximum's
// sense, alternating up to t > slack 4. A time on a slack or outside the list takes the
// direction of the bracket's maximum, the one that gives the drift.
float secondary_set_degrees(const CurrentEvents& day, bool base_begins_with_maximum, float t, const Bracket& bracket);

}  // namespace currents
