// Record lines written and read back, and the data files under them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/core/answer_split.hpp"
#include "console/core/fatal_error.hpp"
#include "console/core/pc_characters.hpp"
#include "console/edges/record_file.hpp"
#include "console/core/record_layout.hpp"
#include "console/edges/program.hpp"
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
  // What follows a closing quote, a NUL byte of a damaged file included, is passed over up to
  // the comma or the line end.
  const char damaged[] = "\"GULL\"x\0\x01,5,\"KELP\" ;\r\n7\r\n";
  RecordReader after_quotes(std::string(damaged, sizeof damaged - 1));
  EXPECT_EQ(after_quotes.read_text(), "GULL");
  EXPECT_EQ(after_quotes.read_number(), 5);
  EXPECT_EQ(after_quotes.read_text(), "KELP");
  EXPECT_EQ(after_quotes.read_number(), 7);
  EXPECT_TRUE(after_quotes.at_end());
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

// Record lines written the usual way have their numbers read on a short path; it must give
// the very single that the full reading gives, for every form it takes and those it leaves.
TEST(RecordReader, NumbersReadAsTheFullReadingReadsThem) {
  std::vector<std::string> texts = {"0",        "-0",        "+5",       "5.",        ".5",         "-.25",
                                    "16777216", "16777217",  "99999999", "1.0000001", ".0000000001", "123456789",
                                    "0.1",      "-3.4E+38",  "1E+07",    "2.5D3",     "25!",         "1-2",
                                    "-",        ".",         "1.2.3",    "007",       "0000000001",  ".86"};
  for (int i = 0; i <= 20000; ++i) {
    texts.push_back(std::to_string(i / 100) + "." + std::to_string(100 + i % 100).substr(1));
    texts.push_back("-" + std::to_string(i * 837 % 10000000) + "." + std::to_string(i % 7));
    texts.push_back("." + std::to_string(i * 7919 % 1000000));
  }
  std::string contents;
  for (const std::string& text : texts) contents += text + ",";
  RecordReader reader(contents);
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const float expected = console::read_number(text, 0).value;
    const float got = reader.read_number();
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " against " << expected;
  }
}

// A file is read a piece at a time: values, CR LF pairs and a long name that run across the
// edge of a piece read as they read from the whole text, and an end-of-file mark far into
// the file still ends it.
TEST(RecordFile, AFileReadInPiecesReadsAsTheWholeText) {
  test_support::ScratchDirectory scratch;
  std::string contents;
  for (int n = 0; contents.size() < 300000; ++n) {
    contents += RecordLine().text("STATION " + std::to_string(n)).text(n % 3 ? "-" : "+").number(n % 997).str();
    if (n % 5 == 0) {
      contents.back() = ' ';  // a line end of CR alone, then a blank
    } else if (n % 7 == 0) {
      contents.erase(contents.size() - 2, 1);  // LF alone
    }
    if (n == 1000) contents += "\"" + std::string(100000, 'G') + "\",\"\"," + std::string(70000, '0') + "7\r\n";
  }
  const std::string after_mark = RecordLine().text("LOST").text("+").number(1).str();
  scratch.write_file("PIECES.DAT", contents + "\x1a" + after_mark);
  RecordReader whole(contents);
  RecordFile file("PIECES.DAT", RecordFile::Mode::input);
  int values = 0;
  while (!whole.at_end()) {
    ASSERT_FALSE(file.at_end()) << "after " << values << " values";
    ASSERT_EQ(file.read_text(), whole.read_text()) << "after " << values << " values";
    ASSERT_EQ(file.read_text(), whole.read_text()) << "after " << values << " values";
    ASSERT_EQ(file.read_number(), whole.read_number()) << "after " << values << " values";
    values += 3;
  }
  EXPECT_TRUE(file.at_end());
  EXPECT_EQ(fatal_message([&] { file.read_text(); }), "Input past end of file");
  EXPECT_GT(values, 15000);
}

