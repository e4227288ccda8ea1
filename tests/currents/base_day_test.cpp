// Options 1 and 2: the base station's day typed in, stored in BASECURR.DAT and printed.
#include <gtest/gtest.h>

#include "currents_session.hpp"

namespace {

using currents_test::at;
using currents_test::expect_screen;
using currents_test::quit;
using currents_test::run_setdrift;
using currents_test::start;

// The keys of option 1 for the NARROWS day: daylight saving, no fourth slack.
const std::string narrows_keys =
    "1\rAUG 12, 1990\rY\rNARROWS\r"
    "4,15\r10,40\r16,55\r-1,0\r\r"
    "1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r"
    "65\r245\r\r";

// Each case pins the whole record. Times are stored as minutes of the day, with 60 added under
// daylight saving: 4,15 is 255 and becomes 315. An absent slack, third maximum or fourth maximum
// leaves the pair 0,"NIL", and a present one has an empty marker. The first maximum carries the
// flood or ebb letter instead, and the second has no marker at all.
TEST(EnterBaseDay, WritesTheTwentyFourFieldsAsTyped) {
  struct Case {
    const char* what;
    std::string keys;
    std::string record;
  };
  // The third case shows that the added hour neither wraps at midnight nor touches an absent
  // event: 23,30 becomes 1410 + 60 = 1470, not 30, while -1,0 stays 0 rather than 60. The last
  // case matters because text fields are delimited by double quotes, so a quote kept inside a name
  // would end its field early.
  const Case cases[] = {
      {"daylight saving, fourth slack absent", narrows_keys, std::string(currents_test::narrows_day)},
      {"first slack just after midnight, second absent for an hour of 0, first maximum's -1,0 asked again",
       "1\rD2\rN\rS2\r0,25\r0,25\r23,30\r-1,0\r\r-1,0\r0,30\r1.5\rF\r6,00\r2\r-1,0\r0\r-1,0\r0\r\r5\r185\r\r",
       "\"D2\",\"N\",\"S2\",25,\"\",0,\"NIL\",1410,\"\",0,\"NIL\",30,\"F\",1.5,360,2,0,\"NIL\",0,0,\"NIL\",0,5,185\r\n"},
      {"daylight saving past midnight; absent events lose the added hour",
       "1\rD3\rY\rS3\r-1,0\r6,10\r12,20\r23,30\r\r9,00\r.5\rE\r15,15\r1\r-1,0\r0\r-1,0\r0\r\r90\r270\r\r",
       "\"D3\",\"Y\",\"S3\",0,\"NIL\",430,\"\",800,\"\",1470,\"\",600,\"E\",.5,975,1,0,\"NIL\",0,0,\"NIL\",0,90,270\r\n"},
      {"double quotes typed in the date and the name become apostrophes; E\" is no sense, asked again",
       "1\rAUG \"12\", 1990\rY\rNARROWS \"EAST\"\r4,15\r10,40\r16,55\r-1,0\r\r"
       "1,20\r2.5\rE\"\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r65\r245\r\r",
       "\"AUG '12', 1990\",\"Y\",\"NARROWS 'EAST'\",315,\"\",700,\"\",1075,\"\",0,\"NIL\",140,\"E\",2.5,510,3.1,885,"
       "\"\",2.8,1265,\"\",1.9,65,245\r\n"},
  };
  // Each case gets a scratch directory of its own, so a record written by one case cannot satisfy
  // the comparison of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    const auto result = run_setdrift(std::string(start) + c.keys + std::string(currents_test::stop));
    // A fatal assertion leaves the whole test function, so the cases after a failing one are not
    // run; the trace names the case that stopped it.
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(result.status, currents_test::stopped_status);
    // The comparison is of the exact text, including the closing carriage return and line feed.
    // Numbers must keep their written form too: a typed .5 is stored as .5, not 0.5.
    EXPECT_EQ(scratch.read_file("BASECURR.DAT"), c.record);
  }
}

