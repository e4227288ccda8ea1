// The end of every run goes through here.
#include "console/program.hpp"

#include <unistd.h>

#include <new>
#include <string>

#include "console/fatal_error.hpp"

namespace console {

int run_program(std::string_view module, Console& screen, Printer& printer, const std::function<void()>& body) {
  int status = 0;
  std::string last_words;
  std::string cause;
  std::string refused;
  auto report = [&](std::string_view message, const std::string& address) {
    status = fatal_error_status;
    try {
      last_words = fatal_report_line(message, module, address);
      screen.report_fatal_error(last_words);
    } catch (const Interrupted&) {
      // The report's last key wait was cut short; the run ends all the same.
    } catch (...) {
      // The report has been shown as far as it could be; the terminal is given back below.
    }
  };

  // Every way out of the body ends here: nothing may leave the terminal in its raw state.
  try {
    try {
      body();
      printer.finish();
    } catch (const ProgramEnd& end) {
      status = end.status;
      printer.finish();
    }
  } catch (const StartRefused& refusal) {
    status = fatal_error_status;
    refused = refusal.message;
  } catch (const FatalError& error) {
    cause = error.cause();
    report(error.what(), error.address());
  } catch (const Break&) {
    status = break_status;
    try {
      screen.finish_break();
    } catch (...) {
    }
  } catch (const Interrupted& signal) {
    status = 128 + signal.signal_number;
  } catch (const std::bad_alloc&) {
    report(messages::out_of_memory, FatalError(messages::out_of_memory).address());
  } catch (const std::exception& fault) {
    cause = fault.what();
    report(messages::internal_error, FatalError(messages::internal_error).address());
  } catch (...) {
    report(messages::internal_error, FatalError(messages::internal_error).address());
  }
  if (status != 0) {
    try {
      printer.finish();  // what was printed before the end still reaches the paper
    } catch (...) {
    }
  }
  try {
    screen.terminal().close(screen.screen(), last_words);
  } catch (...) {
    // Even with no memory left to draw the last screen the run ends with its status.
  }

  // With the terminal given back, the reason behind a report, and what a printer command
  // said on its error output, stay readable in the shell.
  try {
    std::string after_words;
    if (!refused.empty()) after_words += std::string(module) + ": " + refused + "\n";
    if (!cause.empty()) after_words += std::string(module) + ": " + cause + "\n";
    std::string said = printer.sink().error_output();
    if (!said.empty() && said.back() != '\n') said += '\n';
    after_words += said;
    if (!after_words.empty()) (void)!::write(STDERR_FILENO, after_words.data(), after_words.size());
  } catch (...) {
  }
  return status;
}

}  // namespace console
