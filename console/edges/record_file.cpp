// The data files: opened, written a record line at a time, and read back.
#include "console/edges/record_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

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

RecordReader::RecordReader(int fd, std::string name, long long size) : fd_(fd), name_(std::move(name)) {
  if (size < 0) {
    struct stat status {};
    if (::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) size = status.st_size;
  }
  size_ = size;
  // A day's file or a short station file is read in one piece no larger than itself: the
  // buffer is not filled with 64 KiB of zeros for a hundred bytes on every option.
  if (size >= 0 && static_cast<std::uint64_t>(size) < piece_size) piece_ = static_cast<std::size_t>(size) + 1;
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
    // A file of a known size that gave all of it, and less than was asked, has no more: the
    // read that would say so is not made. (Under the shared lock the size stays.)
    read_so_far_ += static_cast<std::uint64_t>(got);
    if (size_ >= 0 && read_so_far_ >= static_cast<std::uint64_t>(size_) && end_ < buffer_.size()) ended_ = true;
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

// unlink(2), again when a signal cut it short.
int unlink_retried(const std::string& name) {
  int done = 0;
  do {
    done = ::unlink(name.c_str());
  } while (done != 0 && errno == EINTR);
  return done;
}

// ftruncate(2), again when a signal cut it short.
int truncate_retried(int fd, off_t size) {
  int done = 0;
  do {
    done = ::ftruncate(fd, size);
  } while (done != 0 && errno == EINTR);
  return done;
}

// The byte of the file `fd` at `offset`, read again when a signal cut the read short; -1 when the
// read fails (errno says why) and -2 past the end.
int byte_at(int fd, off_t offset) {
  char byte = 0;
  for (;;) {
    const ssize_t got = ::pread(fd, &byte, 1, offset);
    if (got == 1) return static_cast<unsigned char>(byte);
    if (got == 0) return -2;
    if (errno != EINTR) return -1;
  }
}

// Cuts the file back to `size` after a failed record; should even that fail, the report of the
// failure still ends the run.
void cut_back(int fd, off_t size) { truncate_retried(fd, size); }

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

namespace {

// The open itself, again when a signal cut it short: O_NONBLOCK keeps a FIFO from holding it up,
// O_NOFOLLOW refuses a link where links are refused. A plain file reads and writes the same
// with O_NONBLOCK, and only plain files are kept, so it is never cleared. A failure throws
// FatalError, one that a link, FIFO or device caused naming it; a missing file gives -1 when
// `missing_is_none`.
int open_unchecked(const std::string& name, int flags, Links links, bool missing_is_none) {
  if (links == Links::refused) flags |= O_NOFOLLOW;
  int fd = -1;
  do {
    fd = ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0) return fd;
  const int error = errno;
  if (error == ENOENT && missing_is_none) return -1;
  struct stat status {};
  if ((error == ELOOP || error == ENXIO) && ::lstat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    throw not_a_plain_file(name, status.st_mode);
  throw FatalError(message_for_errno(error), cause_of(name, error));
}

// What the open gave is kept only when it is a plain file (of one name, when links are
// refused); `status` is then its fstat.
void keep_only_a_plain_file(int fd, const std::string& name, Links links, struct stat& status) {
  if (::fstat(fd, &status) == 0 && !refused(status, links)) return;
  ::close(fd);
  throw refusal(name, status);
}

}  // namespace

int open_data_file(const std::string& name, int flags, Links links, struct stat* status) {
  const int fd = open_unchecked(name, flags, links, false);
  struct stat own {};
  keep_only_a_plain_file(fd, name, links, status ? *status : own);
  return fd;
}

int open_data_file_to_read(const std::string& name, Links links, off_t& size, bool missing_is_none) {
  const int fd = open_unchecked(name, O_RDONLY, links, missing_is_none);
  if (fd < 0) return -1;
  // Locked before its size is taken: a record that another session is appending is then
  // in the file whole, or not yet begun.
  try {
    wait_for_lock(fd, LOCK_SH);
  } catch (...) {
    ::close(fd);
    throw;
  }
  struct stat status {};
  keep_only_a_plain_file(fd, name, links, status);
  size = status.st_size;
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
  // Input holds a shared lock until the file is closed: a record that another session is
  // appending is read whole or not at all.
  if (mode == Mode::input || mode == Mode::input_if_present) {
    off_t size = 0;
    fd_ = open_data_file_to_read(name_, links, size, mode == Mode::input_if_present);
    if (fd_ < 0) return;
    try {
      reader_ = RecordReader(fd_, name_, size);
    } catch (...) {
      ::close(fd_);
      fd_ = -1;
      throw;
    }
    return;
  }
  // Output writes over what the file held: never through a link, so that a link planted in
  // a shared folder cannot aim it at another file. It is emptied only once it is known to
  // be a plain file of its own, and only when it holds anything: emptying a file just made
  // would have some file systems (ext4) write it out at the close, a millisecond a file.
  // Append reads too, to see how the file ends.
  const bool output = mode == Mode::output;
  if (output) links = Links::refused;
  struct stat status {};
  fd_ = open_data_file(name_, output ? O_WRONLY | O_CREAT : O_RDWR | O_CREAT | O_APPEND, links, &status);
  try {
    if (output) {
      if (status.st_size > 0 && truncate_retried(fd_, 0) != 0)
        throw FatalError(message_for_errno(errno), cause_of(name_, errno));
    } else {
      wait_for_lock(fd_, LOCK_EX);
      settle_end();
      ::flock(fd_, LOCK_UN);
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
  // The last byte says whether the file ends on a whole line: one that cannot be read is a
  // fault of the file like any other, not a line left open.
  int last = -2;
  while (size > 0 && (last = byte_at(fd_, size - 1)) == '\x1a') --size;
  if (last == -1) throw FatalError(message_for_errno(errno), cause_of(name_, errno));
  if (size != status.st_size && truncate_retried(fd_, size) != 0)
    throw FatalError(message_for_errno(errno), cause_of(name_, errno));
  line_end_owed_ = size > 0 && last >= 0 && last != '\n' && last != '\r';
  return size;
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

void RecordFile::write(const RecordLine& record) {
  if (fd_ < 0 || mode_ == Mode::input || mode_ == Mode::input_if_present) throw FatalError(messages::bad_file_number);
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
  if (::close(fd) != 0 && errno != EINTR && mode_ != Mode::input && mode_ != Mode::input_if_present)
    throw FatalError(message_for_errno(errno), cause_of(name_, errno));
}

std::string temporary_name(const std::string& name) {
  const std::size_t folder_end = name.rfind('/') + 1;  // 0 when the name has no folder
  return name.substr(0, folder_end) + "." + name.substr(folder_end) + ".new-" + std::to_string(::getpid());
}

namespace {

// The steps of a file replaced whole by `bytes`, giving the errno of the first that fails (0
// when all went well); the old file is then as it was and the temporary gone.
int replace_file_bytes(const std::string& name, std::string_view bytes, const Replacement& how) {
  const std::string temporary = temporary_name(name);
  int fd = -1;
  const auto failed = [&](int error) {
    if (fd >= 0) ::close(fd);
    unlink_retried(temporary);
    return error;
  };
  // The temporary name is one anybody can guess: whatever stands there (a link planted to
  // another file) is taken away, and the file is made afresh.
  unlink_retried(temporary);
  do {
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return failed(errno);
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const long written = data_file_write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return failed(written < 0 ? errno : ENOSPC);
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  if (how.synced) {
    int synced = 0;
    do {
      synced = data_file_sync(fd);
    } while (synced != 0 && errno == EINTR);
    if (synced != 0 && errno != EINVAL) return failed(errno);
  }
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0 && errno != EINTR) return failed(errno);
  if (!how.removed_first.empty() && unlink_retried(how.removed_first) != 0 && errno != ENOENT) return failed(errno);
  if (::rename(temporary.c_str(), name.c_str()) != 0) return failed(errno);
  return 0;
}

}  // namespace

int replace_record_file(const std::string& name, const RecordLine& record, const Replacement& how) {
  return replace_file_bytes(name, record.str(), how);
}

void write_record_file(const std::string& name, const RecordLine& record) {
  // The old file is replaced, never written through: only a plain file of the program's own
  // may stand there, as for output.
  struct stat status {};
  const bool present = ::lstat(name.c_str(), &status) == 0;
  if (present && refused(status, Links::refused)) throw refusal(name, status);
  const int error = replace_record_file(name, record, {});
  if (error == 0) return;
  // A folder this user may not write in, a shared one, can still hold a file that may be
  // written: the record goes into it in place, as it always could.
  if (error == EACCES && present) {
    RecordFile file(name, RecordFile::Mode::output);
    file.write(record);
    file.close();
    return;
  }
  throw FatalError(message_for_errno(error), cause_of(name, error));
}

void remove_leftover_temporaries(std::initializer_list<std::string_view> names) {
  DIR* folder = ::opendir(".");
  if (folder == nullptr) return;
  const std::string own = std::to_string(::getpid());
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view found = entry->d_name;
    for (const std::string_view name : names) {
      // ".SECCURR.DAT.new-" and digits.
      const std::size_t digits = name.size() + 6;
      if (found.size() <= digits || found[0] != '.' || found.substr(1, name.size()) != name ||
          found.substr(name.size() + 1, 5) != ".new-")
        continue;
      const std::string_view pid = found.substr(digits);
      if (pid != own && pid.find_first_not_of("0123456789") == std::string_view::npos)
        leftovers.emplace_back(found);
    }
  }
  ::closedir(folder);
  for (const std::string& leftover : leftovers) unlink_retried(leftover);
}

namespace {

// A day file already there must be a plain file of its own, as the open of a day file refuses
// any other: the rename would put the day in place of a link or a directory's entry.
void refuse_other_than_plain_file(const std::string& name) {
  struct stat status {};
  if (::lstat(name.c_str(), &status) == 0 && refused(status, Links::refused)) throw refusal(name, status);
}

}  // namespace

void check_day_file_replaceable(const std::string& name) {
  refuse_other_than_plain_file(name);
  // The temporary can be made beside it, or else the day is written into the file in place.
  if (::access(".", W_OK | X_OK) == 0 || ::access(name.c_str(), W_OK) == 0) return;
  const int error = errno;
  throw FatalError(message_for_errno(error), cause_of(name, error));
}

void replace_day_file(const std::string& name, const RecordLine& record, const std::string& worked_out_from_it) {
  refuse_other_than_plain_file(name);
  const int error = replace_record_file(name, record, {false, worked_out_from_it});
  if (error == 0) return;
  // A folder this user may not write in, a shared one, can still hold a day file that may be
  // written: the day goes into it in place, the secondary day of the old one deleted first.
  struct stat status {};
  if (error == EACCES && ::lstat(name.c_str(), &status) == 0) {
    delete_file_if_present(worked_out_from_it);
    RecordFile file(name, RecordFile::Mode::output);
    file.write(record);
    file.close();
    return;
  }
  throw FatalError(message_for_errno(error), cause_of(name, error));
}

void write_whole_file(const std::string& name, std::string_view bytes) {
  if (const int error = replace_file_bytes(name, bytes, {true, ""}))
    throw StartRefused{name + ": cannot be written: " + std::strerror(error)};
}

void delete_file_if_present(const std::string& name) {
  if (unlink_retried(name) != 0 && errno != ENOENT) throw FatalError(message_for_errno(errno), cause_of(name, errno));
}

}  // namespace console