// A file edited by hand may end without its last line end, on a number, an unquoted text or
// a quote left open: the last value reads as it stands, and the file is at its end.
TEST(RecordFile, ALastLineWithoutItsLineEndReadsWhole) {
  test_support::ScratchDirectory scratch;
  const struct {
    const char* contents;
    const char* last_value;
  } cases[] = {
      {"\"GULL\",25\r\n\"KELP\",40", "40"},
      {"\"GULL\",25\r\nKELP REACH,40\r\n\"X\",NARROWS", "NARROWS"},
      {"\"GULL\",25\r\n\"KELP\",40\r\n\"X\",\"NARROWS", "NARROWS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    scratch.write_file("EDITED.DAT", c.contents);
    RecordFile file("EDITED.DAT", RecordFile::Mode::input);
    RecordReader whole(c.contents);
    std::string value;
    while (!whole.at_end()) {
      ASSERT_FALSE(file.at_end());
      value = whole.read_text();
      ASSERT_EQ(file.read_text(), value);
    }
    EXPECT_EQ(value, c.last_value);
    EXPECT_TRUE(file.at_end());
  }
  scratch.write_file("EDITED.DAT", "\"GULL\",25\r\n\"KELP\",40");
  RecordFile file("EDITED.DAT", RecordFile::Mode::input);
  EXPECT_EQ(file.read_text(), "GULL");
  EXPECT_EQ(file.read_number(), 25);
  EXPECT_EQ(file.read_text(), "KELP");
  EXPECT_EQ(file.read_number(), 40);
  EXPECT_TRUE(file.at_end());
}

// However long the file, an end-of-file mark right after a line end ends it there: the file
// reads to its end and no further, wherever the mark falls against the pieces it is read in.
TEST(RecordFile, AnEndOfFileMarkAtAnyLengthEndsTheFile) {
  test_support::ScratchDirectory scratch;
  const std::string lost = RecordLine().text("LOST").number(1).str();
  for (std::size_t length = 4096; length <= 200 * 1024; length += 4096) {
    SCOPED_TRACE(length);
    std::string contents;
    for (int n = 0; length - contents.size() > 40; ++n) contents += RecordLine().text("STATION " + std::to_string(n)).number(n).str();
    contents += RecordLine().text(std::string(length - contents.size() - 4, 'G')).str();
    ASSERT_EQ(contents.size(), length);
    scratch.write_file("MARKED.DAT", contents + "\x1a" + lost);
    RecordFile file("MARKED.DAT", RecordFile::Mode::input);
    std::size_t texts = 0;
    while (!file.at_end()) {
      file.read_text();
      ++texts;
    }
    RecordReader whole(contents);
    std::size_t expected = 0;
    for (; !whole.at_end(); ++expected) whole.read_text();
    EXPECT_EQ(texts, expected);
  }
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
            "Permission denied");  // a device is no data file
  if (::geteuid() != 0) {  // root may write anywhere
    EXPECT_EQ(fatal_message([] { RecordFile("/proc/version", RecordFile::Mode::output); }), "Permission denied");
  }
  EXPECT_EQ(fatal_message([] { RecordFile("NO_SUCH_DIR/X.DAT", RecordFile::Mode::output); }), "File not found");
}

// A disk that fills after a few bytes of the record: the next write fails, or takes nothing.
bool wrote_part = false;
long write_part_then_fill(int fd, const void* bytes, unsigned long count) {
  if (!wrote_part) {
    wrote_part = true;
    return ::write(fd, bytes, count < 7 ? count : 7);
  }
  errno = ENOSPC;
  return -1;
}
long write_part_then_nothing(int fd, const void* bytes, unsigned long count) {
  if (!wrote_part) {
    wrote_part = true;
    return ::write(fd, bytes, count < 7 ? count : 7);
  }
  return 0;
}

TEST(RecordFile, ADiskThatFillsMidRecordLeavesOnlyWholeRecords) {
  test_support::ScratchDirectory scratch;
  for (const console::WriteFunction write : {write_part_then_fill, write_part_then_nothing}) {
    scratch.write_file("STATIONS.DAT", "\"GULL PASSAGE\",25\r\n");
    RecordFile file("STATIONS.DAT", RecordFile::Mode::append);
    wrote_part = false;
    const auto previous = console::set_data_file_write(write);
    const std::string message = fatal_message([&] { file.write(RecordLine().text("KELP REACH").number(40)); });
    console::set_data_file_write(previous);
    EXPECT_EQ(message, "Disk full");
    EXPECT_EQ(scratch.read_file("STATIONS.DAT"), "\"GULL PASSAGE\",25\r\n");
  }
}

