// Batch input and screen text on standard output.
#include "console/edges/batch_terminal.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

#include "console/core/fatal_error.hpp"
#include "console/core/pc_characters.hpp"
#include "console/edges/signals.hpp"

namespace console {

BatchTerminal::BatchTerminal(int input_fd, int output_fd)
    : input_fd_(input_fd), output_fd_(output_fd), decoder_([this] { return next_byte(); }) {
  if (!::isatty(input_fd_) || ::tcgetattr(input_fd_, &saved_settings_) != 0) return;
  // Each key as it is pressed, not shown by the terminal itself; Ctrl+C comes as a key for
  // the dialogue's "*Break*". Output keeps its line ends.
  termios keys = saved_settings_;
  keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  keys.c_iflag &= ~static_cast<tcflag_t>(IXON | INLCR | IGNCR);
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;
  on_terminal_ = ::tcsetattr(input_fd_, TCSANOW, &keys) == 0;
}

BatchTerminal::~BatchTerminal() { give_terminal_back(); }

void BatchTerminal::give_terminal_back() {
  if (!on_terminal_) return;
  on_terminal_ = false;
  // A run that a signal ends does not wait for a terminal that takes no more output.
  ::tcsetattr(input_fd_, pending_signal() != 0 ? TCSANOW : TCSADRAIN, &saved_settings_);
}

int BatchTerminal::next_byte() {
  stop_if_signalled();  // keys typed ahead are not taken once a signal has come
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
    // Keys from a terminal end only when the terminal goes away: that ends the run as the
    // hang-up signal would, even when none reached the program.
    if (on_terminal_ && (got == 0 || (got < 0 && errno == EIO))) throw Interrupted{SIGHUP};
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
  // The answer's row shown below the last screen ends before the next screen begins.
  if (shown_row_ != 0) pending_output_ += '\n';
  for (const std::string& text : row_texts_) {
    pending_output_ += text;
    pending_output_ += '\n';
  }
  pending_output_.append(TextScreen::columns, '=');
  pending_output_ += '\n';
  shown_row_ = 0;
  shown_width_ = 0;
  if (pending_output_.size() >= 64 * 1024) send_output();
}

// On a real terminal: the row that holds the cursor, below the screen, with the cursor at its
// place in it, so that the person sees the question and what is typed. Carriage returns
// redraw it, which every terminal can do; a row left by the answer is ended with a line end.
void BatchTerminal::show_answer_row(const TextScreen& screen) {
  const int row = screen.cursor_row();
  if (shown_row_ != 0 && row != shown_row_) {
    pending_output_ += '\n';
    shown_width_ = 0;
  }
  shown_row_ = row;
  const std::string_view characters = screen.row_characters(row);
  const std::size_t used = characters.find_last_not_of(' ') + 1;
  const std::size_t width = std::max(used, shown_width_);
  const std::size_t cursor = std::min<std::size_t>(static_cast<std::size_t>(screen.cursor_column() - 1), width);
  pending_output_ += '\r';
  pending_output_ += utf8_of_pc_text(std::string(characters.substr(0, width)));
  pending_output_ += '\r';
  pending_output_ += utf8_of_pc_text(std::string(characters.substr(0, cursor)));
  shown_width_ = used;
}

void BatchTerminal::send_output(bool may_end_the_run) {
  std::string_view rest = lost_output_.empty() ? std::string_view(pending_output_) : std::string_view();
  while (!rest.empty()) {
    // Once a signal has come the run is ending: what standard output cannot take at once is
    // left unwritten rather than waited for.
    std::size_t size = rest.size();
    if (pending_signal() != 0) {
      pollfd output{output_fd_, POLLOUT, 0};
      if (::poll(&output, 1, 0) <= 0 || (output.revents & POLLOUT) == 0) break;
      size = std::min<std::size_t>(size, PIPE_BUF);
    }
    const ssize_t written = ::write(output_fd_, rest.data(), size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // Screens that a full disk, a broken device or a reader gone did not take are a run
      // that did not go as it seems: it ends here, as at a printer line that fails.
      if (pending_signal() != 0) break;
      const int error = written < 0 ? errno : ENOSPC;
      const Cause cause = cause_of("standard output", error);
      lost_output_ = cause.text;
      pending_output_.clear();
      if (may_end_the_run) throw FatalError(message_for_errno(error), cause);
      return;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  pending_output_.clear();
}

Key BatchTerminal::read_key(const TextScreen& screen, Wait wait) {
  if (wait != Wait::answer_goes_on) write_screen(screen);
  if (on_terminal_ && wait != Wait::key) show_answer_row(screen);
  return decoder_.next();
}

std::optional<Key> BatchTerminal::key_if_typed(const TextScreen& screen, int milliseconds) {
  write_screen(screen);
  send_output();
  if (!on_terminal_) {
    if (milliseconds > 0) wait_for_descriptor(-1, 0, milliseconds);
    stop_if_signalled();
    return std::nullopt;
  }
  if (next_ == buffered_ && (wait_for_descriptor(input_fd_, POLLIN, milliseconds) & POLLIN) != 0) {
    const ssize_t got = ::read(input_fd_, buffer_, sizeof buffer_);
    buffered_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    next_ = 0;
  }
  // Ctrl+C, or an Escape that no other byte follows: one that begins the sequence of an arrow
  // or a function key is that key, and stops nothing.
  for (; next_ < buffered_; ++next_) {
    const auto byte = static_cast<std::uint8_t>(buffer_[next_]);
    if (byte == key_codes::ctrl_c || (byte == key_codes::escape && next_ + 1 == buffered_)) {
      buffered_ = next_ = 0;
      return Key::character(byte);
    }
  }
  return std::nullopt;
}

void BatchTerminal::pause(int milliseconds) {
  if (!on_terminal_) return;
  send_output();
  ::poll(nullptr, 0, milliseconds);
}

void BatchTerminal::discard_typed_keys() {
  if (!on_terminal_) return;
  buffered_ = next_ = 0;
  ::tcflush(input_fd_, TCIFLUSH);
}

void BatchTerminal::close(const TextScreen& screen, std::string_view last_words) {
  // A run that ends before it has shown anything (a start refused) leaves the output empty
  // rather than write one blank screen.
  bool blank = true;
  for (int r = 1; r <= TextScreen::rows && blank; ++r)
    blank = screen.row_characters(r).find_first_not_of(' ') == std::string_view::npos;
  if (written_once_ || !blank) write_screen(screen);
  if (on_terminal_ && shown_row_ != 0) pending_output_ += '\n';
  send_output(false);
  give_terminal_back();
  if (!last_words.empty()) {
    std::string line = utf8_of_pc_text(std::string(last_words)) + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
  }
}

}  // namespace console
