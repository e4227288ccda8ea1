// Option 6: the set and drift at a typed time at the secondary station of SECCURR.DAT, on the
// screen and the printer; the date and the day's order come from the base day in memory.
#include <array>

#include "currents/drift_result.hpp"
#include "currents/options.hpp"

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
};

}  // namespace

void secondary_set_and_drift(CurrentsState& state) {
  console::Console& screen = state.screen;
  SecondaryCurrentDay& day = state.secondary_day;
  const CurrentBaseDay& base = state.base_day;

  screen.clear_screen();
  screen.end_line();
  read_secondary_day(day);
  fill_absent_slacks(day);
  const DriftStation station{secondary_form, day, day.station_name, base.date_text,
                             [&](float t, const Bracket&, float set_degrees) {
                               const bool base_begins_with_maximum = base.begins_with_maximum(SameTime::maximum_first);
                               return secondary_set_degrees(day, base_begins_with_maximum, t, set_degrees);
                             }};
  for (;;) {
    answer_one_time(state, station);
    console::print_at(screen, 10, "Do you want another for the secondary station? (Y/N) ");  // one trailing blank
    if (screen.ask_text("") != "Y") return;
    screen.clear_screen();
  }
}

}  // namespace currents
