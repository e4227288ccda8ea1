// The data files: opened, written a record line at a time, and read back.
#include "console/edges/record_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "console/core/answer_split.hpp"
#include "console/core/record_syntax.hpp"
#include "console/core/fatal_error.hpp"
#include "console/edges/program.hpp"
#include "console/edges/signals.hpp"

namespace console {

namespace {
bool is_blank(int c) { return c == ' ' || c == '\t'; }
bool is_line_end(int c) { return c == '\r' || c == '\n'; }
// A piece of the file at a time: large enough that reading costs little beside the reading
// of the values, small beside any station file.
}  // namespace

RecordReader::RecordReader(std::string contents) : ended_(true), buffer_(std::move(contents)) {
  piece_end_ = buffer_.size();
  end_ = buffer_.find('\x1a');
  marked_ = end_ != std::string::npos;
  if (!marked_) end_ = buffer_.size();
}

RecordReader::RecordReader(int fd, std::string name) : fd_(fd), name_(std::move(name)) {
  // A day's file or a short station file is read in one piece no larger than itself: the
  // buffer is not filled with 64 KiB of zeros for a hundred bytes on every option.
  struct stat status {};
  if (::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 0 &&
      static_cast<std::uint64_t>(status.st_size) < piece_size)
    piece_ = static_cast<std::size_t>(status.st_size) + 1;
  fill();
}

bool RecordReader::fill() {
  if (ended_ || fd_ < 0) return false;
  buffer_.resize(piece_);
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      // A file that cannot be read at all (a directory) has no line to name.
      const int error = errno;
      throw FatalError(message_for_errno(error),
                       anything_read_ ? cause_here(std::strerror(error)) : cause_of(name_, error));
    }
    position_ = 0;
    end_ = static_cast<std::size_t>(got);
    anything_read_ = anything_read_ || got > 0;
    if (got == 0) {
      ended_ = true;
      return false;
    }
    // Nothing after an end-of-file mark is read, however much the file holds behind it.
    if (const void* mark = std::memchr(buffer_.data(), '\x1a', end_)) {
      piece_end_ = end_;
      end_ = static_cast<std::size_t>(static_cast<const char*>(mark) - buffer_.data());
      ended_ = true;
      marked_ = true;
    }
    return end_ > 0;
  }
}

bool RecordReader::text_after_end_mark() {
  const auto is_text = [](char c) { return !is_blank(c) && !is_line_end(c) && c != '\x1a'; };
  if (!marked_) return false;
  for (std::size_t i = end_; i < piece_end_; ++i)
    if (is_text(buffer_[i])) return true;
  // The rest of the file, a piece at a time, in the buffer that has been read to its end.
  while (fd_ >= 0) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      throw FatalError(message_for_errno(error), cause_here(std::strerror(error)));
    }
    if (got == 0) break;
    for (ssize_t i = 0; i < got; ++i)
      if (is_text(buffer_[static_cast<std::size_t>(i)])) return true;
  }
  return false;
}

Cause RecordReader::cause_here(const std::string& what, std::size_t line) const {
  if (name_.empty()) return {what};
  return {name_ + " line " + std::to_string(line ? line : line_number_) + ": " + what};
}

bool RecordReader::read_line(FileLine& line, std::size_t longest) {
  line.text.clear();
  line.too_long = false;
  // The LF of a CR LF whose CR ended the line before.
  if (after_cr_ && peek() == '\n') ++position_;
  after_cr_ = false;
  if (peek() < 0) return false;
  line.number = line_number_;
  for (;;) {
    std::size_t i = position_;
    while (i < end_ && !is_line_end(buffer_[i])) ++i;
    // Past the longest line the characters are passed over, not kept.
    if (!line.too_long) {
      const std::size_t room = longest - line.text.size();
      const std::size_t count = i - position_;
      line.too_long = count > room;
      line.text.append(buffer_, position_, line.too_long ? room : count);
    }
    position_ = i;
    if (i < end_) break;
    if (!fill()) return true;  // the last line, without a line end
  }
  count_line_end(buffer_[position_]);
  ++position_;
  return true;
}

bool RecordReader::at_end() {
  for (;;) {
    const std::string_view line = fields_.text;
    while (field_at_ < line.size() && is_blank(line[field_at_])) ++field_at_;
    if (field_at_ < line.size()) return false;
    if (!read_line(fields_, std::string::npos)) return true;
    field_at_ = 0;
  }
}

WrittenField RecordReader::next_field(FieldSyntax syntax) {
  if (at_end()) throw FatalError(messages::input_past_end, cause_here("the file ends before the record does"));
  const WrittenField field = read_written_field(fields_.text, field_at_, syntax);
  field_at_ = field.next;  // past the end of the line when the field ends it
  return field;
}

