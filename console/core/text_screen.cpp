// The screen model: wrap, scroll, clear and the label row.
#include "console/core/text_screen.hpp"

#include <algorithm>
#include <cstring>

namespace console {

// Keeps characters and colours in two grids, addressed by 1-based rows and columns. put() and
// write() fill cells at the cursor and wrap through line_end(), which scrolls at the text area's
// bottom. Changes to cells are marked by row so that a terminal can find them; fill_row() leaves
// the marking to its callers, and moving the cursor marks nothing.
TextScreen::TextScreen() {
  for (CharacterRow& row : characters_) row.fill(' ');
}

void TextScreen::fill_row(int row, Cell blank) {
  characters_[row - 1].fill(blank.character);
  colours_[row - 1].fill({blank.foreground, blank.background});
}

bool TextScreen::row_is(int row, Cell blank) const {
  CharacterRow characters;
  characters.fill(blank.character);
  ColourRow colours;
  colours.fill({blank.foreground, blank.background});
  return std::memcmp(characters_[row - 1].data(), characters.data(), sizeof characters) == 0 &&
         std::memcmp(colours_[row - 1].data(), colours.data(), sizeof colours) == 0;
}

void TextScreen::put(std::uint8_t character) {
  if (character == '\t') {
    // The blank comes before the test, so a tab on a stop still moves: column 9 goes to 17, and
    // column 81 wraps and ends at column 9.
    do put(' ');
    while ((column_ - 1) % 8 != 0 && column_ <= columns);
    return;
  }
  if (column_ > columns) line_end();
  characters_[row_ - 1][column_ - 1] = character;
  colours_[row_ - 1][column_ - 1] = {foreground_, background_};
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
    // At least 1 here, so the loop moves on. Five plain characters at column 78: three go in as a
    // block, the fourth wraps through put(), the fifth is a new block.
    const std::size_t room = static_cast<std::size_t>(columns + 1 - column_);
    std::size_t end = i;
    while (end < text.size() && end - i < room && text[end] != '\t') ++end;
    std::memcpy(&characters_[row_ - 1][column_ - 1], text.data() + i, end - i);
    std::fill_n(&colours_[row_ - 1][column_ - 1], end - i, Colours{foreground_, background_});
    column_ += static_cast<int>(end - i);
    changed(row_);
    i = end;
  }
}

void TextScreen::clear_to_row_end() {
  if (column_ > columns) return;
  std::fill(characters_[row_ - 1].begin() + (column_ - 1), characters_[row_ - 1].end(), ' ');
  std::fill(colours_[row_ - 1].begin() + (column_ - 1), colours_[row_ - 1].end(), Colours{foreground_, background_});
  changed(row_);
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
  // Top down, so each row is copied before it is overwritten; stopping at the bottom leaves shown
  // labels in place.
  for (int r = 1; r < bottom; ++r) {
    characters_[r - 1] = characters_[r];
    colours_[r - 1] = colours_[r];
  }
  fill_row(bottom, current_colours());
  ++scroll_count_;
  changed_all();
}

void TextScreen::clear() {
  // A row that is blank in these colours already is not changed by the clear.
  for (int r = 1; r <= text_area_bottom(); ++r) {
    if (row_is(r, current_colours())) continue;
    fill_row(r, current_colours());
    changed(r);
  }
  row_ = 1;
  column_ = 1;
}

void TextScreen::move_cursor(int row, int column) { place_cursor(row, std::clamp(column, 1, columns)); }

void TextScreen::place_cursor(int row, int column) {
  row_ = std::clamp(row, 1, text_area_bottom());
  column_ = std::clamp(column, 1, columns + 1);
}

void TextScreen::set_colours(int foreground, int background) {
  // The masks wrap rather than clamp: foreground 17 becomes 1, background 8 becomes 0.
  foreground_ = static_cast<std::uint8_t>(foreground & 15);
  background_ = static_cast<std::uint8_t>(background & 7);
}

void TextScreen::set_label_row_shown(bool shown) {
  // Repeating the current state must not wipe labels already set.
  if (shown == label_row_shown_) return;
  label_row_shown_ = shown;
  fill_row(label_row, Cell{});
  changed(label_row);
  // The new state is stored by now, so a cursor on row 25 goes to 24 when the labels appear.
  if (row_ > text_area_bottom()) place_cursor(text_area_bottom(), column_);
}

// The column must be 1 to 80, as it is not clamped; the cursor stays.
void TextScreen::set_label_cell(int column, Cell cell) {
  characters_[label_row - 1][column - 1] = cell.character;
  colours_[label_row - 1][column - 1] = {cell.foreground, cell.background};
  changed(label_row);
}

// A copy, which later drawing does not alter, unlike the view it is made from.
std::string TextScreen::row_text(int row) const { return std::string(row_characters(row)); }

}  // namespace console
