// Whole sun calculator dialogues on a scripted terminal: the panel, the commands on the
// function keys, CALC's rows, PRTDA's printer line and END.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/core/fatal_error.hpp"
#include "console/core/keys.hpp"
#include "support/scripted_terminal.hpp"
#include "sun/sun_calculator.hpp"
#include "support/session.hpp"

namespace {

namespace key = console::key_bytes;
using test_support::Rows;
using test_support::SessionResult;

std::string keys(std::initializer_list<std::string_view> parts) {
  std::string script;
  for (const std::string_view part : parts) script += part;
  return script;
}

// Runs the calculator from its start; the script should end with END (F10).
SessionResult run_calculator(const std::string& script) {
  test_support::ScratchDirectory scratch;
  return test_support::run_session(
      "skylevel", [](console::Console& screen, console::Printer& printer) { sun::sun_calculator(screen, printer); },
      script);
}

// The screen at the last "Select function", just before END.
const Rows& before_end(const SessionResult& result) {
  EXPECT_FALSE(result.waits.empty());
  return result.waits.back();
}

void expect_ended_by_end(const SessionResult& result) {
  EXPECT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.last_words, "");
}

// The printer line begins at column 15.
std::string at_column_15(std::string_view text) { return std::string(14, ' ') + std::string(text); }

// Row 25 while the calculator runs: each key's number and six characters of its word (five
// for F10), the carriage return shown as a left arrow (PC character 27).
const std::string command_labels =
    "1NLAT\x1b  2WLON\x1b  3ZONE\x1b  4MONTH\x1b 5DAY\x1b   6CALC\x1b  7LOC\x1b   8\x1b      9PRTDA\x1b 10END\x1b";

TEST(SunCalculator, StartsWithTheDefaultPlaceAndTheCommandsOnTheKeys) {
  const SessionResult result = run_calculator(keys({key::f10}));
  expect_ended_by_end(result);
  ASSERT_EQ(result.waits.size(), 1u);
  const Rows& screen = result.waits[0];
  SCOPED_TRACE(test_support::show_rows(screen));
  EXPECT_EQ(screen[4], "Select function");
  EXPECT_EQ(screen[7], "                         Present values");
  EXPECT_EQ(screen[9], "Location name: Tesk, WA");
  EXPECT_EQ(screen[10], "North Latitude:                      48:37.3");
  EXPECT_EQ(screen[11], "West Longitude:                     122:50.2");
  EXPECT_EQ(screen[12], "Time Zone description              -8");
  EXPECT_EQ(screen[13], "Month:                              0");
  EXPECT_EQ(screen[14], "Day:                                0");
  EXPECT_EQ(screen[24], command_labels);
  for (const int empty_row : {1, 2, 3, 4, 6, 7, 9, 16, 17, 18, 24}) EXPECT_EQ(screen[empty_row - 1], "") << empty_row;
  // One beep before the question and one after the answer.
  EXPECT_EQ(result.sounds, (std::vector<std::string>{"beep", "beep"}));
}

TEST(SunCalculator, ColoursOfTheCommandRowThePanelAndTheResults) {
  test_support::ScriptedTerminal terminal(keys({key::f4, "6\r", key::f5, "21\r", key::f6}));
  console::Console screen(terminal);
  console::MemoryPrinterSink sink;
  console::Printer printer(sink);
  // The script runs out at the next "Select function", with the results still on the screen.
  EXPECT_THROW(sun::sun_calculator(screen, printer), console::Break);

  const console::TextScreen& cells = screen.screen();
  const auto expect_colours = [&](int row, int column, int foreground, int background) {
    SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
    EXPECT_EQ(cells.cell(row, column).foreground, foreground);
    EXPECT_EQ(cells.cell(row, column).background, background);
  };
  expect_colours(5, 1, 10, 0);   // "Select function" in light green
  expect_colours(8, 24, 7, 0);   // the heading is black on white only under its text
  expect_colours(8, 25, 0, 7);
  expect_colours(8, 40, 0, 7);
  expect_colours(8, 41, 7, 0);
  expect_colours(10, 1, 7, 0);   // the values in the normal colours
  expect_colours(14, 37, 7, 0);
  expect_colours(16, 1, 10, 0);  // the results in light green
  expect_colours(17, 1, 10, 0);
  expect_colours(18, 1, 10, 0);
  EXPECT_EQ(cells.cell(16, 1).character, 223);
  EXPECT_EQ(cells.cell(16, 79).character, 223);
  EXPECT_EQ(cells.cell(16, 80).character, ' ');

  // The very first "Select function" is light green too, right after the panel's white.
  test_support::ScriptedTerminal first_terminal("");
  console::Console first_screen(first_terminal);
  EXPECT_THROW(sun::sun_calculator(first_screen, printer), console::Break);
  EXPECT_EQ(first_screen.screen().cell(5, 1).foreground, 10);

  // PRTDA's word on the result row when no CALC stands is light green like CALC's results,
  // though the panel drawn again before it ends in white.
  test_support::ScriptedTerminal prtda_terminal(keys({key::f9}));
  console::Console prtda_screen(prtda_terminal);
  EXPECT_THROW(sun::sun_calculator(prtda_screen, printer), console::Break);
  EXPECT_EQ(test_support::trimmed_row(prtda_screen.screen(), 18), "Use CALC first.");
  EXPECT_EQ(prtda_screen.screen().cell(18, 1).foreground, 10);
}

