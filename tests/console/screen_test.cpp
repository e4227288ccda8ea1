// The screen model and the item and column rules on the screen and the printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <fcntl.h>
#include <stdlib.h>
#include <iconv.h>
#include <unistd.h>

#include "console/edges/batch_terminal.hpp"
#include "console/core/dialogue.hpp"
#include "console/core/pc_characters.hpp"
#include "console/core/printer.hpp"
#include "console/core/screen_window.hpp"
#include "console/core/text_screen.hpp"
#include "support/scripted_terminal.hpp"

namespace {

using console::TextScreen;

// Puts the characters straight into the screen model, so the item and column rules of a print do
// not apply. The cast keeps codes above 127 from turning negative where char is signed.
void write(TextScreen& screen, const std::string& text) {
  for (const char c : text) screen.put(static_cast<std::uint8_t>(c));
}

using test_support::trimmed_row;

TEST(TextScreen, WrapsAtColumn80AndAFullRowWithALineEndIsOneRow) {
  TextScreen screen;
  write(screen, std::string(80, 'a'));
  // Column 81 means the row is full but the cursor has not left it. The move to the next row waits
  // for another character or a line end, so 80 characters and a line end take one row and leave no
  // empty one behind.
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 81);
  screen.line_end();
  EXPECT_EQ(screen.cursor_row(), 2);
  EXPECT_EQ(screen.cursor_column(), 1);

  // Here the row change comes from a character instead: 80 of them fill row 2, and the 81st goes
  // to row 3, column 1, which leaves the cursor in column 2.
  write(screen, std::string(81, 'b'));
  EXPECT_EQ(trimmed_row(screen, 2), std::string(80, 'b'));
  EXPECT_EQ(trimmed_row(screen, 3), "b");
  EXPECT_EQ(screen.cursor_column(), 2);
}

TEST(TextScreen, PrintedTextLeavesTheTailOfLongerText) {
  TextScreen screen;
  write(screen, "NO SUNRISE OR SUNSET and more");
  screen.move_cursor(1, 1);
  // Eight characters replace "NO SUNRI" and the cells after them stay as they were. Whoever prints
  // a shorter text over a longer one has to blank the tail.
  write(screen, "Sunrise:");
  EXPECT_EQ(trimmed_row(screen, 1), "Sunrise:SE OR SUNSET and more");
}

// Without labels the text area is rows 1 to 25, with them rows 1 to 24. The loop writes a line for
// every row of the area, and only the line end on the bottom row scrolls: "row 1" is lost, the
// rest move up one, and the bottom row is blank with the cursor on it.
TEST(TextScreen, ScrollsTheTextAreaWithAndWithoutTheLabelRow) {
  for (const bool labels : {false, true}) {
    SCOPED_TRACE(labels);
    TextScreen screen;
    screen.set_label_row_shown(labels);
    if (labels) screen.set_label_cell(1, {'1', 7, 0});
    const int bottom = labels ? 24 : 25;
    for (int row = 1; row <= bottom; ++row) {
      write(screen, "row " + std::to_string(row));
      screen.line_end();
    }
    EXPECT_EQ(screen.scroll_count(), 1);
    EXPECT_EQ(screen.cursor_row(), bottom);
    EXPECT_EQ(trimmed_row(screen, 1), "row 2");
    EXPECT_EQ(trimmed_row(screen, bottom - 1), "row " + std::to_string(bottom));
    EXPECT_EQ(trimmed_row(screen, bottom), "");
    // The label row is outside the area that scrolls, so its cell is still in row 25.
    if (labels) {
      EXPECT_EQ(trimmed_row(screen, 25), "1");
    }
  }
}

TEST(TextScreen, ClearKeepsTheLabelRowAndUsesTheBackground) {
  TextScreen screen;
  screen.set_label_row_shown(true);
  screen.set_label_cell(1, {'1', 7, 0});
  write(screen, "text");
  screen.move_cursor(24, 1);
  write(screen, "the last row above the labels");
  // The colours are set after the text is written and before the clear, so the foreground of 10
  // found below in rows 1 and 24 can only come from the clear itself.
  screen.set_colours(10, 0);
  screen.clear();
  EXPECT_EQ(trimmed_row(screen, 1), "");
  EXPECT_EQ(screen.cell(1, 1).foreground, 10);
  // Row 24 is the last one a clear may touch while the labels are shown; stopping a row early or
  // going a row too far would show here or in row 25.
  EXPECT_EQ(trimmed_row(screen, 24), "");
  EXPECT_EQ(screen.cell(24, 1).foreground, 10);
  EXPECT_EQ(trimmed_row(screen, 25), "1");
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
}

