// Fatal error messages and addresses.
#include "console/core/fatal_error.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace console {

std::string_view message_for_errno(int error_number) {
  // Several system errors share one message; a number not listed, 0 included, reads as a device
  // I/O error.
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return messages::file_not_found;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return messages::permission_denied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return messages::disk_full;
    case EPIPE:
      return messages::device_fault;
    case ETIMEDOUT:
    case EAGAIN:
      return messages::device_timeout;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return messages::disk_not_ready;
    case EBADF:
      return messages::bad_file_number;
    case ENOMEM:
      return messages::out_of_memory;
    default:
      return messages::device_io_error;
  }
}

namespace {

std::string address_of(std::string_view file, int line) {
  // The file's base name only, so that the address does not depend on where it was built.
  if (const auto slash = file.rfind('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
  unsigned hash = 0x811C;
  for (const char c : file) hash = (hash * 31u + static_cast<unsigned char>(c)) & 0xFFFFu;
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", hash, static_cast<unsigned>(line) & 0xFFFFu);
  return text;
}

}  // namespace

// The text of strerror is copied at once, as a later call may overwrite it.
Cause cause_of(std::string_view subject, int error_number) {
  return {std::string(subject) + ": " + std::strerror(error_number)};
}

// `file` must not be null, since its length is taken to make the view. The message alone becomes
// what().
FatalError::FatalError(std::string_view message, const char* file, int line)
    : std::runtime_error(std::string(message)), address_(address_of(file, line)) {}

// The cause is held apart from what(), so a report line built from the message does not contain
// it.
FatalError::FatalError(std::string_view message, Cause cause, const char* file, int line)
    : std::runtime_error(std::string(message)), address_(address_of(file, line)), cause_(std::move(cause.text)) {}

// Adds no line end; Console::report_fatal_error writes that after the line.
std::string fatal_report_line(std::string_view message, std::string_view module, std::string_view address) {
  return std::string(message) + " in module " + std::string(module) + " at address " + std::string(address);
}

}  // namespace console
