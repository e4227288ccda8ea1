// The terminal when standard input is not a terminal: keys are bytes from standard input,
// and the screen goes to standard output as text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/keys.hpp"
#include "console/terminal.hpp"

namespace console {

// Each time the program begins to wait for an answer or a key, and at the end of the run,
// the screen is written to standard output when it has changed since it was last written:
// its 25 rows, one line each in UTF-8 with trailing blanks dropped, then a line of 80 "=".
class BatchTerminal : public Terminal {
 public:
  BatchTerminal(int input_fd, int output_fd);

  Key read_key(const TextScreen& screen, Wait wait) override;
  void beep() override {}
  void tone(float, int) override {}
  void pause(int) override {}
  void discard_typed_keys() override {}
  void close(const TextScreen& screen, std::string_view last_words) override;

 private:
  int next_byte();
  void write_screen(const TextScreen& screen);
  void send_output();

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
};

}  // namespace console
