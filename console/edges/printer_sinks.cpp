// Where the printer's lines go: a file or device, or a command.
#include "console/edges/printer_sinks.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <poll.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "console/core/fatal_error.hpp"
#include "console/edges/signals.hpp"

namespace console {
namespace {

using Clock = std::chrono::steady_clock;

// The longest time limit a setting may give, a million seconds: eleven days and more, and
// still a count of nanoseconds that a 64-bit number holds.
constexpr long long longest_time_limit_ms = 1'000'000'000;

// The longest single wait between two looks at a printer: its lines may be taken meanwhile.
constexpr int longest_look_ms = 100;

// "30 seconds", "1 second", "0.5 seconds".
std::string seconds_text(std::chrono::milliseconds limit) {
  const long long ms = limit.count();
  std::string text = std::to_string(ms / 1000);
  if (const long long rest = ms % 1000; rest != 0) {
    std::string fraction = std::to_string(1000 + rest).substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += "." + fraction;
  }
  return text + (ms == 1000 ? " second" : " seconds");
}

// The wait left before `limit` has passed since `since`, in milliseconds, at most one look.
int wait_left_ms(Clock::time_point since, std::chrono::milliseconds limit) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(since + limit - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, longest_look_ms));
}

FatalError timeout_error(const std::string& subject, std::chrono::milliseconds limit) {
  return FatalError(messages::device_timeout, Cause{subject + ": has taken nothing for " + seconds_text(limit)});
}

// The bytes that a FIFO holds untaken by its reader, or -1 for a file of another kind.
int untaken_in_fifo(int fd) {
  struct stat status {};
  int untaken = 0;
  if (::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode) || ::ioctl(fd, FIONREAD, &untaken) != 0) return -1;
  return untaken;
}

// One write of what is left of `bytes`, the part taken removed from them. True when the
// descriptor took some or a signal cut the write short with nothing to end the run for;
// false when it takes nothing for now. A reader gone is "Device fault"; any other failure
// throws FatalError with its message, `subject` in its cause.
bool write_some(int fd, std::string_view& bytes, const std::string& subject) {
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  if (written > 0) {
    bytes.remove_prefix(static_cast<std::size_t>(written));
    return true;
  }
  if (written < 0 && errno == EINTR) {
    stop_if_signalled();
    return true;
  }
  if (written < 0 && errno != EAGAIN) {
    const int error = errno;
    throw FatalError(error == EPIPE ? messages::device_fault : message_for_errno(error), cause_of(subject, error));
  }
  return false;
}

// Writes all of `bytes`, or throws FatalError with the message for the failure and `subject`
// (the file's name) in its cause; `bytes` keeps what was not written. A device or FIFO that
// takes nothing for `limit` is "Device timeout"; a FIFO's reader that takes a little now and
// then is still taking the paper. A signal ends the wait.
void write_all(int fd, std::string_view& bytes, const std::string& subject, std::chrono::milliseconds limit) {
  Clock::time_point last_taken = Clock::now();
  int untaken_before = -1;
  while (!bytes.empty()) {
    const std::size_t left = bytes.size();
    if (write_some(fd, bytes, subject)) {
      if (bytes.size() < left) {
        last_taken = Clock::now();
        untaken_before = -1;
      }
      continue;
    }
    const int untaken = untaken_in_fifo(fd);
    if (untaken >= 0 && untaken_before >= 0 && untaken < untaken_before) last_taken = Clock::now();
    untaken_before = untaken;
    if (Clock::now() - last_taken >= limit) throw timeout_error(subject, limit);
    wait_for_descriptor(fd, POLLOUT, wait_left_ms(last_taken, limit));
  }
}

// The most of a command's error output kept for the user: its first lines say why.
constexpr std::size_t kept_error_output = 4096;
// How long the end of a run waits for the printer command before it says so.
constexpr std::chrono::milliseconds moment_before_a_long_wait{500};
// How long a line waits for the command to take it. A command slower than that is not at
// fault: the line stays in the pipe, and the following lines do not wait for it.
constexpr long longest_wait_for_a_line_ns = 3'000'000'000;

}  // namespace