// The stops are columns 1, 9, 17, 25 and so on. The text before the tab is 20 characters long, so
// the cursor is in column 21 and the tab passes four columns to reach 25.
TEST(TextScreen, TabMovesToTheNextStopOfEight) {
  TextScreen screen;
  write(screen, "at the BASE station.\tOption 6)");
  EXPECT_EQ(trimmed_row(screen, 1), "at the BASE station.    Option 6)");
  EXPECT_EQ(screen.cell(1, 25).character, 'O');
}

// One screen and one window, brought up to date step by step as a dialogue moves the cursor.
TEST(ScreenWindow, On24RowsFollowsTheCursorAndKeepsTheLabelsOnTheLastRow) {
  struct Step {
    const char* what;
    int terminal_rows;
    bool labels;
    int cursor_row;
    int top;
    int last_row_shows;  // the screen row on the terminal's row 24
  };
  // The steps run in order on the same window, so each one starts from the top that the step
  // before it left. With labels on 24 rows, 23 rows remain for the 24 text rows: a cursor on row
  // 24 needs top 1 (rows 2 to 24), and one on row 23 fits with top 0.
  const Step steps[] = {
      {"25 rows show the screen as it is", 25, false, 25, 0, 24},
      {"and so do more; the rows below it show nothing", 30, false, 25, 0, 24},
      {"24 rows, the cursor on row 24", 24, false, 24, 0, 24},
      {"the cursor reaches row 25: the window moves down one", 24, false, 25, 1, 25},
      {"back up the screen the window shows row 1 again", 24, false, 10, 0, 24},
      {"labels shown, the cursor on the text area's last row", 24, true, 24, 1, 25},
      {"the labels stay on the last row", 24, true, 23, 0, 25},
      {"the cursor on row 1", 24, true, 1, 0, 25},
      {"labels shown on 25 rows: the screen as it is", 25, true, 24, 0, 24},
  };
  TextScreen screen;
  console::ScreenWindow window;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    screen.set_label_row_shown(step.labels);
    screen.move_cursor(step.cursor_row, 1);
    // The window must follow after the cursor and the label setting have changed, since its top is
    // worked out from both and from the rows of the terminal.
    window.follow(screen, step.terminal_rows);
    EXPECT_EQ(window.top(), step.top);
    EXPECT_EQ(window.screen_row(24), step.last_row_shows);
    EXPECT_EQ(window.screen_row(1), 1 + step.top);
    const int cursor_on = window.terminal_row_of_cursor(step.cursor_row);
    EXPECT_GE(cursor_on, 1);
    // Labels take a terminal row from the text only when the terminal has fewer than 25 rows. The
    // cursor then has to stay on row 23 or above on a 24-row terminal, or it would stand on the
    // labels.
    const bool labels_below = step.labels && step.terminal_rows < 25;
    // The limit stops at 25 because a taller terminal still shows only the 25 rows of the screen.
    EXPECT_LE(cursor_on, std::min(step.terminal_rows, 25) - (labels_below ? 1 : 0));
  }
  window.follow(screen, 30);
  // Zero stands for a terminal row that shows no screen row; real rows count from 1.
  EXPECT_EQ(window.screen_row(26), 0);
}

