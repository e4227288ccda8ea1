// Record lines and data files.
#include "console/record_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>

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

RecordReader::RecordReader(std::string contents) : contents_(std::move(contents)) {
  if (const auto end_of_file = contents_.find('\x1a'); end_of_file != std::string::npos)
    contents_.resize(end_of_file);
}

namespace {
bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }
}  // namespace

bool RecordReader::at_line_end() const { return position_ >= contents_.size() || is_line_end(contents_[position_]); }

bool RecordReader::at_end() const {
  for (std::size_t i = position_; i < contents_.size(); ++i)
    if (!is_blank(contents_[i]) && !is_line_end(contents_[i])) return false;
  return true;
}

void RecordReader::skip_to_value() {
  while (position_ < contents_.size() && (is_blank(contents_[position_]) || is_line_end(contents_[position_])))
    ++position_;
  if (position_ >= contents_.size()) throw FatalError(messages::input_past_end);
}

void RecordReader::pass_separator() {
  while (position_ < contents_.size() && contents_[position_] != ',' && !is_line_end(contents_[position_]))
    ++position_;
  if (position_ >= contents_.size()) return;
  if (contents_[position_] == '\r' && position_ + 1 < contents_.size() && contents_[position_ + 1] == '\n')
    ++position_;
  ++position_;
}

std::string RecordReader::read_text() {
  skip_to_value();
  std::string value;
  if (contents_[position_] == '"') {
    ++position_;
    while (position_ < contents_.size() && contents_[position_] != '"' && !is_line_end(contents_[position_]))
      value += contents_[position_++];
    if (position_ < contents_.size() && contents_[position_] == '"') ++position_;
  } else {
    while (!at_line_end() && contents_[position_] != ',') value += contents_[position_++];
    while (!value.empty() && is_blank(value.back())) value.pop_back();
  }
  pass_separator();
  return value;
}

float RecordReader::read_number() {
  skip_to_value();
  const std::size_t start = position_;
  while (!at_line_end() && contents_[position_] != ',' && !is_blank(contents_[position_])) ++position_;
  const NumberReading number = console::read_number(std::string_view(contents_).substr(start, position_ - start), 0);
  if (number.overflow) throw FatalError(messages::overflow);
  pass_separator();
  return number.value;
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

  std::string contents;
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close();
      throw FatalError(message_for_errno(error), cause_of(name_, error));
    }
    if (got == 0) break;
    contents.append(buffer, static_cast<std::size_t>(got));
  }
  close();
  reader_ = RecordReader(std::move(contents));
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
