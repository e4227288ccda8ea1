// The sunrise and sunset calculator, driven by command words on the function keys.
#pragma once

#include "console/core/dialogue.hpp"
#include "console/core/printer.hpp"

namespace sun {

// Runs the calculator until its END command; the tides program's start-up goes on after it.
void sun_calculator(console::Console& screen, console::Printer& printer);

}  // namespace sun
