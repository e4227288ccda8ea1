// Record lines and data files.
#include "console/record_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>

#include "console/answer_split.hpp"
#include "console/fatal_error.hpp"
#include "console/number_text.hpp"

namespace console {

void RecordLine::separate() {
  if (!line_.empty()) line_ += ',';
}

RecordLine& RecordLine::text(std::string_view value) {
  separate();
  line_ += '"';
  line_ += value;
  line_ += '"';
  return *this;
}

RecordLine& RecordLine::number(float value) {
  // An infinite or undefined result would be written "Inf" or "NaN" and read back as 0: the
  // record would not hold what was typed. It ends the run as an overflow instead.
  if (!std::isfinite(value)) throw FatalError(messages::overflow);
  separate();
  std::string text = number_text(value);
  if (text.front() == ' ') text.erase(0, 1);
  line_ += text;
  return *this;
}

std::string record_safe_text(std::string_view text) {
  std::string safe(text);
  for (char& c : safe)
    if (c == '"') c = '\'';
  return safe;
}

namespace {
bool is_blank(int c) { return c == ' ' || c == '\t'; }
bool is_line_end(int c) { return c == '\r' || c == '\n'; }
// A piece of the file at a time: large enough that reading costs little beside the reading
// of the values, small beside any station file.
}  // namespace

RecordReader::RecordReader(std::string contents) : ended_(true), buffer_(std::move(contents)) {
  if (const auto end_of_file = buffer_.find('\x1a'); end_of_file != std::string::npos) buffer_.resize(end_of_file);
  end_ = buffer_.size();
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
      end_ = static_cast<std::size_t>(static_cast<const char*>(mark) - buffer_.data());
      ended_ = true;
    }
    return end_ > 0;
  }
}

Cause RecordReader::cause_here(const std::string& what) const {
  if (name_.empty()) return {what};
  return {name_ + " line " + std::to_string(line_number_) + ": " + what};
}

bool RecordReader::at_end() {
  for (;;) {
    const int c = peek();
    if (c < 0) return true;
    if (is_line_end(c)) {
      count_line_end(c);
    } else if (is_blank(c)) {
      after_cr_ = false;
    } else {
      return false;
    }
    ++position_;
  }
}

void RecordReader::skip_to_value() {
  if (position_ >= end_ || is_blank(buffer_[position_]) || is_line_end(buffer_[position_])) {
    if (at_end()) throw FatalError(messages::input_past_end, cause_here("the file ends before the record does"));
  }
  after_cr_ = false;
}

void RecordReader::pass_separator() {
  if (position_ < end_ && buffer_[position_] == ',') {
    ++position_;
    return;
  }
  for (;;) {
    const int c = peek();
    if (c < 0) return;
    if (c == ',' || is_line_end(c)) break;
    ++position_;
  }
  const int separator = peek();
  ++position_;
  if (separator == '\r' && peek() == '\n') ++position_;
  if (is_line_end(separator)) {
    ++line_number_;
    after_cr_ = false;
  }
}

