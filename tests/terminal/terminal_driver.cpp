// A small program on the real terminal for the tmux tests: text at known places, a
// function key that answers a question, a refused answer, the keys a key wait gives (on the
// screen and, one a line, on the paper), and the ways a run ends.
#include <string>

#include "console/core/fatal_error.hpp"
#include "console/edges/run_main.hpp"

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "answers";
  return console::run_main("driver", [&](console::Console& screen, console::Printer& printer) {
    screen.clear_screen();
    screen.end_line();
    screen.end_line();
    console::print_at(screen, 29, "{-- EBBFLOOD --}");
    screen.set_function_key(1, "12,30\r");
    screen.set_function_key(2, "F2 TEXT");
    screen.show_key_labels(true);
    if (mode == "fatal") {
      screen.print("Press a key for a fatal error.");
      screen.wait_for_key();
      throw console::FatalError(console::messages::file_not_found);
    }
    if (mode == "keys") {
      // Each key as the key wait gives it, its characters as numbers: "Key 0 133" for F11.
      // F1 and F2 have no texts here, so that they come as keys of their own.
      screen.set_function_key(1, "");
      screen.set_function_key(2, "");
      screen.print("Press keys; x ends.");
      screen.end_line();
      for (;;) {
        const std::string key = screen.wait_for_key();
        if (key == "x") throw console::ProgramEnd{0};
        std::string shown = "Key";
        for (const unsigned char c : key) shown += " " + std::to_string(c);
        screen.print(shown);
        screen.end_line();
        printer.print(shown);
        printer.end_line();
      }
    }
    for (int question = 1; question <= 2; ++question) {
      screen.print("Enter time of SLACK");
      const auto time = screen.ask_numbers("", 2);
      screen.print("Got " + std::to_string(static_cast<int>(time[0])) + " " + std::to_string(static_cast<int>(time[1])));
      screen.end_line();
    }
    const std::string text = screen.ask_line("Name: ");
    screen.print("Name is [" + text + "]");
    screen.end_line();
    screen.print("Press any key.");
    screen.wait_for_key();
    throw console::ProgramEnd{0};
  });
}
