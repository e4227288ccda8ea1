// The screen model: wrap, scroll, clear and the label row.
#include "console/text_screen.hpp"

#include <algorithm>

namespace console {

// Keeps a character screen in memory as rows of cells, written at a cursor in the current colours.
// The column may rest one past the right edge: the line ends only when the next character arrives,
// so filling the bottom row does not scroll by itself. line_end() then steps down or scrolls the
// text area, which leaves out the label row while that is shown. Rows and columns count from 1,
// the cell arrays from 0.
TextScreen::TextScreen() = default;

void TextScreen::put(std::uint8_t character) {
  if (character == '\t') {
    // One blank is stored before the column is tested, so a tab at a stop still moves: from column
    // 3 six blanks lead to 9, from column 9 eight lead to 17.
    do put(' ');
    while ((column_ - 1) % 8 != 0 && column_ <= columns);
    return;
  }
  if (column_ > columns) line_end();
  cells_[row_ - 1][column_ - 1] = {character, foreground_, background_};
  changed(row_);
  ++column_;
}

void TextScreen::write(std::string_view text) {
  // Runs of characters that stay on the cursor's row go in as a block; a tab or the edge of
  // the row goes through put().
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\t' || column_ > columns) {
      put(static_cast<std::uint8_t>(text[i++]));
      continue;
    }
    // At least 1 here, since a column past the edge went through put() above; the block therefore
    // takes at least one character and the loop moves on.
    const std::size_t room = static_cast<std::size_t>(columns + 1 - column_);
    std::size_t end = i;
    while (end < text.size() && end - i < room && text[end] != '\t') ++end;
    Cell* cell = &cells_[row_ - 1][column_ - 1];
    for (std::size_t k = i; k < end; ++k) *cell++ = {static_cast<std::uint8_t>(text[k]), foreground_, background_};
    column_ += static_cast<int>(end - i);
    changed(row_);
    i = end;
  }
}

void TextScreen::line_end() {
  column_ = 1;
  if (row_ >= text_area_bottom()) {
    scroll_text_area();
  } else {
    ++row_;
  }
}

void TextScreen::scroll_text_area() {
  const int bottom = text_area_bottom();
  // Copied from the top down, so each row is taken before it is overwritten.
  for (int r = 1; r < bottom; ++r) cells_[r - 1] = cells_[r];
  cells_[bottom - 1].fill(current_colours());
  ++scroll_count_;
  changed_all();
}

void TextScreen::clear() {
  std::array<Cell, columns> blank_row;
  blank_row.fill(current_colours());
  for (int r = 1; r <= text_area_bottom(); ++r) cells_[r - 1] = blank_row;
  changed_all();
  row_ = 1;
  column_ = 1;
}

void TextScreen::move_cursor(int row, int column) { place_cursor(row, std::clamp(column, 1, columns)); }

void TextScreen::place_cursor(int row, int column) {
  row_ = std::clamp(row, 1, text_area_bottom());
  column_ = std::clamp(column, 1, columns + 1);
}

void TextScreen::set_colours(int foreground, int background) {
  foreground_ = static_cast<std::uint8_t>(foreground & 15);
  background_ = static_cast<std::uint8_t>(background & 7);
}

void TextScreen::set_label_row_shown(bool shown) {
  if (shown == label_row_shown_) return;
  label_row_shown_ = shown;
  cells_[label_row - 1].fill(Cell{});
  changed(label_row);
  // The flag is already set, so the bottom is the new one; place_cursor() keeps a column past the
  // edge, which move_cursor() would pull back.
  if (row_ > text_area_bottom()) place_cursor(text_area_bottom(), column_);
}

void TextScreen::set_label_cell(int column, Cell cell) {
  cells_[label_row - 1][column - 1] = cell;
  changed(label_row);
}

std::string TextScreen::row_text(int row) const {
  std::string text(columns, ' ');
  const auto& cells = cells_[row - 1];
  for (int c = 0; c < columns; ++c) text[c] = static_cast<char>(cells[c].character);
  return text;
}

}  // namespace console
