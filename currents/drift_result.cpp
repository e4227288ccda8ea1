// The working values of set and drift, and the message for a bracket without a span.
#include "currents/drift_result.hpp"

#include "console/number_text.hpp"
#include "currents/currents_state.hpp"

namespace currents {

void take_bracket(SetAndDrift& values, const Bracket& bracket) {
  values.bracket_slack = bracket.bracket_slack;
  values.bracket_max = bracket.bracket_max;
  values.bracket_knots = bracket.bracket_knots;
}

void take_drift(SetAndDrift& values, const Drift& drift) {
  values.phase_angle = drift.phase_angle;
  values.drift_knots = drift.drift_knots;
}

void show_no_drift_figure(console::Console& screen, const Bracket& bracket) {
  print_items(screen, 15, {"Slack and Max. current both at ", console::hhmm_text(bracket.bracket_slack), " in the day:"});
  console::print_at(screen, 15, "no drift can be figured.  Check the day entered.");
}

}  // namespace currents