std::chrono::milliseconds printer_time_limit(const char* setting) {
  if (setting == nullptr) return default_printer_time_limit;
  // Whole seconds and thousandths, read by hand: the locale's decimal comma plays no part.
  long long ms = 0;
  long long worth = 100;  // the thousandths that the next digit after the point is worth
  bool point = false;
  bool digits = false;
  for (const char* c = setting; *c != '\0'; ++c) {
    if (*c == '.' && !point) {
      point = true;
    } else if (*c >= '0' && *c <= '9') {
      digits = true;
      const int digit = *c - '0';
      if (!point) {
        ms = std::min(ms * 10 + digit * 1000LL, longest_time_limit_ms);
      } else {
        ms += digit * worth;  // past the thousandths a digit is worth nothing
        worth /= 10;
      }
    } else {
      return default_printer_time_limit;
    }
  }
  if (!digits || ms <= 0) return default_printer_time_limit;
  return std::chrono::milliseconds{ms};
}

FilePrinterSink::~FilePrinterSink() {
  if (fd_ >= 0) ::close(fd_);
}

void FilePrinterSink::open_file() {
  // Opened without blocking, so that a FIFO without a reader, or a device that is off-line,
  // cannot hold the program in the open or in a write.
  const Clock::time_point began = Clock::now();
  for (;;) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd_ >= 0) return;
    const int error = errno;
    if (error == EINTR) {
      stop_if_signalled();
      continue;
    }
    // A FIFO whose reader has not come yet: a printer not yet on-line, given the time limit.
    struct stat status {};
    if (error != ENXIO || ::stat(path_.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode))
      throw FatalError(message_for_errno(error), cause_of(path_, error));
    if (Clock::now() - began >= time_limit_) {
      gave_up_ = true;
      throw timeout_error(path_, time_limit_);
    }
    wait_for_descriptor(-1, 0, wait_left_ms(began, time_limit_));
  }
}

void FilePrinterSink::send(std::string_view bytes) {
  if (gave_up_) throw timeout_error(path_, time_limit_);
  if (fd_ < 0) open_file();
  std::string_view rest = bytes;
  try {
    write_all(fd_, rest, path_, time_limit_);
  } catch (const FatalError& error) {
    if (error.what() == messages::device_timeout) gave_up_ = true;
    cut_back_torn_line(bytes.size() - rest.size());
    throw;
  }
}

void FilePrinterSink::cut_back_torn_line(std::size_t written) {
  // Only a file can be cut back, and only when the torn line is still its end: a line
  // appended meanwhile by another session is not cut into.
  struct stat status {};
  if (written == 0 || ::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) return;
  const off_t end = ::lseek(fd_, 0, SEEK_CUR);
  if (end != status.st_size || end < static_cast<off_t>(written)) return;
  while (::ftruncate(fd_, end - static_cast<off_t>(written)) != 0 && errno == EINTR) {
  }
}

void FilePrinterSink::finish(PrinterWait*) {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) throw FatalError(message_for_errno(errno), cause_of(path_, errno));
}

CommandPrinterSink::~CommandPrinterSink() {
  if (fd_ >= 0) ::close(fd_);
  if (unread_check_fd_ >= 0) ::close(unread_check_fd_);
  if (error_fd_ >= 0) ::close(error_fd_);
  if (child_ > 0 && !child_ended_) ::waitpid(child_, nullptr, WNOHANG);
}

void CommandPrinterSink::fail(std::string_view reason) {
  keep_error_output();
  throw FatalError(messages::device_fault, Cause{"printer command \"" + command_ + "\": " + std::string(reason)});
}

void CommandPrinterSink::time_out() {
  gave_up_ = true;
  keep_error_output();
  throw timeout_error("printer command \"" + command_ + "\"", time_limit_);
}