// An empty line follows the second slack's answer only when that slack is absent.
TEST(EnterBaseDay, AnEmptyLineAfterAnAbsentSecondSlack) {
  struct Case {
    const char* first;
    const char* second;
    // Counted from 1, as find_wait takes it, while the rows it returns are indexed from 0. Row 19
    // is therefore third[18].
    int third_question_row;
  };
  // The second answer stands at index 17 in both cases, so an absent first slack adds no line of
  // its own. With 4,15 as second answer the third question follows at once in row 19; with -1,0 an
  // empty line takes row 19 and the question moves to row 20.
  const Case cases[] = {{"-1,0", "4,15", 19}, {"4,15", "-1,0", 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    test_support::ScratchDirectory scratch;
    // The session is stopped at the third slack, because the layout under test is complete once
    // that question is waiting for its answer.
    const auto result = run_setdrift(std::string(start) + "1\rD\rN\rS\r" + c.first + "\r" + c.second + "\r" +
                                     std::string(currents_test::stop));
    ASSERT_FALSE(result.ran_out);
    const test_support::Rows& third =
        test_support::find_wait(result, c.third_question_row, at(15, "Enter time of 3rd SLACK as hours, min. (1425 as 14,25)"));
    EXPECT_EQ(third[17], std::string("? ") + c.second) << test_support::show_rows(third);
  }
}

// One full run of the NARROWS keys serves all the screen checks below. Each check picks its moment
// by the text that must stand in a given row while the program waits for input.
TEST(EnterBaseDay, ShowsEachSectionAsItIsAsked) {
  test_support::ScratchDirectory scratch;
  const auto result = run_setdrift(std::string(start) + narrows_keys + std::string(quit));
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);

  // The wait at the slacks' confirmation: 27 lines since the screen was cleared.
  const std::vector<std::string> slack_section{
      "              Enter date: AUG 12, 1990",
      "",
      "       Is Daylight Saving Time in use on this date? (Y/N) ? Y",
      "",
      "            Enter name of BASE station providing data: ? NARROWS",
      "",
      at(30, "SLACK WATER"),
      "",
      at(10, "For Canadian tables, use time of 'turn' or 'renverse'."),
      "",
      at(15, "Enter time of first SLACK as hours, min., i.e. with"),
      at(15, " comma separating hours from minutes. (1215 as: 12,15)"),
      at(14, " If there was no 1st slack, then enter '-1,0'."),
      "? 4,15",
      "",
      at(15, "Enter time of 2nd SLACK as hours, min. (0930 as 9,30)"),
      at(15, "If there was no second slack, then enter '-1,0'"),
      "? 10,40",
      at(15, "Enter time of 3rd SLACK as hours, min. (1425 as 14,25)"),
      at(15, "If there was no 3rd slack, then enter '-1,0'"),
      "? 16,55",
      "",
      at(15, "Enter time of 4th SLACK as hours, min. (2144 as 21,44)"),
      at(15, "If there was no 4th slack, then enter '-1,0'."),
      "? -1,0",
      "",
      at(20, "ARE THESE DATA CORRECT? (Y/N)"),
      "?",
  };
  // The list has 28 rows and the screen 25, so the first three have scrolled off by now. The last
  // answer, index 24 in the list, is then at index 21, which is row 22 for find_wait.
  expect_screen(test_support::find_wait(result, 22, "? -1,0"), slack_section);

  // The blank lines are not regular: one separates the second velocity from the third time, but
  // none stands between the first velocity and the flood or ebb question, or between the fourth
  // time and its velocity. The list has 33 rows, so at the confirmation only its last 25 are still
  // visible.
  const std::vector<std::string> maximum_section{
      at(30, "MAXIMUM CURRENTS"),
      "",
      at(15, " Enter time of 1st Max. Current. (hours, minutes)"),
      "? 1,20",
      "",
      at(15, " Enter velocity of 1st Max. (Kn.)"),
      "? 2.5",
      at(15, " Is this a FLOOD or EBB? Enter 'F' or 'E'."),
      "? E",
      "",
      at(15, " Enter time of 2nd Max. current. (hours, minutes)"),
      "? 7,30",
      "",
      at(15, " Enter velocity of 2nd Max. (Kn.)"),
      "? 3.1",
      "",
      at(15, " Enter time of 3rd Max. current. (hours, minutes)"),
      at(15, " If there was no 3rd Max. current, then enter '-1,0'."),
      "? 13,45",
      "",
      at(15, " Enter velocity of 3rd Max. current (Kn.)"),
      at(15, "If there was no 3rd Max. current, then enter '0'"),
      "? 2.8",
      "",
      at(15, " Enter time of 4th Max. current. (hours, minutes)"),
      at(15, " If there was no 4th Max. current, then enter '-1,0'."),
      "? 20,05",
      at(15, "Enter velocity of 4th Max. current.  If there was"),
      at(15, "no fourth current, enter '0'."),
      "? 1.9",
      "",
      at(20, "Are these data correct? (Y/N)"),
      "?",
  };
  expect_screen(test_support::find_wait(result, 22, "? 1.9"), maximum_section);
  // Its first questions, before the section scrolls them off the screen.
  expect_screen(test_support::find_wait(result, 3, maximum_section[2]),
                {maximum_section[0], maximum_section[1], maximum_section[2], "?"});
  // The first eight entries end with the flood or ebb question. The bare prompt is added by hand
  // because the list itself already holds the answered line "? E".
  std::vector<std::string> up_to_the_sense(maximum_section.begin(), maximum_section.begin() + 8);
  up_to_the_sense.push_back("?");
  expect_screen(test_support::find_wait(result, 8, maximum_section[7]), up_to_the_sense);

  const std::vector<std::string> direction_section{
      at(30, " DIRECTIONS OF SET"),
      "",
      at(15, " Enter true direction of FLOOD current (nnn) degrees."),
      "? 65",
      "",
      at(15, " Enter true direction of EBB current (nnn) degrees."),
      "? 245",
      "",
      at(20, "Are these directions correct? (Y/N)"),
      "?",
  };
  expect_screen(test_support::find_wait(result, 7, "? 245"), direction_section);
}

