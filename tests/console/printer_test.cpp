// Where the printer's lines go: PRINTOUT.TXT, another file, or a command.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "console/core/fatal_error.hpp"
#include "console/edges/printer_sinks.hpp"
#include "console/edges/program.hpp"
#include "console/edges/signals.hpp"
#include "support/session.hpp"

namespace {

using console::FatalError;
using test_support::fatal_message;
using console::Printer;
using namespace std::chrono_literals;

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

TEST(Printer, TheTimeLimitIsSetInSeconds) {
  struct Row {
    const char* setting;
    std::chrono::milliseconds limit;
  };
  const Row rows[] = {
      {nullptr, 30s},  {"", 30s},     {"45", 45s},   {"0.5", 500ms}, {".25", 250ms}, {"2.", 2s},
      {"1.0004", 1s},  {"0", 30s},    {"0.0001", 30s}, {"-5", 30s},  {"1,5", 30s},   {"5s", 30s},
      {" 5", 30s},     {"1.2.3", 30s}, {".", 30s},    {"99999999999999999999", 1'000'000s},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.setting ? row.setting : "(unset)");
    EXPECT_EQ(console::printer_time_limit(row.setting), row.limit);
  }
}

// Seventy kilobytes: more than a pipe holds, so that a printer that takes nothing is waited for.
const std::string more_than_a_pipe_holds(70 * 1024, 'x');

// A printer that takes nothing for the time limit, while its pipe is full or at the end of the
// run, has timed out; one that has taken everything may take its time to finish.
TEST(Printer, ACommandThatTakesNothingForTheTimeLimitIsADeviceTimeout) {
  test_support::ScratchDirectory scratch;
  {
    SCOPED_TRACE("the pipe full");
    console::CommandPrinterSink sink("sleep 5", 200ms);
    try {
      sink.send(more_than_a_pipe_holds);
      ADD_FAILURE() << "the text was taken as printed";
    } catch (const FatalError& error) {
      EXPECT_STREQ(error.what(), "Device timeout");
      EXPECT_EQ(error.cause(), "printer command \"sleep 5\": has taken nothing for 0.2 seconds");
    }
    // Once timed out, the printer is not waited for again: the end of the run does not wait.
    EXPECT_EQ(fatal_message([&] { sink.send("a line\r\n"); }), "Device timeout");
    EXPECT_NO_THROW(sink.finish(nullptr));
  }
  {
    SCOPED_TRACE("a line left in the pipe at the end");
    console::CommandPrinterSink sink("sleep 5", 200ms);
    sink.send("the day's record\r\n");
    EXPECT_EQ(fatal_message([&] { sink.finish(nullptr); }), "Device timeout");
  }
  {
    SCOPED_TRACE("a little taken now and then, never a whole line's room at once within the limit");
    console::CommandPrinterSink sink(
        "for i in 1 2 3 4 5 6 7 8 9 10; do dd bs=1000 count=1 status=none; sleep 0.1; done >/dev/null; cat >/dev/null",
        300ms);
    EXPECT_NO_THROW(sink.send(more_than_a_pipe_holds));
    EXPECT_NO_THROW(sink.finish(nullptr));
  }
  {
    SCOPED_TRACE("all taken, then a while to finish");
    console::CommandPrinterSink sink("cat > spooled.txt; sleep 0.6", 200ms);
    sink.send(more_than_a_pipe_holds);
    EXPECT_NO_THROW(sink.finish(nullptr));
    EXPECT_EQ(scratch.read_file("spooled.txt"), more_than_a_pipe_holds);
  }
}

