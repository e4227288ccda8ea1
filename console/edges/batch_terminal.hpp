// The terminal when standard input is not a terminal, or is one that cannot place the
// cursor: keys are bytes from standard input, and the screen goes to standard output as text.
#pragma once

#include <termios.h>

#include <array>
#include <cstdint>
#include <string>

#include "console/core/keys.hpp"
#include "console/core/terminal.hpp"

namespace console {

// Each time the program begins to wait for an answer or a key, and at the end of the run,
// the screen is written to standard output when it has changed since it was last written:
// its 25 rows, one line each in UTF-8 with trailing blanks dropped, then a line of 80 "=".
// When the input is a real terminal, keys are taken as they are pressed, without Enter and
// without the terminal's own echo; the row of an answer is shown again after each key, and
// the terminal's settings are given back when the run ends.
class BatchTerminal : public Terminal {
 public:
  BatchTerminal(int input_fd, int output_fd);
  ~BatchTerminal() override;
  BatchTerminal(const BatchTerminal&) = delete;
  BatchTerminal& operator=(const BatchTerminal&) = delete;

  Key read_key(const TextScreen& screen, Wait wait) override;
  // Keys from a script are kept for the waits they were written for: only a person's on a
  // real terminal are looked at, and of them only Ctrl+C and Escape, the keys that stop a
  // wait, are given; the others are passed over.
  std::optional<Key> key_if_typed(const TextScreen& screen, int milliseconds) override;
  void beep() override {}
  void tone(float, int) override {}
  // A script's keys are neither waited for nor thrown away; a person's on a real terminal are.
  void pause(int milliseconds) override;
  void discard_typed_keys() override;
  void close(const TextScreen& screen, std::string_view last_words) override;
  std::string lost_output() const override { return lost_output_; }

 private:
  int next_byte();
  void write_screen(const TextScreen& screen);
  void show_answer_row(const TextScreen& screen);
  // Writes the screens held so far. The first write that fails ends the run: it throws
  // FatalError with the failure's message when `may_end_the_run`, and in any case keeps why
  // for lost_output and writes nothing more.
  void send_output(bool may_end_the_run = true);
  void give_terminal_back();

  int input_fd_;
  int output_fd_;
  KeyDecoder decoder_;
  char buffer_[4096];
  std::size_t buffered_ = 0;
  std::size_t next_ = 0;
  bool input_ended_ = false;
  // The text of each row as last written out, and the row's generation when it was read.
  std::array<std::string, TextScreen::rows> row_texts_;
  std::array<unsigned long, TextScreen::rows> row_generations_{};
  unsigned long written_generation_ = 0;
  bool written_once_ = false;
  std::string pending_output_;
  std::string lost_output_;  // why a write of standard output failed, "" while none has
  // The settings of a real terminal on the input, to give back at the end.
  bool on_terminal_ = false;
  termios saved_settings_{};
  // The answer's row as shown below the last screen: its number (0 for none) and width.
  int shown_row_ = 0;
  std::size_t shown_width_ = 0;
};

}  // namespace console