std::string RecordReader::read_text() { return std::string(next_field(FieldSyntax::text).value); }

float RecordReader::read_number() {
  const std::string_view text = next_field(FieldSyntax::number).value;
  const NumberReading number = read_record_number(text);
  if (number.overflow)
    throw FatalError(messages::overflow, cause_here("'" + std::string(text) + "' is too large", fields_.number));
  return number.value;
}

namespace {
long system_write(int fd, const void* bytes, unsigned long count) { return ::write(fd, bytes, count); }
int system_sync(int fd) { return ::fsync(fd); }
WriteFunction data_file_write = system_write;
SyncFunction data_file_sync = system_sync;

// What stands where a plain file was wanted: "a symbolic link (to /etc/passwd)", "a FIFO".
std::string kind_of(const std::string& name, mode_t mode) {
  if (S_ISLNK(mode)) {
    char target[1024];
    const ssize_t length = ::readlink(name.c_str(), target, sizeof target);
    if (length <= 0) return "a symbolic link";
    return "a symbolic link (to " + std::string(target, static_cast<std::size_t>(length)) + ")";
  }
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a file";
}

// A data file is only ever a plain file: the report names what stands there instead.
FatalError not_a_plain_file(const std::string& name, mode_t mode) {
  if (S_ISDIR(mode)) return FatalError(messages::permission_denied, cause_of(name, EISDIR));
  return FatalError(messages::permission_denied, Cause{name + ": " + kind_of(name, mode) + ", not a plain file"});
}

// A file of the program's own has no other name: a hard link would carry a write over to a
// file that is somebody else's too.
bool refused(const struct stat& status, Links links) {
  return !S_ISREG(status.st_mode) || (links == Links::refused && status.st_nlink > 1);
}

FatalError refusal(const std::string& name, const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return not_a_plain_file(name, status.st_mode);
  return FatalError(messages::permission_denied,
                    Cause{name + ": a hard link (one of " + std::to_string(status.st_nlink) + " names of a file)"});
}

// Cuts the file back to `size` after a failed record; should even that fail, the report of the
// failure still ends the run.
void cut_back(int fd, off_t size) {
  while (::ftruncate(fd, size) != 0 && errno == EINTR) {
  }
}

}  // namespace

WriteFunction set_data_file_write(WriteFunction write_function) {
  const WriteFunction previous = data_file_write;
  data_file_write = write_function ? write_function : system_write;
  return previous;
}

SyncFunction set_data_file_sync(SyncFunction sync_function) {
  const SyncFunction previous = data_file_sync;
  data_file_sync = sync_function ? sync_function : system_sync;
  return previous;
}

