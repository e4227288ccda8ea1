// Printer lines and where they go.
#include "console/printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "console/fatal_error.hpp"
#include "console/pc_characters.hpp"

namespace console {
namespace {

// Writes all of `bytes`, or throws FatalError with the message for the failure.
void write_all(int fd, std::string_view bytes, std::string_view message_for_broken_pipe) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw FatalError(errno == EPIPE ? message_for_broken_pipe : message_for_errno(errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

FilePrinterSink::~FilePrinterSink() {
  if (fd_ >= 0) ::close(fd_);
}

void FilePrinterSink::send(std::string_view bytes) {
  if (fd_ < 0) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd_ < 0) throw FatalError(message_for_errno(errno));
  }
  write_all(fd_, bytes, messages::device_fault);
}

void FilePrinterSink::finish() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) throw FatalError(message_for_errno(errno));
}

CommandPrinterSink::~CommandPrinterSink() {
  if (fd_ >= 0) ::close(fd_);
  if (child_ > 0) ::waitpid(child_, nullptr, 0);
}

void CommandPrinterSink::send(std::string_view bytes) {
  if (fd_ < 0) {
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) throw FatalError(message_for_errno(errno));
    const pid_t child = ::fork();
    if (child < 0) {
      ::close(pipe_ends[0]);
      ::close(pipe_ends[1]);
      throw FatalError(messages::device_fault);
    }
    if (child == 0) {
      ::dup2(pipe_ends[0], STDIN_FILENO);
      // The command's own output would land on the program's screen: send it away.
      const int null_device = ::open("/dev/null", O_WRONLY);
      if (null_device >= 0) {
        ::dup2(null_device, STDOUT_FILENO);
        ::dup2(null_device, STDERR_FILENO);
      }
      ::execl("/bin/sh", "sh", "-c", command_.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(pipe_ends[0]);
    fd_ = pipe_ends[1];
    child_ = child;
  }
  write_all(fd_, bytes, messages::device_fault);
}

void CommandPrinterSink::finish() {
  if (fd_ < 0) return;
  // A printer command reads to the end of the text, which comes only as the pipe closes
  // below: a command that has let go of the pipe already (exited at once, "true", or read
  // part and stopped) did not take the whole text, whatever its exit status says.
  pollfd pipe_end{fd_, 0, 0};
  const bool command_let_go = ::poll(&pipe_end, 1, 0) == 1 && (pipe_end.revents & POLLERR) != 0;
  ::close(fd_);
  fd_ = -1;
  int status = 0;
  pid_t waited;
  do waited = ::waitpid(child_, &status, 0);
  while (waited < 0 && errno == EINTR);
  child_ = -1;
  // A printer command that failed lost the paper's text.
  if (command_let_go || waited < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw FatalError(messages::device_fault);
}

std::unique_ptr<PrinterSink> printer_sink_from_environment() {
  const char* setting = std::getenv("PRINTOUT");
  if (setting == nullptr || *setting == '\0') return std::make_unique<FilePrinterSink>("PRINTOUT.TXT");
  if (setting[0] == '|') return std::make_unique<CommandPrinterSink>(setting + 1);
  return std::make_unique<FilePrinterSink>(setting);
}

void Printer::put_text(std::string_view text) {
  for (const char character : text) {
    if (column_ > width) put_line_end();
    const auto code = static_cast<std::uint8_t>(character);
    if (code < 128) {
      line_ += character;
    } else {
      append_utf8(line_, unicode_of_pc_character(code));
    }
    ++column_;
  }
}

void Printer::put_line_end() {
  line_ += "\r\n";
  column_ = 1;
  ended_lines_ += line_;
  line_.clear();
  if (!held_ || ended_lines_.size() >= 16 * 1024) flush();
}

void Printer::flush() {
  if (ended_lines_.empty()) return;
  std::string lines;
  lines.swap(ended_lines_);
  sink_.send(lines);
}

void Printer::finish() {
  ended_lines_ += line_;
  line_.clear();
  flush();
  sink_.finish();
}

}  // namespace console
