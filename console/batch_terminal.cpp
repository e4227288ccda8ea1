// Batch input and screen text on standard output.
#include "console/batch_terminal.hpp"

#include <poll.h>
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
  // About to wait for more keys: the screens and printer lines so far go out first. Keys
  // already in the pipe are read without that, so a script runs without a write per screen.
  pollfd input{input_fd_, POLLIN, 0};
  if (::poll(&input, 1, 0) == 0) {
    send_output();
    idle();
  }
  for (;;) {
    stop_if_signalled();
    pollfd waits[2] = {{input_fd_, POLLIN, 0}, {signal_wakeup_fd(), POLLIN, 0}};
    if (::poll(waits, waits[1].fd >= 0 ? 2 : 1, -1) < 0 && errno == EINTR) continue;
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
  if (written_once_ && screen.generation() == written_generation_) return;
  written_generation_ = screen.generation();

  std::string text;
  text.reserve(TextScreen::rows * (TextScreen::columns + 1));
  for (int r = 1; r <= TextScreen::rows; ++r) {
    std::string& row_text = row_texts_[r - 1];
    if (!written_once_ || screen.row_generation(r) != row_generations_[r - 1]) {
      // Only the rows changed since the last screen are turned into text again.
      row_generations_[r - 1] = screen.row_generation(r);
      const Cell* row = &screen.cell(r, 1);
      int length = TextScreen::columns;
      while (length > 0 && row[length - 1].character == ' ') --length;
      // Each cell takes at most three bytes of UTF-8.
      row_text.resize(static_cast<std::size_t>(length) * 3);
      char* out = row_text.data();
      for (int c = 0; c < length; ++c) {
        const std::uint8_t code = row[c].character;
        if (code >= 32 && code < 127) {
          *out++ = static_cast<char>(code);
        } else {
          std::string character;
          append_utf8(character, unicode_of_pc_character(code));
          for (const char byte : character) *out++ = byte;
        }
      }
      row_text.resize(static_cast<std::size_t>(out - row_text.data()));
    }
    text += row_text;
    text += '\n';
  }
  // A screen changed and changed back is not written again.
  if (written_once_ && text == last_written_) return;
  written_once_ = true;
  pending_output_ += text;
  pending_output_.append(TextScreen::columns, '=');
  pending_output_ += '\n';
  last_written_ = std::move(text);
  if (pending_output_.size() >= 64 * 1024) send_output();
}

void BatchTerminal::send_output() {
  std::string_view rest = pending_output_;
  while (!rest.empty()) {
    const ssize_t written = ::write(output_fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;  // nobody reads the screen any more; the run goes on
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  pending_output_.clear();
}

Key BatchTerminal::read_key(const TextScreen& screen, Wait wait) {
  if (wait != Wait::answer_goes_on) write_screen(screen);
  return decoder_.next();
}

void BatchTerminal::close(const TextScreen& screen, std::string_view last_words) {
  write_screen(screen);
  send_output();
  if (!last_words.empty()) {
    std::string line = utf8_of_pc_text(std::string(last_words)) + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
  }
}

}  // namespace console