// The keys change a value in the last round of each section, such as 4,00 to 4,10 and 10 to 15, so
// the record at the end tells which round was kept.
TEST(EnterBaseDay, EachConfirmationRepeatsOnlyItsOwnSection) {
  test_support::ScratchDirectory scratch;
  const std::string keys =
      "1\rOCT 1\ry\rYES\rN\rPORT\r"
      "1,00\r7,00\r13,00\r-1,0\rN\r"                 // slacks again, on the same screen
      "1,00\r7,00\r13,00\r-1,0\rno\r"                // "no" as well
      "1,00\r7,00\r13,00\r21,44\rX\r"                // any other answer confirms
      "4,00\r1\rF\r10,00\r1.2\r-1,0\r0\r-1,0\r0\rN\r"  // maxima again, on a cleared screen
      "4,10\r1.1\rF\r10,10\r1.3\r16,10\r1.4\r-1,0\r0\r\r"
      "10\r190\rN\r"                                 // directions again
      "15\r195\r\r";
  const auto result = run_setdrift(std::string(start) + keys + std::string(currents_test::stop));
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, currents_test::stopped_status);

  // The daylight-saving question takes only a capital Y or N, each time on the next line.
  const std::string dst_question = "       Is Daylight Saving Time in use on this date? (Y/N) ?";
  // The date takes index 0 and an empty line index 1, so the refused answers stand at 2 and 3 and
  // the open question at 4, which is row 5. Once N is typed the row no longer equals the bare
  // question.
  const test_support::Rows& asked_thrice = test_support::find_wait(result, 5, dst_question);
  EXPECT_EQ(asked_thrice[2], dst_question + " y");
  EXPECT_EQ(asked_thrice[3], dst_question + " YES");

  // After "N" the first slack is asked again below the confirmation, nothing cleared.
  const test_support::Rows& slacks_again = test_support::find_wait(result, 20, "? N");
  EXPECT_EQ(slacks_again[18], at(20, "ARE THESE DATA CORRECT? (Y/N)")) << test_support::show_rows(slacks_again);
  EXPECT_EQ(slacks_again[20], "");
  EXPECT_EQ(slacks_again[21], at(15, "Enter time of first SLACK as hours, min., i.e. with"));
  EXPECT_EQ(slacks_again[24], "?");

  // After "N" the maxima start again on a cleared screen, and the directions likewise.
  std::size_t maxima_asked = 0, directions_asked = 0;
  // The heading in the top row with a bare prompt at index 3 occurs just while the first question
  // of a section is open, so each round counts once. A round begun without clearing the screen
  // would not have its heading in the top row and would be missed.
  for (const auto& wait : result.waits) {
    maxima_asked += wait[0] == at(30, "MAXIMUM CURRENTS") && wait[3] == "?" ? 1 : 0;
    directions_asked += wait[0] == at(30, " DIRECTIONS OF SET") && wait[3] == "?" ? 1 : 0;
  }
  // Two means the first round and the one repeat after N. A higher count would show that a later
  // section's N had sent the user back here.
  EXPECT_EQ(maxima_asked, 2u);
  EXPECT_EQ(directions_asked, 2u);

  // Only the last round of each section stands; 21,44 replaces the absent fourth slack.
  EXPECT_EQ(scratch.read_file("BASECURR.DAT"),
            "\"OCT 1\",\"N\",\"PORT\",60,\"\",420,\"\",780,\"\",1304,\"\",250,\"F\",1.1,610,1.3,970,\"\",1.4,0,\"NIL\",0,"
            "15,195\r\n");
}

