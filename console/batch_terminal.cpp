// Batch input and screen text on standard output.
#include "console/batch_terminal.hpp"

#include <unistd.h>

#include <cerrno>

#include "console/pc_characters.hpp"
#include "console/signals.hpp"

namespace console {

BatchTerminal::BatchTerminal(int input_fd, int output_fd)
    : input_fd_(input_fd), output_fd_(output_fd), decoder_([this] { return next_byte(); }) {}

int BatchTerminal::next_byte() {
  if (next_ < buffered_) return static_cast<unsigned char>(buffer_[next_++]);
  if (input_ended_) return -1;
  for (;;) {
    stop_if_signalled();
    const ssize_t got = ::read(input_fd_, buffer_, sizeof buffer_);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      input_ended_ = true;
      return -1;
    }
    buffered_ = static_cast<std::size_t>(got);
    next_ = 1;
    return static_cast<unsigned char>(buffer_[0]);
  }
}

void BatchTerminal::write_screen(const TextScreen& screen) {
  std::string text;
  for (int r = 1; r <= TextScreen::rows; ++r) {
    std::string row = screen.row_text(r);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    text += utf8_of_pc_text(row);
    text += '\n';
  }
  if (text == last_written_) return;
  last_written_ = text;
  text += std::string(TextScreen::columns, '=');
  text += '\n';
  std::string_view rest = text;
  while (!rest.empty()) {
    const ssize_t written = ::write(output_fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // nobody reads the screen any more; the run goes on
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

Key BatchTerminal::read_key(const TextScreen& screen, Wait wait) {
  if (wait != Wait::answer_goes_on) write_screen(screen);
  return decoder_.next();
}

void BatchTerminal::close(const TextScreen& screen, std::string_view last_words) {
  write_screen(screen);
  if (!last_words.empty()) {
    std::string line = utf8_of_pc_text(std::string(last_words)) + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
  }
}

}  // namespace console
