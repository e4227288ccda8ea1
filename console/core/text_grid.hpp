// A grid of characters of fixed size, drawn on cell by cell and read back as lines: the
// picture of a day's curve on a page of text. No I/O.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace console {

class TextGrid {
 public:
  // Rows and columns counted from 0; every cell a blank.
  TextGrid(int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }

  // One character at (row, column); a cell off the grid is left alone, so a mark near an
  // edge is cut rather than wrapped.
  void put(int row, int column, char c);
  // The text from (row, column) on, cut at the grid's right edge.
  void put_text(int row, int column, std::string_view text);
  // The character at (row, column), ' ' off the grid.
  char at(int row, int column) const;

  // The rows top to bottom, trailing blanks dropped.
  std::vector<std::string> lines() const;

 private:
  int rows_;
  int columns_;
  std::vector<std::string> cells_;
};

}  // namespace console
