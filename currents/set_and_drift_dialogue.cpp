// The typed times of the set-and-drift options answered, the same way at every station.
#include "currents/set_and_drift_dialogue.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/core/number_text.hpp"
#include "console/shared/time_answer.hpp"
#include "console/shared/overflow.hpp"

namespace currents {

using console::print_items_at;

namespace {

constexpr std::string_view less_than_least_drift = "Current is less than 0.25 kn.";

// Where the result stands on the paper, the same for both stations; on the screen each
// option has its own columns (DriftForm) but for the station's name.
struct PaperColumns {
  int station_name;
  int set;        // "Set at 1130 is 245 True, 1.14 kn."
  int less_than;  // "At 0405 Current is less than 0.25 kn."
};
constexpr PaperColumns paper_columns{.station_name = 35, .set = 27, .less_than = 23};
constexpr int screen_name_column = 30;  // the date above it too, where the option shows it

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

// The question screen: the station (the date above it where the form says so), the time
// question and its answer, hour x 60 + minute: asked again for minutes of 60 or more, a
// negative number or one not whole; hours past 23 are a time of a daylight day (2410).
float ask_time(console::Console& screen, const DriftStation& station) {
  if (station.form.date_above_name) console::print_at(screen, screen_name_column, station.date_text);
  console::print_at(screen, screen_name_column, station.station_name);
  console::print_lines(screen, station.form.time_question);
  const console::ClockTime typed = console::ask_checked_time(screen, console::HoursAllowed::any);
  // A time past the largest single ends the run before the line is ended.
  const float t = console::minutes_of(typed.hours, typed.minutes);
  screen.end_line();
  return t;
}

// The message for a time that the tables of the day before or of the next day hold, and the
// key wait after it.
void tell_outside_day(console::Console& screen, const DriftStation& station, PlaceInDay place) {
  const DriftForm& form = station.form;
  if (place == PlaceInDay::before) {
    console::print_at(screen, form.before_day_column, "You must use the last currents of the day before and");
    print_items_at(screen, form.before_day_column, {"the first currents of ", station.date_text, " for solution."});
    proceed_on_key(screen, 20);
    return;
  }
  print_items_at(screen, form.after_day_column, {"You must use the last currents of ", station.date_text, " and"});
  console::print_at(screen, form.after_day_column, "the first currents of the next day for solution.");
  proceed_on_key(screen, form.after_day_key_column);
}

// The station's name and the set and drift at t, or the line for a drift below 0.25 knots,
// on the screen and the paper; only the screen's note where no drift can be figured.
void show_and_print_drift(console::Console& screen, console::Printer& printer, const DriftStation& station, float t,
                          const DriftFigure& figure) {
  console::print_at(screen, screen_name_column, station.station_name);
  if (!figure.drift_knots) {
    show_no_drift_figure(screen, *figure.bracket);
    return;
  }
  console::print_at(printer, paper_columns.station_name, station.station_name);
  const std::string time = console::hhmm_text(t);
  if (figure.below_least_drift()) {
    show_less_than_least_drift(screen, station.form, time);
    print_items_at(printer, paper_columns.less_than, {"At ", time, " " + std::string(less_than_least_drift)});
    return;
  }
  const std::string set = set_text(figure.set_degrees);
  const std::string drift_text = knots_text(*figure.drift_knots);
  print_items_at(screen, station.form.set_column, {"Set at ", time, " is ", set, " True, ", drift_text});
  print_items_at(printer, paper_columns.set, {"Set at ", time, " is ", set, " True, ", drift_text});
}

void answer_one_time(CurrentsState& state, const DriftStation& station) {
  console::Console& screen = state.screen;
  SetAndDrift& values = state.set_and_drift;

  values.desired_time = ask_time(screen, station);
  const float t = values.desired_time;
  const DriftFigure figure = drift_figure_at(station.day, t, station.set_rule);
  if (figure.place != PlaceInDay::within) {
    tell_outside_day(screen, station, figure.place);
    return;
  }
  show_and_print_drift(screen, state.printer, station, t, figure);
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
