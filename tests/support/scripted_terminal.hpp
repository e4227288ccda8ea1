// A terminal for tests and fuzz targets (not part of the programs): keys from a string, the
// screens and sounds kept for inspection.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/core/keys.hpp"
#include "console/core/terminal.hpp"

namespace test_support {

// Row `row` (1 to 25) of the screen as text, trailing blanks dropped: the one form in which
// the tests compare rows.
std::string trimmed_row(const console::TextScreen& screen, int row);

class ScriptedTerminal : public console::Terminal {
 public:
  // The rows of a screen as text, trailing blanks dropped; rows[0] is row 1.
  using Rows = std::array<std::string, console::TextScreen::rows>;

  // `keys` are bytes as a keyboard on a pipe would send them: "12,30\r", key_bytes::f1, ...
  explicit ScriptedTerminal(std::string keys);

  console::Key read_key(const console::TextScreen& screen, console::Wait wait) override;
  // The script's next key, if it holds one more; the screen is kept as a wait's when it has
  // changed since the last.
  std::optional<console::Key> key_if_typed(const console::TextScreen& screen, int milliseconds) override;
  void beep() override { sounds_.push_back("beep"); }
  void tone(float hertz, int milliseconds) override;
  void pause(int) override {}
  void discard_typed_keys() override {}
  void close(const console::TextScreen& screen, std::string_view last_words) override;

  // The screen each time the program began to wait for an answer or a key, in order.
  const std::vector<Rows>& waits() const { return waits_; }
  // The screen when the run was over.
  const Rows& last_screen() const { return last_screen_; }
  // "beep" and "tone <hertz> <milliseconds>", in order.
  const std::vector<std::string>& sounds() const { return sounds_; }
  // True when the program asked for a key after the script had ended.
  bool ran_out() const { return ran_out_; }
  const std::string& last_words() const { return last_words_; }

  // Every row as trimmed_row gives it.
  static Rows rows_of(const console::TextScreen& screen);

 private:
  std::string keys_;
  std::size_t next_ = 0;
  console::KeyDecoder decoder_;
  std::vector<Rows> waits_;
  Rows last_screen_{};
  std::vector<std::string> sounds_;
  bool ran_out_ = false;
  std::string last_words_;
};

}  // namespace test_support
