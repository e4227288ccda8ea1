// The answer of options 5 and 6 at a time, shared with the day sheet.
#include "currents/drift_figure.hpp"

#include "console/core/format_using.hpp"
#include "console/core/number_text.hpp"

namespace currents {

DriftFigure drift_figure_at(const CurrentEvents& day, float t, const SetRule& set_rule) {
  DriftFigure figure;
  figure.bracket = find_bracket(day, t);
  figure.place = place_in_day(day, t, figure.bracket);
  if (figure.place != PlaceInDay::within) return figure;
  figure.set_degrees = set_rule(t, *figure.bracket);
  figure.drift_knots = drift_at(t, *figure.bracket);
  return figure;
}

std::string set_text(float set_degrees) { return console::pad3(set_degrees); }

std::string knots_text(float drift_knots) { return console::format_using("#.## kn.", {drift_knots}); }

}  // namespace currents
