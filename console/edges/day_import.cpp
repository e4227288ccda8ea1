// Reading the file of predictions and writing the day file of an import.
#include "console/edges/day_import.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/edges/program.hpp"
#include "console/edges/record_file.hpp"
#include "console/edges/signals.hpp"
#include "console/core/text_screen.hpp"

namespace console {

namespace {

// A year of a station's high and low waters is some 60 KB, of its currents some 350 KB. The
// rows read take several times the file's size, so a file far larger is refused unread.
constexpr std::size_t largest_file = 8u << 20;
// The summary's rows on the first screen: both programs leave rows 1 and 2 empty there.
constexpr std::size_t summary_rows = 2;
// The paper's notes stand under the summary's head, two columns in.
constexpr int note_column = 3;

std::string reason(int error_number) { return std::strerror(error_number); }

// A text on the paper from `column`, broken at blanks into lines that end by column 80, each
// line after the first from the note column: a long station or file name keeps its words
// whole. A word longer than a line runs on as the device wraps it.
void print_words(LineDevice& paper, int column, std::string_view text) {
  std::string line;
  int from = column;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && from + static_cast<int>(line.size() + 1 + word.size()) - 1 > LineDevice::width) {
      print_at(paper, from, line);
      line.clear();
      from = note_column;
    }
    line += (line.empty() ? "" : " ") + std::string(word);
  }
  print_at(paper, from, line);
}

}  // namespace

std::string read_import_file(const std::string& name) {
  // Opened without blocking: a FIFO given for the file would hold the open up until a writer
  // came, and is refused at once instead, as anything but a plain file is.
  int fd = -1;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EINTR) stop_if_signalled();
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw StartRefused{name + ": cannot be read: " + reason(errno)};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    throw StartRefused{name + ": is not a file of predictions but a folder, a FIFO or a device"};
  }
  // The text is held once, at its size: grown piece by piece it could take twice the file.
  std::string text;
  text.reserve(std::min(static_cast<std::size_t>(status.st_size), largest_file) + 1);
  char piece[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, piece, sizeof piece);
    if (got < 0 && errno == EINTR) {
      stop_if_signalled();
      continue;
    }
    if (got < 0) {
      const int error_number = errno;
      ::close(fd);
      throw StartRefused{name + ": cannot be read: " + reason(error_number)};
    }
    if (got == 0) break;
    text.append(piece, static_cast<std::size_t>(got));
    if (text.size() > largest_file) {
      ::close(fd);
      throw StartRefused{name + ": is larger than 8 MiB, far more than a year of a station's predictions"};
    }
  }
  ::close(fd);
  return text;
}

void store_imported_day(const std::string& day_file, const std::string& secondary_day_file, const RecordLine& record) {
  if (const int error_number = replace_record_file(day_file, record, {true, secondary_day_file}))
    throw StartRefused{day_file + ": cannot be written: " + reason(error_number)};
}

void show_import_summary(Console& screen, const ImportSummary& summary) {
  const int row = screen.screen().cursor_row();
  const int column = screen.screen().cursor_column();
  const std::string line = summary.line();
  screen.move_cursor(1, 1);
  screen.print(std::string_view(line).substr(0, summary_rows * TextScreen::columns));
  screen.move_cursor(row, column);
}

void print_import_summary(LineDevice& paper, const ImportSummary& summary) {
  print_words(paper, 1, summary.head);
  for (const std::string& note : summary.notes) print_words(paper, note_column, note);
}

}  // namespace console