// The earlier day and its secondary day stay until the new day is confirmed whole: a run
// broken off in option 1 leaves them as they were, and the next run prints them.
TEST(EnterBaseDay, ARunBrokenOffKeepsTheEarlierDay) {
  // Placed beside the base day before the run and compared afterwards, so that clearing or
  // rewriting it too early in option 1 is noticed.
  const std::string secondary =
      "\"GULL PASSAGE\",\"F\",215,\"\",615,\"\",975,\"\",1385,\"\",500,2.4,860,2.5,1270,\"\",1.8,40,\"NIL\",0,95,280\r\n";
  struct Case {
    const char* what;
    std::string keys;
  };
  // The two cases lie at either end of the entry: one stops after a single slack, the other when
  // every value has been typed and only the last confirmation is lacking. Together they rule out
  // writing the files section by section.
  const Case cases[] = {
      {"the input ends at the slacks", "1\rAUG 13\rN\rNARROWS\r4,15\r"},
      {"Ctrl+C at the last confirmation",
       "1\rAUG 13\rN\rNARROWS\r4,15\r10,40\r16,55\r-1,0\r\r1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r65\r245\r\x03 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASECURR.DAT", currents_test::admiralty_day);
    scratch.write_file("SECCURR.DAT", secondary);
    // The result is deliberately not checked for running out of input, since the first case ends
    // exactly that way. What counts is the state of the two files.
    run_setdrift(start + c.keys);
    EXPECT_EQ(scratch.read_file("BASECURR.DAT"), currents_test::admiralty_day);
    EXPECT_EQ(scratch.read_file("SECCURR.DAT"), secondary);
    // The second run uses the same scratch directory and so reads what the broken-off run left
    // behind. The blank after option 2 answers the prompt to press a key.
    const auto next = run_setdrift(start + "2\r " + quit);
    const std::vector<std::string> paper = currents_test::printout_between(next);
    // Fatal, because the next lines index the printout directly and would read past its end if it
    // were shorter. Its first row is empty, so the name is at index 1.
    ASSERT_GE(paper.size(), 3u);
    EXPECT_EQ(paper[1], at(36, "ADMIRALTY"));
    EXPECT_EQ(paper[2], at(36, "JUN 3, 1991"));
  }
}

