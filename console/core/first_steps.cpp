// The screens of an option that cannot run yet, and of a station line that cannot be used.
#include "console/core/first_steps.hpp"

#include "console/core/line_device.hpp"

namespace console {

namespace {

// The text from `column`, broken between words so that each row ends by column 80; the rows
// after the first begin at the same column. A word longer than a row runs on as it must.
//   (10, "CURRSTAT.DAT line 3: field 1 (station): a double quote is not closed ...") ->
//   "CURRSTAT.DAT line 3: field 1 (station): a double quote is not closed or one" at 10,
//   "too many: ..." at 10 on the next row.
void print_words_at(Console& screen, int column, std::string_view text) {
  const std::size_t width = static_cast<std::size_t>(LineDevice::width - column + 1);
  while (!text.empty()) {
    std::size_t end = text.size();
    if (end > width) {
      end = text.rfind(' ', width);
      if (end == std::string_view::npos || end == 0) end = width;
    }
    print_at(screen, column, text.substr(0, end));
    text.remove_prefix(end);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
}

}  // namespace

void tell_first_steps(Console& screen, std::span<const std::string> lines) {
  screen.clear_screen();
  screen.end_line();
  screen.end_line();
  for (const std::string& line : lines)
    if (!line.empty()) print_words_at(screen, 15, line);
  screen.end_line();
  print_at(screen, 20, "Press any key to continue.");
  screen.wait_for_key();
}

void tell_unreadable_station(Console& screen, const std::string& fault) {
  print_words_at(screen, 10, fault);
  print_at(screen, 10, "That station's line cannot be read whole: mend it in the file.");
}

}  // namespace console
