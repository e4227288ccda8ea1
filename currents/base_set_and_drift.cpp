// Option 5: the set and drift of the current at a typed time at the base station, on the
// screen and the printer, asked again as long as the answer is "Y".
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
constexpr std::array<console::PlacedLine, 3> time_question{{
    {0, ""},
    {15, "Enter time desired for current at Base Station."},
    {10, "Use 24 hr. time w comma between hr. and min. e.g. 10,43"},
}};
constexpr std::array<console::PlacedLine, 2> key_to_proceed{{
    {0, ""},
    {20, "When ready to proceed, press any key."},
}};
constexpr std::array<console::PlacedLine, 2> key_to_continue{{
    {0, ""},
    {25, " Press any key to continue."},
}};
// clang-format on

// True when the time lies before the day's first slack and first maximum, or after its
// fourth; the tables of the day before or after hold its currents. An absent first slack or
// an absent fourth slack or maximum lets every time through to the brackets.
bool before_first_event(const CurrentEvents& day, float t) {
  return !day.slack_absent(1) && t < day.slack_time[1] && t < day.max_time[1];
}
bool after_last_event(const CurrentEvents& day, float t) {
  return !day.slack_absent(4) && !day.max_absent(4) && t > day.slack_time[4] && t > day.max_time[4];
}

void answer_one_time(CurrentsState& state) {
  console::Console& screen = state.screen;
  console::Printer& printer = state.printer;
  const CurrentBaseDay& day = state.base_day;
  SetAndDrift& values = state.set_and_drift;

  console::print_at(screen, 30, day.date_text);
  console::print_at(screen, 30, day.station_name);
  console::print_lines(screen, time_question);
  const std::vector<float> hour_minute = screen.ask_numbers("", 2);
  values.desired_time = console::finite_or_overflow(hour_minute[0] * 60 + hour_minute[1]);
  screen.end_line();

  if (before_first_event(day, values.desired_time)) {
    console::print_at(screen, 15, "You must use the last currents of the day before and");
    print_items(screen, 15, {"the first currents of ", day.date_text, " for solution."});
    console::print_lines(screen, key_to_proceed);
    screen.wait_for_key();
    return;
  }
  if (after_last_event(day, values.desired_time)) {
    print_items(screen, 15, {"You must use the last currents of ", day.date_text, " and"});
    console::print_at(screen, 15, "the first currents of the next day for solution.");
    console::print_lines(screen, key_to_proceed);
    screen.wait_for_key();
    return;
  }

  const Bracket bracket = find_bracket(day, values.desired_time);
  take_bracket(values, bracket);
  values.set_degrees = base_set_degrees(day, values.bracket_max, values.set_degrees);
  const std::optional<Drift> drift = drift_at(values.desired_time, bracket, state.degrees_per_radian);

  console::print_at(screen, 30, day.station_name);
  if (!drift) {
    show_no_drift_figure(screen, bracket);
  } else {
    take_drift(values, *drift);
    console::print_at(printer, 35, day.station_name);
    const std::string time = console::hhmm_text(values.desired_time);
    if (values.drift_knots < least_drift_shown) {
      print_items(screen, 20, {"At ", time, " Current is less than 0.25 kn."});
      print_items(printer, 23, {"At ", time, " Current is less than 0.25 kn."});
    } else {
      const std::string set = console::pad3(values.set_degrees);
      const std::string drift_text = console::format_using("#.## kn.", {values.drift_knots});
      print_items(screen, 20, {"Set at ", time, " is ", set, " True, ", drift_text});
      print_items(printer, 27, {"Set at ", time, " is ", set, " True, ", drift_text});
    }
  }
  console::print_lines(screen, key_to_continue);
  screen.wait_for_key();
  screen.end_line();
}

}  // namespace

void base_set_and_drift(CurrentsState& state) {
  console::Console& screen = state.screen;
  CurrentBaseDay& day = state.base_day;

  screen.clear_screen();
  screen.end_line();
  read_base_day(day);
  fill_absent_slacks(day);
  for (;;) {
    answer_one_time(state);
    print_items(screen, 10, {"Do you want another for this BASE on ", day.date_text, " (Y/N) ?"});
    if (screen.ask_text("") != "Y") return;
    screen.clear_screen();
  }
}

}  // namespace currents
