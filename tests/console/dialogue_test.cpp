// Scripted dialogues: questions, refused answers, the answer-line editor, function keys,
// Ctrl+C and the fatal error report.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "console/core/dialogue.hpp"
#include "console/core/fatal_error.hpp"
#include "console/core/keys.hpp"
#include "console/edges/program.hpp"
#include "support/session.hpp"

namespace {

using console::Console;
using console::QuestionMark;
using console::Printer;
using test_support::run_session;
using test_support::SessionResult;
namespace key_bytes = console::key_bytes;

// Fixes the program name that the fatal error report prints as its module; the length of
// "testprog" is counted in the offsets of FatalErrorReport.LayoutAndStatus.
SessionResult run(const test_support::Program& program, std::string keys) {
  return run_session("testprog", program, std::move(keys));
}

TEST(Dialogue, RedoFromStartBelowTheAnswerAndTheQuestionAgain) {
  std::vector<float> answer;
  // Four answers to one question for two numbers: "9.30" is one value, "12 30" reads as 1230, the
  // empty answer gives one piece, and "9,30" fits. The words before the question are printed
  // separately and the question itself is empty, so a repeat shows only its "? ".
  const auto result = run(
      [&](Console& screen, Printer&) {
        screen.print("Enter time of 2nd SLACK");
        answer = screen.ask_numbers("", 2);
        screen.print("done");
      },
      "9.30\r12 30\r\r9,30\r");
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.ran_out);
  EXPECT_EQ(answer, (std::vector<float>{9, 30}));
  const std::string expected[] = {
      "Enter time of 2nd SLACK? 9.30",
      "Redo from start",
      "? 12 30",
      "Redo from start",
      "?",  // "? " with the blank trimmed off the row
      "Redo from start",
      "? 9,30",
      "done",
  };
  // Rows count from 1 on the screen but from 0 in `last_screen`, hence the row - 1.
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(result.last_screen[row - 1], expected[row - 1]) << "row " << row;
}

TEST(Dialogue, OverflowThenRedoFromStart) {
  float answer = -1;
  // 1E39 is past the largest float, about 3.4E38, so "Overflow" comes before the usual "Redo from
  // start". The question has a text here, and the repeat shows it in full.
  const auto result = run([&](Console& screen, Printer&) { answer = screen.ask_number("KNOTS"); }, "1E39\r2.5\r");
  EXPECT_EQ(answer, 2.5f);
  EXPECT_EQ(result.last_screen[0], "KNOTS? 1E39");
  EXPECT_EQ(result.last_screen[1], "Overflow");
  EXPECT_EQ(result.last_screen[2], "Redo from start");
  EXPECT_EQ(result.last_screen[3], "KNOTS? 2.5");
}

TEST(Dialogue, TextsLinesAndQuestionsWithoutTheMark) {
  std::string name, line, month_text;
  float month = 0;
  // Five answers serve four questions, because the comma outside quotes gets the first name
  // refused. `ask_text` strips outer blanks and the quotes, while `ask_line` hands back blanks,
  // comma and quotes as typed. With `QuestionMark::none` no "? " follows the question.
  const auto result = run(
      [&](Console& screen, Printer&) {
        name = screen.ask_text("Name");
        line = screen.ask_line("Date: ");
        month = screen.ask_number("MONTH (1-12) ", QuestionMark::none);
        month_text = screen.ask_text("", QuestionMark::none);
      },
      "GULL,PASSAGE\r \"GULL, PASSAGE\" \r  AUG 12, \"1990\"  \r6\r  yes  \r");
  EXPECT_EQ(name, "GULL, PASSAGE");
  EXPECT_EQ(line, "  AUG 12, \"1990\"  ");
  EXPECT_EQ(month, 6);
  EXPECT_EQ(month_text, "yes");
  EXPECT_EQ(result.last_screen[0], "Name? GULL,PASSAGE");
  EXPECT_EQ(result.last_screen[1], "Redo from start");
  EXPECT_EQ(result.last_screen[2], "Name?  \"GULL, PASSAGE\"");
  EXPECT_EQ(result.last_screen[3], "Date:   AUG 12, \"1990\"");
  EXPECT_EQ(result.last_screen[4], "MONTH (1-12) 6");
}

