// The printer: a line device whose lines, each ended by CR LF, go to a sink as they are
// printed: PRINTOUT.TXT, another file or device, or a command such as lp. A printer that
// fails is known at the line that fails, not at the end of the day.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/line_device.hpp"

namespace console {

class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  // Sends bytes to the paper; a failure throws FatalError with the fitting message.
  virtual void send(std::string_view bytes) = 0;
  // The end of the run: whatever the sink holds goes out, and a failure throws FatalError.
  virtual void finish() {}
  // What a printer command wrote on its error output, to be shown once the terminal is
  // given back ("sh: 1: lp: not found"); "" for anything else.
  virtual std::string error_output() const { return {}; }
};

// Keeps the text, for tests.
class MemoryPrinterSink : public PrinterSink {
 public:
  void send(std::string_view bytes) override { text_ += bytes; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Appends to a file or device, opened at the first line.
class FilePrinterSink : public PrinterSink {
 public:
  explicit FilePrinterSink(std::string path) : path_(std::move(path)) {}
  ~FilePrinterSink() override;
  void send(std::string_view bytes) override;
  void finish() override;

 private:
  std::string path_;
  int fd_ = -1;
};

// Feeds a command through the shell, started at the first line: the user's own printer
// command, such as "lp". Each line waits (a moment at most) until the command has taken it,
// so that a command that does not exist, has ended or has stopped reading is a device fault
// at the line it failed to take.
class CommandPrinterSink : public PrinterSink {
 public:
  explicit CommandPrinterSink(std::string command) : command_(std::move(command)) {}
  ~CommandPrinterSink() override;
  void send(std::string_view bytes) override;
  // Waits for the command; one that failed or left text unread is a device fault.
  void finish() override;
  std::string error_output() const override { return error_output_; }

 private:
  void start_command();
  bool command_has_ended();
  int unread_bytes() const;
  void wait_until_taken();
  void keep_error_output();
  [[noreturn]] void fail(std::string_view reason);
  std::string how_it_ended() const;

  std::string command_;
  int fd_ = -1;
  int unread_check_fd_ = -1;
  int error_fd_ = -1;
  std::string error_output_;
  int child_ = -1;
  bool child_ended_ = false;
  int child_status_ = 0;
};

// The sink the PRINTOUT setting names: unset or empty, PRINTOUT.TXT in the current
// directory; "|command", that command; anything else, that file or device.
std::unique_ptr<PrinterSink> printer_sink_from_environment();

class Printer : public LineDevice {
 public:
  explicit Printer(PrinterSink& sink) : sink_(sink) {}

  int column() const override { return column_; }
  // Sends a line begun and not ended, then finishes the sink.
  void finish();
  const PrinterSink& sink() const { return sink_; }

 protected:
  // A character past column 80 starts a new line first, as the printer itself would.
  void put_text(std::string_view text) override;
  void put_line_end() override;

 private:
  PrinterSink& sink_;
  std::string line_;
  int column_ = 1;
};

}  // namespace console
