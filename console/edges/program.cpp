// The end of every run goes through here.
#include "console/edges/program.hpp"

#include <unistd.h>

#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/core/fatal_error.hpp"

namespace console {

namespace {

// The screen's words while the end of the run waits for a printer that takes its time, below
// the farewell: what has the paper, then how to stop waiting.
constexpr int long_wait_row = 20;
constexpr std::string_view handed_over = "The paper is handed over to ";
constexpr std::string_view how_to_stop = "Waiting for it to end: Ctrl+C or Escape ends the wait and leaves it to finish.";
// The most of a printer command's text shown on the screen.
constexpr std::size_t longest_shown_awaited = 100;

// The person's side of a long wait for the printer: the screen says what has the paper, and
// Ctrl+C or Escape ends the wait.
class ScreenPrinterWait : public PrinterWait {
 public:
  explicit ScreenPrinterWait(Console& screen) : screen_(screen) {}

  void begins(std::string_view awaited) override {
    awaited_ = awaited;
    std::string shown(awaited.substr(0, longest_shown_awaited));
    if (awaited.size() > longest_shown_awaited) shown += "...";
    screen_.move_cursor(long_wait_row, 1);
    screen_.print(std::string(handed_over) + shown + ".");
    screen_.end_line();
    screen_.print(how_to_stop);
    screen_.end_line();
  }

  bool stop_asked(int milliseconds) override {
    const std::optional<Key> key = screen_.terminal().key_if_typed(screen_.screen(), milliseconds);
    stopped_ = key && key->kind == Key::Kind::character &&
               (key->code == key_codes::ctrl_c || key->code == key_codes::escape);
    return stopped_;
  }

  // "printer command \"lp\"" when the wait for it was stopped, else "".
  std::string stopped_awaiting() const { return stopped_ ? awaited_ : std::string(); }

 private:
  Console& screen_;
  std::string awaited_;
  bool stopped_ = false;
};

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
  std::string lost_output; // why screens did not reach standard output, when nothing else said it
  std::string unconfirmed; // the printer whose end was not waited for, at the person's word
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
RunEnd run_body(std::string_view module, Console& screen, Printer& printer, PrinterWait& printer_wait,
               const std::function<void()>& body) {
  RunEnd end;
  try {
    try {
      body();
      printer.finish(&printer_wait);
    } catch (const ProgramEnd& program_end) {
      end.status = program_end.status;
      printer.finish(&printer_wait);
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
    for (const std::string& reason : {end.cause, end.lost_output})
      if (!reason.empty()) after_words += std::string(module) + ": " + reason + "\n";
    if (!end.unconfirmed.empty())
      after_words += std::string(module) + ": the paper was handed over to " + end.unconfirmed +
                     ", not confirmed: the wait for it to end was stopped\n";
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
  ScreenPrinterWait printer_wait(screen);
  RunEnd end = run_body(module, screen, printer, printer_wait, body);
  const std::vector<std::string> left = std::exchange(lines_for_the_shell(), {});
  if (end.status != 0) {
    try {
      printer.finish(&printer_wait);  // what was printed before the end still reaches the paper
    } catch (...) {
    }
  }
  end.unconfirmed = printer_wait.stopped_awaiting();
  try {
    screen.terminal().close(screen.screen(), end.last_words);
  } catch (...) {
    // Even with no memory left to draw the last screen the run ends with its status.
  }
  // Screens that never reached standard output make no run a success; a run that ended on
  // that very failure has said so already.
  if (const std::string lost = screen.terminal().lost_output(); !lost.empty() && lost != end.cause) {
    if (end.status == 0) end.status = fatal_error_status;
    end.lost_output = lost;
  }
  write_after_words(module, end, printer, left);
  return end.status;
}

}  // namespace console