// A day file replaced by a record that the disk cannot take keeps the old record whole, and
// leaves no temporary behind.
TEST(RecordFile, AReplacedFileHoldsTheOldRecordOrTheNew) {
  test_support::ScratchDirectory scratch;
  for (const console::WriteFunction write : {write_part_then_fill, write_part_then_nothing}) {
    scratch.write_file("SECCURR.DAT", "\"GULL PASSAGE\",\"F\",360\r\n");
    wrote_part = false;
    const auto previous = console::set_data_file_write(write);
    const std::string message = fatal_message([] {
      console::write_record_file("SECCURR.DAT", RecordLine().text("KELPSIDE").text("E").number(400));
    });
    console::set_data_file_write(previous);
    EXPECT_EQ(message, "Disk full");
    EXPECT_EQ(scratch.read_file("SECCURR.DAT"), "\"GULL PASSAGE\",\"F\",360\r\n");
    EXPECT_FALSE(scratch.exists(console::temporary_name("SECCURR.DAT")));
  }
  console::write_record_file("SECCURR.DAT", RecordLine().text("KELPSIDE"));
  EXPECT_EQ(scratch.read_file("SECCURR.DAT"), "\"KELPSIDE\"\r\n");
}

// What killed runs left half written goes at the next start: the temporaries of the files named,
// of any process but this one; nothing else of the folder.
TEST(RecordFile, LeftoverTemporariesOfTheNamedFilesAreRemoved) {
  test_support::ScratchDirectory scratch;
  const std::string own = console::temporary_name("BASECURR.DAT");
  const std::vector<std::pair<std::string, bool>> files{
      {".BASECURR.DAT.new-4711", false}, {".SECCURR.DAT.new-12", false}, {own, true},
      {".BASESTAT.DAT.new-4711", true},  {".BASECURR.DAT.new-", true},   {".BASECURR.DAT.new-12x", true},
      {"BASECURR.DAT.new-12", true},     {"BASECURR.DAT", true},
  };
  for (const auto& [name, kept] : files) scratch.write_file(name, "x");
  console::remove_leftover_temporaries({"BASECURR.DAT", "SECCURR.DAT"});
  for (const auto& [name, kept] : files) EXPECT_EQ(scratch.exists(name), kept) << name;
}

// The names in a folder, the hidden ones too, in order.
std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WholeFile, WrittenUnderATemporaryAndRenamed) {
  test_support::ScratchDirectory scratch;
  ASSERT_EQ(::mkdir("pictures", 0755), 0);
  ASSERT_EQ(::mkdir("elsewhere", 0755), 0);
  scratch.write_file("pictures/old.svg", "the old day");
  scratch.write_file("elsewhere/precious.txt", "keep me\n");
  ASSERT_EQ(::symlink("../elsewhere/precious.txt", "pictures/linked.svg"), 0);
  // A link planted at the temporary's name is taken away, never written through.
  ASSERT_EQ(::symlink("../elsewhere/precious.txt", console::temporary_name("pictures/new.svg").c_str()), 0);
  for (const char* name : {"pictures/new.svg", "pictures/old.svg", "pictures/linked.svg"}) {
    SCOPED_TRACE(name);
    const auto descriptors = names_in("/proc/self/fd");
    console::write_whole_file(name, std::string("<svg>") + name + "</svg>");
    EXPECT_EQ(names_in("/proc/self/fd"), descriptors);
    EXPECT_EQ(scratch.read_file(name), std::string("<svg>") + name + "</svg>");
  }
  EXPECT_EQ(names_in("pictures"), (std::vector<std::string>{"linked.svg", "new.svg", "old.svg"}));
  EXPECT_EQ(scratch.read_file("elsewhere/precious.txt"), "keep me\n");
  console::write_whole_file("here.svg", "");
  EXPECT_TRUE(scratch.exists("here.svg"));
  EXPECT_EQ(console::temporary_name("BASECURR.DAT"), ".BASECURR.DAT.new-" + std::to_string(::getpid()));
}

int failing_sync(int) {
  errno = EIO;
  return -1;
}