int open_data_file(const std::string& name, int flags, Links links) {
  if (links == Links::refused) flags |= O_NOFOLLOW;
  // Looked at first, so that a device or a FIFO is not even opened; the look after the open
  // catches one put there in between. O_NONBLOCK keeps a FIFO from holding the open up.
  struct stat status {};
  const int looked = links == Links::refused ? ::lstat(name.c_str(), &status) : ::stat(name.c_str(), &status);
  if (looked == 0 && refused(status, links)) throw refusal(name, status);
  int fd = -1;
  do {
    fd = ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int error = errno;
    if ((error == ELOOP || error == ENXIO) && ::lstat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
      throw not_a_plain_file(name, status.st_mode);
    throw FatalError(message_for_errno(error), cause_of(name, error));
  }
  if (::fstat(fd, &status) != 0 || refused(status, links)) {
    ::close(fd);
    throw refusal(name, status);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

void wait_for_lock(int fd, int operation) {
  // A blocking flock would not see a signal that arrived just before it began to wait: the
  // lock is tried, and between tries the wait is a sleep that a signal cuts short.
  for (;;) {
    if (::flock(fd, operation | LOCK_NB) == 0) return;
    // A file system without locks (ENOLCK, EOPNOTSUPP) keeps its files usable, unlocked.
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    stop_if_signalled();
    const timespec pause{0, 10'000'000};
    ::nanosleep(&pause, nullptr);
    stop_if_signalled();
  }
}

RecordFile::RecordFile(std::string name, Mode mode, Links links) : name_(std::move(name)), mode_(mode) {
  // Output writes over what the file held: never through a link, so that a link planted in
  // a shared folder cannot aim it at another file. It is emptied only once it is known to
  // be a plain file of its own, and only when it holds anything: emptying a file just made
  // would have some file systems (ext4) write it out at the close, a millisecond a file.
  int flags = 0;
  switch (mode) {
    case Mode::output: flags = O_WRONLY | O_CREAT; links = Links::refused; break;
    case Mode::append: flags = O_RDWR | O_CREAT | O_APPEND; break;  // read too, to see how the file ends
    case Mode::input: flags = O_RDONLY; break;
  }
  fd_ = open_data_file(name_, flags, links);
  try {
    switch (mode) {
      case Mode::output: {
        struct stat status {};
        if (::fstat(fd_, &status) != 0 || (status.st_size > 0 && ::ftruncate(fd_, 0) != 0))
          throw FatalError(message_for_errno(errno), cause_of(name_, errno));
        break;
      }
      case Mode::append:
        wait_for_lock(fd_, LOCK_EX);
        settle_end();
        ::flock(fd_, LOCK_UN);
        break;
      case Mode::input:
        // Held until the file is closed: a record that another session is appending is read
        // whole or not at all.
        wait_for_lock(fd_, LOCK_SH);
        reader_ = RecordReader(fd_, name_);
        break;
    }
  } catch (...) {
    ::close(fd_);
    fd_ = -1;
    throw;
  }
}

off_t RecordFile::settle_end() {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) return -1;
  off_t size = status.st_size;
  char last = 0;
  while (size > 0 && ::pread(fd_, &last, 1, size - 1) == 1 && last == '\x1a') --size;
  if (size != status.st_size && ::ftruncate(fd_, size) != 0)
    throw FatalError(message_for_errno(errno), cause_of(name_, errno));
  line_end_owed_ = size > 0 && last != '\n' && last != '\r';
  return size;
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

void RecordFile::write(const RecordLine& record) {
  if (fd_ < 0 || mode_ == Mode::input) throw FatalError(messages::bad_file_number);
  // An append holds the station file's lock for this record only, not while the navigator
  // types: the end of the file is looked at afresh under it, as another session may have
  // appended since, and a failure cuts back only what this record added.
  off_t before = -1;
  if (mode_ == Mode::append) {
    wait_for_lock(fd_, LOCK_EX);
    before = settle_end();
  } else {
    struct stat status {};
    if (::fstat(fd_, &status) == 0) before = status.st_size;
  }
  const auto fail = [&](int error) {
    if (before >= 0) cut_back(fd_, before);
    if (mode_ == Mode::append) ::flock(fd_, LOCK_UN);
    throw FatalError(message_for_errno(error), cause_of(name_, error));
  };
  const std::string line = (line_end_owed_ ? "\r\n" : "") + record.str();
  std::string_view rest = line;
  while (!rest.empty()) {
    const long written = data_file_write(fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) fail(written < 0 ? errno : ENOSPC);
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  line_end_owed_ = false;
  if (mode_ != Mode::append) return;
  // A station file is years of work: each record is on the disk before the next question,
  // and a record the disk could not keep is no record.
  int synced = 0;
  do {
    synced = data_file_sync(fd_);
  } while (synced != 0 && errno == EINTR);
  if (synced != 0 && errno != EINVAL) fail(errno);
  ::flock(fd_, LOCK_UN);
}

void RecordFile::close() {
  reader_.detach();
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR && mode_ != Mode::input)
    throw FatalError(message_for_errno(errno), cause_of(name_, errno));
}

void write_record_file(const std::string& name, const RecordLine& record) {
  RecordFile file(name, RecordFile::Mode::output);
  file.write(record);
  file.close();
}

std::string temporary_beside(const std::string& name) {
  const std::size_t folder_end = name.rfind('/') + 1;  // 0 when the name has no folder
  return name.substr(0, folder_end) + "." + name.substr(folder_end) + ".new-" + std::to_string(::getpid());
}

void write_whole_file(const std::string& name, std::string_view bytes) {
  const std::string temporary = temporary_beside(name);
  const auto fail = [&](int error, int fd) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    throw StartRefused{name + ": cannot be written: " + std::strerror(error)};
  };
  // The temporary's name is one anybody can guess: it is made afresh, never opened through
  // whatever stood there.
  ::unlink(temporary.c_str());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) fail(errno, -1);
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const long written = data_file_write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) fail(written < 0 ? errno : ENOSPC, fd);
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  int synced = 0;
  do {
    synced = data_file_sync(fd);
  } while (synced != 0 && errno == EINTR);
  if (synced != 0 && errno != EINVAL) fail(errno, fd);
  if (::close(fd) != 0) fail(errno, -1);
  if (::rename(temporary.c_str(), name.c_str()) != 0) fail(errno, -1);
}

void delete_file_if_present(const std::string& name) {
  if (::unlink(name.c_str()) != 0 && errno != ENOENT) throw FatalError(message_for_errno(errno), cause_of(name, errno));
}

}  // namespace console
