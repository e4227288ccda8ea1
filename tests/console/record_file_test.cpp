// Record lines written and read back, and the data files under them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <functional>
#include <string>

#include "console/fatal_error.hpp"
#include "console/record_file.hpp"
#include "support/session.hpp"

namespace {

using console::FatalError;
using test_support::fatal_message;
using console::RecordFile;
using console::RecordLine;
using console::RecordReader;

TEST(RecordLine, TextsQuotedNumbersPlain) {
  const std::string line = RecordLine()
                               .text("AUG 12, 1990")
                               .text("Y")
                               .number(315)
                               .text("")
                               .number(0.5f)
                               .number(-60)
                               .number(2.5f)
                               .text("NIL")
                               .text(" ")
                               .str();
  EXPECT_EQ(line, "\"AUG 12, 1990\",\"Y\",315,\"\",.5,-60,2.5,\"NIL\",\" \"\r\n");
}

TEST(RecordLine, ReadsBackWhatWasWritten) {
  RecordReader reader(RecordLine()
                          .text("AUG 12, 1990")
                          .number(1075)
                          .text("NIL")
                          .text(" ")
                          .number(1.0f / 3.0f)
                          .number(-0.25f)
                          .number(1e7f)
                          .str());
  EXPECT_EQ(reader.read_text(), "AUG 12, 1990");
  EXPECT_EQ(reader.read_number(), 1075);
  EXPECT_EQ(reader.read_text(), "NIL");
  EXPECT_EQ(reader.read_text(), " ");
  EXPECT_EQ(reader.read_number(), 0.3333333f);
  EXPECT_EQ(reader.read_number(), -0.25f);
  EXPECT_EQ(reader.read_number(), 1e7f);
  EXPECT_TRUE(reader.at_end());
  try {
    reader.read_text();
    FAIL() << "read past the end";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Input past end of file");
  }
}

TEST(RecordReader, LineEndsAndCtrlZAsMsDosAndCopiesLeaveThem) {
  for (const char* contents : {"\"GULL\",12,\"\"\r\n\"KELP\",-3,\"X\"\r\n", "\"GULL\",12,\"\"\n\"KELP\",-3,\"X\"\n",
                               "\"GULL\",12,\"\"\r\n\"KELP\",-3,\"X\"\r\n\x1a", "\"GULL\",12,\"\"\r\"KELP\",-3,\"X\"\r"}) {
    SCOPED_TRACE(contents);
    RecordReader reader(contents);
    EXPECT_EQ(reader.read_text(), "GULL");
    EXPECT_EQ(reader.read_number(), 12);
    EXPECT_EQ(reader.read_text(), "");
    EXPECT_FALSE(reader.at_end());
    EXPECT_EQ(reader.read_text(), "KELP");
    EXPECT_EQ(reader.read_number(), -3);
    EXPECT_EQ(reader.read_text(), "X");
    EXPECT_TRUE(reader.at_end());
  }
}

TEST(RecordReader, UnquotedTextsAndShortLines) {
  // A line end separates values like a comma: a short line lends its values to the next.
  RecordReader reader("  plain text  ,7\r\n8 junk,\"unclosed\r\nlast\r\n");
  EXPECT_EQ(reader.read_text(), "plain text");
  EXPECT_EQ(reader.read_number(), 7);
  EXPECT_EQ(reader.read_number(), 8);
  EXPECT_EQ(reader.read_text(), "unclosed");
  EXPECT_EQ(reader.read_text(), "last");
  EXPECT_TRUE(reader.at_end());
  // The same with lone carriage returns, and a quote still open at the end of the file.
  RecordReader open_quotes("\"unclosed\rlast\r\"at the end");
  EXPECT_EQ(open_quotes.read_text(), "unclosed");
  EXPECT_EQ(open_quotes.read_text(), "last");
  EXPECT_EQ(open_quotes.read_text(), "at the end");
  EXPECT_TRUE(open_quotes.at_end());
}

// "Inf" and "NaN" would read back as 0: a value that is not finite is never written.
TEST(RecordLine, AValueThatIsNotFiniteEndsTheRunWithOverflow) {
  for (const float value : {INFINITY, -INFINITY, NAN}) {
    SCOPED_TRACE(value);
    RecordLine line;
    try {
      line.text("GULL").number(value);
      ADD_FAILURE() << "written: " << line.str();
    } catch (const FatalError& error) {
      EXPECT_STREQ(error.what(), "Overflow");
    }
  }
}

TEST(RecordReader, HugeNumberEndsTheRunWithOverflow) {
  RecordReader reader("1E99,5\r\n");
  EXPECT_THROW(
      {
        try {
          reader.read_number();
        } catch (const FatalError& error) {
          EXPECT_STREQ(error.what(), "Overflow");
          throw;
        }
      },
      FatalError);
}

TEST(RecordFile, OutputAppendInputAndDelete) {
  test_support::ScratchDirectory scratch;
  {
    RecordFile file("STATION.DAT", RecordFile::Mode::output);
    file.write(RecordLine().text("ONE").number(1));
  }
  {
    RecordFile file("STATION.DAT", RecordFile::Mode::append);
    file.write(RecordLine().text("TWO").number(2));
  }
  EXPECT_EQ(scratch.read_file("STATION.DAT"), "\"ONE\",1\r\n\"TWO\",2\r\n");
  RecordFile file("STATION.DAT", RecordFile::Mode::input);
  EXPECT_EQ(file.read_text(), "ONE");
  EXPECT_EQ(file.read_number(), 1);
  EXPECT_EQ(file.read_text(), "TWO");
  EXPECT_EQ(file.read_number(), 2);
  EXPECT_TRUE(file.at_end());

  console::delete_file_if_present("STATION.DAT");
  EXPECT_FALSE(scratch.exists("STATION.DAT"));
  EXPECT_NO_THROW(console::delete_file_if_present("STATION.DAT"));
}

TEST(RecordFile, FailuresGiveTheReportsMessage) {
  test_support::ScratchDirectory scratch;
  EXPECT_EQ(fatal_message([] { RecordFile("MISSING.DAT", RecordFile::Mode::input); }), "File not found");
  EXPECT_EQ(fatal_message([] { RecordFile("/dev/full", RecordFile::Mode::append).write(RecordLine().text("X")); }),
            "Disk full");
  if (::geteuid() != 0) {  // root may write anywhere
    EXPECT_EQ(fatal_message([] { RecordFile("/proc/version", RecordFile::Mode::output); }), "Permission denied");
  }
  EXPECT_EQ(fatal_message([] { RecordFile("NO_SUCH_DIR/X.DAT", RecordFile::Mode::output); }), "File not found");
}

// A disk that fills after a few bytes of the record.
long write_part_then_fill(int fd, const void* bytes, unsigned long count) {
  static bool wrote_part = false;
  if (!wrote_part) {
    wrote_part = true;
    return ::write(fd, bytes, count < 7 ? count : 7);
  }
  wrote_part = false;
  errno = ENOSPC;
  return -1;
}

TEST(RecordFile, ADiskThatFillsMidRecordLeavesOnlyWholeRecords) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("STATIONS.DAT", "\"GULL PASSAGE\",25\r\n");
  RecordFile file("STATIONS.DAT", RecordFile::Mode::append);
  const auto previous = console::set_data_file_write(write_part_then_fill);
  const std::string message = fatal_message([&] { file.write(RecordLine().text("KELP REACH").number(40)); });
  console::set_data_file_write(previous);
  EXPECT_EQ(message, "Disk full");
  EXPECT_EQ(scratch.read_file("STATIONS.DAT"), "\"GULL PASSAGE\",25\r\n");
}

