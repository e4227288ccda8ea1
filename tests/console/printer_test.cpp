// Where the printer's lines go: PRINTOUT.TXT, another file, or a command.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "console/fatal_error.hpp"
#include "console/printer.hpp"
#include "support/session.hpp"

namespace {

using console::FatalError;
using test_support::fatal_message;
using console::Printer;

// Sets PRINTOUT for one test and puts back what it was.
class PrintoutSetting {
 public:
  explicit PrintoutSetting(const char* value) {
    if (const char* old = std::getenv("PRINTOUT")) previous_ = old;
    if (value) {
      ::setenv("PRINTOUT", value, 1);
    } else {
      ::unsetenv("PRINTOUT");
    }
  }
  ~PrintoutSetting() {
    if (previous_.empty()) {
      ::unsetenv("PRINTOUT");
    } else {
      ::setenv("PRINTOUT", previous_.c_str(), 1);
    }
  }

 private:
  std::string previous_;
};

void print_two_lines() {
  const auto sink = console::printer_sink_from_environment();
  Printer printer(*sink);
  console::print_at(printer, 33, "-=*{- EBBFLOOD -}*=-");
  printer.end_line();
  printer.finish();
}

TEST(Printer, AppendsToPrintoutTxtByDefault) {
  test_support::ScratchDirectory scratch;
  PrintoutSetting setting(nullptr);
  scratch.write_file("PRINTOUT.TXT", "yesterday\r\n");
  print_two_lines();
  EXPECT_EQ(scratch.read_file("PRINTOUT.TXT"), "yesterday\r\n" + std::string(32, ' ') + "-=*{- EBBFLOOD -}*=-\r\n\r\n");
}

TEST(Printer, PrintoutNamesAnotherFile) {
  test_support::ScratchDirectory scratch;
  PrintoutSetting setting("paper.txt");
  print_two_lines();
  EXPECT_FALSE(scratch.exists("PRINTOUT.TXT"));
  EXPECT_EQ(scratch.read_file("paper.txt"), std::string(32, ' ') + "-=*{- EBBFLOOD -}*=-\r\n\r\n");
}

TEST(Printer, PrintoutNamesACommand) {
  test_support::ScratchDirectory scratch;
  PrintoutSetting setting("|cat > spooled.txt");
  print_two_lines();
  EXPECT_EQ(scratch.read_file("spooled.txt"), std::string(32, ' ') + "-=*{- EBBFLOOD -}*=-\r\n\r\n");
}

TEST(Printer, FailuresEndTheRunWithTheFittingMessage) {
  test_support::ScratchDirectory scratch;
  {
    PrintoutSetting setting("/dev/full");
    EXPECT_EQ(fatal_message(print_two_lines), "Disk full");
  }
  {
    PrintoutSetting setting("no/such/folder/paper.txt");
    EXPECT_EQ(fatal_message(print_two_lines), "File not found");
  }
  {
    PrintoutSetting setting("|exit 3");
    EXPECT_EQ(fatal_message(print_two_lines), "Device fault");
  }
  for (const char* command : {"|true", "|head -c 5 >/dev/null"}) {
    SCOPED_TRACE(command);  // the command ends with the text unread: it is lost, whatever the status
    PrintoutSetting setting(command);
    EXPECT_EQ(fatal_message(print_two_lines), "Device fault");
  }
  {
    PrintoutSetting setting("|no-such-printer-command-here");
    EXPECT_EQ(fatal_message(print_two_lines), "Device fault");
  }
}

// A command that lets go of its input before the end of the text lost the paper, even when it
// then exits with status 0.
TEST(Printer, ACommandThatStopsReadingIsADeviceFault) {
  test_support::ScratchDirectory scratch;
  console::CommandPrinterSink sink("exec 0<&-; : > let_go; sleep 0.2");
  sink.send("the day's record\r\n");
  for (int waited = 0; !scratch.exists("let_go") && waited < 5000; ++waited) ::usleep(1000);
  std::string message;
  try {
    sink.finish();
  } catch (const FatalError& error) {
    message = error.what();
  }
  EXPECT_EQ(message, "Device fault");
}

}  // namespace
