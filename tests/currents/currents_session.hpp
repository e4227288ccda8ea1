// Helpers for whole setdrift sessions: the run itself, day fixtures and expected lines.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "currents/currents_program.hpp"
#include "support/session.hpp"

namespace currents_test {

// The key that ends the banner's wait, and the way out through option 7.
inline const std::string start = " ";
inline const std::string quit = "7\rY\r";
// Ctrl+C at the menu and the key its report waits for: the run ends with the day files kept.
inline const std::string stop = "\x03 ";
inline constexpr int stopped_status = 130;

inline test_support::SessionResult run_setdrift(std::string keys) {
  return test_support::run_session(currents::module_name, currents::run_setdrift, std::move(keys));
}

// A line with each text at its column (blanks between), as a screen row or a printer line.
inline std::string at(std::initializer_list<std::pair<int, std::string_view>> items) {
  std::string line;
  for (const auto& [column, text] : items) {
    if (line.size() < static_cast<std::size_t>(column - 1)) line.resize(column - 1, ' ');
    line += text;
  }
  return line;
}
inline std::string at(int column, std::string_view text) { return at({{column, text}}); }

// The screen that follows the first menu: the one of the option chosen there.
inline const test_support::Rows& first_option_screen(const test_support::SessionResult& result) {
  return test_support::wait_after(result, test_support::wait_number(result, 4, at(35, "DO YOU WANT TO:")));
}

// Checks a screen against the lines shown since it was last cleared, the last one being the
// row of the cursor: all of them from row 1 when they fit, else the last 25 after scrolling.
inline void expect_screen(const test_support::Rows& rows, const std::vector<std::string>& lines) {
  const std::size_t height = rows.size();
  const std::size_t first = lines.size() > height ? lines.size() - height : 0;
  for (std::size_t row = 0; row < height; ++row) {
    const std::string expected = first + row < lines.size() ? lines[first + row] : "";
    EXPECT_EQ(rows[row], expected) << "row " << row + 1 << "\n" << test_support::show_rows(rows);
  }
}

// A row of a day's table as the screen shows it and as the paper prints it: the same figures
// at the columns of each.
struct TableRow {
  std::string screen;
  std::string paper;
};

// `lines` with the screen's (or the paper's) side of each row added below them.
inline std::vector<std::string> with_rows(std::vector<std::string> lines, const std::vector<TableRow>& rows,
                                          std::string TableRow::*side) {
  for (const TableRow& row : rows) lines.push_back(row.*side);
  return lines;
}

// The printer's start-up lines: the notice and the header.
inline const std::vector<std::string>& start_up_printout() {
  static const std::vector<std::string> lines{
      at(33, "setdrift 4.0 - tidal current log"),
      "",
      at(33, "-=*{- EBBFLOOD -}*=-"),
      at(30, "setdrift  Version 4.0"),
      at(42, "tidal currents"),
      at(36, "for the small-boat navigator"),
      at(15, "Predicted time and strength may vary due to strong winds"),
      at(26, "and extremes of barometric pressure."),
      at(15, "Times are Daylight Saving or Standard as correct for date."),
  };
  return lines;
}

// The printer's lines after the start-up and before the farewell, when the run ended
// through option 7.
inline std::vector<std::string> printout_between(const test_support::SessionResult& result) {
  std::vector<std::string> lines = result.printer_lines();
  const std::size_t head = start_up_printout().size();
  if (lines.size() < head + 2) return {};
  return {lines.begin() + static_cast<std::ptrdiff_t>(head), lines.end() - 2};
}

// A day with daylight saving, no fourth slack, four maxima, the first an ebb.
inline constexpr std::string_view narrows_day =
    "\"AUG 12, 1990\",\"Y\",\"NARROWS\",315,\"\",700,\"\",1075,\"\",0,\"NIL\",140,\"E\",2.5,510,3.1,885,\"\","
    "2.8,1265,\"\",1.9,65,245\r\n";

// No daylight saving: slack 1000, flood maximum 1300 of 2 knots, slack 1600, maximum 1900,
// slack 2200; no fourth slack and no third or fourth maximum.
inline constexpr std::string_view admiralty_day =
    "\"JUN 3, 1991\",\"N\",\"ADMIRALTY\",600,\"\",960,\"\",1320,\"\",0,\"NIL\",780,\"F\",2,1140,2.5,0,\"NIL\",0,0,"
    "\"NIL\",0,65,245\r\n";

}  // namespace currents_test
