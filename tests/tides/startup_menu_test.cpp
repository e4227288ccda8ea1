// skylevel's start question, title screen, printer header, menu and exit option.
#include <gtest/gtest.h>

#include "console/edges/printer_sinks.hpp"
#include "console/edges/program.hpp"
#include "tides_session.hpp"

namespace {

using tides_test::at;
using tides_test::leave;
using tides_test::run_skylevel;
using tides_test::to_menu;

const test_support::Rows title_screen = {
    at(23, "---=*[   WATER LEVELS   ]*=---"),
    at(33, "Version 3.0"),
    "",
    at(15, "skylevel 3.0: heights of the tide for small-boat navigators,"),
    at(10, "worked out from the printed tables for a base and secondary stations."),
    "",
    at(10, "You should first use option 1) of the menu to enter daily"),
    at(10, "times and height values for the reference or BASE station."),
    at(10, "Using option 2) of the menu, this program will print times"),
    at(10, "and heights at tide stands for the base station which you"),
    at(10, "enter for the desired date.  Using option 3) of the menu,"),
    at(10, "it will print data for secondary stations using factors"),
    at(10, "previously entered using option 4).  Option 5) will print"),
    at(10, "the height of tide for any particular time in the tidal day"),
    // The tab after "station." moves on to column 33.
    at(10, "at the BASE station.   Option 6) does the same for SECONDARY"),
    at(10, "stations based on the last BASE station data entries."),
    "",
    at(15, "***---->  ENTER PLACE NAMES IN CAPS  <----***"),
    "",
    "",
    at(25, "Press any key to continue."),
};

const test_support::Rows menu_screen = {
    at(28, "-={  MAIN MENU  }=-"),
    "",
    at(30, "Do you want to:"),
    "",
    at(25, " 1)  Enter new BASE data?"),
    "",
    at(25, " 2)  Print BASE station data?"),
    "",
    at(25, " 3)  Print SECONDARY station data?"),
    "",
    at(25, " 4)  Enter NEW secondary station info.?"),
    "",
    at(25, " 5)  Print height for hhmm (time) at BASE station?"),
    "",
    at(25, " 6)  Print height for hhmm (time) at 2ndary station?"),
    "",
    at(25, " 7)  Exit Program?"),
    "",
    at(32, " Enter a number."),
    "?",
};

TEST(StartUp, StartQuestionOpensTheSunCalculatorOnlyForYOrLowerY) {
  struct Case {
    const char* answer;
    bool sun_wanted;
  };
  const Case cases[] = {{"y", true}, {"Y", true}, {"yes", false}, {"N", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    test_support::ScratchDirectory scratch;
    const auto result = run_skylevel(std::string(c.answer) + "\r " + leave);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.ran_out);
    ASSERT_FALSE(result.waits.empty());
    EXPECT_EQ(result.waits[0][2], "Do you want Location, Sunrise and Sunset on printout (Y/N)?");
    EXPECT_EQ(result.waits[0][3], "?");
    EXPECT_EQ(tides_test::sun_calculator_runs, c.sun_wanted ? 1 : 0);

    // The sun line, when printed, comes ahead of the tide header; then the header and the
    // farewell, with no date carried over from anything before the reset.
    std::vector<std::string> expected;
    if (c.sun_wanted) expected.emplace_back(tides_test::sun_line);
    expected.insert(expected.end(), tides_test::printer_header.begin(), tides_test::printer_header.end());
    expected.push_back(at(15, "REMEMBER: DEPTH = charted depth plus predicted height!"));
    expected.push_back(at(29, "Y'all BE CAREFUL out there!"));
    EXPECT_EQ(result.printer_lines(), expected);
    EXPECT_EQ(result.printout.substr(result.printout.size() - 2), "\r\n");
  }
}

TEST(StartUp, TitleScreenThenMenu) {
  test_support::ScratchDirectory scratch;
  const auto result = run_skylevel(to_menu + leave);
  ASSERT_GE(result.waits.size(), 3u);
  EXPECT_EQ(test_support::find_wait(result, 21, at(25, "Press any key to continue.")), title_screen) << test_support::show_rows(test_support::find_wait(result, 21, at(25, "Press any key to continue.")));
  EXPECT_EQ(test_support::find_wait(result, 19, at(33, "Enter a number.")), menu_screen) << test_support::show_rows(test_support::find_wait(result, 19, at(33, "Enter a number.")));
}

// A printer that is not ready ends the run at the header's first line, with "Wait for
// printer." on the screen above the report.
TEST(StartUp, APrinterNotReadyAtTheHeaderLeavesWaitForPrinterOnTheScreen) {
  test_support::ScratchDirectory scratch;
  test_support::ScriptedTerminal terminal(to_menu + " ");
  console::Console screen(terminal);
  console::FilePrinterSink full_disk("/dev/full");
  console::Printer printer(full_disk);
  testing::internal::CaptureStderr();
  const int status =
      console::run_program(tides::module_name, screen, printer, [&] { tides::run_skylevel(screen, printer); });
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(terminal.ran_out());
  const test_support::Rows& last = terminal.last_screen();
  SCOPED_TRACE(test_support::show_rows(last));
  // The title screen has scrolled up by three rows under the report.
  EXPECT_EQ(last[17], at(25, "Press any key to continue."));
  EXPECT_EQ(last[18], "");
  EXPECT_EQ(last[19], at(30, "Wait for printer."));
  EXPECT_EQ(last[20], "");
  EXPECT_TRUE(last[21].starts_with("Disk full in module skylevel at address "));
}

TEST(Menu, RefusesAnswersOutsideOneToSevenBeforeRounding) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  // 0.9 and 7.4 would round into the menu, but the range is tested first; an empty answer is 0.
  const auto result = run_skylevel(to_menu + "0.9\r7.4\r0.5\r7.6\r\r1.5\r 2.5\r " + leave);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.ran_out);

  // Each refusal only asks again below: the menu is not drawn anew.
  const test_support::Rows& after_two_refusals = test_support::find_wait(result, 22, "? 7.4");
  EXPECT_EQ(after_two_refusals[0], at(28, "-={  MAIN MENU  }=-"));
  EXPECT_EQ(after_two_refusals[18], at(32, " Enter a number."));
  EXPECT_EQ(after_two_refusals[19], "? 0.9");
  EXPECT_EQ(after_two_refusals[20], at(32, " Enter a number."));
  EXPECT_EQ(after_two_refusals[21], "? 7.4");
  EXPECT_EQ(after_two_refusals[22], at(32, " Enter a number."));
  EXPECT_EQ(after_two_refusals[23], "?");
  EXPECT_EQ(test_support::find_wait(result, 19, "? 0.5")[20], "? 7.6");
  EXPECT_EQ(test_support::find_wait(result, 19, "? 0.5")[21], at(32, " Enter a number."));
  EXPECT_EQ(test_support::find_wait(result, 19, "? 0.5")[22], "?");  // the empty answer
  EXPECT_EQ(test_support::find_wait(result, 19, "? 0.5")[23], at(32, " Enter a number."));
  EXPECT_EQ(test_support::find_wait(result, 19, "? 0.5")[24], "?");

  // 1.5 and 2.5 both round to 2: the base day is printed twice.
  const std::vector<std::string> lines = tides_test::after_header(result);
  int tables = 0;
  for (const std::string& line : lines)
    if (line == at(35, "SEATTLE")) ++tables;
  EXPECT_EQ(tables, 2);
  EXPECT_EQ(test_support::find_wait(result, 11, at(25, "Press any key to continue."))[0], at(23, "--={  BASE Station Tides  }=--"));
  // In order after the first table: the menu drawn afresh, then 2.5's table.
  const std::size_t first_table = test_support::wait_number(result, 11, at(25, "Press any key to continue."));
  EXPECT_EQ(test_support::wait_after(result, first_table), menu_screen);
  EXPECT_EQ(test_support::wait_after(result, first_table + 1)[0], at(23, "--={  BASE Station Tides  }=--"));
}

