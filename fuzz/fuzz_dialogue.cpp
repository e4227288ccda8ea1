// Any key stream through the dialogue: questions of every kind, key waits, function keys and
// the label row, ending as the input ends. The screen model must stay inside its grid.
#include <cstdint>
#include <string>

#include "console/core/dialogue.hpp"
#include "console/core/fatal_error.hpp"
#include "console/core/printer.hpp"
#include "console/edges/program.hpp"
#include "support/scripted_terminal.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test_support::ScriptedTerminal terminal(std::string(reinterpret_cast<const char*>(data), size));
  console::Console screen(terminal);
  console::MemoryPrinterSink sink;
  console::Printer printer(sink);
  console::run_program("fuzzing", screen, printer, [&] {
    screen.set_function_key(1, "NLAT\r");
    screen.set_function_key(2, "12,30\r\r");
    screen.set_function_key(3, "LOAD\"");
    screen.show_key_labels(true);
    for (int round = 0;; ++round) {
      screen.set_colours(round % 16, round % 8);
      const auto numbers = screen.ask_numbers("Enter time", 2);
      printer.print(numbers[0]);
      // Only columns a program would use: a typed number of any size is clamped first.
      printer.print_tab(numbers[1] >= 0 && numbers[1] < 90 ? static_cast<int>(numbers[1]) : 1);
      const std::string text = screen.ask_text("", console::QuestionMark::none);
      printer.print(text);
      printer.end_line();
      screen.print(screen.ask_line("Date: "));
      if (screen.wait_for_key() == "q") screen.show_key_labels(round % 2 == 0);
      screen.move_cursor(round % 30 - 2, round % 90);
      if (round % 7 == 0) screen.clear_screen();
    }
  });
  if (screen.screen().cursor_row() < 1 || screen.screen().cursor_row() > 25) std::abort();
  return 0;
}