TEST(WholeFile, AFailedWriteNamesTheFileAndLeavesWhatStoodThere) {
  test_support::ScratchDirectory scratch;
  ASSERT_EQ(::mkdir("pictures", 0755), 0);
  ASSERT_EQ(::mkdir("pictures/week.svg", 0755), 0);
  scratch.write_file("day.svg", "the old day");
  const struct {
    const char* name;
    console::WriteFunction write;  // nullptr: the system's
    console::SyncFunction sync;
    const char* message;
  } cases[] = {
      {"nowhere/day.svg", nullptr, nullptr, "nowhere/day.svg: cannot be written: No such file or directory"},
      {"pictures/week.svg", nullptr, nullptr, "pictures/week.svg: cannot be written: Is a directory"},
      {"day.svg", write_part_then_fill, nullptr, "day.svg: cannot be written: No space left on device"},
      {"day.svg", write_part_then_nothing, nullptr, "day.svg: cannot be written: No space left on device"},
      {"day.svg", nullptr, failing_sync, "day.svg: cannot be written: Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    wrote_part = false;
    const auto previous_write = console::set_data_file_write(c.write);
    const auto previous_sync = console::set_data_file_sync(c.sync);
    const auto descriptors = names_in("/proc/self/fd");
    std::string message;
    try {
      console::write_whole_file(c.name, "<svg>a whole new day</svg>");
    } catch (const console::StartRefused& refused) {
      message = refused.message;
    }
    console::set_data_file_write(previous_write);
    console::set_data_file_sync(previous_sync);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(names_in("/proc/self/fd"), descriptors) << "the temporary left open, or a descriptor not its own closed";
    EXPECT_EQ(names_in("."), (std::vector<std::string>{"day.svg", "pictures"}));
    EXPECT_EQ(names_in("pictures"), (std::vector<std::string>{"week.svg"}));
    EXPECT_EQ(scratch.read_file("day.svg"), "the old day");
  }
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

// Lines as the files hold them, each with its number, whatever its line end; a line past the
// longest keeps only its beginning, and the lines after it read as ever.
TEST(RecordReader, LinesWithTheirNumbersAndALinePastTheLongest) {
  test_support::ScratchDirectory scratch;
  const std::string overlong(console::longest_record_line + 10, 'G');
  const std::string contents = "\"GULL\",25\r\n\nKELP\rSKERRY\r\r\n" + overlong + "\r\nLAST\x1aNOT READ";
  scratch.write_file("LINES.DAT", contents);
  RecordFile file("LINES.DAT", RecordFile::Mode::input);
  struct Expected {
    std::string text;
    std::size_t number;
    bool too_long;
  };
  const Expected expected[] = {
      {"\"GULL\",25", 1, false}, {"", 2, false},
      {"KELP", 3, false},        {"SKERRY", 4, false},
      {"", 5, false},            {overlong.substr(0, console::longest_record_line), 6, true},
      {"LAST", 7, false},
  };
  console::FileLine line;
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.number);
    ASSERT_TRUE(file.reader().read_line(line));
    EXPECT_TRUE(line.text == e.text);
    EXPECT_EQ(line.number, e.number);
    EXPECT_EQ(line.too_long, e.too_long);
  }
  EXPECT_FALSE(file.reader().read_line(line));
}