// The request is the terminal sequence ESC [ 8 ; rows ; columns t. Each size asked for is the
// larger of what is there and 80 by 25, so 100 by 20 keeps its 100 columns. A terminal of 24 rows
// is accepted without a request, yet once one is made for the width it asks for 25 rows, as 79 by
// 24 shows.
TEST(ScreenWindow, ATerminalTooSmallIsAskedToGrowButNeverToShrink) {
  struct Case {
    int columns;
    int rows;
    const char* request;
  };
  const Case cases[] = {
      {60, 20, "\x1b[8;25;80t"}, {100, 20, "\x1b[8;25;100t"}, {60, 30, "\x1b[8;30;80t"},
      {79, 24, "\x1b[8;25;80t"}, {80, 23, "\x1b[8;25;80t"},   {80, 24, ""},
      {132, 50, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
    EXPECT_EQ(console::grow_request(c.columns, c.rows), c.request);
  }
}

// The words shown when curses cannot take the terminal: the size settings beyond what it holds
// are named, not the terminal type.
TEST(ScreenWindow, SizeSettingsBeyondWhatCursesHoldsAreNamed) {
  struct Case {
    const char* lines;
    const char* columns;
    std::string fault;
  };
  const std::string rows_fault = "LINES=100000 is more rows than a terminal can have (32767 at most)";
  // The value counts and not the number of digits: "00000000025" is 25 and passes. A setting that
  // is unset, empty or not a number is no fault here. Twenty nines are more than 64 bits hold and
  // must still be reported as too large, with the digits as they were given.
  const Case cases[] = {
      {nullptr, nullptr, ""},
      {"25", "80", ""},
      {"32767", "32767", ""},
      {"abc", "", ""},
      {"00000000025", "80", ""},
      {"100000", "80", rows_fault},
      {"32768", nullptr, "LINES=32768 is more rows than a terminal can have (32767 at most)"},
      {"25", "99999999999999999999", "COLUMNS=99999999999999999999 is more columns than a terminal can have (32767 at most)"},
      {"100000", "100000", rows_fault + "; COLUMNS=100000 is more columns than a terminal can have (32767 at most)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lines ? c.lines : "(unset)") + " x " + (c.columns ? c.columns : "(unset)"));
    EXPECT_EQ(console::terminal_size_setting_fault(c.lines, c.columns), c.fault);
  }
}

// The rows limit the message as the columns do: at 20 by 5 the text ends after its fifth line and
// the rest is dropped.
TEST(ScreenWindow, TheTooSmallMessageBreaksBetweenWordsWithinTheWidth) {
  const auto whole = [](int columns, int rows) {
    return "This program needs a terminal of at least 80 columns and 24 rows; this one has " + std::to_string(columns) +
           " columns and " + std::to_string(rows) + " rows. Please make it larger: the program goes on when it fits.";
  };
  EXPECT_EQ(console::too_small_message(200, 20), std::vector<std::string>{whole(200, 20)});
  EXPECT_EQ(console::too_small_message(20, 5), (std::vector<std::string>{"This program needs a", "terminal of at least",
                                                                         "80 columns and 24", "rows; this one has",
                                                                         "20 columns and 5"}));
  // Eight is the length of "terminal", the longest word, so no word is cut at these widths and
  // joining the lines with single blanks must give back the whole message. The 100 rows leave room
  // for every line.
  for (const int columns : {8, 11, 40, 60, 79}) {
    SCOPED_TRACE(columns);
    std::string joined;
    for (const std::string& line : console::too_small_message(columns, 100)) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns));
      joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, whole(columns, 100));
  }
  // Narrower than a word: the word is cut to the width.
  EXPECT_EQ(console::too_small_message(3, 2), (std::vector<std::string>{"Thi", "pro"}));
  // With no columns there is no width to break the text to, so the result has no lines at all.
  EXPECT_TRUE(console::too_small_message(0, 24).empty());
}


// The item and column rules hold on the screen and the printer alike, each on its own column.
class ItemRules : public ::testing::Test {
 protected:
  // The order of the members matters: the terminal and the sink are built before the console and
  // the printer that use them, and are destroyed after them.
  test_support::ScriptedTerminal terminal{""};
  console::Console screen{terminal};
  console::MemoryPrinterSink sink;
  console::Printer printer{sink};
};

