// The 25 x 80 text screen as a grid of cells with a cursor and colours. No input or output:
// the terminals draw it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

struct Cell {
  std::uint8_t character = ' ';  // PC character set
  std::uint8_t foreground = 7;   // 0 to 15
  std::uint8_t background = 0;   // 0 to 7
  bool operator==(const Cell&) const = default;
};

class TextScreen {
 public:
  static constexpr int rows = 25;
  static constexpr int columns = 80;
  static constexpr int label_row = 25;

  TextScreen();

  // Shows one character at the cursor in the current colours and moves on. A character
  // written at column 80 leaves the cursor past the edge; the next one goes to column 1 of
  // the next row, so a text that exactly fills a row and a line end make one row, not two.
  // A tab moves on to the next tab stop (columns 9, 17, 25, ...) with blanks.
  void put(std::uint8_t character);
  // Each character of the text as put() shows it.
  void write(std::string_view text);

  // Column 1 of the next row; on the last row of the text area the text area scrolls up.
  void line_end();

  // Blanks the text area in the current background and puts the cursor at row 1, column 1.
  void clear();
  // Blanks the cursor's row from the cursor to column 80 in the current colours; the cursor
  // stays. A shorter text written over a longer one leaves none of the longer one behind.
  void clear_to_row_end();

  // Puts the cursor at (row, column), kept inside the text area.
  void move_cursor(int row, int column);
  // Like move_cursor, but column 81 (past the edge of the row) is allowed: the answer line
  // puts the cursor there after a character typed into column 80.
  void place_cursor(int row, int column);

  void set_colours(int foreground, int background);

  // While the label row is shown, row 25 is not part of the text area.
  void set_label_row_shown(bool shown);
  bool label_row_shown() const { return label_row_shown_; }
  void set_label_cell(int column, Cell cell);

  // The cursor's row and column; the column is 81 after a character at column 80.
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }
  int text_area_bottom() const { return label_row_shown_ ? rows - 1 : rows; }
  // How many times the text area has scrolled since the screen was made.
  long scroll_count() const { return scroll_count_; }
  // Grow with every change of a cell (of the row), so that a terminal can tell a screen, or a
  // row, that it has shown already.
  unsigned long generation() const { return generation_; }
  unsigned long row_generation(int row) const { return row_generations_[row - 1]; }

  Cell cell(int row, int column) const {
    const Colours& colours = colours_[row - 1][column - 1];
    return {characters_[row - 1][column - 1], colours.foreground, colours.background};
  }
  Cell current_colours() const { return {' ', foreground_, background_}; }
  // The 80 characters of a row as they stand, for terminals that show the text alone.
  std::string_view row_characters(int row) const {
    return {reinterpret_cast<const char*>(characters_[row - 1].data()), columns};
  }

  // The characters of a row, trailing blanks included (80 PC characters).
  std::string row_text(int row) const;

 private:
  void scroll_text_area();
  void changed(int row) {
    ++generation_;
    row_generations_[row - 1] = generation_;
  }
  void changed_all() {
    ++generation_;
    row_generations_.fill(generation_);
  }

  // The characters and their colours are kept apart: rows of characters are plain text.
  struct Colours {
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
  };
  static_assert(sizeof(Colours) == 2, "rows of colours compare as plain memory");
  using CharacterRow = std::array<std::uint8_t, columns>;
  using ColourRow = std::array<Colours, columns>;
  void fill_row(int row, Cell blank);
  bool row_is(int row, Cell blank) const;

  std::array<CharacterRow, rows> characters_;
  std::array<ColourRow, rows> colours_{};
  int row_ = 1;
  int column_ = 1;
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
  bool label_row_shown_ = false;
  long scroll_count_ = 0;
  unsigned long generation_ = 0;
  std::array<unsigned long, rows> row_generations_{};
};

}  // namespace console
