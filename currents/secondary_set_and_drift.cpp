// Option 6: the set and drift at a typed time at the secondary station of SECCURR.DAT, on the
// screen and the printer; the date and the day's order come from the base day in
// BASECURR.DAT, whatever option ran before.
#include <array>

#include "console/core/first_steps.hpp"
#include "currents/options.hpp"
#include "currents/set_and_drift_dialogue.hpp"

namespace currents {

namespace {

// clang-format off
constexpr std::array<console::PlacedLine, 2> time_question{{
    {15, "Enter time desired for Current at 2ndary Station."},
    {15, "Use 24 hr. time w comma between hr. and min. e.g. 11,34 "},  // one trailing blank
}};
// clang-format on

constexpr DriftForm secondary_form{
    .date_above_name = false,
    .time_question = time_question,
    .before_day_column = 20,
    .after_day_column = 10,
    .after_day_key_column = 15,
    .set_column = 22,
    .less_than_column = 15,
    .less_than_text_column = 25,
    .another_question = "Do you want another for the secondary station? (Y/N) ",  // one trailing blank
    .another_question_after_date = "",  // the question names no date
};

}  // namespace

void secondary_set_and_drift(CurrentsState& state) {
  console::Console& screen = state.screen;
  SecondaryCurrentDay& day = state.secondary_day;
  const CurrentBaseDay& base = state.base_day;

  screen.clear_screen();
  if (console::told_first_step(screen, read_secondary_day(day), console::first_steps::print_secondary)) return;
  // The order of the day is read as option 5 reads it, from the stored day with its absent
  // slacks filled, so both options give the same sense at the same time; without that day
  // there is no order to read.
  if (console::told_first_step(screen, read_base_day(state.base_day), console::first_steps::enter_base_day)) return;
  screen.end_line();
  fill_absent_slacks(day);
  const bool begins_with_maximum = begins_with_maximum_once_filled(base);
  answer_times(state, {secondary_form, day, day.station_name, base.date_text,
                       [&](float t, const Bracket& bracket) {
                         return secondary_set_degrees(day, begins_with_maximum, t, bracket);
                       }});
}

}  // namespace currents
