// The end of every run goes through here.
#include "console/program.hpp"

#include <new>
#include <string>

#include "console/fatal_error.hpp"

namespace console {

int run_program(std::string_view module, Console& screen, Printer& printer, const std::function<void()>& body) {
  int status = 0;
  std::string last_words;
  auto report = [&](std::string_view message, const std::string& address) {
    last_words = fatal_report_line(message, module, address);
    status = fatal_error_status;
    try {
      screen.report_fatal_error(last_words);
    } catch (const Interrupted&) {
      // The report's last key wait was cut short; the run ends all the same.
    }
  };

  try {
    try {
      body();
      printer.finish();
    } catch (const ProgramEnd& end) {
      status = end.status;
      printer.finish();
    }
  } catch (const FatalError& error) {
    report(error.what(), error.address());
  } catch (const Break&) {
    status = break_status;
    try {
      screen.finish_break();
    } catch (const Interrupted&) {
    }
  } catch (const Interrupted& signal) {
    status = 128 + signal.signal_number;
  } catch (const std::bad_alloc&) {
    report(messages::out_of_memory, FatalError(messages::out_of_memory).address());
  }
  if (status != 0) {
    try {
      printer.finish();  // what was printed before the end still reaches the paper
    } catch (const FatalError&) {
    }
  }
  screen.terminal().close(screen.screen(), last_words);
  return status;
}

}  // namespace console
