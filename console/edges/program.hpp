// A program's run from start to end on a given terminal: the body run, and every way out
// (the exit option, a fatal error, Ctrl+C, a signal) ending with the terminal restored and
// the exit status returned.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/core/dialogue.hpp"
#include "console/core/printer.hpp"
#include "console/core/terminal.hpp"

namespace console {

// Exit statuses besides 0 for a normal end.
inline constexpr int fatal_error_status = 1;
inline constexpr int break_status = 130;

// The end of a run before its first screen, when what it was started with cannot be used (a
// file of predictions that is refused): status 1, and the message after the program's name on
// standard error once the terminal is given back, with no report.
struct StartRefused {
  std::string message;
};

// Leaves a line to be said once the terminal is given back, at whatever end the run comes
// to: "<module>: <line>" on standard error, before the words of a failure. The summary of an
// import, which the first answer takes off the screen, so stays in sight in the shell.
void leave_for_the_shell(std::string line);

// Runs `body` with the screen and the printer. It returns 0 when the body returns or ends the
// program through ProgramEnd; after StartRefused, 1; after a fatal error it shows the report
// (naming `module`, the program's eight-character name) and returns 1; after Ctrl+C, 130;
// after a signal, 128 + it.
// The printer is finished and the terminal closed in every case.
int run_program(std::string_view module, Console& screen, Printer& printer, const std::function<void()>& body);

}  // namespace console
