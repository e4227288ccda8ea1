// The ways a run ends besides returning from the menu: a failure that ends it with the fatal
// error report, Ctrl+C, a signal from outside, and the exit option.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace console {

// The messages of the fatal error report, one table for both programs.
namespace messages {
inline constexpr std::string_view file_not_found = "File not found";
inline constexpr std::string_view input_past_end = "Input past end of file";
inline constexpr std::string_view bad_file_number = "Bad file name or number";
inline constexpr std::string_view device_timeout = "Device timeout";
inline constexpr std::string_view device_fault = "Device fault";
inline constexpr std::string_view out_of_paper = "Out of paper";
inline constexpr std::string_view device_io_error = "Device I/O error";
inline constexpr std::string_view disk_full = "Disk full";
inline constexpr std::string_view disk_not_ready = "Disk not ready";
inline constexpr std::string_view permission_denied = "Permission denied";
inline constexpr std::string_view division_by_zero = "Division by zero";
inline constexpr std::string_view overflow = "Overflow";
inline constexpr std::string_view out_of_memory = "Out of memory";
// A second session of a program started in a folder where one runs: the two would share the
// day files.
inline constexpr std::string_view folder_in_use = "Folder in use by another session";
// A fault of the program itself, which no answer or file should be able to cause.
inline constexpr std::string_view internal_error = "Internal error";
}  // namespace messages

// The report's message for a failed file or device operation, from its errno:
// ENOENT -> "File not found"; EACCES -> "Permission denied"; ENOSPC -> "Disk full".
std::string_view message_for_errno(int error_number);

// What lies behind a failure, shown on a line of its own after the report once the terminal
// is restored: the file or printer and the system's reason.
struct Cause {
  std::string text;
};

// "CURRSTAT.DAT: Permission denied" for ("CURRSTAT.DAT", EACCES).
Cause cause_of(std::string_view subject, int error_number);

// The report's message line: "File not found in module setdrift at address F5C3:007E".
std::string fatal_report_line(std::string_view message, std::string_view module, std::string_view address);

// A failure the programs do not handle themselves. The address names the place in the
// program where it arose: the source file's hash and the line, as "XXXX:XXXX". (The
// compilers' __builtin_FILE and __builtin_LINE stand in for std::source_location, which
// clang 14 cannot give with this standard library.)
class FatalError : public std::runtime_error {
 public:
  explicit FatalError(std::string_view message, const char* file = __builtin_FILE(), int line = __builtin_LINE());
  FatalError(std::string_view message, Cause cause, const char* file = __builtin_FILE(), int line = __builtin_LINE());
  const std::string& address() const { return address_; }
  // The file or printer and the reason, or "" when the message says all there is.
  const std::string& cause() const { return cause_; }

 private:
  std::string address_;
  std::string cause_;
};

// Ctrl+C (or the end of batch input) during an answer or a key wait; "*Break*" has been shown.
struct Break {};

// A signal from outside (SIGTERM, SIGHUP, SIGINT): the run ends at once with 128 + signal.
struct Interrupted {
  int signal_number;
};

// The program's own exit option: the run ends normally with this status.
struct ProgramEnd {
  int status = 0;
};

}  // namespace console
