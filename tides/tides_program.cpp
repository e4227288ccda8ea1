// Placeholder start of skylevel until its menu is built.
#include "tides/tides_program.hpp"

#include "console/fatal_error.hpp"
#include "sun/sun_calculator.hpp"

namespace tides {

void run_skylevel(console::Console& screen, console::Printer& printer) {
  screen.clear_screen();
  screen.end_line();
  screen.end_line();
  screen.print("Do you want Location, Sunrise and Sunset on printout (Y/N)?");
  screen.end_line();
  const std::string answer = screen.ask_text("");
  if (answer == "Y" || answer == "y") sun::sun_calculator(screen, printer);
  throw console::ProgramEnd{0};
}

}  // namespace tides
