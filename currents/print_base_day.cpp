// Option 2: the base station's day from BASECURR.DAT as a table in time order, on the screen
// (date first) and on the printer (name first).
#include "console/core/first_steps.hpp"
#include "console/core/number_text.hpp"
#include "currents/current_day_table.hpp"
#include "currents/options.hpp"

namespace currents {

namespace {

// The screen's heading; "time" and "True" of the second row stand a column left of the
// secondary table's.
// clang-format off
constexpr TableHeading screen_heading{{
    {{{34, "Min.C."}, {41, "Max.C."}, {48, "Set"},  {54, "Drift"}}},
    {{{34, "time"},   {40, "time"},   {47, "True"}, {55, "kn."}}},
}};
// clang-format on

}  // namespace

void print_base_day(CurrentsState& state) {
  console::Console& screen = state.screen;
  console::Printer& printer = state.printer;
  CurrentBaseDay& day = state.base_day;

  screen.clear_screen();
  if (console::told_first_step(screen, read_base_day(day), console::first_steps::enter_base_day)) return;
  screen.end_line();
  screen.end_line();
  console::print_at(screen, 36, day.date_text);
  console::print_at(screen, 36, day.station_name);
  printer.end_line();
  console::print_at(printer, 36, day.station_name);
  console::print_at(printer, 36, day.date_text);
  print_table_heading(screen, screen_heading);
  print_table_heading(printer, paper_heading);
  print_day_rows(screen, printer, day, day.begins_with_maximum(SameTime::slack_first), VelocityForm::plain);
  screen.end_line();
  console::print_at(screen, 35, "Press any key to continue.");
  screen.wait_for_key();
}

}  // namespace currents
