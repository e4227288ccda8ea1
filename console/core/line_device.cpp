// Items, number items and columns on any line device.
#include "console/core/line_device.hpp"

#include "console/core/number_text.hpp"

namespace console {

void LineDevice::print(std::string_view text) {
  const int room = width - (column() - 1);
  // An item that exactly fills the line stays on it: at column 71 ten characters fit and eleven
  // move down. At column 1 a line end would only add an empty line.
  if (static_cast<int>(text.size()) > room && column() != 1) put_line_end();
  put_text(text);
}

void LineDevice::print(float number) { print(number_item(number)); }

void LineDevice::print_tab(int column_wanted) {
  if (column_wanted < 1) column_wanted = 1;
  if (column_wanted > width) column_wanted = width;
  // After this line end the output is at column 1, so the blanks below start afresh: from column
  // 45 to 15, a new line and 14 blanks. Already at the column, nothing is written.
  if (column() > column_wanted) put_line_end();
  static constexpr std::string_view blanks = "                                                                                ";
  if (column() < column_wanted) put_text(blanks.substr(0, static_cast<std::size_t>(column_wanted - column())));
}

void LineDevice::end_line() { put_line_end(); }

void print_at(LineDevice& device, int column, std::string_view text) {
  if (column > 0) {
    device.print_tab(column);
    device.print(text);
  }
  device.end_line();
}

void print_at(LineDevice& device, const PlacedLine& line) { print_at(device, line.column, line.text); }

void print_items_at(LineDevice& device, int column, std::initializer_list<std::string_view> items) {
  device.print_tab(column);
  // Each item is measured against the room the one before it left.
  for (const std::string_view item : items) device.print(item);
  device.end_line();
}

void print_lines(LineDevice& device, std::span<const PlacedLine> lines) {
  for (const PlacedLine& line : lines) print_at(device, line.column, line.text);
}

void print_placed_items(LineDevice& device, std::span<const PlacedLine> items) {
  // Columns should ascend, since one already passed puts its item on the next line.
  for (const PlacedLine& item : items) {
    device.print_tab(item.column);
    device.print(item.text);
  }
  device.end_line();
}

}  // namespace console
