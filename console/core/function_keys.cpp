// Function-key texts and their label row.
#include "console/core/function_keys.hpp"

namespace console {

void FunctionKeys::set(int key, std::string_view text) {
  // A key outside 1 to 10 is ignored, which keeps the index below within the array.
  if (key < 1 || key > count) return;
  texts_[key - 1] = std::string(text.substr(0, longest_text));
}

void FunctionKeys::draw_labels(TextScreen& screen) const {
  constexpr Cell normal{' ', 7, 0};
  constexpr Cell reverse{' ', 0, 7};
  int column = 1;
  auto put = [&](char c, Cell colours) {
    if (column > TextScreen::columns) return;
    // The cast turns a negative char into its PC character code, 128 to 255.
    colours.character = static_cast<std::uint8_t>(c == '\r' ? 27 : c);
    screen.set_label_cell(column++, colours);
  };
  // Keys 1 to 9 take eight columns each and key 10 takes seven, so the labels end at column 79 and
  // the last loop blanks column 80.
  for (int key = 1; key <= count; ++key) {
    for (const char digit : std::to_string(key)) put(digit, normal);
    const std::size_t shown = key == count ? 5 : 6;
    const std::string& text = texts_[key - 1];
    for (std::size_t i = 0; i < shown; ++i) put(i < text.size() ? text[i] : ' ', reverse);
    if (key < count) put(' ', normal);
  }
  while (column <= TextScreen::columns) put(' ', normal);
}

}  // namespace console
