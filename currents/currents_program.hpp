// The currents program as a whole: start-up, menu and options.
#pragma once

#include "console/dialogue.hpp"
#include "console/printer.hpp"

namespace currents {

inline constexpr const char* module_name = "setdrift";

// Runs setdrift from its start-up to its exit option.
void run_setdrift(console::Console& screen, console::Printer& printer);

}  // namespace currents
