// Printer lines and where they go.
#include "console/printer.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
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
  if (unread_check_fd_ >= 0) ::close(unread_check_fd_);
  if (child_ > 0 && !child_ended_) ::waitpid(child_, nullptr, 0);
}

void CommandPrinterSink::start_command() {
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
  // The program keeps a reading end of its own: at the end it tells whether the command
  // left any of the text unread. The writing end never blocks, so that a command that has
  // stopped reading cannot hold the program up.
  unread_check_fd_ = pipe_ends[0];
  fd_ = pipe_ends[1];
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  child_ = child;
}

bool CommandPrinterSink::command_has_ended() {
  if (child_ended_) return true;
  int status = 0;
  if (::waitpid(child_, &status, WNOHANG) != child_) return false;
  child_ended_ = true;
  child_status_ = status;
  return true;
}

void CommandPrinterSink::send(std::string_view bytes) {
  if (fd_ < 0) start_command();
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) throw FatalError(errno == EPIPE ? messages::device_fault : message_for_errno(errno));
    // The pipe is full: the command is still reading, or it has ended and never will.
    if (command_has_ended()) throw FatalError(messages::device_fault);
    pollfd writable{fd_, POLLOUT, 0};
    ::poll(&writable, 1, 100);
  }
}

void CommandPrinterSink::finish() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  while (!child_ended_) {
    int status = 0;
    const pid_t waited = ::waitpid(child_, &status, 0);
    if (waited == child_) {
      child_ended_ = true;
      child_status_ = status;
    } else if (waited < 0 && errno != EINTR) {
      break;
    }
  }
  int unread = 0;
  if (::ioctl(unread_check_fd_, FIONREAD, &unread) != 0) unread = 0;
  ::close(unread_check_fd_);
  unread_check_fd_ = -1;
  // A command that ended with text still in the pipe (exited at once, "true", or read part
  // and stopped), or that failed, lost the paper's text whatever else it did.
  const bool succeeded = child_ended_ && WIFEXITED(child_status_) && WEXITSTATUS(child_status_) == 0;
  if (unread > 0 || !succeeded) throw FatalError(messages::device_fault);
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
