// The whole of a program's main: the real terminal (curses) or the batch terminal, the
// printer from the PRINTOUT setting, and run_program. Only the programs link it; the tests
// run programs through run_program on a terminal of their own.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "console/core/dialogue.hpp"
#include "console/core/printer.hpp"
#include "console/core/terminal.hpp"

namespace console {

// The real terminal when standard input and output are terminals that curses knows and that
// can place the cursor, else the batch terminal.
std::unique_ptr<Terminal> open_terminal();

// The end of standard output, after a run or after what the arguments asked for (--help): the
// stream flushed and closed. A write or the close failing makes a `status` of 0 into 1, with a
// line on standard error ("setdrift: standard output: No space left on device"); any other
// status has said its own words and is returned as it is.
int finish_standard_output(std::string_view module, int status);

// Signal handlers, open_terminal, the printer from the PRINTOUT setting, and run_program with `program`.
int run_main(std::string_view module, const std::function<void(Console&, Printer&)>& program);

}  // namespace console