// CALC's word for a longitude more than 45 degrees from the meridian of the zone.
constexpr std::string_view zone_word = "ZONE AND LONGITUDE DO NOT AGREE: CHECK ZONE AND WLON";

TEST(SunCalculator, SunriseAndSunsetForPlacesAndDates) {
  struct Row {
    const char* what;
    std::string script;  // the commands before CALC
    std::string place_row;
    std::string result_row;
  };
  const Row rows[] = {
      {"June 21 at the default place", keys({key::f4, "6\r", key::f5, "21\r"}), "Tesk, WA  21 June",
       "Sunrise: 0413   Sunset: 2013"},
      {"December 21 at the default place", keys({key::f4, "12\r", key::f5, "21\r"}), "Tesk, WA  21 December",
       "Sunrise: 0804   Sunset: 1615"},
      {"zone P with daylight saving time, an hour later",
       keys({key::f3, "P\r", "y\r", key::f4, "6\r", key::f5, "21\r"}), "Tesk, WA  21 June",
       "Sunrise: 0513   Sunset: 2113"},
      {"latitude 66 on December 21, a short day", keys({key::f1, "66,0\r", key::f4, "12\r", key::f5, "21\r"}),
       "Tesk, WA  21 December", "Sunrise: 1109   Sunset: 1311"},
      {"on the equator, where the half-day's sine comes to 1 or a hair above it: six hours",
       keys({key::f1, "0,0\r", key::f4, "1\r", key::f5, "3\r"}), "Tesk, WA  3 January", "Sunrise: 0613   Sunset: 1818"},
      {"September 21: 5 h 59.7 min carries into the hour", keys({key::f4, "9\r", key::f5, "21\r"}),
       "Tesk, WA  21 September", "Sunrise: 0600   Sunset: 1809"},
      {"the start values: day 0 and no month name", "", "Tesk, WA  0", "Sunrise: 0807   Sunset: 1621"},
      // One date in each month on which a day more or less before the month moves a time.
      {"January 23", keys({key::f4, "1\r", key::f5, "23\r"}), "Tesk, WA  23 January", "Sunrise: 0756   Sunset: 1650"},
      {"February 18", keys({key::f4, "2\r", key::f5, "18\r"}), "Tesk, WA  18 February", "Sunrise: 0717   Sunset: 1734"},
      {"March 9", keys({key::f4, "3\r", key::f5, "9\r"}), "Tesk, WA  9 March", "Sunrise: 0639   Sunset: 1804"},
      {"March 19: a declination just south of the equator takes the half day from 12",
       keys({key::f4, "3\r", key::f5, "19\r"}), "Tesk, WA  19 March", "Sunrise: 0618   Sunset: 1820"},
      {"April 3", keys({key::f4, "4\r", key::f5, "3\r"}), "Tesk, WA  3 April", "Sunrise: 0547   Sunset: 1842"},
      {"May 7", keys({key::f4, "5\r", key::f5, "7\r"}), "Tesk, WA  7 May", "Sunrise: 0445   Sunset: 1931"},
      {"June 6", keys({key::f4, "6\r", key::f5, "6\r"}), "Tesk, WA  6 June", "Sunrise: 0415   Sunset: 2004"},
      {"July 7", keys({key::f4, "7\r", key::f5, "7\r"}), "Tesk, WA  7 July", "Sunrise: 0421   Sunset: 2011"},
      {"August 3", keys({key::f4, "8\r", key::f5, "3\r"}), "Tesk, WA  3 August", "Sunrise: 0451   Sunset: 1944"},
      {"September 25", keys({key::f4, "9\r", key::f5, "25\r"}), "Tesk, WA  25 September", "Sunrise: 0605   Sunset: 1801"},
      {"October 6", keys({key::f4, "10\r", key::f5, "6\r"}), "Tesk, WA  6 October", "Sunrise: 0621   Sunset: 1738"},
      {"November 2", keys({key::f4, "11\r", key::f5, "2\r"}), "Tesk, WA  2 November", "Sunrise: 0702   Sunset: 1647"},
      {"December 3", keys({key::f4, "12\r", key::f5, "3\r"}), "Tesk, WA  3 December", "Sunrise: 0748   Sunset: 1615"},
      {"a month of 13 has no row in the tables", keys({key::f4, "13\r", key::f5, "2\r"}), "Tesk, WA  2",
       "MONTH OUT OF RANGE"},
      // Times a hair from a minute's edge, decided by the last digit of 57.29578: 57.2958
      // would give a sunset of 1807 in the first row, 57.2957 a sunrise of 0536 in the second,
      // and the currents' 57.295776 a sunset of 1712 in the third.
      {"30 N on February 26", keys({key::f1, "30,0\r", key::f4, "2\r", key::f5, "26\r"}), "Tesk, WA  26 February",
       "Sunrise: 0642   Sunset: 1806"},
      {"30 N on April 25", keys({key::f1, "30,0\r", key::f4, "4\r", key::f5, "25\r"}), "Tesk, WA  25 April",
       "Sunrise: 0535   Sunset: 1843"},
      {"30:01 N on November 18", keys({key::f1, "30,1\r", key::f4, "11\r", key::f5, "18\r"}), "Tesk, WA  18 November",
       "Sunrise: 0641   Sunset: 1713"},
      // A sunset after midnight at a place that fits its zone is the clock's own 24xx.
      {"64 N 139 W in zone M on June 21: the sunset after midnight",
       keys({key::f1, "64,0\r", key::f2, "139,0\r", key::f3, "M\rN\r", key::f4, "6\r", key::f5, "21\r"}),
       "Tesk, WA  21 June", "Sunrise: 0406   Sunset: 2429"},
      {"65 N 60 W in zone M with saving time: a sunrise on the day before",
       keys({key::f1, "65,0\r", key::f2, "60,0\r", key::f3, "M\rY\r", key::f4, "6\r", key::f5, "21\r"}),
       "Tesk, WA  21 June", "Sunrise: 2328 (day before)   Sunset: 2035"},
      {"45 degrees west of the zone's meridian still fits it",
       keys({key::f2, "165,0\r", key::f4, "6\r", key::f5, "21\r"}), "Tesk, WA  21 June", "Sunrise: 0702   Sunset: 2301"},
      {"a minute more does not", keys({key::f2, "165,1\r", key::f4, "6\r", key::f5, "21\r"}), "Tesk, WA  21 June",
       std::string(zone_word)},
      {"45 degrees east of it fits", keys({key::f2, "75,0\r", key::f4, "6\r", key::f5, "21\r"}), "Tesk, WA  21 June",
       "Sunrise: 0102   Sunset: 1701"},
      {"a minute more does not", keys({key::f2, "74,59\r", key::f4, "6\r", key::f5, "21\r"}), "Tesk, WA  21 June",
       std::string(zone_word)},
      {"Greenwich in zone P", keys({key::f2, "0,0\r", key::f4, "6\r", key::f5, "21\r"}), "Tesk, WA  21 June",
       std::string(zone_word)},
      {"a longitude past 180", keys({key::f2, "300,0\r", key::f4, "6\r", key::f5, "21\r"}), "Tesk, WA  21 June",
       std::string(zone_word)},
      {"an east longitude typed negative in zone E", keys({key::f2, "-10,0\r", key::f3, "E\rN\r"}), "Tesk, WA  0",
       std::string(zone_word)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const SessionResult result = run_calculator(row.script + keys({key::f6, key::f10}));
    expect_ended_by_end(result);
    const Rows& screen = before_end(result);
    SCOPED_TRACE(test_support::show_rows(screen));
    EXPECT_EQ(screen[15], std::string(79, '\xDF'));
    EXPECT_EQ(screen[16], row.place_row);
    EXPECT_EQ(screen[17], row.result_row);
    EXPECT_EQ(screen[18], "");
  }
}

TEST(SunCalculator, NoSunriseOrSunsetLeavesTheEarlierTimesOnTheScreenAndNoneOnThePaper) {
  const SessionResult result = run_calculator(
      keys({key::f4, "6\r", key::f5, "21\r", key::f6, key::f1, "70,0\r", key::f6, key::f9, key::f10}));
  expect_ended_by_end(result);
  // The screen at the "Select function" after the second CALC, before PRTDA redraws it.
  const Rows& screen = result.waits[result.waits.size() - 2];
  SCOPED_TRACE(test_support::show_rows(screen));
  EXPECT_EQ(screen[10], "North Latitude:                      70: 0.0");
  EXPECT_EQ(screen[16], "Tesk, WA  21 June");
  // Only the first 20 characters of the earlier result are covered.
  EXPECT_EQ(screen[17], "NO SUNRISE OR SUNSETet: 2013");
  // The paper says so in place of the times.
  EXPECT_EQ(result.printer_lines(), (std::vector<std::string>{at_column_15("Tesk, WA,  21 June--  NO SUNRISE OR SUNSET")}));
}

TEST(SunCalculator, ARowLongerThanAResultIsClearedByTheNextCalc) {
  // The rows CALC shows one after another, each on the row of the one before; only the two
  // rows longer than a plain result are cleared first.
  const std::string june_21 = keys({key::f4, "6\r", key::f5, "21\r", key::f6});
  const std::string day_before = keys({key::f1, "65,0\r", key::f2, "60,0\r", key::f3, "M\rY\r", key::f6});
  struct Row {
    const char* what;
    std::string script;  // after June 21 has been worked out once
    std::string result_row;
  };
  const Row rows[] = {
      {"the zone word, then the longitude put right",
       keys({key::f2, "0,0\r", key::f6, key::f2, "122,50.2\r", key::f6}), "Sunrise: 0413   Sunset: 2013"},
      {"the zone word, then no sunrise or sunset",
       keys({key::f2, "0,0\r", key::f6, key::f2, "122,50.2\r", key::f1, "70,0\r", key::f6}), "NO SUNRISE OR SUNSET"},
      {"a sunrise on the day before, then one on the day",
       day_before + keys({key::f2, "100,0\r", key::f6}), "Sunrise: 0208   Sunset: 2315"},
      {"a plain result, then no sunrise or sunset, as ever", keys({key::f1, "70,0\r", key::f6}),
       "NO SUNRISE OR SUNSETet: 2013"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const SessionResult result = run_calculator(june_21 + row.script + keys({key::f10}));
    expect_ended_by_end(result);
    EXPECT_EQ(before_end(result)[17], row.result_row) << test_support::show_rows(before_end(result));
    EXPECT_EQ(result.printout, "");
  }
}

TEST(SunCalculator, PrintsTheLineAfterCalcAndRedrawsTheScreen) {
  const SessionResult result =
      run_calculator(keys({key::f9, key::f4, "6\r", key::f5, "21\r", key::f6, key::f9, key::f10}));
  expect_ended_by_end(result);
  EXPECT_EQ(result.printer_lines(),
            (std::vector<std::string>{at_column_15("Tesk, WA,  21 June--  Sunrise: 0413  Sunset: 2013")}));
  // CALC's result covers the word of the PRTDA before it whole.
  const Rows& after_calc = result.waits[result.waits.size() - 2];
  EXPECT_EQ(after_calc[17], "Sunrise: 0413   Sunset: 2013") << test_support::show_rows(after_calc);
  // After PRTDA the screen is drawn from scratch: the results are gone, the values stay.
  const Rows& screen = before_end(result);
  SCOPED_TRACE(test_support::show_rows(screen));
  EXPECT_EQ(screen[4], "Select function");
  EXPECT_EQ(screen[13], "Month:                              6");
  EXPECT_EQ(screen[14], "Day:                               21");
  EXPECT_EQ(screen[16], "");
  EXPECT_EQ(screen[17], "");
  EXPECT_EQ(screen[24], command_labels);
}

// PRTDA computes nothing: it prints sun times only when the last CALC worked them out for the
// place and date that stand now. Without them it prints nothing, sounds the tone and says on
// CALC's result row what comes first.
TEST(SunCalculator, PrintsSunTimesOnlyForTheValuesTheLastCalcWorkedOn) {
  const std::string june_21 = keys({key::f4, "6\r", key::f5, "21\r", key::f6});
  const std::string june_line = at_column_15("Tesk, WA,  21 June--  Sunrise: 0413  Sunset: 2013");
  struct Row {
    const char* what;
    std::string script;  // the commands before PRTDA
    std::vector<std::string> paper;
    std::string result_row;  // row 18 after PRTDA
  };
  const Row rows[] = {
      {"before any CALC", "", {}, "Use CALC first."},
      {"after CALC", june_21, {june_line}, ""},
      {"the month typed again as it was", june_21 + keys({key::f4, "6\r"}), {june_line}, ""},
      {"the month changed since", june_21 + keys({key::f4, "7\r"}), {}, "Use CALC first."},
      {"the day changed since", june_21 + keys({key::f5, "22\r"}), {}, "Use CALC first."},
      {"the name changed since", june_21 + keys({key::f7, "SEATTLE\r"}), {}, "Use CALC first."},
      {"the latitude changed since", june_21 + keys({key::f1, "47,37.3\r"}), {}, "Use CALC first."},
      {"the longitude changed since", june_21 + keys({key::f2, "122,50\r"}), {}, "Use CALC first."},
      {"the zone changed since", june_21 + keys({key::f3, "P\r", "Y\r"}), {}, "Use CALC first."},
      {"after a CALC without sunrise or sunset", june_21 + keys({key::f1, "70,0\r", key::f6}),
       {at_column_15("Tesk, WA,  21 June--  NO SUNRISE OR SUNSET")}, ""},
      {"the latitude back as it was after that CALC",
       june_21 + keys({key::f1, "70,0\r", key::f6, key::f1, "48,37.3\r"}), {}, "Use CALC first."},
      {"after a CALC with a month outside the tables", keys({key::f4, "13\r", key::f6}), {}, "MONTH OUT OF RANGE"},
      {"after a CALC whose zone and longitude do not agree", june_21 + keys({key::f2, "0,0\r", key::f6}), {},
       std::string(zone_word)},
      {"the longitude put right after that CALC", june_21 + keys({key::f2, "0,0\r", key::f6, key::f2, "122,50.2\r"}),
       {}, "Use CALC first."},
      {"after a CALC with a sunrise on the day before",
       keys({key::f1, "65,0\r", key::f2, "60,0\r", key::f3, "M\rY\r", key::f4, "6\r", key::f5, "21\r", key::f6}),
       {at_column_15("Tesk, WA,  21 June--  Sunrise: 2328 (day before)  Sunset: 2035")}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const SessionResult result = run_calculator(row.script + keys({key::f9, key::f10}));
    expect_ended_by_end(result);
    EXPECT_EQ(result.printer_lines(), row.paper);
    const Rows& screen = before_end(result);
    SCOPED_TRACE(test_support::show_rows(screen));
    EXPECT_EQ(screen[4], "Select function");
    EXPECT_EQ(screen[15], "");
    EXPECT_EQ(screen[16], "");
    EXPECT_EQ(screen[17], row.result_row);
    const bool toned = std::find(result.sounds.begin(), result.sounds.end(), "tone 350 440") != result.sounds.end();
    EXPECT_EQ(toned, !row.result_row.empty());
  }
}

TEST(SunCalculator, LongLocationNameOnThePanelAndThePrinter) {
  const std::string long_name = "PORT TOWNSEND, WA, USA";  // 22 characters, a comma inside
  const SessionResult result = run_calculator(keys({key::f7, std::string(40, 'X') + "\r", key::f7, long_name + "\r",
                                                    key::f4, "9\r", key::f5, "15\r", key::f6, key::f9, key::f10}));
  expect_ended_by_end(result);
  // The second name is shorter than the first, whose tail the panel blanks out.
  EXPECT_EQ(result.waits.at(4)[9], "Location name: " + long_name) << test_support::show_rows(result.waits.at(4));
  const Rows& screen = before_end(result);
  EXPECT_EQ(screen[9], "Location name: " + long_name);
  // A name of more than 20 characters with September and a two-digit day makes the line longer
  // than 80 columns: the piece that does not fit begins the next printer line.
  EXPECT_EQ(result.printer_lines(),
            (std::vector<std::string>{at_column_15(long_name + ",  15 September--  Sunrise: 0551  Sunset: 18"), "22"}));
}

TEST(SunCalculator, PlaceTooLargeForAFloatEndsTheRunWithOverflowAtCalc) {
  // Each number fits in a float; degrees plus minutes / 60 does not.
  for (const std::string_view command : {key::f1, key::f2}) {
    const SessionResult result = run_calculator(keys({command, "3.4E38,3.4E38\r", key::f6, "\r"}));
    EXPECT_FALSE(result.ran_out);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.last_words.rfind("Overflow in module skylevel at address ", 0), 0u) << result.last_words;
    EXPECT_EQ(result.printout, "");
  }
}

TEST(SunCalculator, UnknownWordsGetTheToneAndNothingElse) {
  const SessionResult result = run_calculator(keys({"nlat\r", "HELLO\r", key::f8, key::f10}));
  expect_ended_by_end(result);
  const std::vector<std::string> command = {"beep", "beep"};
  const std::vector<std::string> unknown = {"beep", "beep", "tone 350 440"};
  std::vector<std::string> expected;
  for (int word = 0; word < 3; ++word) expected.insert(expected.end(), unknown.begin(), unknown.end());
  expected.insert(expected.end(), command.begin(), command.end());
  EXPECT_EQ(result.sounds, expected);
  // Every "Select function" shows the same screen.
  for (const Rows& screen : result.waits) EXPECT_EQ(screen, result.waits.front());
}

TEST(SunCalculator, LatitudeNeedsACommaBetweenDegreesAndMinutes) {
  const SessionResult result = run_calculator(keys({key::f1, "50 10\r", "50,5\r", key::f10}));
  expect_ended_by_end(result);
  ASSERT_EQ(result.waits.size(), 4u);
  const Rows& refused = test_support::find_wait(result, 6, "Redo from start");
  EXPECT_EQ(refused[4], "NORTH LATITUDE (deg min)? 50 10");
  EXPECT_EQ(refused[5], "Redo from start");
  EXPECT_EQ(refused[6], "NORTH LATITUDE (deg min)?");
  EXPECT_EQ(test_support::wait_after(result, test_support::wait_number(result, 6, "Redo from start"))[10],
            "North Latitude:                      50: 5.0");
}

TEST(SunCalculator, LongitudeMonthAndDayOnThePanel) {
  const SessionResult result = run_calculator(keys({key::f2, "75,30\r", key::f4, "11\r", key::f5, "3\r", key::f10}));
  expect_ended_by_end(result);
  // The questions as they stand on row 5, each waiting for its answer.
  const std::size_t longitude = test_support::wait_number(result, 5, "WEST LONGITUDE (deg,min)?");
  EXPECT_EQ(test_support::wait_after(result, longitude)[11], "West Longitude:                      75:30.0");  // shown at once
  test_support::find_wait(result, 5, "MONTH (1-12)", longitude);
  test_support::find_wait(result, 5, "DAY OF MONTH (1-31)", longitude);
  const Rows& screen = before_end(result);
  EXPECT_EQ(screen[11], "West Longitude:                      75:30.0");
  EXPECT_EQ(screen[13], "Month:                             11");
  EXPECT_EQ(screen[14], "Day:                                3");
}

TEST(SunCalculator, AValueTypedOverALongerOneLeavesNothingOfItOnThePanel) {
  // A latitude too large for its template and a day of four digits, each then typed again.
  const SessionResult result = run_calculator(
      keys({key::f1, "100,0\r", key::f1, "48,5\r", key::f5, "1000\r", key::f5, "5\r", key::f10}));
  expect_ended_by_end(result);
  EXPECT_EQ(test_support::wait_after(result, test_support::wait_number(result, 5, "NORTH LATITUDE (deg min)?"))[10],
            "North Latitude:                      %100: 0.0");
  const Rows& screen = before_end(result);
  EXPECT_EQ(screen[10], "North Latitude:                      48: 5.0");
  EXPECT_EQ(screen[14], "Day:                                5");
}

TEST(SunCalculator, TheFatalReportOverThePanelShowsOnlyItsOwnWords) {
  const SessionResult result = run_calculator(keys({key::f1, "3.4E38,3.4E38\r", key::f6, "\r"}));
  ASSERT_EQ(result.status, 1);
  // The report takes rows 6 to 8, where the panel's heading stood.
  EXPECT_EQ(result.last_screen[5].rfind("Overflow in module skylevel at address ", 0), 0u) << result.last_screen[5];
  EXPECT_EQ(result.last_screen[6], "");
  EXPECT_EQ(result.last_screen[7], "Hit any key to return to system");
}

TEST(SunCalculator, ZoneLettersAndDaylightSavingTime) {
  struct Row {
    const char* what;
    std::string answers;  // to the zone questions
    std::string zone_row;
  };
  const Row rows[] = {
      {"P with saving time", "P\ry\r", "Time Zone description              -7"},
      {"E without", "E\rN\r", "Time Zone description              -5"},
      {"C without", "C\rN\r", "Time Zone description              -6"},
      {"a lower-case letter keeps the zone", "p\rN\r", "Time Zone description              -8"},
      {"another letter with Y takes 15 off each time", "X\rY\r", "Time Zone description              -7"},
      {"an empty zone asks again, after Y has taken its 15 off", "\rY\rp\rN\r",
       "Time Zone description              -7"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const SessionResult result = run_calculator(keys({key::f3, row.answers, key::f10}));
    expect_ended_by_end(result);
    EXPECT_EQ(before_end(result)[12], row.zone_row);
  }

  const SessionResult twice = run_calculator(keys({key::f3, "X\rY\r", key::f3, "X\rY\r", key::f10}));
  EXPECT_EQ(before_end(twice)[12], "Time Zone description              -6");
}

TEST(SunCalculator, EmptyZoneAnswerAsksBothQuestionsAgain) {
  const SessionResult result = run_calculator(keys({key::f3, "\r", "N\r", "M\r", "N\r", key::f10}));
  expect_ended_by_end(result);
  ASSERT_EQ(result.waits.size(), 6u);
  const Rows& again = test_support::find_wait(result, 7, "TIME ZONE (E, C, M, P)?");
  SCOPED_TRACE(test_support::show_rows(again));
  EXPECT_EQ(again[4], "TIME ZONE (E, C, M, P)?");
  EXPECT_EQ(again[5], "Is Daylight Saving Time in effect (Y/N)? N");
  EXPECT_EQ(again[6], "TIME ZONE (E, C, M, P)?");
  EXPECT_EQ(before_end(result)[12], "Time Zone description              -7");
}

TEST(SunCalculator, ZoneClearsTheResultsOfAnEarlierCalc) {
  const SessionResult result =
      run_calculator(keys({key::f4, "6\r", key::f5, "21\r", key::f6, key::f3, "M\rY\r", key::f10}));
  expect_ended_by_end(result);
  const Rows& screen = before_end(result);
  SCOPED_TRACE(test_support::show_rows(screen));
  EXPECT_EQ(screen[4], "Select function");
  for (const int row : {1, 2, 3, 4, 6, 7, 16, 17, 18, 19, 24}) EXPECT_EQ(screen[row - 1], "") << row;
  // The whole panel again, with the new zone: M with saving time is 90 degrees, -6 hours.
  const std::vector<std::string> panel = {
      "                         Present values",
      "",
      "Location name: Tesk, WA",
      "North Latitude:                      48:37.3",
      "West Longitude:                     122:50.2",
      "Time Zone description              -6",
      "Month:                              6",
      "Day:                               21",
  };
  EXPECT_EQ(std::vector<std::string>(screen.begin() + 7, screen.begin() + 15), panel);
  EXPECT_EQ(screen[24], command_labels);
}

TEST(SunCalculator, EndRestoresTheFunctionKeysAndClearsTheScreen) {
  std::string typed_after_end;
  test_support::ScratchDirectory scratch;
  const SessionResult result = test_support::run_session(
      "skylevel",
      [&](console::Console& screen, console::Printer& printer) {
        sun::sun_calculator(screen, printer);
        // F2 now types "RUN" and Enter.
        typed_after_end = screen.ask_line("");
      },
      keys({key::f4, "6\r", key::f5, "21\r", key::f6, key::f10, key::f2}));
  EXPECT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(typed_after_end, "RUN");
  EXPECT_EQ(result.printout, "");
  const Rows& after_end = result.waits.back();
  SCOPED_TRACE(test_support::show_rows(after_end));
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(after_end[row - 1], "") << row;
  EXPECT_EQ(after_end[24], "1LIST   2RUN\x1b   3LOAD\"  4SAVE\"  5CONT\x1b  6LPT1   7TRON\x1b  8TROFF\x1b 9KEY    10SCREE");
}

}  // namespace
