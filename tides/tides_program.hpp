// The tides program as a whole: start question, sun calculator, title, printer header and
// the main menu.
#pragma once

#include <functional>

#include "console/dialogue.hpp"
#include "console/printer.hpp"

namespace tides {

inline constexpr const char* module_name = "skylevel";

using SunCalculator = std::function<void(console::Console&, console::Printer&)>;

// Runs skylevel from its start question to its exit option, with the sun calculator.
void run_skylevel(console::Console& screen, console::Printer& printer);

// The same run with the given calculator in its place, as the tests run it.
void run_skylevel_with(console::Console& screen, console::Printer& printer, const SunCalculator& sun_calculator);

}  // namespace tides
