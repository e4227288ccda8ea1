// The printer's sinks: PRINTOUT.TXT, another file or device, or a command such as lp. A
// printer that fails is known at the line that fails, not at the end of the day; one that
// takes nothing for the time limit (30 seconds) is "Device timeout", and a signal ends every
// wait for it.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "console/core/printer.hpp"

namespace console {

// How long a printer may take nothing before the run ends with "Device timeout".
inline constexpr std::chrono::milliseconds default_printer_time_limit{30'000};

// The time limit that the PRINTOUT_TIMEOUT setting gives, in seconds: "45" -> 45 s,
// "0.5" -> 500 ms; unset, empty, 0 or anything but digits with one point -> 30 s; more than
// a million seconds -> a million seconds.
std::chrono::milliseconds printer_time_limit(const char* setting);

// Appends to a file or device, opened at the first line. A FIFO waits the time limit for its
// reader; a device or FIFO that takes nothing for the time limit is "Device timeout". A line
// that a file could take only a part of (a full disk) is cut back, so that the paper holds
// whole lines and the next session's begins on a line of its own.
class FilePrinterSink : public PrinterSink {
 public:
  explicit FilePrinterSink(std::string path, std::chrono::milliseconds time_limit = default_printer_time_limit)
      : path_(std::move(path)), time_limit_(time_limit) {}
  ~FilePrinterSink() override;
  void send(std::string_view bytes) override;
  void finish(PrinterWait* wait) override;

 private:
  void open_file();
  // Takes the `written` bytes of a line that failed off the end of a file.
  void cut_back_torn_line(std::size_t written);

  std::string path_;
  std::chrono::milliseconds time_limit_;
  int fd_ = -1;
  bool gave_up_ = false;
};

// Feeds a command through the shell, started at the first line: the user's own printer
// command, such as "lp". Each line waits (a moment at most) until the command has taken it,
// so that a command that does not exist or has ended is a device fault at the line it failed
// to take. One that takes nothing for the time limit, while the pipe to it is full or at the
// end of the run, is "Device timeout".
class CommandPrinterSink : public PrinterSink {
 public:
  explicit CommandPrinterSink(std::string command, std::chrono::milliseconds time_limit = default_printer_time_limit)
      : command_(std::move(command)), time_limit_(time_limit) {}
  // Never waits: a command still running is left to finish on its own.
  ~CommandPrinterSink() override;
  void send(std::string_view bytes) override;
  // Waits for the command; one that failed or left text unread is a device fault. Once it has
  // taken all the text it may take its time (a spooler passing the paper on); a signal ends
  // the wait and leaves it running. After a moment the wait is told to `wait`, and ends when
  // the person asks it to, the command left running with the paper.
  void finish(PrinterWait* wait) override;
  std::string error_output() const override { return error_output_; }

 private:
  void start_command();
  bool command_has_ended();
  int unread_bytes() const;
  void wait_until_taken();
  void keep_error_output();
  [[noreturn]] void fail(std::string_view reason);
  [[noreturn]] void time_out();
  std::string how_it_ended() const;

  std::string command_;
  std::chrono::milliseconds time_limit_;
  int fd_ = -1;
  int unread_check_fd_ = -1;
  int error_fd_ = -1;
  std::string error_output_;
  int child_ = -1;
  bool child_ended_ = false;
  int child_status_ = 0;
  bool gave_up_ = false;
};

// The sink the PRINTOUT setting names: unset or empty, PRINTOUT.TXT in the current
// directory; "|command", that command; anything else, that file or device. Its time limit
// comes from PRINTOUT_TIMEOUT.
std::unique_ptr<PrinterSink> printer_sink_from_environment();

}  // namespace console
