// Output that keeps its own column: the screen and the printer place items and columns by
// the same rules.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace console {

class LineDevice {
 public:
  static constexpr int width = 80;

  virtual ~LineDevice() = default;

  // A text item. When it does not fit in the rest of the line and the line is not empty, a
  // line end comes first; an item longer than a line then runs on from line to line.
  void print(std::string_view text);
  // A number item: its number_item text, placed as a text item.
  void print(float number);
  // Moves to `column` with blanks; a line end first when the output is already past it.
  void print_tab(int column);
  void end_line();

  // The column at which the next character goes, counted from 1.
  virtual int column() const = 0;

 protected:
  // The characters of a text, at the device's column, wrapping at its edge.
  virtual void put_text(std::string_view text) = 0;
  virtual void put_line_end() = 0;
};

// A fixed line of a dialogue or printout: the text at a column, then the line end.
// Column 0 stands for an empty line.
struct PlacedLine {
  int column;
  std::string_view text;
};

// print_tab(column), the text, the line end.
void print_at(LineDevice& device, int column, std::string_view text);
void print_at(LineDevice& device, const PlacedLine& line);
// print_tab(column), each text as an item of its own, the line end: a literal and the date or
// name after it are two items, so the one that no longer fits goes to the next line alone.
//   (15, {"SORRY! That time is outside the range for ", date}) with a date of 30 characters
//   -> the literal at column 15, the date at column 1 of the next line.
void print_items_at(LineDevice& device, int column, std::initializer_list<std::string_view> items);
// Each line of the table in order; {0, ""} prints an empty line.
void print_lines(LineDevice& device, std::span<const PlacedLine> lines);
// Several fixed items on one line, each at its column, then the line end, as a row of a
// table's heading: {{34, "Min.C."}, {41, "Max.C."}} -> "Min.C." at 34 and "Max.C." at 41.
void print_placed_items(LineDevice& device, std::span<const PlacedLine> items);

}  // namespace console