TEST_F(ItemRules, ANumberThatDoesNotFitStartsANewLine) {
  // The casts give both devices their common base type, so one loop puts the same calls to the
  // screen and to the printer.
  for (console::LineDevice* device : {static_cast<console::LineDevice*>(&screen), static_cast<console::LineDevice*>(&printer)}) {
    device->print_tab(75);
    device->print(123456.0f);  // " 123456 " needs 8 places, 6 are left
    // The number has moved whole to a new line and its trailing blank counts: eight places from
    // column 1 leave the column at 9.
    EXPECT_EQ(device->column(), 9);
    device->end_line();
    device->print_tab(75);
    device->print("ABCDEF");  // exactly reaches column 80
    // A text that ends in column 80 still fits. The line end after it closes that same line, so
    // neither device shows an empty line.
    EXPECT_EQ(device->column(), 81);
    device->end_line();
  }
  EXPECT_EQ(trimmed_row(screen.screen(), 1), "");  // blanks only
  EXPECT_EQ(trimmed_row(screen.screen(), 2), " 123456");
  EXPECT_EQ(trimmed_row(screen.screen(), 3), std::string(74, ' ') + "ABCDEF");
  EXPECT_EQ(trimmed_row(screen.screen(), 4), "");
  // The sink keeps what trimmed_row cuts away: the 74 blanks of the tab before the number moved
  // on, and the blank after the number.
  EXPECT_EQ(sink.text(), std::string(74, ' ') + "\r\n 123456 \r\n" + std::string(74, ' ') + "ABCDEF\r\n");
}

TEST_F(ItemRules, PrintTabBehindTheColumnStartsANewLine) {
  for (console::LineDevice* device : {static_cast<console::LineDevice*>(&screen), static_cast<console::LineDevice*>(&printer)}) {
    device->print_tab(41);
    device->print("1215");
    // After "1215" the column is 45, already past 35. A tab cannot go back, so it starts a new
    // line and prints 34 blanks there.
    device->print_tab(35);
    device->print("0930");
    device->end_line();
    device->print_tab(36);  // already there: nothing is printed
    device->print_tab(36);
    device->print("X");
    device->end_line();
  }
  EXPECT_EQ(trimmed_row(screen.screen(), 1), std::string(40, ' ') + "1215");
  EXPECT_EQ(trimmed_row(screen.screen(), 2), std::string(34, ' ') + "0930");
  EXPECT_EQ(trimmed_row(screen.screen(), 3), std::string(35, ' ') + "X");
  EXPECT_EQ(sink.text(), std::string(40, ' ') + "1215\r\n" + std::string(34, ' ') + "0930\r\n" +
                             std::string(35, ' ') + "X\r\n");
}

TEST_F(ItemRules, ATextLongerThanALineRunsOn) {
  printer.print("12345");
  printer.print(std::string(100, 'x'));
  printer.end_line();
  EXPECT_EQ(sink.text(), "12345\r\n" + std::string(80, 'x') + "\r\n" + std::string(20, 'x') + "\r\n");
}

TEST_F(ItemRules, SecondTextOfAQuestionMovesToTheNextLine) {
  screen.print(std::string(60, '-'));
  // The question has 31 characters and the row has 20 places left, so it moves down whole and is
  // not split at column 80.
  screen.print("Is Daylight Saving Time in use?");
  screen.end_line();
  EXPECT_EQ(trimmed_row(screen.screen(), 1), std::string(60, '-'));
  EXPECT_EQ(trimmed_row(screen.screen(), 2), "Is Daylight Saving Time in use?");
}

TEST_F(ItemRules, PrinterSendsPcCharactersAsUtf8) {
  // 0xDF is the upper half block, U+2580, which takes three bytes in UTF-8 but one column on
  // paper.
  printer.print("\xDF\xDF");
  printer.end_line();
  EXPECT_EQ(sink.text(), "\u2580\u2580\r\n");
}

TEST(PcCharacters, CodePage437BothWays) {
  // The whole set as the screen shows it, 32 codes to a line from code 0 (a blank).
  const std::string code_page =
      " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
      " !\"#$%&'()*+,-./0123456789:;<=>?"
      "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
      "`abcdefghijklmnopqrstuvwxyz{|}~⌂"
      "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
      "áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
      "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
      "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
  std::string every_code;
  // The counter is an int because an 8-bit one could never pass 255 and end the loop. Code 0 goes
  // in as a character of its own, so the conversion must go by the length of the string and not
  // stop at a zero byte.
  for (int code = 0; code <= 255; ++code) every_code += static_cast<char>(code);
  EXPECT_EQ(console::utf8_of_pc_text(every_code), code_page);
  // A character typed on the keyboard comes back as the same code (codes below 32 are keys,
  // not characters); one the set lacks as '?'.
  for (int code = 32; code <= 255; ++code) {
    SCOPED_TRACE(code);
    // This holds only while no two codes from 32 up share a Unicode character. Code 255 is
    // therefore the no-break space U+00A0 and not a plain blank, which would come back as 32.
    EXPECT_EQ(console::pc_character_of_unicode(console::unicode_of_pc_character(static_cast<std::uint8_t>(code))), code);
  }
  // A Unicode value below 256 is not taken as a PC code: 0x80 in the set is Ç, which is U+00C7,
  // while U+0080 is a control code that the set lacks.
  EXPECT_EQ(console::pc_character_of_unicode(0x0080), '?');
  EXPECT_EQ(console::pc_character_of_unicode(0x1F600), '?');
}