std::string CommandPrinterSink::how_it_ended() const {
  if (WIFEXITED(child_status_)) return "status " + std::to_string(WEXITSTATUS(child_status_));
  if (WIFSIGNALED(child_status_))
    return "signal " + std::to_string(WTERMSIG(child_status_)) + " (" + ::strsignal(WTERMSIG(child_status_)) + ")";
  return "an unknown status";
}

void CommandPrinterSink::start_command() {
  int pipe_ends[2];
  int error_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) throw FatalError(message_for_errno(errno), cause_of("printer pipe", errno));
  if (::pipe2(error_ends, O_CLOEXEC) != 0) {
    const int error = errno;
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    throw FatalError(message_for_errno(error), cause_of("printer pipe", error));
  }
  const pid_t child = ::fork();
  if (child < 0) {
    const int error = errno;
    for (const int fd : {pipe_ends[0], pipe_ends[1], error_ends[0], error_ends[1]}) ::close(fd);
    throw FatalError(messages::device_fault, cause_of("printer command \"" + command_ + "\"", error));
  }
  if (child == 0) {
    give_back_inherited_signals();
    ::dup2(pipe_ends[0], STDIN_FILENO);
    // The command's own output would land on the program's screen: it is sent away. Its
    // error output is kept, to tell the user why printing failed.
    const int null_device = ::open("/dev/null", O_WRONLY);
    if (null_device >= 0) ::dup2(null_device, STDOUT_FILENO);
    ::dup2(error_ends[1], STDERR_FILENO);
    ::execl("/bin/sh", "sh", "-c", command_.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(error_ends[1]);
  error_fd_ = error_ends[0];
  ::fcntl(error_fd_, F_SETFL, ::fcntl(error_fd_, F_GETFL) | O_NONBLOCK);
  // The program keeps a reading end of its own: it tells whether the command left any of the
  // text unread. The writing end never blocks, so that a command that has stopped reading
  // cannot hold the program up.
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

int CommandPrinterSink::unread_bytes() const {
  int unread = 0;
  if (unread_check_fd_ < 0 || ::ioctl(unread_check_fd_, FIONREAD, &unread) != 0) return 0;
  return unread;
}

void CommandPrinterSink::keep_error_output() {
  if (error_fd_ < 0) return;
  char buffer[1024];
  for (;;) {
    const ssize_t got = ::read(error_fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) {
      // The command has closed its error output: there is no more to wait for on it.
      ::close(error_fd_);
      error_fd_ = -1;
    }
    if (got <= 0) return;
    const std::size_t room = kept_error_output - std::min(kept_error_output, error_output_.size());
    error_output_.append(buffer, std::min(room, static_cast<std::size_t>(got)));
  }
}

void CommandPrinterSink::wait_until_taken() {
  // A command that reads as it should takes the line within microseconds: the first looks
  // only give the processor away, then the pauses grow up to 10 ms.
  long waited_ns = 0;
  long pause_ns = 20'000;
  const long long longest_wait_ns =
      std::min<long long>(longest_wait_for_a_line_ns, std::chrono::nanoseconds(time_limit_).count());
  for (int look = 0; unread_bytes() > 0; ++look) {
    stop_if_signalled();
    if (command_has_ended()) {
      if (unread_bytes() == 0) return;
      fail("ended with " + how_it_ended() + " before the end of the text");
    }
    if (look < 200) {
      ::sched_yield();
      continue;
    }
    if (waited_ns >= longest_wait_ns) return;
    const timespec pause{0, pause_ns};
    ::nanosleep(&pause, nullptr);
    waited_ns += pause_ns;
    if (pause_ns < 10'000'000) pause_ns *= 2;
    keep_error_output();
  }
}

void CommandPrinterSink::send(std::string_view bytes) {
  if (gave_up_) throw timeout_error("printer command \"" + command_ + "\"", time_limit_);
  if (fd_ < 0) {
    start_command();
  } else {
    keep_error_output();
    if (command_has_ended()) fail("ended with " + how_it_ended() + " before the end of the text");
  }
  // Taken is what leaves the pipe: a command that reads a little now and then is not stuck.
  int unread_before = unread_bytes();
  const bool behind = unread_before > 0;
  Clock::time_point last_taken = Clock::now();
  while (!bytes.empty()) {
    const std::size_t left = bytes.size();
    bool took_some = false;
    try {
      took_some = write_some(fd_, bytes, "printer command \"" + command_ + "\"");
    } catch (const FatalError&) {
      keep_error_output();  // what the command said of its failure goes with the report
      throw;
    }
    if (took_some) {
      if (bytes.size() < left) {
        unread_before = unread_bytes();
        last_taken = Clock::now();
      }
      continue;
    }
    // The pipe is full: the command is still reading, or it has ended or stopped and never will.
    if (command_has_ended()) fail("ended with " + how_it_ended() + " before the end of the text");
    if (const int unread = unread_bytes(); unread < unread_before) {
      unread_before = unread;
      last_taken = Clock::now();
    }
    if (Clock::now() - last_taken >= time_limit_) time_out();
    wait_for_descriptor(fd_, POLLOUT, wait_left_ms(last_taken, time_limit_));
    keep_error_output();
  }
  // A command that has kept up so far gets the moment it needs to take this line too.
  if (!behind) wait_until_taken();
}

void CommandPrinterSink::finish(PrinterWait* wait) {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  // A command that has timed out is left to itself.
  if (gave_up_) return;
  // The command's error output is read while it finishes, so that it never waits on a full
  // pipe of its own. Text it leaves in the pipe untaken for the time limit is paper that never
  // comes; once it has taken all, it may take as long as it needs.
  int unread_before = unread_bytes();
  const Clock::time_point began = Clock::now();
  Clock::time_point last_taken = began;
  bool told = false;
  while (!child_ended_) {
    int status = 0;
    const pid_t waited = ::waitpid(child_, &status, WNOHANG);
    if (waited == child_) {
      child_ended_ = true;
      child_status_ = status;
    } else if (waited < 0 && errno != EINTR) {
      break;
    } else {
      if (const int unread = unread_bytes(); unread < unread_before) {
        unread_before = unread;
        last_taken = Clock::now();
      }
      if (unread_before > 0 && Clock::now() - last_taken >= time_limit_) time_out();
      wait_for_descriptor(error_fd_, POLLIN, 20);
      keep_error_output();
      // A command that takes its time (a hung lp) is no reason to hold the person at a
      // frozen screen: they are told, and may leave it to finish on its own.
      if (wait == nullptr || Clock::now() - began < moment_before_a_long_wait) continue;
      if (!told) wait->begins("printer command \"" + command_ + "\"");
      told = true;
      if (wait->stop_asked(0)) {
        gave_up_ = true;
        return;
      }
    }
  }
  keep_error_output();
  const int unread = unread_bytes();
  ::close(unread_check_fd_);
  unread_check_fd_ = -1;
  // A command that ended with text still in the pipe (exited at once, "true", or read part
  // and stopped), or that failed, lost the paper's text whatever else it did.
  const bool succeeded = child_ended_ && WIFEXITED(child_status_) && WEXITSTATUS(child_status_) == 0;
  if (unread > 0) fail("ended with " + how_it_ended() + " before the end of the text");
  if (!succeeded) fail("ended with " + how_it_ended());
}

std::unique_ptr<PrinterSink> printer_sink_from_environment() {
  const char* setting = std::getenv("PRINTOUT");
  const std::chrono::milliseconds limit = printer_time_limit(std::getenv("PRINTOUT_TIMEOUT"));
  if (setting == nullptr || *setting == '\0') return std::make_unique<FilePrinterSink>("PRINTOUT.TXT", limit);
  if (setting[0] == '|') return std::make_unique<CommandPrinterSink>(setting + 1, limit);
  return std::make_unique<FilePrinterSink>(setting, limit);
}

}  // namespace console