TEST(Dialogue, EditingKeys) {
  struct Case {
    std::string keys;
    const char* answer;
  };
  // Typing inserts at the cursor and does not overwrite: "ABD", Left, "C" gives "ABCD". Del takes
  // the character under the cursor: after "ABXC" and two Lefts that is the X.
  const Case cases[] = {
      {"ABX\b\bC\r", "AC"},
      {std::string("ABD") + std::string(key_bytes::left) + "C\r", "ABCD"},
      {std::string("BCD") + std::string(key_bytes::home) + "A" + std::string(key_bytes::end) + "E\r", "ABCDE"},
      {std::string("ABXC") + std::string(key_bytes::left) + std::string(key_bytes::left) + std::string(key_bytes::del) + "\r", "ABC"},
      {std::string("AB") + std::string(key_bytes::left) + std::string(key_bytes::left) + std::string(key_bytes::left) +
           std::string(key_bytes::right) + "X\r",
       "AXB"},  // Left stops at the start, Right moves back in
      {std::string("AB") + std::string(key_bytes::right) + std::string(key_bytes::del) + "C\r", "ABC"},  // nothing past the end
      {"\x7f\bA\r", "A"},        // Backspace at the start does nothing
      {"OLD\x1b" "NEW\r", "NEW"},  // Escape empties the line
      {std::string("A") + std::string(key_bytes::up) + "\tB\r", "AB"},  // keys of no use in an answer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    std::string answer;
    const auto result = run([&](Console& screen, Printer&) { answer = screen.ask_line(">"); }, c.keys);
    EXPECT_EQ(answer, c.answer);
    // The row is checked as well as the answer, since an edit that shortens the line must also
    // wipe what it left on the screen: "OLD" must not show behind "NEW".
    EXPECT_EQ(result.last_screen[0], std::string(">") + c.answer);
  }
}

TEST(Dialogue, AnswerLineHolds255CharactersOverSeveralRows) {
  std::string answer;
  // The line takes 255 of the 300 characters, and the 45 left over each beep. With the two columns
  // of the question it fills 257 cells: 78 characters beside "? " on the first row, two full rows,
  // and 257 - 240 = 17 on the fourth.
  const auto result = run([&](Console& screen, Printer&) { answer = screen.ask_line("? "); },
                          std::string(300, 'x') + "\r");
  EXPECT_EQ(answer, std::string(255, 'x'));
  EXPECT_EQ(result.last_screen[0], "? " + std::string(78, 'x'));
  EXPECT_EQ(result.last_screen[3], std::string(257 - 240, 'x'));
  EXPECT_EQ(result.sounds.size(), 45u);  // one beep for each refused character
}

TEST(Dialogue, AnswerThatScrollsAtTheBottomIsEditedInPlace) {
  std::string answer;
  // The question takes 75 columns, so "abcde" fits beside it and the rest wraps at the bottom of
  // the screen, which moves the start of the answer up a row. Home must find that new place.
  // Typing Z there and erasing it pushes the text across the wrap and back, and End must then
  // reach the row below.
  const auto result = run(
      [&](Console& screen, Printer&) {
        for (int i = 0; i < 24; ++i) screen.end_line();
        answer = screen.ask_line(std::string(75, '-'));
      },
      std::string("abcdefghij") + std::string(key_bytes::home) + "Z\b" + std::string(key_bytes::end) + "k\r");
  EXPECT_EQ(answer, "abcdefghijk");
  EXPECT_EQ(result.last_screen[22], std::string(75, '-') + "abcde");
  EXPECT_EQ(result.last_screen[23], "fghijk");
}

