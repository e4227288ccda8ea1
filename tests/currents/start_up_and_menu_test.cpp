// setdrift's start-up, menu and exit, as whole sessions.
#include <gtest/gtest.h>

#include <cstring>

#include "currents_session.hpp"

namespace {

using currents_test::at;
using currents_test::quit;
using currents_test::run_setdrift;
using currents_test::start;
using test_support::show_rows;

// One session of start-up keys followed by quit gives every value checked here: the screen at the
// first pause, the paper, the last question, the farewell and the folder after the exit. The
// session has to end before the folder is looked at, because the exit option is what deletes the
// day files.
TEST(StartUpAndExit, BannerPrinterLinesAndFarewell) {
  test_support::ScratchDirectory scratch;
  // All three files are put in place so that the exit has something to delete and something to
  // spare. SECCURR.DAT holds a mere "x", which is no whole day, so its deletion may not depend on
  // its reading well.
  scratch.write_file("BASECURR.DAT", currents_test::narrows_day);
  scratch.write_file("SECCURR.DAT", "x\r\n");
  scratch.write_file("CURRSTAT.DAT", "kept\r\n");

  const auto result = run_setdrift(std::string(start) + quit);

  // An ASSERT, because the checks below index into the recorded screens and call waits.back().
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);
  // Rows are counted from 1 here: the "press any key" line is entry 23 of the list below, index
  // 22.
  const test_support::Rows banner = test_support::find_wait(result, 23, at(20, "When ready to proceed, press any key."));
  const std::vector<std::string> expected_banner{
      "",
      "",
      at(29, "================"),
      at(29, "{-- EBBFLOOD --}"),
      at(29, "~~~~~~~~~~~~~~~~"),
      at(10, "Program for predicted currents at base and 2ndary locations."),
      at(32, "Version 4.0"),
      at(12, "setdrift: set and drift of the current from the printed tables"),
      at(11, "for a base station and its secondary stations, on screen and paper"),
      at(29, "Made for small boats."),
      "",
      at(15, "Predicted times and strengths may vary due to strong"),
      at(20, "winds and extremes of barometric pressure."),
      at(14, "Times are Standard or DST as applicable for the date."),
      at(14, "This program will print out predicted times of slack,"),
      at(14, "maximum drift, and set.   Enter daily values for the"),
      at(14, "station of reference to obtain printout for base and"),
      at(30, "secondary stations."),
      at(22, "Other options are offered on the menu."),
      "",
      at(14, "***-->  USE CAPS FOR NAMES, DATES & RESPONSES <--***"),
      at(30, "Put printer on-line."),
      at(20, "When ready to proceed, press any key."),
      "",
      "",
  };
  // Row by row instead of one whole comparison, so that a failure names the screen row, counted
  // from 1, and shows the full screen beside it.
  for (std::size_t row = 0; row < expected_banner.size(); ++row)
    EXPECT_EQ(banner[row], expected_banner[row]) << "row " << row + 1 << "\n" << show_rows(banner);

  // The paper is compared whole: start-up lines, one blank line, the farewell. Anything else
  // printed in a session that chose no printing option fails here.
  std::vector<std::string> printed = currents_test::start_up_printout();
  printed.push_back("");
  printed.push_back(at(24, "Be courteous; be careful of your wake!!"));
  EXPECT_EQ(result.printer_lines(), printed);

  // The answer to this question is the last input of the run, so the question is the last recorded
  // wait. The farewell comes after it without a wait and has to be taken from last_screen.
  const test_support::Rows quit_question = result.waits.back();
  currents_test::expect_screen(quit_question, {
      at(10, "All files are closed.  Are you sure you want to quit?"),
      at(10, "If you answer 'Y' then the temporary files BASECURR.DAT"),
      at(10, "and SECCURR.DAT will be killed.  You will have to re-enter"),
      at(10, "the program and enter new Base data for further output."),
      "",
      at(25, "Quit? (Y/ N)"),
      "?",
  });
  // The farewell alone on a cleared screen.
  currents_test::expect_screen(result.last_screen, {
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      at(15, "Thank you.  Program ending.  Have a safe cruise."),
      "",
  });

  // Both day files go, while the station file must come through byte for byte.
  EXPECT_FALSE(scratch.exists("BASECURR.DAT"));
  EXPECT_FALSE(scratch.exists("SECCURR.DAT"));
  EXPECT_EQ(scratch.read_file("CURRSTAT.DAT"), "kept\r\n");
}

