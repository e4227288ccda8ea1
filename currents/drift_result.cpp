// One typed time of the set-and-drift options answered, the same way at every station.
#include "currents/drift_result.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/format_using.hpp"
#include "console/number_text.hpp"
#include "console/overflow.hpp"

namespace currents {

using console::print_items_at;

namespace {

constexpr std::string_view less_than_least_drift = "Current is less than 0.25 kn.";

// clang-format off
constexpr std::array<console::PlacedLine, 2> key_to_continue{{
    {0, ""},
    {25, " Press any key to continue."},
}};
// clang-format on

void proceed_on_key(console::Console& screen, int column) {
  screen.end_line();
  console::print_at(screen, column, "When ready to proceed, press any key.");
  screen.wait_for_key();
}

bool before_first_event(const CurrentEvents& day, float t) {
  return !day.slack_absent(1) && t < day.slack_time[1] && t < day.max_time[1];
}
bool after_last_event(const CurrentEvents& day, float t) {
  return !day.slack_absent(4) && !day.max_absent(4) && t > day.slack_time[4] && t > day.max_time[4];
}

enum class PlaceInDay { before, within, after };

// Before the day's first slack and first maximum, after its fourth ones, or within the day. A
// time that no slack and maximum of the day bracket lies before or after the day as well,
// also where an absent first or fourth event lets it past those two tests: it gets the same
// message rather than a drift the day cannot give. So does a time whose bracket is an absent
// maximum (at 0000, of the velocity typed for it): the current there belongs to a maximum of
// the day before or after, not to a drift of 0.
PlaceInDay place_in_day(const CurrentEvents& day, float t, const std::optional<Bracket>& bracket) {
  if (before_first_event(day, t)) return PlaceInDay::before;
  if (after_last_event(day, t)) return PlaceInDay::after;
  if (bracket && !day.max_absent(bracket->max_number)) return PlaceInDay::within;
  return t < day.slack_time[1] && t < day.max_time[1] ? PlaceInDay::before : PlaceInDay::after;
}

// Shown in place of a result when the bracket's slack and maximum have the same time, so
// that no drift can be figured between them; nothing goes to the printer.
//   "Slack and Max. current both at 1000 in the day:"
//   "no drift can be figured.  Check the day entered."
void show_no_drift_figure(console::Console& screen, const Bracket& bracket) {
  print_items_at(screen, 15, {"Slack and Max. current both at ", console::hhmm_text(bracket.slack_time), " in the day:"});
  console::print_at(screen, 15, "no drift can be figured.  Check the day entered.");
}

void show_less_than_least_drift(console::Console& screen, const DriftForm& form, const std::string& time) {
  if (form.less_than_text_column == 0) {
    print_items_at(screen, form.less_than_column, {"At ", time, " " + std::string(less_than_least_drift)});
    return;
  }
  screen.print_tab(form.less_than_column);
  screen.print("At ");
  screen.print(time);
  screen.print_tab(form.less_than_text_column);
  screen.print(less_than_least_drift);
  screen.end_line();
}

void answer_one_time(CurrentsState& state, const DriftStation& station) {
  console::Console& screen = state.screen;
  console::Printer& printer = state.printer;
  const DriftForm& form = station.form;
  const CurrentEvents& day = station.day;
  SetAndDrift& values = state.set_and_drift;

  if (form.date_above_name) console::print_at(screen, 30, station.date_text);
  console::print_at(screen, 30, station.station_name);
  console::print_lines(screen, form.time_question);
  const std::vector<float> hour_minute = screen.ask_numbers("", 2);
  values.desired_time = console::finite_or_overflow(hour_minute[0] * 60 + hour_minute[1]);
  screen.end_line();

  const float t = values.desired_time;
  const std::optional<Bracket> found = find_bracket(day, t);
  switch (place_in_day(day, t, found)) {
    case PlaceInDay::before:
      console::print_at(screen, form.before_day_column, "You must use the last currents of the day before and");
      print_items_at(screen, form.before_day_column, {"the first currents of ", station.date_text, " for solution."});
      proceed_on_key(screen, 20);
      return;
    case PlaceInDay::after:
      print_items_at(screen, form.after_day_column, {"You must use the last currents of ", station.date_text, " and"});
      console::print_at(screen, form.after_day_column, "the first currents of the next day for solution.");
      proceed_on_key(screen, form.after_day_key_column);
      return;
    case PlaceInDay::within:
      break;
  }

  const Bracket& bracket = *found;
  values.set_degrees = station.set_rule(t, bracket, values.set_degrees);
  const std::optional<float> drift_knots = drift_at(t, bracket);

  console::print_at(screen, 30, station.station_name);
  if (!drift_knots) {
    show_no_drift_figure(screen, bracket);
  } else {
    console::print_at(printer, 35, station.station_name);
    const std::string time = console::hhmm_text(t);
    if (*drift_knots < least_drift_shown) {
      show_less_than_least_drift(screen, form, time);
      print_items_at(printer, 23, {"At ", time, " " + std::string(less_than_least_drift)});
    } else {
      const std::string set = console::pad3(values.set_degrees);
      const std::string drift_text = console::format_using("#.## kn.", {*drift_knots});
      print_items_at(screen, form.set_column, {"Set at ", time, " is ", set, " True, ", drift_text});
      print_items_at(printer, 27, {"Set at ", time, " is ", set, " True, ", drift_text});
    }
  }
  console::print_lines(screen, key_to_continue);
  screen.wait_for_key();
  screen.end_line();
}

bool another_wanted(console::Console& screen, const DriftStation& station) {
  screen.print_tab(10);
  screen.print(station.form.another_question);
  if (!station.form.another_question_after_date.empty()) {
    screen.print(station.date_text);
    screen.print(station.form.another_question_after_date);
  }
  screen.end_line();
  return screen.ask_text("") == "Y";
}

}  // namespace

void answer_times(CurrentsState& state, const DriftStation& station) {
  for (;;) {
    answer_one_time(state, station);
    if (!another_wanted(state.screen, station)) return;
    state.screen.clear_screen();
  }
}

}  // namespace currents
