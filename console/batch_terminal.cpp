// Batch input and screen text on standard output.
#include "console/batch_terminal.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "console/pc_characters.hpp"
#include "console/signals.hpp"

namespace console {

BatchTerminal::BatchTerminal(int input_fd, int output_fd)
    : input_fd_(input_fd), output_fd_(output_fd), decoder_([this] { return next_byte(); }) {}

int BatchTerminal::next_byte() {
  if (next_ < buffered_) return static_cast<unsigned char>(buffer_[next_++]);
  if (input_ended_) return -1;
  // About to wait for more keys: the screens so far go out first. Keys already in the pipe
  // are read without that, so a script runs without a write per screen.
  pollfd input{input_fd_, POLLIN, 0};
  if (::poll(&input, 1, 0) == 0) send_output();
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

  // Only the rows drawn on since the last screen are turned into text again; the screen is
  // written when one of them reads differently (a row drawn over with the same text does not).
  bool differs = !written_once_;
  std::string row_text;
  for (int r = 1; r <= TextScreen::rows; ++r) {
    if (written_once_ && screen.row_generation(r) == row_generations_[r - 1]) continue;
    row_generations_[r - 1] = screen.row_generation(r);
    std::string_view characters = screen.row_characters(r);
    characters = characters.substr(0, characters.find_last_not_of(' ') + 1);
    const bool plain = std::all_of(characters.begin(), characters.end(),
                                   [](char c) { return c >= 32 && c < 127; });
    if (plain) {
      row_text.assign(characters);
    } else {
      row_text = utf8_of_pc_text(std::string(characters));
    }
    if (row_text != row_texts_[r - 1]) {
      row_texts_[r - 1].swap(row_text);
      differs = true;
    }
  }
  if (!differs) return;
  written_once_ = true;
  for (const std::string& text : row_texts_) {
    pending_output_ += text;
    pending_output_ += '\n';
  }
  pending_output_.append(TextScreen::columns, '=');
  pending_output_ += '\n';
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