// What follows an end-of-file mark is never read, but the listing of a station file names
// the mark when more than blanks and line ends stand behind it, however far behind, and on
// the line where the mark stands.
TEST(RecordReader, TextAfterAnEndOfFileMark) {
  test_support::ScratchDirectory scratch;
  const std::string far_behind(100 * 1024, ' ');
  struct Case {
    const char* name;
    std::string contents;
    bool text_after;
    std::size_t mark_line;
  };
  const Case cases[] = {
      {"no mark", "\"GULL\",25\r\n", false, 2},
      {"a mark at the very end", "\"GULL\",25\r\n\x1a", false, 2},
      {"blanks, line ends and marks after it", "\"GULL\",25\r\n\x1a \t\r\n\x1a\n", false, 2},
      {"a record after it", "\"GULL\",25\r\n\x1a\"LOST\",1\r\n", true, 2},
      {"a mark inside a line", "\"GULL\",25\x1aX", true, 1},
      {"text after a mark, far behind it", "\"GULL\",25\r\n\x1a" + far_behind + "X", true, 2},
      {"blanks far behind it", "\"GULL\",25\r\n\x1a" + far_behind + "\r\n", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scratch.write_file("MARKED.DAT", c.contents);
    RecordFile file("MARKED.DAT", RecordFile::Mode::input);
    console::FileLine line;
    ASSERT_TRUE(file.reader().read_line(line));
    EXPECT_EQ(line.text, "\"GULL\",25");
    EXPECT_FALSE(file.reader().read_line(line));
    EXPECT_EQ(file.reader().line_number(), c.mark_line);
    EXPECT_EQ(file.reader().text_after_end_mark(), c.text_after);

    RecordReader whole(c.contents);
    ASSERT_TRUE(whole.read_line(line));
    EXPECT_FALSE(whole.read_line(line));
    EXPECT_EQ(whole.text_after_end_mark(), c.text_after);
  }
}

// A layout writes its record's members in its own order, and a line that reads whole puts
// each value back in the member it came from; a member the line does not hold keeps its value.
struct Gauge {
  std::string name;
  std::string sign;
  float minutes = 0;
  console::OneBased<float, 4> time;
  console::OneBased<std::string, 4> mark;
};
constexpr console::RecordLayout<Gauge, 6> gauge_layout{{
    {console::name_field("station"), &Gauge::name},
    {console::sign_field("sign", "+-", "it counts as +"), &Gauge::sign},
    {console::number_field("time 3"), &Gauge::time, 3},
    {console::text_field("mark 3"), &Gauge::mark, 3},
    {console::number_field("minutes"), &Gauge::minutes},
    {console::number_field("time 1"), &Gauge::time, 1},
}};

TEST(RecordLayout, WritesItsOrderAndReadsEachValueBackIntoItsMember) {
  Gauge gauge;
  gauge.name = "GULL";
  gauge.sign = "-";
  gauge.minutes = 25;
  gauge.time[1] = 570;
  gauge.time[3] = 1215;
  gauge.mark[3] = "NIL";
  const std::string line = gauge_layout.line(gauge).str();
  EXPECT_EQ(line, "\"GULL\",\"-\",1215,\"NIL\",25,570\r\n");

  const auto rules = gauge_layout.rules();
  ASSERT_EQ(rules.size(), 6u);
  EXPECT_EQ(rules[1].kind, console::FieldKind::sign);
  EXPECT_EQ(rules[2].label, "time 3");
  std::vector<console::FieldValue> values;
  ASSERT_EQ(console::check_record_line("\"KELP\",\"+\",1500,\" \",-40,.5", rules, "a gauge", values),
            std::vector<std::string>{});
  Gauge read;
  read.time[2] = 99;
  read.mark[1] = "KEPT";
  gauge_layout.read(values, read);
  EXPECT_EQ(read.name, "KELP");
  EXPECT_EQ(read.sign, "+");
  EXPECT_EQ(read.time[3], 1500);
  EXPECT_EQ(read.mark[3], " ");
  EXPECT_EQ(read.minutes, -40);
  EXPECT_EQ(read.time[1], 0.5f);
  EXPECT_EQ(read.time[2], 99);
  EXPECT_EQ(read.mark[1], "KEPT");
  EXPECT_EQ(gauge_layout.record(values).time[2], 0);
}

// A fatal report from a data file names the file and the line on standard error.
TEST(RecordFile, AReportFromAFileNamesItsLine) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("DAY.DAT", "\"GULL\",25\r\n\"KELP\",1E+39\r\n\"SKERRY\"\r\n");
  RecordFile file("DAY.DAT", RecordFile::Mode::input);
  EXPECT_EQ(file.read_text(), "GULL");
  EXPECT_EQ(file.read_number(), 25);
  EXPECT_EQ(file.read_text(), "KELP");
  try {
    file.read_number();
    FAIL() << "read a number too large";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Overflow");
    EXPECT_EQ(error.cause(), "DAY.DAT line 2: '1E+39' is too large");
  }
  EXPECT_EQ(file.read_text(), "SKERRY");
  try {
    file.read_number();
    FAIL() << "read past the end";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Input past end of file");
    EXPECT_EQ(error.cause(), "DAY.DAT line 4: the file ends before the record does");
  }
}

TEST(PcText, OfUtf8WhenEveryCharacterIsInThePcSet) {
  const struct {
    const char* utf8;
    const char* pc;  // nullptr: read as it stands
  } cases[] = {
      {"CAF\xC3\x89 COVE", "CAF\x90 COVE"},           // É
      {"K\xC3\xBCSTE \xC2\xB0", "K\x81STE \xF8"},       // ü and the degree sign
      {"GULL PASSAGE", nullptr},                      // nothing beyond ASCII
      {"CAF\x90 COVE", nullptr},                      // PC characters already
      {"\xE2\x82\xAC", nullptr},                      // the euro sign, not in the set
      {"\xC3", nullptr},                              // cut short
      {"\xC0\x80", nullptr},                          // an overlong form
      {"\xED\xA0\x80", nullptr},                      // a surrogate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::optional<std::string> pc = console::pc_text_of_utf8(c.utf8);
    if (c.pc) {
      ASSERT_TRUE(pc.has_value());
      EXPECT_EQ(*pc, c.pc);
    } else {
      EXPECT_FALSE(pc.has_value()) << *pc;
    }
  }
}

}  // namespace
