// The tides program as a whole: start question, sun calculator, title, printer header and
// the main menu.
#pragma once

#include <functional>

#include "console/shared/import_request.hpp"
#include "console/core/dialogue.hpp"
#include "console/core/printer.hpp"

namespace tides {

inline constexpr const char* module_name = "skylevel";

using SunCalculator = std::function<void(console::Console&, console::Printer&)>;

// Runs skylevel from its start question to its exit option, with the sun calculator.
void run_skylevel(console::Console& screen, console::Printer& printer);

// The same run with the day imported from a file of published predictions before the start
// question: BASESTAT.DAT written, its summary shown above the question. A file that is refused
// ends the run at once (console::StartRefused), BASESTAT.DAT as it was.
void run_skylevel_importing(console::Console& screen, console::Printer& printer, const console::ImportRequest& import);

// The run with the given calculator in its place, as the tests run it, importing when
// `import` is given.
void run_skylevel_with(console::Console& screen, console::Printer& printer, const SunCalculator& sun_calculator,
                       const console::ImportRequest* import = nullptr);

}  // namespace tides