// The printable codes against the C library's own code page 437, an account of the set that
// owes nothing to ours; below 32 and at 127 the screen shows glyphs where the C library has
// control codes, and those are in the line above.
TEST(PcCharacters, PrintableCodesAsTheCLibrarysCodePage437) {
  // iconv_open takes the target first and the source second, and reports failure as -1 cast to its
  // handle type.
  const iconv_t to_utf8 = ::iconv_open("UTF-8", "IBM437");
  if (to_utf8 == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "the C library has no IBM437 here";
  for (int code = 32; code <= 255; ++code) {
    if (code == 127) continue;
    SCOPED_TRACE(code);
    char pc = static_cast<char>(code);
    char utf8[8] = {};
    // iconv moves these pointers and counts as it converts, so they are set up afresh for each
    // code. Afterwards out points past the last byte written, which gives the length of the UTF-8
    // text below.
    char* in = &pc;
    char* out = utf8;
    std::size_t in_left = 1;
    std::size_t out_left = sizeof utf8;
    ASSERT_NE(::iconv(to_utf8, &in, &in_left, &out, &out_left), static_cast<std::size_t>(-1));
    std::string shown;
    console::append_utf8(shown, console::unicode_of_pc_character(static_cast<std::uint8_t>(code)));
    EXPECT_EQ(shown, std::string(utf8, out));
    EXPECT_EQ(console::utf8_of_pc_text(std::string(1, pc)), shown);
  }
  ::iconv_close(to_utf8);
}

TEST(BatchTerminal, EachWaitWritesTheChangedScreenAsUtf8TextAndARule) {
  int keys[2];
  int output[2];
  ASSERT_EQ(::pipe(keys), 0);
  ASSERT_EQ(::pipe(output), 0);
  // All the keys are in the pipe and its writing end is closed before the terminal starts, so the
  // three waits take one key each and nothing can block on input.
  ASSERT_EQ(::write(keys[1], "xyz", 3), 3);
  ::close(keys[1]);
  {
    console::BatchTerminal terminal(keys[0], output[1]);
    console::Console screen(terminal);
    screen.print(std::string(79, '\xDF'));
    screen.end_line();
    screen.print("PLAIN");
    screen.end_line();
    // The label shows the carriage return at the end of the key's text as a left arrow, not as the
    // note that code 13 is in the character set.
    screen.set_function_key(1, "CALC\r");
    screen.show_key_labels(true);
    screen.wait_for_key();
    screen.print("SECOND");
    screen.wait_for_key();
    screen.clear_screen();
    screen.wait_for_key();
    // The screen has not changed since the third wait, so closing adds nothing to the three
    // screens expected below.
    terminal.close(screen.screen(), "");
  }
  ::close(keys[0]);
  ::close(output[1]);
  std::string written;
  char buffer[4096];
  // The loop ends when read returns 0, which happens only once every writing end of the pipe is
  // closed; with output[1] still open it would wait for ever. Nothing is read before this point,
  // so all the output has to fit in the pipe's buffer.
  for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;) written.append(buffer, static_cast<std::size_t>(got));
  ::close(output[0]);

  std::string rule;
  for (int i = 0; i < 79; ++i) rule += "\u2580";
  const std::string labels = "1CALC\u2190  2       3       4       5       6       7       8       9       10\n";
  // A screen is written as 25 rows with their trailing blanks cut. The rule, the second line and
  // row 3 come first, then these 21 empty rows up to row 24, then the labels on row 25.
  const std::string empty_rows(21, '\n');
  const std::string line_of_equals = std::string(80, '=') + "\n";
  EXPECT_EQ(written, rule + "\nPLAIN\n\n" + empty_rows + labels + line_of_equals +  // the first wait
                         rule + "\nPLAIN\nSECOND\n" + empty_rows + labels + line_of_equals +  // the second
                         std::string(24, '\n') + labels + line_of_equals);  // the cleared one
}