TEST(ExitOption, NoKeepsTheFilesAndOtherKeysAskAgain) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  scratch.write_file("SECSTAT.DAT", "\"X\",1,1,2,2,3,3,4,4,\" \",\" \"\r\n");
  scratch.write_file("TIDESTAT.DAT", "\"X\",\"+\",1,\"+\",1,\"+\",1,\"+\",1\r\n");

  // Option 2 reads the day, so its date shows in the exit question.
  const auto result = run_skylevel(to_menu + "2\r 7\rn" + "7\rxY");
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.ran_out);

  const test_support::Rows& asked = test_support::find_wait(result, 20, "? 7");
  EXPECT_EQ(asked[20], at(15, " *** This option will scrub the temporary"));
  EXPECT_EQ(asked[21], at(15, "files of Base and 2ndary tides forJULY 4, 1991"));
  EXPECT_EQ(asked[22], "");
  EXPECT_EQ(asked[23], at(25, "Is this OK? (Y/N)"));
  // "n" went back to the menu, drawn afresh.
  EXPECT_EQ(test_support::wait_after(result, test_support::wait_number(result, 20, "? 7")), menu_screen);
  // "x" asks again after an empty row.
  const test_support::Rows& asked_again = test_support::find_wait(result, 18, "? 7");
  EXPECT_EQ(asked_again[21], at(25, "Is this OK? (Y/N)"));
  EXPECT_EQ(asked_again[22], "");
  EXPECT_EQ(asked_again[23], at(25, "Is this OK? (Y/N)"));

  EXPECT_EQ(result.last_screen[0], at(25, "Thank you.  Have a nice cruise."));
  EXPECT_FALSE(scratch.exists("BASESTAT.DAT"));
  EXPECT_FALSE(scratch.exists("SECSTAT.DAT"));
  EXPECT_EQ(scratch.read_file("TIDESTAT.DAT"), "\"X\",\"+\",1,\"+\",1,\"+\",1,\"+\",1\r\n");
}

