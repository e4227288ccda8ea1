// Menu option 2: the BASE station's day from BASESTAT.DAT, on the screen and on the paper.
#include "console/core/first_steps.hpp"
#include "console/core/line_device.hpp"
#include "tides/options.hpp"
#include "tides/stand_columns.hpp"
#include "tides/tide_day_table.hpp"
#include "tides/tide_files.hpp"

namespace tides {

namespace {

// clang-format off
constexpr console::PlacedLine screen_heading[] = {{30, "TIME"}, {37, "Ht. ft."}};
// The heading starts one column left of the heights, 42 against 43, as the screen's does with 37
// against 38.
constexpr console::PlacedLine paper_heading[] = {{35, "TIME"}, {42, "Ht. ft."}};
// clang-format on

}  // namespace

void print_tide_day(TidesState& state) {
  console::Console& screen = state.screen;
  console::Printer& printer = state.printer;
  // A reference, so the read below fills the base day kept in the state, not a copy of it.
  TideBaseDay& day = state.base_day;
  screen.clear_screen();
  // The record is read before anything is sent to the printer, so when a first step has to be
  // told, the option ends with the paper untouched.
  if (console::told_first_step(screen, read_tide_day(day), console::first_steps::enter_base_day)) return;

  console::print_at(screen, 23, "--={  BASE Station Tides  }=--");
  screen.end_line();
  printer.end_line();

  console::print_at(screen, 30, day.station_name);
  console::print_at(screen, 30, day.date_text);
  console::print_at(printer, 35, day.station_name);
  console::print_at(printer, 33, day.date_text);

  console::print_placed_items(screen, screen_heading);
  console::print_placed_items(printer, paper_heading);

  // Stands are numbered from 1. No test for an absent third or fourth stand is needed here, since
  // print_stand_row makes it itself.
  for (std::size_t n = 1; n <= 4; ++n) {
    print_stand_row(screen, day, n, screen_stand_columns.time, screen_stand_columns.height);
    print_stand_row(printer, day, n, paper_stand_columns.time, paper_stand_columns.height);
  }

  screen.end_line();
  console::print_at(screen, 25, "Press any key to continue.");
  // Without this wait the option would return to its caller straight after the last row.
  screen.wait_for_key();
}

}  // namespace tides
