// What the set-and-drift options show when a time has no drift figure.
#pragma once

#include "console/dialogue.hpp"
#include "currents/set_and_drift.hpp"

namespace currents {

// The bracket's values into the working values of set and drift.
void take_bracket(SetAndDrift& values, const Bracket& bracket);
// The drift's values into the working values.
void take_drift(SetAndDrift& values, const Drift& drift);

// Shown in place of a result when the bracket's slack and maximum have the same time, so
// that no drift can be figured between them; nothing goes to the printer.
//   "Slack and Max. current both at 1000 in the day:"
//   "no drift can be figured.  Check the day entered."
void show_no_drift_figure(console::Console& screen, const Bracket& bracket);

}  // namespace currents