TEST(RecordFile, AppendingAfterAnEndOfFileMarkOrAnOpenLastLine) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("DOS.DAT", "\"GULL\",25\r\n\x1a");
  scratch.write_file("EDITED.DAT", "\"GULL\",25");
  for (const char* name : {"DOS.DAT", "EDITED.DAT"}) {
    SCOPED_TRACE(name);
    RecordFile(name, RecordFile::Mode::append).write(RecordLine().text("KELP").number(40));
    EXPECT_EQ(scratch.read_file(name), "\"GULL\",25\r\n\"KELP\",40\r\n");
  }
  // One character without its line end gets one too.
  scratch.write_file("ONE.DAT", "7");
  RecordFile("ONE.DAT", RecordFile::Mode::append).write(RecordLine().text("KELP").number(40));
  EXPECT_EQ(scratch.read_file("ONE.DAT"), "7\r\n\"KELP\",40\r\n");
}

TEST(RecordSafeText, DoubleQuotesBecomeApostrophes) {
  EXPECT_EQ(console::record_safe_text("THE \"NARROWS\""), "THE 'NARROWS'");
  const std::string line = RecordLine().text(console::record_safe_text("A\"B")).number(1).str();
  RecordReader reader(line);
  EXPECT_EQ(reader.read_text(), "A'B");
  EXPECT_EQ(reader.read_number(), 1);
}

}  // namespace
