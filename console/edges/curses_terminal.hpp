// The real terminal, through curses: the 80 x 25 screen at the top left of the terminal in
// Unicode, colours where the terminal has them (none when NO_COLOR is set), the keys decoded.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "console/core/screen_window.hpp"
#include "console/core/terminal.hpp"
#include "console/core/text_screen.hpp"

namespace console {

class CursesTerminal : public Terminal {
 public:
  // The terminal taken over, or nothing when curses cannot drive it (TERM unknown, or a
  // terminal such as "dumb" that cannot place the cursor).
  static std::unique_ptr<CursesTerminal> open();
  ~CursesTerminal() override;

  Key read_key(const TextScreen& screen, Wait wait) override;
  std::optional<Key> key_if_typed(const TextScreen& screen, int milliseconds) override;
  void beep() override;
  void tone(float hertz, int milliseconds) override;
  void pause(int milliseconds) override;
  void discard_typed_keys() override;
  void close(const TextScreen& screen, std::string_view last_words) override;

 private:
  CursesTerminal();
  void draw(const TextScreen& screen, bool everything);
  bool large_enough() const;
  void show_size_message();
  // Keeps a key typed while the terminal is too small to show the screen; false when it is
  // large enough and the key is for the dialogue now.
  bool hold_while_too_small(Key key);
  int attributes_of(const Cell& cell);
  // The key typed, if any, without waiting; a change of the terminal's size is drawn.
  std::optional<Key> typed_key(const TextScreen& screen);

  bool open_ = false;
  bool use_colour_ = false;
  bool sixteen_colours_ = false;
  std::map<std::pair<int, int>, int> colour_pairs_;
  std::array<std::array<Cell, TextScreen::columns>, TextScreen::rows> drawn_{};
  bool drawn_valid_ = false;
  ScreenWindow window_;
  bool grow_requested_ = false;
  std::deque<Key> held_keys_;
};

}  // namespace console
