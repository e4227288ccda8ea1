// Reading the file of predictions and writing the day file of an import.
#include "console/edges/day_import.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/edges/program.hpp"
#include "console/edges/record_file.hpp"
#include "console/core/text_screen.hpp"

namespace console {

namespace {

// A year of a station's high and low waters is some 60 KB, of its currents some 350 KB. The
// rows read take several times the file's size, so a file far larger is refused unread.
constexpr std::size_t largest_file = 8u << 20;
// The summary's rows on the first screen: both programs leave rows 1 and 2 empty there.
constexpr std::size_t summary_rows = 2;

std::string reason(int error_number) { return std::strerror(error_number); }

}  // namespace

std::string read_import_file(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw StartRefused{name + ": cannot be read: " + reason(errno)};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    throw StartRefused{name + ": is not a file of predictions but a folder or a device"};
  }
  std::string text;
  char piece[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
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

void replace_day_file(const std::string& day_file, const RecordLine& record) {
  write_whole_file(day_file, record.str());
}

void show_import_summary(Console& screen, std::string_view summary) {
  const int row = screen.screen().cursor_row();
  const int column = screen.screen().cursor_column();
  screen.move_cursor(1, 1);
  screen.print(summary.substr(0, summary_rows * TextScreen::columns));
  screen.move_cursor(row, column);
}

}  // namespace console
