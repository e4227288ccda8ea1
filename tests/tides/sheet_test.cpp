// skylevel --sheet: the heights of the whole day beside the answers of options 5 and 6 in a
// session of the same day, the neighbouring days of a file, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "console/core/number_text.hpp"
#include "support/picture_reading.hpp"
#include "support/sheet_run.hpp"
#include "tides/height_figure.hpp"
#include "tides/import_tide_day.hpp"
#include "tides/tide_sheet.hpp"
#include "tides_session.hpp"

namespace {

using test_support::run_sheet;

const std::string port_bravo = "\"PORT BRAVO\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n";

// The figure that the page's sampled columns show at a time: the text after "HHMM " up to
// the next column, blanks where the row has none.
std::string page_figure(const std::string& page, const std::string& time, std::size_t width = 8) {
  const std::size_t from = page.find(", every ");
  const std::string columns = page.substr(from, page.find("\n\n", from) - from);
  std::size_t at = columns.find("\n" + time);
  if (at == std::string::npos) at = columns.find("   " + time);
  if (at == std::string::npos) return "(no " + time + ")";
  at = columns.find(time, at);
  std::string figure = columns[at + 4] == ' ' ? columns.substr(at + 5, width) : "";
  figure = figure.substr(0, figure.find('\n'));
  figure.resize(width, ' ');
  return figure;
}

TEST(TideSheet, EveryRowThatOptionsFiveAndSixAnswerHasTheirFigureToTheCharacter) {
  test_support::ScratchDirectory folder;
  folder.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  folder.write_file("TIDESTAT.DAT", port_bravo);
  // Option 5 at every quarter hour of the day, option 3 for PORT BRAVO, then option 6 at each;
  // the run ends with its keys, so that the day files stay.
  const std::string keys = tides_test::to_menu + "2\r " + "5\r" + test_support::every_time_of_day(15, "Y\r") + "N\r" +
                           "3\rPORT BRAVO\r " + "6\r" + test_support::every_time_of_day(15, "Y\r");
  const test_support::SessionResult session = tides_test::run_skylevel(keys);
  const auto answers = test_support::printed_answers(session.printer_lines());
  ASSERT_EQ(answers.size(), 2u) << session.printout;

  struct Case {
    std::string station;    // as the paper names it
    std::string secondary;  // --secondary
    std::size_t answered;   // the times of the day in range
    std::string heading;    // over the table of the day on the paper
  };
  for (const Case& c : {Case{"SEATTLE", "", 74, "TIME   Ht. ft."}, Case{"PORT BRAVO", "PORT BRAVO", 81, "TIME   HT. FT."}}) {
    SCOPED_TRACE(c.station);
    console::SheetRequest request;
    request.every = 15;
    request.secondary = c.secondary;
    const test_support::SheetRun sheet = run_sheet(tides::write_tide_sheet, request);
    ASSERT_EQ(sheet.status, 0) << sheet.errors;
    // The day's stands as option 2 (or 3) printed them.
    const std::vector<std::string> table = test_support::table_from(test_support::lines_of(sheet.out), c.heading);
    EXPECT_EQ(table.size(), 5u);
    std::vector<std::string> paper = test_support::table_from(session.printer_lines(), c.heading);
    paper.resize(std::min(paper.size(), table.size()));  // the paper goes on with the answers
    EXPECT_EQ(table, paper);
    const std::map<std::string, std::string>& answered = answers.at(c.station);
    EXPECT_EQ(answered.size(), c.answered);
    for (const auto& [time, feet] : answered) EXPECT_EQ(page_figure(sheet.out, time), feet) << time;
    // The times the options refuse have an empty row, and a line says why.
    for (int minute = 0; minute <= 1440; minute += 15) {
      const std::string time = console::hhmm_text(static_cast<float>(minute));
      if (!answered.contains(time)) {
        EXPECT_EQ(page_figure(sheet.out, time, 3), "   ") << time;
      }
    }
    EXPECT_NE(sheet.out.find("No height before the first stand or after the last: BASESTAT.DAT holds one day."),
              std::string::npos);
    EXPECT_EQ(sheet.out.find('\f'), std::string::npos);
  }
  // The sheet only reads: the day files are as the session left them.
  EXPECT_EQ(folder.read_file("BASESTAT.DAT"), tides_test::four_stand_day);
}

// Four January days of a tide text file in standard time, four stands each.
std::string january_file() {
  std::string text =
      "NOAA/NOS/CO-OPS\nDisclaimer: x\nDaily Tide Predictions\nStationName: Kelp Harbor\nState: WA\n"
      "Stationid: 9440000\nPrediction Type: Harmonic\nFrom: 20250109 02:10 - 20250112 23:50\nUnits: Feet\n"
      "Time Zone: LST\nDatum: MLLW\nInterval Type: High/Low\n\nDate \t\tDay\tTime\tPred\tHigh/Low\n";
  const char* rows[] = {"09\tThu\t02:10\t8.60\tH", "09\tThu\t08:40\t-0.40\tL", "09\tThu\t15:05\t9.10\tH",
                        "09\tThu\t21:30\t2.20\tL", "10\tFri\t03:00\t8.80\tH",  "10\tFri\t09:25\t-0.60\tL",
                        "10\tFri\t15:50\t9.30\tH", "10\tFri\t22:20\t2.00\tL",  "11\tSat\t03:45\t9.00\tH",
                        "11\tSat\t10:05\t-0.70\tL", "11\tSat\t16:30\t9.40\tH", "11\tSat\t23:05\t1.80\tL",
                        "12\tSun\t04:30\t9.10\tH",  "12\tSun\t10:50\t-0.80\tL", "12\tSun\t17:10\t9.50\tH",
                        "12\tSun\t23:50\t1.70\tL"};
  for (const char* row : rows) text += std::string("2025/01/") + row + "\n";
  return text;
}

console::SheetRequest import_request(const std::string& date, int days) {
  console::SheetRequest request;
  request.import = console::ImportRequest{"kelp.txt", date, "", "", "", "", ""};
  request.days = days;
  request.csv = true;
  return request;
}

// The spreadsheet's row of a date and time: "2025-01-10,0000,6.3" -> "6.3".
std::string csv_value(const std::string& rows, const std::string& date_and_time) {
  const std::size_t at = rows.find(date_and_time + ",");
  if (at == std::string::npos) return "(no row)";
  const std::size_t start = at + date_and_time.size() + 1;
  return rows.substr(start, rows.find('\n', start) - start);
}

std::string feet_digits(float height) {
  std::string feet = tides::feet_text(height);
  feet.erase(feet.size() - 4);
  return feet.substr(feet.find_first_not_of(' '));
}

TEST(TideSheet, BeforeTheFirstStandAndAfterTheLastTheRuleRunsToTheNeighbouringDaysStands) {
  test_support::ScratchDirectory folder;
  folder.write_file("kelp.txt", january_file());
  const test_support::SheetRun sheet = run_sheet(tides::write_tide_sheet, import_request("2025-01-10", 3));
  ASSERT_EQ(sheet.status, 0) << sheet.errors;
  ASSERT_EQ(sheet.out.substr(0, sheet.out.find('\n')), "date,time,height_ft");
  EXPECT_EQ(std::count(sheet.out.begin(), sheet.out.end(), '\n'), 1 + 3 * 49);

  // The 10th's 0000 and 0200 lie between the 9th's low water at 2130 (-150) and the 10th's
  // high water at 0300; the 11th's 2330 and 2400 between its low water at 2305 and the 12th's
  // high water at 0430 (1710).
  tides::TideStands night;
  night.stand_mark[3] = night.stand_mark[4] = tides::no_stand;
  night.stand_time[1] = -150, night.stand_height[1] = 2.2f, night.stand_time[2] = 180, night.stand_height[2] = 8.8f;
  const auto height = [&](float t) { return *tides::tide_height_at(t, night, tides::PairWhenUnbracketed::first_pair); };
  EXPECT_EQ(csv_value(sheet.out, "2025-01-10,0000"), feet_digits(height(0)));
  EXPECT_EQ(csv_value(sheet.out, "2025-01-10,0200"), feet_digits(height(120)));
  night.stand_time[1] = 1385, night.stand_height[1] = 1.8f, night.stand_time[2] = 1710, night.stand_height[2] = 9.1f;
  EXPECT_EQ(csv_value(sheet.out, "2025-01-11,2330"), feet_digits(height(1410)));
  EXPECT_EQ(csv_value(sheet.out, "2025-01-11,2400"), feet_digits(height(1440)));
  // The 12th is the file's last day: no day after it, no height after its last stand at 2350.
  EXPECT_NE(csv_value(sheet.out, "2025-01-12,2330"), "");
  EXPECT_EQ(csv_value(sheet.out, "2025-01-12,2400"), "");
}

// Four June days on daylight time, each of four stands between 0100 and 0100 daylight time.
std::string june_file() {
  std::string text =
      "NOAA/NOS/CO-OPS\nDisclaimer: x\nDaily Tide Predictions\nStationName: Kelp Harbor\nState: WA\n"
      "Stationid: 9440000\nPrediction Type: Harmonic\nFrom: 20250609 01:10 - 20250612 09:20\nUnits: Feet\n"
      "Time Zone: LST_LDT\nDatum: MLLW\nInterval Type: High/Low\n\nDate \t\tDay\tTime\tPred\tHigh/Low\n";
  const char* rows[] = {"09\tMon\t01:10\t8.00\tH", "09\tMon\t07:20\t-0.50\tL", "09\tMon\t13:40\t7.50\tH",
                        "09\tMon\t19:30\t3.00\tL", "10\tTue\t01:50\t8.20\tH", "10\tTue\t08:00\t-0.80\tL",
                        "10\tTue\t14:20\t7.70\tH", "10\tTue\t20:10\t2.80\tL", "11\tWed\t02:30\t8.40\tH",
                        "11\tWed\t08:40\t-1.00\tL", "11\tWed\t15:00\t7.90\tH", "11\tWed\t20:50\t2.60\tL",
                        "12\tThu\t03:10\t8.50\tH", "12\tThu\t09:20\t-1.10\tL"};
  for (const char* row : rows) text += std::string("2025/06/") + row + "\n";
  return text;
}

TEST(TideSheet, ADaylightDayRunsFrom0100To2500AndItsNeighboursStandsOnItsClock) {
  test_support::ScratchDirectory folder;
  folder.write_file("kelp.txt", june_file());
  console::SheetRequest request = import_request("2025-06-10", 1);
  test_support::SheetRun sheet = run_sheet(tides::write_tide_sheet, request);
  ASSERT_EQ(sheet.status, 0) << sheet.errors;
  EXPECT_EQ(csv_value(sheet.out, "2025-06-10,0030"), "(no row)");
  EXPECT_NE(csv_value(sheet.out, "2025-06-10,2500"), "(no row)");
  // The 9th's low water at 1930 daylight time is -270 on the 10th's clock; the 11th's high
  // water at 0230 is 1590.
  tides::TideStands night;
  night.stand_mark[3] = night.stand_mark[4] = tides::no_stand;
  night.stand_time[1] = -270, night.stand_height[1] = 3.0f, night.stand_time[2] = 110, night.stand_height[2] = 8.2f;
  const auto height = [&](float t) { return *tides::tide_height_at(t, night, tides::PairWhenUnbracketed::first_pair); };
  EXPECT_EQ(csv_value(sheet.out, "2025-06-10,0100"), feet_digits(height(60)));
  night.stand_time[1] = 1210, night.stand_height[1] = 2.8f, night.stand_time[2] = 1590, night.stand_height[2] = 8.4f;
  EXPECT_EQ(csv_value(sheet.out, "2025-06-10,2500"), feet_digits(height(1500)));

  // The heading: the station and date, the day's clock, and the import's own summary line.
  request.csv = false;
  sheet = run_sheet(tides::write_tide_sheet, request);
  const std::vector<std::string> lines = test_support::lines_of(sheet.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Day sheet of KELP HARBOR, JUN 10, 2025");
  EXPECT_EQ(lines[1], "Daylight saving time, the day from 0100 to 2500");
  const auto imported = tides::import_tide_day(june_file(), *request.import);
  ASSERT_EQ(imported.index(), 0u);
  EXPECT_EQ(lines[2], std::get<tides::ImportedTideDay>(imported).summary.head);
}

// Output that does not take the pages ends the sheet at once with the reason and status 1,
// the pages in CSV as in text.
TEST(TideSheet, OutputThatFailsEndsTheSheetWithItsReason) {
  test_support::ScratchDirectory folder;
  folder.write_file("kelp.txt", january_file());
  for (const bool csv : {false, true}) {
    SCOPED_TRACE(csv ? "csv" : "pages");
    console::SheetRequest request = import_request("2025-01-09", 3);
    request.csv = csv;
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* errors = std::tmpfile();
    EXPECT_EQ(tides::write_tide_sheet(request, full, errors), 1);
    std::fclose(full);
    std::rewind(errors);
    char said[200] = {};
    std::fread(said, 1, sizeof said - 1, errors);
    std::fclose(errors);
    EXPECT_STREQ(said, "skylevel: standard output: No space left on device\n");
  }
}

TEST(TideSheet, ADayAPageAndAtADayTheFileDoesNotHoldThePagesBeforeItStand) {
  test_support::ScratchDirectory folder;
  folder.write_file("kelp.txt", january_file());
  console::SheetRequest request = import_request("2025-01-09", 3);
  request.csv = false;
  test_support::SheetRun sheet = run_sheet(tides::write_tide_sheet, request);
  ASSERT_EQ(sheet.status, 0) << sheet.errors;
  EXPECT_EQ(std::count(sheet.out.begin(), sheet.out.end(), '\f'), 2);
  for (const char* heading : {"Day sheet of KELP HARBOR, JAN 9, 2025\n", "\fDay sheet of KELP HARBOR, JAN 10, 2025\n",
                              "\fDay sheet of KELP HARBOR, JAN 11, 2025\n"})
    EXPECT_NE(sheet.out.find(heading), std::string::npos) << heading;
  EXPECT_FALSE(folder.exists("BASESTAT.DAT"));

  request.import->date = "2025-01-11";
  sheet = run_sheet(tides::write_tide_sheet, request);
  EXPECT_EQ(sheet.status, 1);
  EXPECT_EQ(std::count(sheet.out.begin(), sheet.out.end(), '\f'), 1);
  EXPECT_EQ(sheet.errors.substr(0, sheet.errors.find(':', 10)), "skylevel: kelp.txt");
  EXPECT_NE(sheet.errors.find("JAN 13, 2025"), std::string::npos) << sheet.errors;
}

// An annual file begins with a few rows of the year before: without --date the days begin
// with the first whole one, the 1st of January.
TEST(TideSheet, WithoutADateTheDaysBeginWithTheFilesFirstWholeDay) {
  test_support::ScratchDirectory folder;
  std::string annual =
      "NOAA/NOS/CO-OPS\nAnnual Tide Predictions\nStationName: Kelp Harbor\nState: WA\n"
      "From: 20241231 13:35 - 20250103 03:45\nUnits: Feet\nTime Zone: LST\nDatum: MLLW\n"
      "Interval Type: High/Low\n\nDate \t\tDay\tTime\tPred\tHigh/Low\n"
      "2024/12/31\tTue\t13:35\t1.00\tL\n2024/12/31\tTue\t20:33\t9.00\tH\n";
  for (const char* row : {"01\tWed\t03:00\t8.80\tH", "01\tWed\t09:25\t-0.60\tL", "01\tWed\t15:50\t9.30\tH",
                          "01\tWed\t22:20\t2.00\tL", "02\tThu\t03:45\t9.00\tH", "02\tThu\t10:05\t-0.70\tL",
                          "02\tThu\t16:30\t9.40\tH", "02\tThu\t23:05\t1.80\tL", "03\tFri\t03:45\t9.00\tH"})
    annual += std::string("2025/01/") + row + "\n";
  folder.write_file("kelp.txt", annual);
  console::SheetRequest request = import_request("", 2);
  request.csv = false;
  const test_support::SheetRun sheet = run_sheet(tides::write_tide_sheet, request);
  ASSERT_EQ(sheet.status, 0) << sheet.errors;
  EXPECT_EQ(sheet.out.substr(0, sheet.out.find('\n')), "Day sheet of KELP HARBOR, JAN 1, 2025");
  EXPECT_NE(sheet.out.find("\fDay sheet of KELP HARBOR, JAN 2, 2025\n"), std::string::npos);
}

TEST(TideSheet, RefusalsOfTheFolderAndOfTheSecondaryStation) {
  struct Case {
    const char* what;
    std::string base_day;  // BASESTAT.DAT, "" for none
    std::string stations;  // TIDESTAT.DAT, "" for none
    std::string secondary;
    int status;
    std::string error;
  };
  const std::vector<Case> cases{
      {"no day", "", "", "", 1,
       "skylevel: BASESTAT.DAT: no day in this folder: enter one with option 1, or take one from a file with --import\n"},
      {"no station file", std::string(tides_test::four_stand_day), "", "PORT BRAVO", 2,
       "skylevel: --secondary PORT BRAVO: there is no TIDESTAT.DAT in this folder to find the station in\n"},
      {"not on file", std::string(tides_test::four_stand_day), port_bravo, "GULL HARBOR", 1,
       "skylevel: TIDESTAT.DAT: GULL HARBOR: THAT ONE NOT ON FILE!\n"},
      {"unreadable line", std::string(tides_test::four_stand_day), "\"PORT BRAVO\",\"-\",44\r\n", "PORT BRAVO", 1,
       "skylevel: TIDESTAT.DAT line 1: too few fields: 3, a station has 9\n"},
      {"unknown height sign", std::string(tides_test::four_stand_day), "\"PORT BRAVO\",\"-\",44,\"x\",.86,\"+\",56,\"*\",.9\r\n",
       "PORT BRAVO", 1,
       "skylevel: PORT BRAVO: HI Tide ht. Corr. sign is \"x\", not + or * or -, so its heights cannot be worked out\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory folder;
    if (!c.base_day.empty()) folder.write_file("BASESTAT.DAT", c.base_day);
    if (!c.stations.empty()) folder.write_file("TIDESTAT.DAT", c.stations);
    console::SheetRequest request;
    request.secondary = c.secondary;
    const test_support::SheetRun sheet = run_sheet(tides::write_tide_sheet, request);
    EXPECT_EQ(sheet.status, c.status);
    EXPECT_EQ(sheet.errors, c.error);
    EXPECT_EQ(sheet.out, "");
  }
}

// Nine January days of a tide text file, a high or low water every 6 h 12 min from the 9th's
// 0040: three or four a day, each day whole.
std::string nine_day_file() {
  std::string rows;
  std::string first, last;
  for (int n = 0, minute = 40; minute < 9 * 1440 - 30; ++n, minute += 372) {
    char row[64], when[32];
    const int day = 9 + minute / 1440, hour = minute % 1440 / 60, minutes = minute % 60;
    const float height = n % 2 == 0 ? 8.0f + 0.3f * static_cast<float>(n % 3) : -0.5f + 0.2f * static_cast<float>(n % 4);
    std::snprintf(row, sizeof row, "2025/01/%02d\tDay\t%02d:%02d\t%.2f\t%s\n", day, hour, minutes, height, n % 2 ? "L" : "H");
    std::snprintf(when, sizeof when, "202501%02d %02d:%02d", day, hour, minutes);
    (first.empty() ? first : last) = when;
    if (!first.empty()) last = when;
    rows += row;
  }
  return "NOAA/NOS/CO-OPS\nDisclaimer: x\nDaily Tide Predictions\nStationName: Kelp Harbor\nState: WA\n"
         "Stationid: 9440000\nPrediction Type: Harmonic\nFrom: " + first + " - " + last + "\nUnits: Feet\n"
         "Time Zone: LST\nDatum: MLLW\nInterval Type: High/Low\n\nDate \t\tDay\tTime\tPred\tHigh/Low\n" + rows;
}

// The spreadsheet's rows of each date by minute of the day's clock, a height of "5.6" read
// as anything from 5.55 to 5.65; the rows without a figure left out.
std::map<std::string, std::map<int, test_support::RowFigure>> height_rows(const std::string& csv) {
  std::map<std::string, std::map<int, test_support::RowFigure>> rows;
  for (const std::string& line : test_support::lines_of(csv)) {
    const std::size_t value = line.rfind(',');
    const std::size_t time = line.rfind(',', value - 1);
    if (line.rfind("date,", 0) == 0 || value + 1 == line.size()) continue;
    const int minute = std::stoi(line.substr(time + 1, 2)) * 60 + std::stoi(line.substr(time + 3, 2));
    const double feet = std::stod(line.substr(value + 1));
    rows[line.substr(0, time)][minute] = {feet - 0.05, feet + 0.05};
  }
  return rows;
}

std::vector<std::filesystem::path> files_in(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  return files;
}

// The picture beside the sheet: rendered without a word from the renderer, a panel a day,
// each titled with its station, date and clock, its curve on the rows' own figures and
// through every stand, labelled as the paper prints them.
TEST(TideSheetPicture, TheFolderDayAndAWeekOfAFileDrawnOnTheSheetsOwnFigures) {
  struct Case {
    const char* what;
    std::optional<console::ImportRequest> import;
    int days;
    std::vector<std::string> titles;
    std::vector<std::string> first_labels;  // of the first panel
  };
  std::vector<std::string> week;
  for (int day = 10; day <= 16; ++day) week.push_back("KELP HARBOR, JAN " + std::to_string(day) + ", 2025, standard time");
  const std::vector<Case> cases{
      {"the folder's day", std::nullopt, 1, {"SEATTLE, JULY 4, 1991, standard time"},
       {"0310 9.8 ft", "0945 1.2 ft", "1530 10.6 ft", "2140 0.4 ft"}},
      {"a week of a file", console::ImportRequest{"kelp.txt", "2025-01-10", "", "", "", "", ""}, 7, week,
       {"0128 8.3 ft", "0740 -0.3 ft", "1352 8.0 ft", "2004 0.1 ft"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory folder;
    folder.write_file("BASESTAT.DAT", tides_test::four_stand_day);
    folder.write_file("kelp.txt", nine_day_file());
    console::SheetRequest request;
    request.import = c.import;
    request.days = c.days;
    request.every = 5;
    request.csv = true;
    request.svg = "days.svg";
    const test_support::SheetRun sheet = run_sheet(tides::write_tide_sheet, request);
    ASSERT_EQ(sheet.status, 0) << sheet.errors;
    const std::string svg = folder.read_file("days.svg");
    test_support::expect_rendered(svg, c.days);
    const auto panels = test_support::panels_of(svg);
    ASSERT_EQ(panels.size(), c.titles.size());
    const auto rows = height_rows(sheet.out);
    ASSERT_EQ(rows.size(), c.titles.size());
    auto date = rows.begin();
    for (std::size_t n = 0; n < panels.size(); ++n, ++date) {
      SCOPED_TRACE(c.titles[n]);
      EXPECT_EQ(test_support::with_class(panels[n], "title").at(0)->text, c.titles[n]);
      EXPECT_EQ(test_support::with_class(panels[n], "unit").at(0)->text, "ft");
      const auto events = test_support::expect_curve_on_rows(panels[n], date->second);
      EXPECT_EQ(test_support::event_labels(panels[n]).size(), events.size());
    }
    EXPECT_EQ(test_support::event_labels(panels.at(0)), c.first_labels);
  }
}

// The shaded windows are those the page lists, and the picture the same with the pages as
// with the rows.
TEST(TideSheetPicture, TheWindowsShadedAreThoseThePageLists) {
  test_support::ScratchDirectory folder;
  folder.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  console::SheetRequest request;
  request.above = 5;
  request.svg = "day.svg";
  const test_support::SheetRun sheet = run_sheet(tides::write_tide_sheet, request);
  ASSERT_EQ(sheet.status, 0) << sheet.errors;
  const std::size_t at = sheet.out.find("above 5.0 ft: ");
  ASSERT_NE(at, std::string::npos) << sheet.out;
  // The page's notes on a window's ends, "(where the figures begin)", are its own.
  const std::string listed =
      std::regex_replace(sheet.out.substr(at, sheet.out.find('\n', at) - at), std::regex(R"( \([^)]*\))"), "");
  ASSERT_EQ(listed, "above 5.0 ft: 0310 to 0642, 1217 to 1846");
  const auto panel = test_support::panels_of(folder.read_file("day.svg")).at(0);
  const test_support::ReadScale scale(panel);
  std::string drawn = "above 5.0 ft: ";
  for (const auto* window : test_support::with_class(panel, "window")) {
    const double x = window->number("x");
    if (drawn.back() != ' ') drawn += ", ";
    drawn += console::hhmm_text(static_cast<float>(std::lround(scale.minute_at(x)))) + " to " +
             console::hhmm_text(static_cast<float>(std::lround(scale.minute_at(x + window->number("width")))));
  }
  EXPECT_EQ(drawn, listed);
  EXPECT_TRUE(test_support::text_at_y(panel, "above 5.0 ft"));
}

// A station's name holding what XML gives a meaning still leaves a picture that renders, its
// title the name as the page's heading has it.
TEST(TideSheetPicture, AStationNameOfMarkupCharactersStillRenders) {
  test_support::ScratchDirectory folder;
  folder.write_file("kelp.txt", january_file());
  console::SheetRequest request = import_request("2025-01-10", 1);
  request.import->station = "GULL <NORTH> & \"SOUTH\"";
  request.csv = false;
  request.svg = "gull.svg";
  const test_support::SheetRun sheet = run_sheet(tides::write_tide_sheet, request);
  ASSERT_EQ(sheet.status, 0) << sheet.errors;
  const std::string svg = folder.read_file("gull.svg");
  test_support::expect_rendered(svg, 1);
  const std::string heading = sheet.out.substr(0, sheet.out.find('\n'));
  ASSERT_EQ(heading.rfind("Day sheet of GULL <NORTH> & ", 0), 0u) << heading;
  EXPECT_EQ(test_support::with_class(test_support::panels_of(svg).at(0), "title").at(0)->text,
            heading.substr(std::string("Day sheet of ").size()) + ", standard time");
}

// A picture that cannot be written, or a run that refuses a day, leaves no picture and no
// part of one; the pages written stand, and the status says so.
TEST(TideSheetPicture, NoPictureWhereItCannotBeWrittenOrADayIsRefused) {
  struct Case {
    const char* what;
    std::string date;
    int days;
    std::string svg;
    std::string error;
  };
  const std::vector<Case> cases{
      {"a missing folder", "2025-01-10", 1, "charts/days.svg",
       "skylevel: charts/days.svg: cannot be written: No such file or directory\n"},
      {"a day the file does not hold", "2025-01-11", 3, "days.svg", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory folder;
    folder.write_file("kelp.txt", january_file());
    console::SheetRequest request = import_request(c.date, c.days);
    request.svg = c.svg;
    const test_support::SheetRun sheet = run_sheet(tides::write_tide_sheet, request);
    EXPECT_EQ(sheet.status, 1);
    if (!c.error.empty()) { EXPECT_EQ(sheet.errors, c.error); }
    EXPECT_NE(sheet.errors, "");
    EXPECT_NE(sheet.out.find(c.date + ",0000,"), std::string::npos) << "the rows written stand";
    EXPECT_EQ(files_in(folder.path()), std::vector<std::filesystem::path>{"kelp.txt"});
  }
}

}  // namespace
