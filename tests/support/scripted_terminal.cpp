// Scripted keys and recorded screens.
#include "support/scripted_terminal.hpp"

#include <cmath>

namespace test_support {

using console::Key;
using console::TextScreen;
using console::Wait;

// The decoder pulls its bytes through the captured `this`, so a key sent as several bytes moves
// next_ on by several.
ScriptedTerminal::ScriptedTerminal(std::string keys)
    : keys_(std::move(keys)), decoder_([this]() -> int {
        if (next_ >= keys_.size()) return -1;
        // Without the cast a byte of 0xFF could come out as -1, which here means that the script
        // has ended.
        return static_cast<unsigned char>(keys_[next_++]);
      }) {}

std::string trimmed_row(const TextScreen& screen, int row) {
  std::string text = screen.row_text(row);
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

ScriptedTerminal::Rows ScriptedTerminal::rows_of(const TextScreen& screen) {
  Rows rows;
  for (int r = 1; r <= TextScreen::rows; ++r) rows[r - 1] = trimmed_row(screen, r);
  return rows;
}

Key ScriptedTerminal::read_key(const TextScreen& screen, Wait wait) {
  if (wait != Wait::answer_goes_on) waits_.push_back(rows_of(screen));
  const Key key = decoder_.next();
  if (key.kind == Key::Kind::end_of_input) ran_out_ = true;
  return key;
}

std::optional<Key> ScriptedTerminal::key_if_typed(const TextScreen& screen, int) {
  const Rows rows = rows_of(screen);
  if (waits_.empty() || waits_.back() != rows) waits_.push_back(rows);
  // A poll after the script's end is just no key: ran_out_ stays as it was, unlike in read_key.
  if (next_ >= keys_.size()) return std::nullopt;
  return decoder_.next();
}

void ScriptedTerminal::tone(float hertz, int milliseconds) {
  sounds_.push_back("tone " + std::to_string(static_cast<int>(std::lround(hertz))) + " " + std::to_string(milliseconds));
}

void ScriptedTerminal::close(const TextScreen& screen, std::string_view last_words) {
  last_screen_ = rows_of(screen);
  last_words_ = last_words;
}

}  // namespace test_support