TEST(ExitOption, BeforeAnyBaseDayShowsNoDateAndDeletesWhatIsThere) {
  struct Case {
    const char* name;
    bool base_file;
  };
  for (const Case c : {Case{"no files", false}, Case{"only BASESTAT.DAT", true}}) {
    SCOPED_TRACE(c.name);
    test_support::ScratchDirectory scratch;
    if (c.base_file) scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
    const auto result = run_skylevel(to_menu + leave);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.ran_out);
    const test_support::Rows& asked = test_support::find_wait(result, 24, at(25, "Is this OK? (Y/N)"));
    EXPECT_EQ(asked[21], at(15, "files of Base and 2ndary tides for")) << test_support::show_rows(asked);
    EXPECT_FALSE(scratch.exists("BASESTAT.DAT"));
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
  const std::string station = "\"PORT BRAVO\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n";
  struct Case {
    const char* what;
    const char* option;
    Files files;
    std::vector<std::string> said;  // from row 3 on
  };
  const Case cases[] = {
      {"option 2 on a fresh folder", "2", {}, {enter_day}},
      {"option 2 on a day broken off", "2", {{"BASESTAT.DAT", ""}}, {enter_day}},
      {"option 5 on a day that does not read whole", "5", {{"BASESTAT.DAT", "\"D\",\"N\",\"S\",190\r\n"}},
       {at(15, "BASESTAT.DAT line 1: too few fields: 4, a day has 13"), enter_day}},
      {"option 3 on a fresh folder", "3", {}, {enter_day, enter_station}},
      {"option 3 with stations and no day", "3", {{"TIDESTAT.DAT", station}}, {enter_day}},
      {"option 3 with a day and no stations", "3", {{"BASESTAT.DAT", std::string(tides_test::four_stand_day)}},
       {enter_station}},
      {"option 6 on a fresh folder", "6", {{"TIDESTAT.DAT", station}}, {print_secondary}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    for (const auto& [name, contents] : c.files) scratch.write_file(name, contents);
    const auto result = run_skylevel(to_menu + c.option + "\r " + leave);
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(result.status, 0);
    test_support::Rows expected{"", ""};
    for (std::size_t n = 0; n < c.said.size(); ++n) expected[2 + n] = c.said[n];
    expected[3 + c.said.size()] = at(20, "Press any key to continue.");
    EXPECT_EQ(result.waits.at(3), expected) << test_support::show_rows(result.waits.at(3));
    EXPECT_EQ(result.waits.at(4)[0], at(28, "-={  MAIN MENU  }=-"));
    EXPECT_EQ(tides_test::after_header(result).size(), 2u);  // the farewell only
    EXPECT_FALSE(scratch.exists("SECSTAT.DAT"));
    for (const auto& [name, contents] : c.files) {
      if (name == "TIDESTAT.DAT") {
        EXPECT_EQ(scratch.read_file(name), contents);
      }
    }
  }
}

}  // namespace