TEST(Dialogue, FunctionKeysTypeTheirTextsAndACrEndsTheAnswer) {
  std::string first, second, key;
  // F1's text ends in a carriage return and so answers the first question by itself. F3's has
  // none, so the X and Enter typed after it complete the second answer.
  const auto result = run(
      [&](Console& screen, Printer&) {
        screen.set_function_key(1, "NLAT\r");
        screen.set_function_key(3, "LOAD\"");
        screen.set_function_key(2, "A very long text indeed\r");
        first = screen.ask_text("Select function", QuestionMark::none);
        second = screen.ask_line(">");
        key = screen.wait_for_key();
      },
      std::string(key_bytes::f1) + std::string(key_bytes::f3) + "X\r" + std::string(key_bytes::f4));
  EXPECT_EQ(first, "NLAT");
  EXPECT_EQ(second, "LOAD\"X");
  // The length 2 is given because a string built from the literal alone would stop at the leading
  // character 0 and be empty.
  EXPECT_EQ(key, std::string("\0\x3e", 2));  // F4 without a text: character 0 and its scan code
  EXPECT_EQ(result.last_screen[0], "Select functionNLAT");
}

TEST(Dialogue, KeyLabelsShowTheKeysTexts) {
  std::map<int, std::pair<int, int>> colours;  // by column of row 25: foreground, background
  const auto result = run(
      [&](Console& screen, Printer&) {
        const char* words[] = {"NLAT", "WLON", "ZONE", "MONTH", "DAY", "CALC", "LOC", "", "PRTDA", "END"};
        // Each text ends in a carriage return, which the label shows as character 27. Key 8 has
        // nothing else, so its label is that one character.
        for (int key = 1; key <= 10; ++key) screen.set_function_key(key, std::string(words[key - 1]) + "\r");
        screen.show_key_labels(true);
        // Ten labels of 8 columns fill the row. Label 1 has its number in column 1 and its text
        // from column 2; label 10 starts at column 73, and its two digits take 73 and 74. The
        // columns picked lie on both sides of these borders.
        for (const int column : {1, 2, 7, 9, 10, 73, 74, 79, 80}) {
          const auto cell = screen.screen().cell(25, column);
          colours[column] = {cell.foreground, cell.background};
        }
        screen.wait_for_key();
      },
      "x");
  EXPECT_EQ(result.last_screen[24],
            "1NLAT\x1b  2WLON\x1b  3ZONE\x1b  4MONTH\x1b 5DAY\x1b   6CALC\x1b  7LOC\x1b   8\x1b      9PRTDA\x1b 10END\x1b");
  // The keys' numbers in the normal colours, their texts black on white.
  for (const int column : {1, 9, 73, 74, 80}) EXPECT_EQ(colours[column], (std::pair{7, 0})) << column;
  for (const int column : {2, 7, 10, 79}) EXPECT_EQ(colours[column], (std::pair{0, 7})) << column;
}

TEST(Dialogue, WaitForKeyTakesOneKeyWithoutShowingIt) {
  std::string keys[3];
  const auto result = run(
      [&](Console& screen, Printer&) {
        // A plain key comes back as its own character, an extended one as character 0 and a scan
        // code, 4B hex for Left. Enter is an ordinary key here and ends only its own wait.
        for (auto& k : keys) k = screen.wait_for_key();
      },
      std::string("y") + std::string(key_bytes::left) + "\r");
  EXPECT_EQ(keys[0], "y");
  EXPECT_EQ(keys[1], std::string("\0\x4b", 2));
  EXPECT_EQ(keys[2], "\r");
  EXPECT_EQ(result.last_screen[0], "");
}

// Any key ends a key wait, the extended ones the dialogue has no use for included.
TEST(Dialogue, EveryExtendedKeyEndsAKeyWait) {
  // The last sequence is Page Up with a modifier, as terminals send it, and must give the same
  // scan code 73 as the plain key.
  const std::string_view sequences[] = {key_bytes::page_up, key_bytes::page_down, key_bytes::f11,
                                        key_bytes::f12, key_bytes::shift_tab, "\x1b[5;5~"};
  std::string script;
  for (const auto sequence : sequences) script += sequence;
  std::string keys[6];
  const auto result = run(
      [&](Console& screen, Printer&) {
        for (auto& k : keys) k = screen.wait_for_key();
      },
      script + "z");
  // The "z" stays unread when each sequence ends exactly one wait. A sequence that was swallowed
  // would shift the later keys and put "z" in the last place.
  EXPECT_FALSE(result.ran_out);
  // The codes 133 and 134 are written as character literals, since as integers they would not fit
  // a signed char in a braced list.
  const char scans[] = {73, 81, '\x85', '\x86', 15, 73};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(keys[i], std::string({'\0', scans[i]})) << i;
}

