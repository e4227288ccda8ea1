// A program's run from start to end: the terminal chosen, the body run, and every way out
// (the exit option, a fatal error, Ctrl+C, a signal) ending with the terminal restored and
// the exit status returned.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "console/dialogue.hpp"
#include "console/printer.hpp"
#include "console/terminal.hpp"

namespace console {

// Exit statuses besides 0 for a normal end.
inline constexpr int fatal_error_status = 1;
inline constexpr int break_status = 130;

// The real terminal when standard input and output are terminals that curses knows and that
// can place the cursor, else the batch terminal.
std::unique_ptr<Terminal> open_terminal();

// Runs `body` with the screen and the printer. It returns 0 when the body returns or ends the
// program through ProgramEnd; after a fatal error it shows the report (naming `module`, the
// program's eight-character name) and returns 1; after Ctrl+C, 130; after a signal, 128 + it.
// The printer is finished and the terminal closed in every case.
int run_program(std::string_view module, Console& screen, Printer& printer, const std::function<void()>& body);

// The whole of a program's main: signal handlers, the terminal, the printer from the
// PRINTOUT setting, and run_program.
int run_main(std::string_view module, const std::function<void(Console&, Printer&)>& program);

}  // namespace console
