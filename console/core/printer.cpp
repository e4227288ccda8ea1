// Printer lines, each sent to the sink as it ends.
#include "console/core/printer.hpp"

#include <cstdint>

#include "console/core/pc_characters.hpp"

namespace console {

void Printer::put_text(std::string_view text) {
  for (const char character : text) {
    if (column_ > width) put_line_end();
    const auto code = static_cast<std::uint8_t>(character);
    if (code < 128) {
      line_ += character;
    } else {
      append_utf8(line_, unicode_of_pc_character(code));
    }
    ++column_;
  }
}

// Each line goes out as it ends: a printer that fails is known at that line.
void Printer::put_line_end() {
  line_ += "\r\n";
  column_ = 1;
  std::string line;
  line.swap(line_);
  sink_.send(line);
}

void Printer::finish(PrinterWait* wait) {
  if (!line_.empty()) {
    std::string line;
    line.swap(line_);
    sink_.send(line);
  }
  sink_.finish(wait);
}

}  // namespace console
