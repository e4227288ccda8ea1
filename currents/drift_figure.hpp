// What options 5 and 6 answer to a time, as a figure that the dialogue shows and the day
// sheet writes: one rule, so the two can never differ.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "currents/set_and_drift.hpp"

namespace currents {

// A station's set at the time once it has been bracketed, from the day and the time alone.
using SetRule = std::function<float(float t, const Bracket& bracket)>;

struct DriftFigure {
  PlaceInDay place = PlaceInDay::within;
  std::optional<Bracket> bracket;    // for a time within the day
  std::optional<float> drift_knots;  // none where the bracket's slack and maximum share a time
  float set_degrees = 0;             // the set rule's, for a time within the day

  // "Current is less than 0.25 kn." stands in place of the set and drift.
  bool below_least_drift() const { return drift_knots && *drift_knots < least_drift_shown; }
};

// The answer at t (minutes of the day's clock): before or after the day, or the bracket, the
// drift by the cosine rule and the set by the station's rule.
DriftFigure drift_figure_at(const CurrentEvents& day, float t, const SetRule& set_rule);

// The set and the drift as the answer line writes them: 245 -> "245"; 1.14 -> "1.14 kn.".
std::string set_text(float set_degrees);
std::string knots_text(float drift_knots);

}  // namespace currents