// What the batch terminal writes when it closes: the last screen when it shows anything,
// nothing for a run that ends before it has shown anything (a start that is refused).
TEST(BatchTerminal, ClosesWithTheLastScreenOrNothingWhenNoneWasShown) {
  struct Case {
    const char* what;
    const char* printed;
    std::string written;
  };
  const std::string line_of_equals = std::string(80, '=') + "\n";
  const Case cases[] = {
      {"a run that showed nothing", "", ""},
      {"a run that ends on a screen of its own", "LAST", "LAST\n" + std::string(24, '\n') + line_of_equals},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int no_keys = ::open("/dev/null", O_RDONLY);
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    {
      console::BatchTerminal terminal(no_keys, output[1]);
      console::Console screen(terminal);
      screen.print(c.printed);
      // There is no wait for a key before this, so whatever is in the pipe was written by the
      // close.
      terminal.close(screen.screen(), "");
    }
    ::close(no_keys);
    ::close(output[1]);
    std::string written;
    char buffer[4096];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;) written.append(buffer, static_cast<std::size_t>(got));
    ::close(output[0]);
    EXPECT_EQ(written, c.written);
  }
}

// A standard input that cannot be read (here a folder) ends the input, as the end of a
// script does, and never keeps the run waiting.
TEST(BatchTerminal, AnInputThatCannotBeReadEndsTheInput) {
  // A folder can be opened for reading, but a read from it fails. That gives a descriptor that is
  // valid and still never delivers a key or a normal end of file.
  const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  {
    console::BatchTerminal terminal(folder, output[1]);
    console::TextScreen screen;
    EXPECT_EQ(terminal.read_key(screen, console::Wait::key).kind, console::Key::Kind::end_of_input);
  }
  for (const int fd : {folder, output[0], output[1]}) ::close(fd);
}

// On a terminal that cannot place the cursor, the row of the answer is shown as it is typed,
// below the last screen; the next screen begins on a line of its own, not after the answer.
TEST(BatchTerminal, OnARealTerminalTheNextScreenBeginsBelowTheAnswersRow) {
  // A pseudo-terminal stands in for the user: what is written to this side arrives as typed keys
  // on the other. It must be granted and unlocked before the other side can be opened, and
  // O_NOCTTY keeps it from becoming the controlling terminal of the test.
  const int keyboard = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(keyboard, 0);
  ASSERT_EQ(::grantpt(keyboard), 0);
  ASSERT_EQ(::unlockpt(keyboard), 0);
  const int terminal_side = ::open(::ptsname(keyboard), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal_side, 0);
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  {
    console::BatchTerminal terminal(terminal_side, output[1]);
    // The keys are sent once the terminal object exists, so any input mode it sets up is in force
    // when they arrive. "a" and the return answer the question, and "x" ends the wait after
    // "SECOND".
    ASSERT_EQ(::write(keyboard, "a\rx", 3), 3);
    console::Console screen(terminal);
    EXPECT_EQ(screen.ask_text("FIRST"), "a");
    screen.print("SECOND");
    screen.wait_for_key();
    terminal.close(screen.screen(), "");
  }
  ::close(output[1]);
  std::string written;
  char buffer[4096];
  for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;) written.append(buffer, static_cast<std::size_t>(got));
  for (const int fd : {keyboard, terminal_side, output[0]}) ::close(fd);
  // The answer's row is written again from its start after a carriage return. The line feed after
  // it is what puts the next screen on a line of its own; that screen then repeats "FIRST? a" as
  // its first row, with "SECOND" below. Only this stretch is looked for, not the whole output.
  EXPECT_NE(written.find("\rFIRST? a\rFIRST? a\nFIRST? a\nSECOND\n"), std::string::npos) << written;
}

}  // namespace