// A FIFO is a printer whose reader must come within the time limit and go on reading, if only
// a little now and then.
TEST(Printer, AFifoWithoutAReaderOrThatIsNotReadIsADeviceTimeout) {
  test_support::ScratchDirectory scratch;
  ASSERT_EQ(::mkfifo("printer.fifo", 0600), 0);
  {
    SCOPED_TRACE("no reader");
    console::FilePrinterSink sink("printer.fifo", 200ms);
    try {
      sink.send("a line\r\n");
      ADD_FAILURE() << "the line was taken as printed";
    } catch (const FatalError& error) {
      EXPECT_STREQ(error.what(), "Device timeout");
      EXPECT_EQ(error.cause(), "printer.fifo: has taken nothing for 0.2 seconds");
    }
  }
  {
    SCOPED_TRACE("a reader that takes nothing");
    const int reader = ::open("printer.fifo", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    console::FilePrinterSink sink("printer.fifo", 200ms);
    EXPECT_EQ(fatal_message([&] { sink.send(more_than_a_pipe_holds); }), "Device timeout");
    ::close(reader);
  }
  {
    SCOPED_TRACE("a reader that takes a little now and then");
    const int reader = ::open("printer.fifo", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::thread slow_reader([reader] {
      std::string taken(1000, '\0');
      for (int round = 0; round < 10; ++round) {
        (void)!::read(reader, taken.data(), taken.size());
        std::this_thread::sleep_for(100ms);
      }
      while (::read(reader, taken.data(), taken.size()) != 0) std::this_thread::sleep_for(1ms);
    });
    console::FilePrinterSink sink("printer.fifo", 300ms);
    EXPECT_NO_THROW(sink.send(more_than_a_pipe_holds));
    EXPECT_NO_THROW(sink.finish(nullptr));
    slow_reader.join();
    ::close(reader);
  }
}

}  // namespace

namespace {

// The end of a run with a printer command that goes on after it has taken the paper (a hung
// lp): the screen says what has the paper; Ctrl+C or Escape ends the wait, the command left to
// finish, the status still 0 and a line on standard error; other keys leave the wait as it is.
TEST(Printer, ALongWaitForTheCommandAtTheEndIsShownAndEndsAtCtrlCOrEscape) {
  struct Case {
    const char* what;
    const char* keys;
    const char* command;
    bool handed_over;
  };
  const Case cases[] = {
      {"Escape", "\x1b", "cat >/dev/null; sleep 5", true},
      {"Ctrl+C", "\x03", "cat >/dev/null; sleep 5", true},
      {"another key", "x", "cat >/dev/null; sleep 1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScriptedTerminal terminal(c.keys);
    console::Console screen(terminal);
    console::CommandPrinterSink sink(c.command);
    Printer printer(sink);
    ::testing::internal::CaptureStderr();
    const int status = console::run_program("setdrift", screen, printer, [&] {
      console::print_at(printer, 24, "Be courteous; be careful of your wake!!");
      printer.end_line();
      throw console::ProgramEnd{0};
    });
    const std::string after_words = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    const std::string command = std::string("printer command \"") + c.command + "\"";
    EXPECT_EQ(after_words, c.handed_over ? "setdrift: the paper was handed over to " + command +
                                               ", not confirmed: the wait for it to end was stopped\n"
                                         : "");
    const test_support::Rows& shown = terminal.last_screen();
    EXPECT_EQ(shown[19], "The paper is handed over to " + command + ".") << test_support::show_rows(shown);
    EXPECT_EQ(shown[20], "Waiting for it to end: Ctrl+C or Escape ends the wait and leaves it to finish.");
  }
}

}  // namespace

namespace {

// The printer command gets the signals as a shell gives them, not the program's own: SIGPIPE
// and SIGXFSZ, which the program ignores, have their default actions again, so that a pipe in
// the command ends quietly ("yes | head" says nothing of a broken pipe).
TEST(Printer, TheCommandGetsTheSignalsAsAShellGivesThem) {
  console::install_signal_handlers();
  const auto ignored = [](const char* command) {
    console::CommandPrinterSink sink(command);
    Printer printer(sink);
    console::print_at(printer, 1, "PAPER");
    printer.end_line();
    printer.finish();
    return sink.error_output();
  };
  EXPECT_EQ(ignored("yes | head -c10 >/dev/null; cat >/dev/null"), "");
  const std::string masks = ignored("grep -E '^Sig(Ign|Blk)' /proc/self/status >&2; cat >/dev/null");
  const auto mask = [&](const std::string& name) {
    const std::size_t at = masks.find(name + ":");
    return at == std::string::npos ? ~0ull : std::stoull(masks.substr(at + name.size() + 1), nullptr, 16);
  };
  EXPECT_EQ(mask("SigIgn") & ((1ull << (SIGPIPE - 1)) | (1ull << (SIGXFSZ - 1))), 0u) << masks;
  EXPECT_EQ(mask("SigBlk"), 0u) << masks;
}

}  // namespace
