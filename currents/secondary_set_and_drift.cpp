// Option 6: the set and drift at a typed time at the secondary station of SECCURR.DAT, on the
// screen and the printer; the date and the day's order come from the base day in memory.
#include <array>
#include <optional>
#include <vector>

#include "console/format_using.hpp"
#include "console/number_text.hpp"
#include "console/overflow.hpp"
#include "currents/drift_result.hpp"
#include "currents/options.hpp"

namespace currents {

namespace {

// clang-format off
constexpr std::array<console::PlacedLine, 2> time_question{{
    {15, "Enter time desired for Current at 2ndary Station."},
    {15, "Use 24 hr. time w comma between hr. and min. e.g. 11,34 "},  // one trailing blank
}};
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

void answer_one_time(CurrentsState& state) {
  console::Console& screen = state.screen;
  console::Printer& printer = state.printer;
  const SecondaryCurrentDay& day = state.secondary_day;
  const CurrentBaseDay& base = state.base_day;
  SetAndDrift& values = state.set_and_drift;

  console::print_at(screen, 30, day.station_name);
  console::print_lines(screen, time_question);
  const std::vector<float> hour_minute = screen.ask_numbers("", 2);
  values.desired_time = console::finite_or_overflow(hour_minute[0] * 60 + hour_minute[1]);
  screen.end_line();

  const float t = values.desired_time;
  if (!day.slack_absent(1) && t < day.slack_time[1] && t < day.max_time[1]) {
    console::print_at(screen, 20, "You must use the last currents of the day before and");
    print_items(screen, 20, {"the first currents of ", base.date_text, " for solution."});
    proceed_on_key(screen, 20);
    return;
  }
  if (!day.slack_absent(4) && !day.max_absent(4) && t > day.slack_time[4] && t > day.max_time[4]) {
    print_items(screen, 10, {"You must use the last currents of ", base.date_text, " and"});
    console::print_at(screen, 10, "the first currents of the next day for solution.");
    proceed_on_key(screen, 15);
    return;
  }

  const Bracket bracket = find_bracket(day, t);
  take_bracket(values, bracket);
  const bool base_begins_with_maximum = base.max_time[1] <= base.slack_time[1];
  values.set_degrees = secondary_set_degrees(day, base_begins_with_maximum, t, values.set_degrees);
  const std::optional<Drift> drift = drift_at(t, bracket, state.degrees_per_radian);

  console::print_at(screen, 30, day.station_name);
  if (!drift) {
    show_no_drift_figure(screen, bracket);
  } else {
    take_drift(values, *drift);
    console::print_at(printer, 35, day.station_name);
    const std::string time = console::hhmm_text(t);
    if (values.drift_knots < least_drift_shown) {
      screen.print_tab(15);
      screen.print("At ");
      screen.print(time);
      screen.print_tab(25);
      screen.print("Current is less than 0.25 kn.");
      screen.end_line();
      print_items(printer, 23, {"At ", time, " Current is less than 0.25 kn."});
    } else {
      const std::string set = console::pad3(values.set_degrees);
      const std::string drift_text = console::format_using("#.## kn.", {values.drift_knots});
      print_items(screen, 22, {"Set at ", time, " is ", set, " True, ", drift_text});
      print_items(printer, 27, {"Set at ", time, " is ", set, " True, ", drift_text});
    }
  }
  console::print_lines(screen, key_to_continue);
  screen.wait_for_key();
  screen.end_line();
}

}  // namespace

void secondary_set_and_drift(CurrentsState& state) {
  console::Console& screen = state.screen;

  screen.clear_screen();
  screen.end_line();
  read_secondary_day(state.secondary_day);
  fill_absent_slacks(state.secondary_day);
  for (;;) {
    answer_one_time(state);
    console::print_at(screen, 10, "Do you want another for the secondary station? (Y/N) ");  // one trailing blank
    if (screen.ask_text("") != "Y") return;
    screen.clear_screen();
  }
}

}  // namespace currents
