// The character grid of a text picture.
#include "console/core/text_grid.hpp"

namespace console {

// A negative size becomes 0 before it is cast to an unsigned count. cells_ is built from rows_ and
// columns_, so they must stay declared ahead of it.
TextGrid::TextGrid(int rows, int columns)
    : rows_(rows < 0 ? 0 : rows), columns_(columns < 0 ? 0 : columns),
      cells_(static_cast<std::size_t>(rows_), std::string(static_cast<std::size_t>(columns_), ' ')) {}

void TextGrid::put(int row, int column, char c) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = c;
}

void TextGrid::put_text(int row, int column, std::string_view text) {
  // put() checks each cell, so a text that starts left of the grid shows its tail: "abcd" at
  // column -2 leaves "cd" in columns 0 and 1.
  for (std::size_t i = 0; i < text.size(); ++i) put(row, column + static_cast<int>(i), text[i]);
}

char TextGrid::at(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return ' ';
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

std::vector<std::string> TextGrid::lines() const {
  std::vector<std::string> result;
  result.reserve(cells_.size());
  for (const std::string& row : cells_) {
    const std::size_t end = row.find_last_not_of(' ');
    // A blank row still gives an empty line, so line i is always grid row i.
    result.push_back(end == std::string::npos ? std::string() : row.substr(0, end + 1));
  }
  return result;
}

}  // namespace console
