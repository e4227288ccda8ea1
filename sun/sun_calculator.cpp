// Placeholder calculator until its commands are built: it ends at once.
#include "sun/sun_calculator.hpp"

namespace sun {

void sun_calculator(console::Console& screen, console::Printer&) { screen.clear_screen(); }

}  // namespace sun
