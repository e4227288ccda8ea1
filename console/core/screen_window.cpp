// The window over the screen on a terminal of 24 rows, and the words for one too small.
#include "console/core/screen_window.hpp"

#include <algorithm>

namespace console {

// The window's last text row follows the cursor: with the label row hidden, 20 terminal rows and
// the cursor on row 23 give a top of 3, so terminal row 20 shows screen row 23. The other methods
// answer from what this call stored, so it must run again after the cursor, the label row or the
// terminal size changes.
void ScreenWindow::follow(const TextScreen& screen, int terminal_rows) {
  const int rows = std::min(terminal_rows, TextScreen::rows);
  labels_at_bottom_ = screen.label_row_shown() && rows < TextScreen::rows;
  shown_rows_ = labels_at_bottom_ ? rows - 1 : rows;
  const int area_rows = screen.text_area_bottom();
  // Either the whole text area fits or no row is left for it. Past this point the clamp's upper
  // bound is above 0, as std::clamp needs.
  if (shown_rows_ >= area_rows || shown_rows_ < 1) {
    top_ = 0;
    return;
  }
  top_ = std::clamp(screen.cursor_row() - shown_rows_, 0, area_rows - shown_rows_);
}

int ScreenWindow::screen_row(int terminal_row) const {
  // Tested before the shift by top_: with 24 rows and a top of 0, the sum below would give text
  // row 24 in place of the labels.
  if (labels_at_bottom_ && terminal_row == shown_rows_ + 1) return TextScreen::label_row;
  const int row = terminal_row + top_;
  return row <= TextScreen::rows ? row : 0;
}

std::string grow_request(int columns, int rows) {
  if (columns >= smallest_columns && rows >= smallest_rows) return "";
  // Rows come before columns in the sequence, the reverse of the parameters. Each side is raised
  // on its own: 60 columns x 30 rows asks for 30 rows and 80 columns.
  return "\x1b[8;" + std::to_string(std::max(rows, TextScreen::rows)) + ";" +
         std::to_string(std::max(columns, TextScreen::columns)) + "t";
}

std::vector<std::string> too_small_message(int columns, int rows) {
  const std::string text = "This program needs a terminal of at least " + std::to_string(smallest_columns) +
                           " columns and " + std::to_string(smallest_rows) + " rows; this one has " +
                           std::to_string(columns) + " columns and " + std::to_string(rows) +
                           " rows. Please make it larger: the program goes on when it fits.";
  std::vector<std::string> lines;
  // Must precede the casts to std::size_t, which would turn a negative size into a huge one.
  if (columns < 1 || rows < 1) return lines;
  const std::size_t width = static_cast<std::size_t>(columns);
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    // After the last blank find gives npos; the min makes that the text's end, so `at` then passes
    // it and the loop stops.
    const std::size_t word_end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, std::min(word_end - at, width));
    at = word_end + 1;
    // The 1 is the joining blank: at width 10, "This" and "program" need 12, so "program" starts a
    // new line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace console

namespace console {

namespace {

// True for a setting of digits alone whose number is beyond the largest side.
bool beyond_largest_side(std::string_view setting) {
  if (setting.empty() || setting.find_first_not_of("0123456789") != std::string_view::npos) return false;
  // Leading zeros do not count towards the length: "0040000" is judged as "40000". A setting of
  // zeros alone leaves no digits and is not beyond.
  const std::size_t first = std::min(setting.find_first_not_of('0'), setting.size());
  const std::string_view digits = setting.substr(first);
  // The length is tested first, so std::stol gets at most five digits and cannot overflow.
  return digits.size() > 5 || (!digits.empty() && std::stol(std::string(digits)) > largest_terminal_side);
}

}  // namespace

std::string terminal_size_setting_fault(const char* lines, const char* columns) {
  std::string fault;
  const auto note = [&](const char* name, const char* setting, const char* what) {
    // The null test comes first, since a std::string_view cannot be made from a null pointer.
    if (setting == nullptr || !beyond_largest_side(setting)) return;
    if (!fault.empty()) fault += "; ";
    fault += std::string(name) + "=" + setting + " is more " + what + " than a terminal can have (" +
             std::to_string(largest_terminal_side) + " at most)";
  };
  note("LINES", lines, "rows");
  note("COLUMNS", columns, "columns");
  return fault;
}

}  // namespace console
