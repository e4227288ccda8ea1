// Helpers for whole skylevel sessions: the keys that reach the menu, a stand-in sun
// calculator, screen rows written as they look, and the small day files the options read.
#pragma once

#include <string>
#include <string_view>

#include "support/session.hpp"
#include "tides/tides_program.hpp"

namespace tides_test {

// "N" at the start question and a key at the title screen: the menu is next.
inline const std::string to_menu = "N\r ";
// Option 7 confirmed: the normal end of a session.
inline const std::string leave = "7\rY";

// How often the stand-in calculator ran in the last session; it prints one line, as the
// calculator's print command would, so its place on the paper can be seen.
inline int sun_calculator_runs = 0;
inline constexpr std::string_view sun_line = "SUN TIMES FROM THE CALCULATOR";

inline test_support::SessionResult run_skylevel(std::string keys) {
  sun_calculator_runs = 0;
  return test_support::run_session(
      tides::module_name,
      [](console::Console& screen, console::Printer& printer) {
        tides::run_skylevel_with(screen, printer, [](console::Console& sun_screen, console::Printer& sun_printer) {
          ++sun_calculator_runs;
          sun_printer.print(sun_line);
          sun_printer.end_line();
          sun_screen.clear_screen();
        });
      },
      std::move(keys));
}

// A screen or printer row as it looks: `text` starting at `column`.
inline std::string at(int column, std::string_view text) { return std::string(column - 1, ' ') + std::string(text); }

// The header every session prints before its first option.
inline const std::vector<std::string> printer_header = {
    "",
    at(32, "----------------------"),
    at(32, "[     TIDE DATA      ]"),
    at(32, "----------------------"),
    at(29, "skylevel 3.0  tide heights"),
    at(41, "from"),
    at(35, "printed tables"),
    at(13, "Predicted heights are in reference to Mean Lower Low Water."),
    at(14, "Actual times and heights may vary due to strong winds and"),
    at(27, "extremes of barometric pressure."),
    at(22, "Times are local STD or DST as appropriate."),
    "",
};

// The printer's lines after the header (which the test has checked, or need not).
inline std::vector<std::string> after_header(const test_support::SessionResult& result) {
  std::vector<std::string> lines = result.printer_lines();
  if (lines.size() >= printer_header.size()) lines.erase(lines.begin(), lines.begin() + printer_header.size());
  return lines;
}

// A standard-time day with all four stands.
inline constexpr std::string_view four_stand_day =
    "\"JULY 4, 1991\",\"N\",\"SEATTLE\",190,9.8,585,1.2,930,10.6,1300,.4,\" \",\" \"\r\n";

}  // namespace tides_test
