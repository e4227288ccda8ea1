// Placeholder start of setdrift until its menu is built.
#include "currents/currents_program.hpp"

#include "console/fatal_error.hpp"

namespace currents {

void run_setdrift(console::Console& screen, console::Printer& printer) {
  printer.print_tab(33);
  printer.print("setdrift - tidal currents for the navigator");
  printer.end_line();
  screen.clear_screen();
  console::print_at(screen, 29, "{-- EBBFLOOD --}");
  console::print_at(screen, 20, "When ready to proceed, press any key.");
  screen.wait_for_key();
  throw console::ProgramEnd{0};
}

}  // namespace currents
