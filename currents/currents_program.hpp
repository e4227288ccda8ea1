// The currents program as a whole: start-up, menu and options.
#pragma once

#include "console/shared/import_request.hpp"
#include "console/core/dialogue.hpp"
#include "console/core/printer.hpp"

namespace currents {

inline constexpr const char* module_name = "setdrift";

// Runs setdrift from its start-up to its exit option.
void run_setdrift(console::Console& screen, console::Printer& printer);

// The same run with the day imported from a file of published predictions before the banner:
// BASECURR.DAT written, its summary shown above the banner. A file that is refused ends the run
// at once (console::StartRefused), BASECURR.DAT as it was.
void run_setdrift_importing(console::Console& screen, console::Printer& printer, const console::ImportRequest& import);

}  // namespace currents
