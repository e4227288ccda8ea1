// The tides program as a whole: start question, sun calculator, menu and options.
#pragma once

#include "console/dialogue.hpp"
#include "console/printer.hpp"

namespace tides {

inline constexpr const char* module_name = "skylevel";

// Runs skylevel from its start question to its exit option.
void run_skylevel(console::Console& screen, console::Printer& printer);

}  // namespace tides