bool RecordReader::read_line(FileLine& line) {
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
      const std::size_t room = longest_record_line - line.text.size();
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

namespace {

// The value of a number written the way record lines write most of them, an optional sign,
// digits and at most one point ("25", "-60", ".86", "2.5"), when its digits make a whole
// number below 2^24 and it has at most ten decimals: both that whole number and the power of
// ten are then exact singles, and one division rounds their quotient to the nearest single,
// as the full reading does. Every other text is left to the full reading (false).
bool plain_decimal(std::string_view text, float& value) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  std::uint32_t whole = 0;
  int digits = 0;
  int decimals = -1;  // digits after the point, once there is a point
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') return false;
    whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
    if (whole > (1u << 24) || ++digits > 9) return false;
    if (decimals >= 0) ++decimals;
  }
  if (digits == 0 || decimals > 10) return false;
  static constexpr float powers_of_ten[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  const float magnitude = static_cast<float>(whole) / powers_of_ten[decimals < 0 ? 0 : decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

template <typename Stop>
void RecordReader::append_until(std::string& value, const Stop& stop) {
  for (;;) {
    std::size_t i = position_;
    while (i < end_ && !stop(buffer_[i])) ++i;
    value.append(buffer_, position_, i - position_);
    position_ = i;
    if (i < end_ || !fill()) return;
  }
}

std::string RecordReader::read_text() {
  skip_to_value();
  std::string value;
  const bool quoted = buffer_[position_] == '"';
  if (quoted) ++position_;
  // A text that ends inside the piece in hand is taken in one go.
  const char* const start = buffer_.data() + position_;
  const char* const stop = buffer_.data() + end_;
  const char* p = start;
  if (quoted) {
    while (p < stop && *p != '"' && !is_line_end(*p)) ++p;
  } else {
    while (p < stop && *p != ',' && !is_line_end(*p)) ++p;
  }
  if (p < stop) {
    value.assign(start, p);
    position_ += static_cast<std::size_t>(p - start);
  } else if (quoted) {
    append_until(value, [](char c) { return c == '"' || is_line_end(c); });
  } else {
    append_until(value, [](char c) { return c == ',' || is_line_end(c); });
  }
  if (quoted) {
    if (peek() == '"') ++position_;
  } else {
    while (!value.empty() && is_blank(value.back())) value.pop_back();
  }
  pass_separator();
  return value;
}

float RecordReader::read_number() {
  skip_to_value();
  const auto ends_number = [](char c) { return c == ',' || is_blank(c) || is_line_end(c); };
  // A number that ends inside the piece in hand is read where it stands; one that runs on
  // into the next piece is gathered first.
  const char* const start = buffer_.data() + position_;
  const char* const stop = buffer_.data() + end_;
  const char* p = start;
  while (p < stop && !ends_number(*p)) ++p;
  std::string_view text;
  if (p < stop) {
    text = std::string_view(start, static_cast<std::size_t>(p - start));
    position_ += text.size();
  } else {
    number_.clear();
    append_until(number_, ends_number);
    text = number_;
  }
  float value = 0;
  if (!plain_decimal(text, value)) {
    const NumberReading number = console::read_number(text, 0);
    if (number.overflow) throw FatalError(messages::overflow, cause_here("'" + std::string(text) + "' is too large"));
    value = number.value;
  }
  pass_separator();
  return value;
}

namespace {
long system_write(int fd, const void* bytes, unsigned long count) { return ::write(fd, bytes, count); }
WriteFunction data_file_write = system_write;
}  // namespace

WriteFunction set_data_file_write(WriteFunction write_function) {
  const WriteFunction previous = data_file_write;
  data_file_write = write_function ? write_function : system_write;
  return previous;
}

RecordFile::RecordFile(std::string name, Mode mode) : name_(std::move(name)), mode_(mode) {
  int flags = O_CLOEXEC | O_NOCTTY;
  switch (mode) {
    case Mode::output: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case Mode::append: flags |= O_RDWR | O_CREAT | O_APPEND; break;  // read too, to see how the file ends
    case Mode::input: flags |= O_RDONLY; break;
  }
  fd_ = ::open(name_.c_str(), flags, 0644);
  if (fd_ < 0) throw FatalError(message_for_errno(errno), cause_of(name_, errno));
  if (mode == Mode::append) prepare_to_append();
  if (mode != Mode::input) return;

  try {
    reader_ = RecordReader(fd_, name_);
  } catch (const FatalError&) {
    close();
    throw;
  }
}

void RecordFile::prepare_to_append() {
  struct stat status {};
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) return;
  off_t size = status.st_size;
  char last = 0;
  while (size > 0 && ::pread(fd_, &last, 1, size - 1) == 1 && last == '\x1a') --size;
  if (size != status.st_size && ::ftruncate(fd_, size) != 0)
    throw FatalError(message_for_errno(errno), cause_of(name_, errno));
  line_end_owed_ = size > 0 && last != '\n' && last != '\r';
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

void RecordFile::write(const RecordLine& record) {
  if (fd_ < 0 || mode_ == Mode::input) throw FatalError(messages::bad_file_number);
  const std::string line = (line_end_owed_ ? "\r\n" : "") + record.str();
  struct stat before {};
  const bool size_known = ::fstat(fd_, &before) == 0;
  std::string_view rest = line;
  while (!rest.empty()) {
    const long written = data_file_write(fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int error = written < 0 ? errno : ENOSPC;
      if (size_known && ::ftruncate(fd_, before.st_size) != 0) {
        // The file cannot even be cut back; the report below still ends the run.
      }
      throw FatalError(message_for_errno(error), cause_of(name_, error));
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  line_end_owed_ = false;
  // A station file is years of work: each record is on the disk before the next question.
  if (mode_ == Mode::append) ::fsync(fd_);
}

void RecordFile::close() {
  reader_.detach();
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR && mode_ != Mode::input)
    throw FatalError(message_for_errno(errno), cause_of(name_, errno));
}

void delete_file_if_present(const std::string& name) {
  if (::unlink(name.c_str()) != 0 && errno != ENOENT) throw FatalError(message_for_errno(errno), cause_of(name, errno));
}

}  // namespace console
