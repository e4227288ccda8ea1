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
// then exits with status 0: the line it did not take is the one that fails.
TEST(Printer, ACommandThatStopsReadingIsADeviceFaultAtTheLineItLeft) {
  test_support::ScratchDirectory scratch;
  console::CommandPrinterSink sink("exec 0<&-; sleep 0.2");
  try {
    sink.send("the day's record\r\n");
    ADD_FAILURE() << "the line was taken as printed";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Device fault");
    EXPECT_EQ(error.cause(), "printer command \"exec 0<&-; sleep 0.2\": ended with status 0 before the end of the text");
  }
}

// Each line reaches the command as it is printed: a command that ends part-way through the
// day fails the line after the last one it took, not the end of the run, and what it said on
// its error output is kept for the user.
TEST(Printer, ACommandThatEndsIsKnownAtTheNextLine) {
  test_support::ScratchDirectory scratch;
  console::CommandPrinterSink sink("sed -n '/SLACK/q3' > /dev/null; echo 'lp: printer on fire' >&2; exit 3");
  Printer printer(sink);
  printer.print("first line");
  printer.end_line();
  printer.print("SLACK at 0400");
  printer.end_line();
  try {
    printer.print("MAX at 0710");
    printer.end_line();
    ADD_FAILURE() << "a line after the command ended was taken as printed";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Device fault");
    EXPECT_EQ(error.cause(), "printer command \"sed -n '/SLACK/q3' > /dev/null; echo 'lp: printer on fire' >&2; "
                             "exit 3\": ended with status 3 before the end of the text");
  }
  EXPECT_EQ(sink.error_output(), "lp: printer on fire\n");
}

TEST(Printer, ACommandThatDoesNotExistFailsAtTheFirstLineAndSaysWhy) {
  test_support::ScratchDirectory scratch;
  console::CommandPrinterSink sink("no-such-printer-command-here");
  EXPECT_EQ(fatal_message([&] { sink.send("a line\r\n"); }), "Device fault");
  EXPECT_NE(sink.error_output().find("no-such-printer-command-here: not found"), std::string::npos)
      << sink.error_output();
}

TEST(Printer, AFileThatFailsNamesItselfAndTheReason) {
  test_support::ScratchDirectory scratch;
  console::FilePrinterSink sink("/dev/full");
  try {
    sink.send("a line\r\n");
    ADD_FAILURE() << "no failure";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Disk full");
    EXPECT_EQ(error.cause(), "/dev/full: No space left on device");
  }
}

}  // namespace
