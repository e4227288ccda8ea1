// The printer: a line device whose lines, each ended by CR LF, go to a sink as they are
// printed. Where a sink sends them (PRINTOUT.TXT, another file or device, a command such as
// lp) is the sinks' own affair; the printer only makes the lines.
#pragma once

#include <string>
#include <string_view>

#include "console/core/line_device.hpp"

namespace console {

// The person at the terminal while the end of a run waits for the printer to end its work (a
// printer command that goes on after it has taken the paper).
class PrinterWait {
 public:
  virtual ~PrinterWait() = default;
  // The wait has gone on for a moment: `awaited` names what it waits for
  // ("printer command \"lp\"").
  virtual void begins(std::string_view awaited) = 0;
  // Looks, for `milliseconds` at most, whether the person asks to stop waiting.
  virtual bool stop_asked(int milliseconds) = 0;
};

// Where the printer's lines go.
class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  // Sends bytes to the paper; a failure throws FatalError with the fitting message.
  virtual void send(std::string_view bytes) = 0;
  // The end of the run: whatever the sink holds goes out, and a failure throws FatalError.
  // A sink that waits for its printer tells `wait` (none: nobody to tell) and stops waiting
  // when it is asked to, the paper handed over and not confirmed.
  virtual void finish(PrinterWait* /*wait*/) {}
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

// The paper: lines of at most 80 columns, PC characters sent in UTF-8.
class Printer : public LineDevice {
 public:
  explicit Printer(PrinterSink& sink) : sink_(sink) {}

  int column() const override { return column_; }
  // Sends a line begun and not ended, then finishes the sink, telling `wait` of a long wait.
  void finish(PrinterWait* wait = nullptr);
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
