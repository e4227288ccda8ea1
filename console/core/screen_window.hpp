// What a terminal of fewer rows than the 80 x 25 screen shows of it, and what a terminal too
// small for it is told. No input or output.
#pragma once

#include <string>
#include <vector>

#include "console/core/text_screen.hpp"

namespace console {

// The smallest terminal that shows the screen: 24 rows are enough, the window below keeps
// the cursor's row and the key labels in sight.
inline constexpr int smallest_columns = TextScreen::columns;
inline constexpr int smallest_rows = TextScreen::rows - 1;

// The screen rows that a terminal shows. With 25 rows or more it shows the screen as it
// stands, row for row. With 24 it shows the top of the text area, and moves down one row
// while the cursor is on the text area's last row, so that the question and the answer
// being typed stay in sight; the key labels, while shown, keep the terminal's last row, so
// that they never leave the terminal however the text area moves:
//   labels hidden, cursor on row 25: screen rows 2 to 25 on terminal rows 1 to 24;
//   labels shown, cursor on row 24: screen rows 2 to 24 on terminal rows 1 to 23, labels on 24;
//   the cursor anywhere above: the screen from row 1 (a title, a cleared screen's first row).
class ScreenWindow {
 public:
  // Brings the window up to date with the screen's cursor and label row and the terminal's
  // rows.
  void follow(const TextScreen& screen, int terminal_rows);
  // The screen row that terminal row `terminal_row` (1-based) shows; 0 for a row below the
  // screen (a terminal of more than 25 rows).
  int screen_row(int terminal_row) const;
  // The terminal row (1-based) that shows the cursor's row `cursor_row`.
  int terminal_row_of_cursor(int cursor_row) const { return cursor_row - top_; }
  // The screen rows hidden above the window: 0, or 1 while the cursor is on the last row.
  int top() const { return top_; }

 private:
  int top_ = 0;
  int shown_rows_ = TextScreen::rows;
  bool labels_at_bottom_ = false;
};

// The request that a terminal emulator grow its window to 80 x 25 (ESC [ 8 ; rows ; columns t),
// never smaller than it is in either direction; empty for a terminal large enough already.
// 60 x 20 -> "\x1b[8;25;80t"; 100 x 20 -> "\x1b[8;25;100t"; 80 x 24 -> "".
std::string grow_request(int columns, int rows);

// The message for a terminal too small for the screen, broken between words into lines of
// at most `columns` characters and cut to `rows` lines. A word longer than a line is cut.
std::vector<std::string> too_small_message(int columns, int rows);

// Curses holds at most this many rows and columns: a LINES or COLUMNS setting beyond it keeps it
// from taking the terminal at all.
inline constexpr long largest_terminal_side = 32767;

// What is wrong with the LINES and COLUMNS settings (null when unset), for the words shown when
// the screens go out as plain text: ("100000", "80") -> "LINES=100000 is more rows than a
// terminal can have (32767 at most)"; both too large -> both named, joined by "; "; "" when
// neither is a number beyond the largest side.
std::string terminal_size_setting_fault(const char* lines, const char* columns);

}  // namespace console