TEST(Dialogue, CtrlCStopsTheRunWithBreak) {
  // Ctrl+C arrives in mid-answer, so "*Break*" follows the typed text on the same row. The "x"
  // then answers "Hit any key", which is why the input does not run out.
  const auto result = run(
      [&](Console& screen, Printer&) {
        screen.print("Enter date");
        screen.end_line();
        screen.ask_line("? ");
      },
      std::string("AUG 1") + std::string(key_bytes::ctrl_c) + "x");
  EXPECT_EQ(result.status, console::break_status);
  EXPECT_FALSE(result.ran_out);
  EXPECT_EQ(result.last_screen[1], "? AUG 1*Break*");
  EXPECT_EQ(result.last_screen[2], "Hit any key to return to system");
}

TEST(Dialogue, TheEndOfTheInputEndsTheRunAsCtrlCDoes) {
  // The script stops without Enter, so "12" is never taken as an answer. No key is left for the
  // closing "Hit any key" either, and the run must still end there.
  const auto result = run([&](Console& screen, Printer&) { screen.ask_number("Enter a number"); }, "12");
  EXPECT_EQ(result.status, console::break_status);
  EXPECT_TRUE(result.ran_out);
  EXPECT_EQ(result.last_screen[0], "Enter a number? 12*Break*");
  EXPECT_EQ(result.last_screen[1], "Hit any key to return to system");
}

TEST(FatalErrorReport, LayoutAndStatus) {
  const auto result = run(
      [&](Console& screen, Printer& printer) {
        printer.print("printed before");
        printer.end_line();
        screen.print("Reading");
        throw console::FatalError(console::messages::file_not_found);
      },
      "k");
  EXPECT_EQ(result.status, console::fatal_error_status);
  EXPECT_FALSE(result.ran_out);
  EXPECT_EQ(result.last_screen[0], "Reading");
  // The 45 characters are the message (14), " in module " (11), the program name (8) and " at
  // address " (12). The ASSERT matters: `substr(45)` on a shorter row would throw.
  ASSERT_EQ(result.last_screen[1].substr(0, 45), "File not found in module testprog at address ");
  const std::string address = result.last_screen[1].substr(45);
  // Only the shape of the address is checked, four hexadecimal digits, a colon and four more, not
  // its value.
  EXPECT_EQ(address.size(), 9u);
  EXPECT_EQ(address[4], ':');
  EXPECT_EQ(address.find_first_not_of("0123456789ABCDEF:"), std::string::npos);
  EXPECT_EQ(result.last_screen[2], "");
  EXPECT_EQ(result.last_screen[3], "Hit any key to return to system");
  EXPECT_EQ(result.last_words, result.last_screen[1]);
  EXPECT_EQ(result.printout, "printed before\r\n");
}

// The report may land on rows that still hold a table: its rows show its own words only.
TEST(FatalErrorReport, OverLongerRowsShowsOnlyItsOwnWords) {
  const auto result = run(
      [&](Console& screen, Printer&) {
        for (int row = 1; row <= 5; ++row) screen.print(std::string(80, '#'));
        screen.move_cursor(1, 1);
        screen.print("Reading");
        throw console::FatalError(console::messages::file_not_found);
      },
      "k");
  // "Reading" covers 7 of the 80 columns, so 73 old characters remain on row 1. The report clears
  // rows 2 to 4, its blank row included, and must leave row 5 alone.
  EXPECT_EQ(result.last_screen[0], "Reading" + std::string(73, '#'));
  EXPECT_EQ(result.last_screen[1], result.last_words);
  EXPECT_EQ(result.last_screen[2], "");
  EXPECT_EQ(result.last_screen[3], "Hit any key to return to system");
  EXPECT_EQ(result.last_screen[4], std::string(80, '#'));
}

TEST(ProgramEnd, NormalEndFinishesThePrinter) {
  // The script is empty because a normal end asks for no key. The open line must reach the
  // printout as it stands, with no line end added.
  const auto result = run(
      [&](Console&, Printer& printer) {
        printer.print("line left open");
        throw console::ProgramEnd{0};
      },
      "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.printout, "line left open");
  EXPECT_EQ(result.last_words, "");
}

}  // namespace
