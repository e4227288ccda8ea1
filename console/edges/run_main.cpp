// The terminal and the printer of a real run.
#include "console/edges/run_main.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "console/edges/batch_terminal.hpp"
#include "console/edges/curses_terminal.hpp"
#include "console/core/fatal_error.hpp"
#include "console/core/screen_window.hpp"
#include "console/edges/printer_sinks.hpp"
#include "console/edges/program.hpp"
#include "console/edges/session_lock.hpp"
#include "console/edges/signals.hpp"

namespace console {

std::unique_ptr<Terminal> open_terminal() {
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    if (auto terminal = CursesTerminal::open()) return terminal;
    // A terminal that curses does not know, or one that cannot place the cursor, still gets
    // the dialogue, as plain text; so does one whose size settings curses cannot hold.
    const std::string size_fault = terminal_size_setting_fault(std::getenv("LINES"), std::getenv("COLUMNS"));
    if (!size_fault.empty()) {
      std::fprintf(stderr, "%s; the screens follow as plain text.\n", size_fault.c_str());
    } else {
      std::fputs("The terminal type (TERM) is not known here or cannot place the cursor; the screens follow as "
                 "plain text.\n",
                 stderr);
    }
  }
  return std::make_unique<BatchTerminal>(STDIN_FILENO, STDOUT_FILENO);
}

int finish_standard_output(std::string_view module, int status) {
  // A write that failed earlier leaves its mark on the stream; one held in its buffer fails
  // here, and so may the close itself (a full disk over the network).
  errno = 0;
  int error = std::ferror(stdout) != 0 ? (errno != 0 ? errno : EIO) : 0;
  if (std::fclose(stdout) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (error == 0 || error == EINTR || status != 0) return status;
  std::fprintf(stderr, "%.*s: standard output: %s\n", static_cast<int>(module.size()), module.data(),
               std::strerror(error));
  return fatal_error_status;
}

int run_main(std::string_view module, const std::function<void(Console&, Printer&)>& program) {
  install_signal_handlers();
  // run_program catches all that the run throws; what is left is the setting up of the
  // terminal and the printer, which can only run out of memory.
  try {
    std::unique_ptr<Terminal> terminal = open_terminal();
    Console screen(*terminal);
    std::unique_ptr<PrinterSink> sink = printer_sink_from_environment();
    Printer printer(*sink);
    // Held until the terminal is given back; taken before the run touches the folder at all.
    std::optional<SessionLock> session;
    const int status = run_program(module, screen, printer, [&] {
      session.emplace(module);
      program(screen, printer);
    });
    return finish_standard_output(module, status);
  } catch (...) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(module.size()), module.data(),
                 static_cast<int>(messages::out_of_memory.size()), messages::out_of_memory.data());
    return fatal_error_status;
  }
}

}  // namespace console
