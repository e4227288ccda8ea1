// The end of every run goes through here.
#include "console/edges/program.hpp"

#include <unistd.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "console/core/fatal_error.hpp"

namespace console {

namespace {

// The lines that the run in progress leaves for the shell. The programs run one at a time,
// and run_program takes them over at the start and at the end of each run.
std::vector<std::string>& lines_for_the_shell() {
  static std::vector<std::string> lines;
  return lines;
}

// How a run ended: its status, and what is still to be said once the terminal is given back.
struct RunEnd {
  int status = 0;
  std::string last_words;  // the fatal error report's line
  std::string cause;       // the reason behind a report
  std::string refused;     // why the start was refused
};

// Shows the fatal error report. A report cut short ends the run all the same.
void report(RunEnd& end, std::string_view module, Console& screen, std::string_view message,
            const std::string& address) {
  end.status = fatal_error_status;
  try {
    end.last_words = fatal_report_line(message, module, address);
    screen.report_fatal_error(end.last_words);
  } catch (const Interrupted&) {
    // The report's last key wait was cut short; the run ends all the same.
  } catch (...) {
    // The report has been shown as far as it could be; the terminal is given back after.
  }
}

// Runs the body and catches every way out of it: nothing may leave the terminal in its raw
// state.
RunEnd run_body(std::string_view module, Console& screen, Printer& printer, const std::function<void()>& body) {
  RunEnd end;
  try {
    try {
      body();
      printer.finish();
    } catch (const ProgramEnd& program_end) {
      end.status = program_end.status;
      printer.finish();
    }
  } catch (const StartRefused& refusal) {
    end.status = fatal_error_status;
    end.refused = refusal.message;
  } catch (const FatalError& error) {
    end.cause = error.cause();
    report(end, module, screen, error.what(), error.address());
  } catch (const Break&) {
    end.status = break_status;
    try {
      screen.finish_break();
    } catch (...) {
    }
  } catch (const Interrupted& signal) {
    end.status = 128 + signal.signal_number;
  } catch (const std::bad_alloc&) {
    report(end, module, screen, messages::out_of_memory, FatalError(messages::out_of_memory).address());
  } catch (const std::exception& fault) {
    end.cause = fault.what();
    report(end, module, screen, messages::internal_error, FatalError(messages::internal_error).address());
  } catch (...) {
    report(end, module, screen, messages::internal_error, FatalError(messages::internal_error).address());
  }
  return end;
}

// With the terminal given back, the lines the run left for the shell, the reason behind a
// report, and what a printer command said on its error output, stay readable in the shell:
// "setdrift: <reason>" lines on standard error.
void write_after_words(std::string_view module, const RunEnd& end, Printer& printer,
                       const std::vector<std::string>& left) {
  try {
    std::string after_words;
    for (const std::string& line : left) after_words += std::string(module) + ": " + line + "\n";
    if (!end.refused.empty()) after_words += std::string(module) + ": " + end.refused + "\n";
    if (!end.cause.empty()) after_words += std::string(module) + ": " + end.cause + "\n";
    std::string said = printer.sink().error_output();
    if (!said.empty() && said.back() != '\n') said += '\n';
    after_words += said;
    if (!after_words.empty()) (void)!::write(STDERR_FILENO, after_words.data(), after_words.size());
  } catch (...) {
  }
}

}  // namespace

void leave_for_the_shell(std::string line) { lines_for_the_shell().push_back(std::move(line)); }

int run_program(std::string_view module, Console& screen, Printer& printer, const std::function<void()>& body) {
  lines_for_the_shell().clear();
  const RunEnd end = run_body(module, screen, printer, body);
  const std::vector<std::string> left = std::exchange(lines_for_the_shell(), {});
  if (end.status != 0) {
    try {
      printer.finish();  // what was printed before the end still reaches the paper
    } catch (...) {
    }
  }
  try {
    screen.terminal().close(screen.screen(), end.last_words);
  } catch (...) {
    // Even with no memory left to draw the last screen the run ends with its status.
  }
  write_after_words(module, end, printer, left);
  return end.status;
}

}  // namespace console