// The day's table in time order, the printer's copy at its own columns, name before date.
TEST(PrintBaseDay, TableInEitherOrderOnScreenAndPaper) {
  using currents_test::TableRow;
  using currents_test::with_rows;
  struct Case {
    const char* what;
    // A view does not own its text. The literals used here outlive the loop, but a temporary
    // std::string given as a record would leave the view dangling.
    std::string_view record;
    std::vector<std::string> screen_head;  // rows 3 to 6
    std::vector<std::string> paper_head;
    // Each row pairs the screen's text with the printer's. For NARROWS, 140 minutes gives 0220,
    // and the stored E gives the ebb direction 245. The later maxima alternate from there, so 510
    // minutes is 0830 at the flood direction, 65 padded to 065.
    std::vector<TableRow> rows;
    // In each case this holds one empty row more than the paper's tail, followed by the key
    // prompt, which is not printed.
    std::vector<std::string> screen_tail;
    std::vector<std::string> paper_tail;
  };
  const std::string screen_heading_1 = "                                 Min.C. Max.C. Set   Drift";
  const std::string screen_heading_2 = "                                 time  time   True    kn.";
  // The printer's headings are not the screen's moved sideways as a block: in the second one,
  // three blanks separate the two times instead of two. Both pairs therefore have to be kept when
  // a column changes.
  const std::string paper_heading_1 = "                              Min.C. Max.C. Set   Drift";
  const std::string paper_heading_2 = "                              time   time  True    kn.";
  const std::string press_a_key = "                                  Press any key to continue.";
  // On paper each drift keeps the blank after its number.
  // clang-format off
  const Case cases[] = {
      {"begins with an ebb maximum; fourth slack absent",
       currents_test::narrows_day,
       {"                                   AUG 12, 1990",
        "                                   NARROWS",
        screen_heading_1,
        screen_heading_2},
       {"",
        "                                   NARROWS",
        "                                   AUG 12, 1990",
        paper_heading_1,
        paper_heading_2},
       {{"                                        0220   245    2.5",   "                                     0220   245    2.5 "},
        {"                                  0515",                       "                              0515"},
        {"                                        0830   065    3.1",   "                                     0830   065    3.1 "},
        {"                                  1140",                       "                              1140"},
        {"                                        1445   245    2.8",   "                                     1445   245    2.8 "},
        {"                                  1755",                       "                              1755"},
        {"                                        2105   065    1.9",   "                                     2105   065    1.9 "}},
       {"", "", press_a_key},
       {""}},
      {"first slack absent: begins with an empty row; fourth maximum of 0 knots",
       "\"JUL 1\",\"N\",\"RACE\",0,\"NIL\",400,\"\",760,\"\",1120,\"\",200,\"F\",1.5,580,2,940,\"\",1.8,1300,\"\",0,5,"
       "185\r\n",
       {"                                   JUL 1",
        "                                   RACE",
        screen_heading_1,
        screen_heading_2},
       {"",
        "                                   RACE",
        "                                   JUL 1",
        paper_heading_1,
        paper_heading_2},
       {{"",                                                             ""},
        {"                                        0320   005    1.5",   "                                     0320   005    1.5 "},
        {"                                  0640",                       "                              0640"},
        {"                                        0940   185    2",     "                                     0940   185    2 "},
        {"                                  1240",                       "                              1240"},
        {"                                        1540   005    1.8",   "                                     1540   005    1.8 "},
        {"                                  1840",                       "                              1840"},
        {"                                        2140   185    0",     "                                     2140   185    0 "}},
       {"", press_a_key},
       {}},
      {"a sense stored as f reads as F",
       "\"JUN 3\",\"N\",\"ADMIRALTY\",600,\"\",960,\"\",1320,\"\",0,\"NIL\",780,\"f\",2,1140,2.5,0,\"NIL\",0,0,\"NIL\",0,"
       "65,245\r\n",
       {"                                   JUN 3",
        "                                   ADMIRALTY",
        screen_heading_1,
        screen_heading_2},
       {"",
        "                                   ADMIRALTY",
        "                                   JUN 3",
        paper_heading_1,
        paper_heading_2},
       {{"                                  1000",                       "                              1000"},
        {"                                        1300   065    2",      "                                     1300   065    2 "},
        {"                                  1600",                       "                              1600"},
        {"                                        1900   245    2.5",    "                                     1900   245    2.5 "},
        {"                                  2200",                       "                              2200"}},
       {"", "", "", press_a_key},
       {"", ""}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASECURR.DAT", c.record);
    const auto result = run_setdrift(std::string(start) + "2\r " + std::string(quit));
    ASSERT_FALSE(result.ran_out);
    // Two empty rows come before the date, which puts the first heading line at index 4, the row 5
    // that find_wait looks for below.
    std::vector<std::string> screen{"", ""};
    screen.insert(screen.end(), c.screen_head.begin(), c.screen_head.end());
    // The pointer to member chooses which half of each TableRow is used, so screen and paper are
    // built from one list of rows and cannot drift apart in number or order.
    screen = with_rows(screen, c.rows, &TableRow::screen);
    screen.insert(screen.end(), c.screen_tail.begin(), c.screen_tail.end());
    expect_screen(test_support::find_wait(result, 5, screen_heading_1), screen);
    std::vector<std::string> paper = with_rows(c.paper_head, c.rows, &TableRow::paper);
    paper.insert(paper.end(), c.paper_tail.begin(), c.paper_tail.end());
    // Trailing blanks count here: a printed drift is "2.5 " where the screen has "2.5".
    EXPECT_EQ(currents_test::printout_between(result), paper);
  }
}

}  // namespace
