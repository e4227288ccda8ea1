// Option 5: the set and drift of the current at a typed time at the base station, on the
// screen and the printer, asked again as long as the answer is "Y".
#include <array>

#include "console/core/first_steps.hpp"
#include "currents/options.hpp"
#include "currents/set_and_drift_dialogue.hpp"

namespace currents {

namespace {

// clang-format off
constexpr std::array<console::PlacedLine, 3> time_question{{
    {0, ""},
    {15, "Enter time desired for current at Base Station."},
    {10, "Use 24 hr. time w comma between hr. and min. e.g. 10,43"},
}};
// clang-format on

constexpr DriftForm base_form{
    .date_above_name = true,
    .time_question = time_question,
    .before_day_column = 15,
    .after_day_column = 15,
    .after_day_key_column = 20,
    .set_column = 20,
    .less_than_column = 20,
    .less_than_text_column = 0,  // the text one blank behind the time
    .another_question = "Do you want another for this BASE on ",
    .another_question_after_date = " (Y/N) ?",
};

}  // namespace

void base_set_and_drift(CurrentsState& state) {
  console::Console& screen = state.screen;

  screen.clear_screen();
  if (console::told_first_step(screen, read_base_day(state.base_day), console::first_steps::enter_base_day)) return;
  screen.end_line();
  // The working slack times stay with this option: the base day in memory stays as stored.
  CurrentBaseDay day = state.base_day;
  fill_absent_slacks(day);
  answer_times(state, {base_form, day, day.station_name, day.date_text,
                       [&day](float, const Bracket& bracket) { return base_set_degrees(day, bracket); }});
}

}  // namespace currents
