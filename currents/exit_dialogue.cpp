// Option 7: asks whether to quit; on anything but no deletes the day files, says farewell on
// the screen and the paper and ends the run. CURRSTAT.DAT stays.
#include <array>

#include "console/core/fatal_error.hpp"
#include "currents/options.hpp"

namespace currents {

namespace {

// clang-format off
constexpr std::array<console::PlacedLine, 6> quit_question{{
    {10, "All files are closed.  Are you sure you want to quit?"},
    {10, "If you answer 'Y' then the temporary files BASECURR.DAT"},
    {10, "and SECCURR.DAT will be killed.  You will have to re-enter"},
    {10, "the program and enter new Base data for further output."},
    {0, ""},
    {25, "Quit? (Y/ N)"},
}};

constexpr std::array<console::PlacedLine, 2> printer_farewell{{
    {0, ""},
    {24, "Be courteous; be careful of your wake!!"},
}};
// clang-format on

}  // namespace

void exit_dialogue(CurrentsState& state) {
  console::Console& screen = state.screen;
  // Every data file is opened and closed within its option, so none is open here.
  screen.clear_screen();
  console::print_lines(screen, quit_question);
  if (console::answers_no(screen.ask_text(""))) return;

  console::delete_file_if_present(secondary_day_file);
  console::delete_file_if_present(base_day_file);
  screen.clear_screen();
  screen.move_cursor(10, 15);
  screen.print("Thank you.  Program ending.  Have a safe cruise.");
  screen.end_line();
  console::print_lines(state.printer, printer_farewell);
  throw console::ProgramEnd{0};
}

}  // namespace currents