// Each case answers the quit question until the program ends, in a folder with no files, so the
// status of 0 also shows that deleting absent day files is no error.
TEST(StartUpAndExit, AnAnswerBeginningWithNStaysAndMissingFilesArePassedOver) {
  struct Case {
    const char* answers;  // to "Quit? (Y/ N)", in turn
    // One more than the number of answers that stay: "N", "NO", "QUIT" returns to the menu twice,
    // so it is shown 3 times.
    std::size_t menus_shown;
  };
  // Either case of N stays, alone or as the start of a word. An empty answer quits, as does any of
  // the answers here that begin with another letter.
  const Case cases[] = {{"n\rY\r", 2}, {"no\rY\r", 2}, {"y\r", 1},
                        {"\r", 1},    {"N\rY\r", 2},  {"N\rNO\rQUIT\r", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    test_support::ScratchDirectory scratch;
    std::string keys = std::string(start);
    // Puts the menu choice 7 before each answer, since every stay leads back to the menu: "n\rY\r"
    // becomes "7\rn\r7\rY\r".
    for (const char* answer = c.answers; *answer != '\0';) {
      // Each answer must end in a carriage return, the last one too: strchr would give null
      // without it, and the + 1 keeps the return as part of the answer.
      const char* end = std::strchr(answer, '\r') + 1;
      keys += "7\r" + std::string(answer, end);
      answer = end;
    }
    const auto result = run_setdrift(keys);
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(result.status, 0);
    std::size_t menus = 0;
    // A wait counts as a menu when its fourth row, index 3, is the menu's heading.
    for (const auto& wait : result.waits) menus += wait[3] == at(35, "DO YOU WANT TO:") ? 1 : 0;
    EXPECT_EQ(menus, c.menus_shown);
    EXPECT_EQ(result.last_screen[9], at(15, "Thank you.  Program ending.  Have a safe cruise."));
  }
}

TEST(Menu, ShowsEightOptionsAndAsksAgainBelowForNumbersOutOfRange) {
  test_support::ScratchDirectory scratch;
  // The range is tested on the number as typed, before rounding: 0.99 would round to 1, and 8.01
  // and 8.4 to 8, yet all three must be refused.
  const auto result = run_setdrift(std::string(start) + "0.99\r8.01\r8.4\r" + std::string(quit));
  ASSERT_FALSE(result.ran_out);

  const test_support::Rows menu = test_support::find_wait(result, 22, at(32, "Enter a number"));
  const std::vector<std::string> expected_menu{
      "",
      "",
      "",
      at(35, "DO YOU WANT TO:"),
      "",
      at(25, " 1)  Enter new BASE station data and date?"),
      "",
      at(25, " 2)  Print Base station data?"),
      "",
      at(25, " 3)  Print SECONDARY station data?"),
      "",
      at(25, " 4)  Enter new SECONDARY station data?"),
      "",
      at(25, " 5)  Print SET and DRIFT at BASE station for hhmm?"),
      "",
      at(25, " 6)  Print set and drift at 2ndary station for hh,mm?"),
      "",
      at(25, " 7)  Exit program?"),
      "",
      at(25, " 8)  See corr. data for a named 2ndary Station?"),
      "",
      at(32, "Enter a number"),
      "?",
      "",
      "",
  };
  for (std::size_t row = 0; row < expected_menu.size(); ++row)
    EXPECT_EQ(menu[row], expected_menu[row]) << "row " << row + 1 << "\n" << show_rows(menu);

  // After three refused numbers the prompts stand one below the other; the menu has scrolled.
  const test_support::Rows asked_again = test_support::find_wait(result, 22, "? 8.4");
  // These 12 rows fill the foot of the 25-row screen, from index 25 - 12 = 13, which is row 14. "?
  // 8.4" then falls on row 22, where the search above looks for it.
  const std::vector<std::string> tail{
      "",
      at(32, "Enter a number"),
      "? 0.99",
      "",
      at(32, "Enter a number"),
      "? 8.01",
      "",
      at(32, "Enter a number"),
      "? 8.4",
      "",
      at(32, "Enter a number"),
      "?",
  };
  for (std::size_t i = 0; i < tail.size(); ++i)
    EXPECT_EQ(asked_again[25 - tail.size() + i], tail[i]) << show_rows(asked_again);
  // The first "?" stands on row 23 and each refusal adds three rows, which would put the last on
  // row 32. The screen has therefore scrolled by 7, bringing option 2 from row 8 to row 1.
  EXPECT_EQ(asked_again[0], at(25, " 2)  Print Base station data?")) << show_rows(asked_again);
}

// Ties go to the even number: 1.5 and 2.5 both open option 2, and 7.5 opens option 8. The other
// cases round to the nearest: 2.4 to 2, 6.6 and 7.4 to 7.
TEST(Menu, RoundsTheChoiceHalfToEven) {
  struct Case {
    const char* answer;
    // Option 2 waits for a key, hence the leading blank. Option 8 wants a 0 to end its name
    // question. Option 7 is already at the quit question and needs just the Y.
    const char* then;           // keys that finish the option and the run
    int row;                    // a row of the option's first screen, 1-based
    std::string text;
  };
  const Case cases[] = {
      {"1.5", " 7\rY\r", 15, at(35, "Press any key to continue.")},
      {"2.5", " 7\rY\r", 15, at(35, "Press any key to continue.")},
      {"2.4", " 7\rY\r", 15, at(35, "Press any key to continue.")},
      {"6.6", "Y\r", 6, at(25, "Quit? (Y/ N)")},
      {"7.4", "Y\r", 6, at(25, "Quit? (Y/ N)")},
      {"7.5", "0\r7\rY\r", 5, at(15, "Enter the NAME of 2ndary Station. (0 to End).")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    test_support::ScratchDirectory scratch;
    // Option 2 needs a whole day to get as far as its own screen. For option 8 an empty
    // CURRSTAT.DAT is enough to bring up the name question; with no file it would ask for option 4
    // first.
    scratch.write_file("BASECURR.DAT", currents_test::admiralty_day);
    scratch.write_file("CURRSTAT.DAT", "");
    const auto result = run_setdrift(std::string(start) + c.answer + "\r" + c.then);
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(result.status, 0);
    const test_support::Rows& option_screen = currents_test::first_option_screen(result);
    EXPECT_EQ(option_screen[c.row - 1], c.text) << show_rows(option_screen);
  }
}

// An option chosen before its files exist, or while its day file holds no whole day (an empty
// one is a day broken off with Ctrl+C), says what to run first, asks nothing and goes back to
// the menu: nothing printed, no file written, the station file untouched.
TEST(Menu, AnOptionBeforeItsDayExistsSaysWhatToRunFirst) {
  using Files = std::vector<std::pair<std::string, std::string>>;
  const std::string enter_day = at(15, "Enter the BASE station data with option 1 first.");
  const std::string print_secondary = at(15, "Print a SECONDARY station with option 3 first.");
  const std::string enter_station = at(15, "Enter a SECONDARY station with option 4 first.");
  const std::string secondary_day =
      "\"GULL PASSAGE\",\"F\",360,\"\",615,\"\",975,\"\",1385,\"\",360,2.4,860,2.5,1270,\"\",1.8,40,\"NIL\",0,95,280\r\n";
  const std::string station = "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n";
  struct Case {
    const char* what;
    const char* option;
    Files files;
    std::vector<std::string> said;  // from row 3 on
  };
  // Option 3 needs both a day and stations, so it names whichever is lacking, the day before the
  // station. A day that is present but too short is reported by line first, and the hint follows.
  const Case cases[] = {
      {"option 2 on a fresh folder", "2", {}, {enter_day}},
      {"option 2 on a day broken off", "2", {{"BASECURR.DAT", ""}}, {enter_day}},
      {"option 5 on a day that does not read whole", "5", {{"BASECURR.DAT", "\"D\",\"N\",\"S\",315\r\n"}},
       {at(15, "BASECURR.DAT line 1: too few fields: 4, a day has 24"), enter_day}},
      {"option 3 on a fresh folder", "3", {}, {enter_day, enter_station}},
      {"option 3 with stations and no day", "3", {{"CURRSTAT.DAT", station}}, {enter_day}},
      {"option 3 with a day and no stations", "3", {{"BASECURR.DAT", std::string(currents_test::narrows_day)}},
       {enter_station}},
      {"option 6 on a fresh folder", "6", {{"CURRSTAT.DAT", station}}, {print_secondary}},
      {"option 6 on a secondary day whose base day is gone", "6", {{"SECCURR.DAT", secondary_day}}, {enter_day}},
      {"option 8 on a fresh folder", "8", {}, {enter_station}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    for (const auto& [name, contents] : c.files) scratch.write_file(name, contents);
    // The blank answers "Press any key to continue."; the quit keys then have to meet the menu.
    const auto result = run_setdrift(std::string(start) + c.option + "\r " + quit);
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(result.status, 0);
    std::vector<std::string> lines{"", ""};
    lines.insert(lines.end(), c.said.begin(), c.said.end());
    lines.insert(lines.end(), {"", at(20, "Press any key to continue."), ""});
    // The waits are followed by position: first menu, then the message, then the menu again. A
    // question asked by the option in between would shift them and fail the checks.
    const std::size_t first_menu = test_support::wait_number(result, 4, at(35, "DO YOU WANT TO:"));
    currents_test::expect_screen(test_support::wait_after(result, first_menu), lines);
    // The key after the message: the menu again.
    const test_support::Rows& next = test_support::wait_after(result, first_menu + 1);
    EXPECT_EQ(next[3], at(35, "DO YOU WANT TO:")) << show_rows(next);
    EXPECT_EQ(currents_test::printout_between(result), std::vector<std::string>{});
    EXPECT_FALSE(scratch.exists("SECCURR.DAT"));  // the exit deletes it
    // Of the files a case puts down, the station file is the one that outlives the exit, so it
    // alone can be compared afterwards.
    for (const auto& [name, contents] : c.files) {
      if (name == "CURRSTAT.DAT") {
        EXPECT_EQ(scratch.read_file(name), contents);
      }
    }
    // Looking for a station must not create the station file. The option 8 case starts without
    // one.
    if (std::strcmp(c.option, "8") == 0) {
      EXPECT_FALSE(scratch.exists("CURRSTAT.DAT"));
    }
  }
}

}  // namespace
