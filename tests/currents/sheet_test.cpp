// setdrift --sheet: the set and drift of the whole day beside the answers of options 5 and 6
// in a session of the same day, the neighbouring days of a file, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "console/core/format_using.hpp"
#include "console/core/number_text.hpp"
#include "currents/current_sheet.hpp"
#include "currents/set_and_drift.hpp"
#include "currents_session.hpp"
#include "support/picture_reading.hpp"
#include "support/sheet_run.hpp"

namespace {

using test_support::run_sheet;

const std::string gull_passage = "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n";

// The day of ADMIRALTY of AUG 12, 1990, typed through option 1 as the tables give it.
const std::string admiralty_typed =
    "1\rAUG 12, 1990\rN\rADMIRALTY\r4,00\r10,30\r16,40\r23,20\rY\r7,10\r2.0\rF\r13,40\r2.4\r20,00\r1.5\r-1,0\r0\rY\r65\r"
    "245\rY\r";

// The figure that the page's sampled columns show at a time: the text after "HHMM " up to
// the next column, blanks where the row has none.
std::string page_figure(const std::string& page, const std::string& time, std::size_t width = 14) {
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

TEST(CurrentSheet, EveryRowThatOptionsFiveAndSixAnswerHasTheirSetAndDriftToTheCharacter) {
  test_support::ScratchDirectory folder;
  folder.write_file("CURRSTAT.DAT", gull_passage);
  // Option 5 at every quarter hour, option 3 for GULL PASSAGE, then option 6 at each time;
  // the run ends with its keys, so that the day files stay.
  const std::string keys = currents_test::start + admiralty_typed + "2\r " + "3\rGULL P\rY\r " + "5\r" +
                           test_support::every_time_of_day(15, " Y\r") + " N\r" + "6\r" +
                           test_support::every_time_of_day(15, " Y\r");
  const test_support::SessionResult session = currents_test::run_setdrift(keys);
  const auto answers = test_support::printed_answers(session.printer_lines());
  ASSERT_TRUE(answers.contains("ADMIRALTY") && answers.contains("GULL PASSAGE")) << session.printout;
  // The README's two answers among them.
  EXPECT_EQ(answers.at("ADMIRALTY").at("1130"), "245 1.14 kn.");
  EXPECT_EQ(answers.at("GULL PASSAGE").at("0600"), "095 1.72 kn.");

  struct Case {
    std::string station;
    std::string secondary;
    std::size_t answered;
    std::size_t table;  // the table of the day on the paper: the first, or the second
  };
  for (const Case& c : {Case{"ADMIRALTY", "", 78, 0}, Case{"GULL PASSAGE", "GULL P", 78, 1}}) {
    SCOPED_TRACE(c.station);
    console::SheetRequest request;
    request.every = 15;
    request.secondary = c.secondary;
    const test_support::SheetRun sheet = run_sheet(currents::write_current_sheet, request);
    ASSERT_EQ(sheet.status, 0) << sheet.errors;
    // The day's slacks and maxima as option 2 (or 3) printed them.
    const std::vector<std::string> table = test_support::table_from(test_support::lines_of(sheet.out), "Min.C.");
    EXPECT_EQ(table.size(), 9u);
    std::vector<std::string> paper = test_support::table_from(session.printer_lines(), "Min.C.", c.table);
    paper.resize(std::min(paper.size(), table.size()));  // the paper goes on with the answers
    EXPECT_EQ(table, paper);
    const std::map<std::string, std::string>& answered = answers.at(c.station);
    EXPECT_EQ(answered.size(), c.answered);
    for (const auto& [time, figure] : answered) {
      std::string expected = figure;
      expected.resize(14, ' ');
      EXPECT_EQ(page_figure(sheet.out, time), expected) << time;
    }
    for (int minute = 0; minute <= 1440; minute += 15) {
      const std::string time = console::hhmm_text(static_cast<float>(minute));
      if (!answered.contains(time)) {
        EXPECT_EQ(page_figure(sheet.out, time, 3), "   ") << time;
      }
    }
    EXPECT_NE(sheet.out.find("No drift before the first event or after the last: BASECURR.DAT holds one day."),
              std::string::npos);
  }
}

// One event of the service's list.
struct Event {
  const char* type;
  const char* time;
  const char* velocity;
};

// Three January days on standard time, their events alternating slack and maximum, and the
// first event of the 6th, which shows the 5th whole.
std::string january_file() {
  const std::vector<Event> events{
      {"slack", "2025-01-03 05:30", "0"},    {"flood", "2025-01-03 08:50", "1.8"}, {"slack", "2025-01-03 12:00", "0"},
      {"ebb", "2025-01-03 15:20", "-2.2"},   {"slack", "2025-01-03 18:30", "0"},
      {"flood", "2025-01-03 21:40", "1.9"},  {"slack", "2025-01-04 01:10", "0"},   {"ebb", "2025-01-04 04:20", "-2.4"},
      {"slack", "2025-01-04 07:40", "0"},    {"flood", "2025-01-04 10:55", "2.2"}, {"slack", "2025-01-04 14:30", "0"},
      {"ebb", "2025-01-04 17:45", "-2.0"},   {"slack", "2025-01-04 21:05", "0"},   {"flood", "2025-01-05 00:30", "2.0"},
      {"slack", "2025-01-05 03:50", "0"},    {"ebb", "2025-01-05 07:00", "-2.5"},  {"slack", "2025-01-05 10:20", "0"},
      {"flood", "2025-01-05 13:35", "2.3"},  {"slack", "2025-01-05 17:10", "0"},   {"ebb", "2025-01-05 20:25", "-2.1"},
      {"slack", "2025-01-05 23:45", "0"},    {"flood", "2025-01-06 03:05", "2.1"},
  };
  std::string text = "{\"current_predictions\":{\"units\":\"feet, knots\",\"cp\":[\n";
  for (std::size_t n = 0; n < events.size(); ++n)
    text += std::string(n ? ",\n" : "") + "{\"Type\":\"" + events[n].type +
            "\",\"meanFloodDir\":210,\"Bin\":\"1\",\"meanEbbDir\":40,\"Time\":\"" + events[n].time +
            "\",\"Depth\":\"12\",\"Velocity_Major\":" + events[n].velocity + "}";
  return text + "\n]}}\n";
}

console::SheetRequest import_request(const std::string& date, int days) {
  console::SheetRequest request;
  request.import = console::ImportRequest{"race.json", date, "RACE PASSAGE", "", "lst"};
  request.days = days;
  request.csv = true;
  return request;
}

std::string csv_value(const std::string& rows, const std::string& date_and_time) {
  const std::size_t at = rows.find(date_and_time + ",");
  if (at == std::string::npos) return "(no row)";
  const std::size_t start = at + date_and_time.size() + 1;
  return rows.substr(start, rows.find('\n', start) - start);
}

std::string drift_row(float set_degrees, float t, float slack, float max, float knots) {
  const float drift = *currents::drift_at(t, {1, 1, slack, max, knots});
  if (drift < 0.25f) return ",less than 0.25";
  std::string knots_text = console::format_using("#.##", {drift});
  return console::pad3(set_degrees) + "," + knots_text;
}

TEST(CurrentSheet, BeforeTheFirstSlackAndAfterTheLastTheRuleRunsToTheNeighbouringDaysMaxima) {
  test_support::ScratchDirectory folder;
  folder.write_file("race.json", january_file());
  const test_support::SheetRun sheet = run_sheet(currents::write_current_sheet, import_request("2025-01-04", 1));
  ASSERT_EQ(sheet.status, 0) << sheet.errors;
  EXPECT_EQ(sheet.out.substr(0, sheet.out.find('\n')), "date,time,set_true,drift_kn");
  // Before the 4th's first slack at 0110 the flood of the 3rd at 2140 (-140) runs; after
  // its last slack at 2105 the flood of the 5th at 0030 (1470).
  EXPECT_EQ(csv_value(sheet.out, "2025-01-04,0000"), drift_row(210, 0, 70, -140, 1.9f));
  EXPECT_EQ(csv_value(sheet.out, "2025-01-04,0030"), drift_row(210, 30, 70, -140, 1.9f));
  EXPECT_EQ(csv_value(sheet.out, "2025-01-04,2300"), drift_row(210, 1380, 1265, 1470, 2.0f));
  EXPECT_EQ(csv_value(sheet.out, "2025-01-04,2400"), drift_row(210, 1440, 1265, 1470, 2.0f));
  // Within the day, at the ebb's maximum.
  EXPECT_EQ(csv_value(sheet.out, "2025-01-04,0430"), drift_row(40, 270, 460, 260, 2.4f));

  // The 6th is not whole in the file (no row of the 7th follows): nothing after the 5th's last
  // slack at 2345.
  const test_support::SheetRun last = run_sheet(currents::write_current_sheet, import_request("2025-01-05", 1));
  ASSERT_EQ(last.status, 0) << last.errors;
  EXPECT_EQ(csv_value(last.out, "2025-01-05,2400"), ",");
}

TEST(CurrentSheet, TheWindowsOfSlackAndOfStrongStreamFoundByTheRule) {
  test_support::ScratchDirectory folder;
  folder.write_file("race.json", january_file());
  console::SheetRequest request = import_request("2025-01-04", 1);
  request.csv = false;
  request.below = 0.5f;
  request.above = 2.0f;
  const test_support::SheetRun sheet = run_sheet(currents::write_current_sheet, request);
  ASSERT_EQ(sheet.status, 0) << sheet.errors;
  const std::size_t above = sheet.out.find("\nabove 2.0 kn: ");
  const std::size_t below = sheet.out.find("\nbelow 0.5 kn: ");
  ASSERT_NE(above, std::string::npos);
  ASSERT_NE(below, std::string::npos);
  // Each window's ends: inside by the rule, and the minute beyond them outside.
  struct Stretch {
    float slack, max, knots;
  };
  const auto drift = [](float t, const Stretch& s) { return *currents::drift_at(t, {1, 1, s.slack, s.max, s.knots}); };
  // The ebb at 0420 (260) between the slacks at 0110 and 0740: above 2 from its crossing on.
  const Stretch ebb_rising{70, 260, 2.4f};
  const std::string above_line = sheet.out.substr(above + 1, sheet.out.find('\n', above + 1) - above - 1);
  const float start = static_cast<float>(std::stoi(above_line.substr(14, 2)) * 60 + std::stoi(above_line.substr(16, 2)));
  EXPECT_GT(drift(start, ebb_rising), 2.0f) << above_line;
  EXPECT_LE(drift(start - 1, ebb_rising), 2.0f) << above_line;
  // The first slack window reaches back before the day's first slack at 0110, into the
  // stretch the day before's flood gives.
  const std::string below_line = sheet.out.substr(below + 1, 30);
  EXPECT_EQ(below_line.substr(0, 16), "below 0.5 kn: 00") << below_line;
  EXPECT_EQ(below_line.find("where the figures begin"), std::string::npos) << below_line;
}

TEST(CurrentSheet, RefusalsOfTheFolderAndOfTheSecondaryStation) {
  struct Case {
    const char* what;
    bool base_day;
    std::string stations;
    std::string secondary;
    int status;
    std::string error;
  };
  const std::vector<Case> cases{
      {"no day", false, "", "", 1,
       "setdrift: BASECURR.DAT: no day in this folder: enter one with option 1, or take one from a file with --import\n"},
      {"no station file", true, "", "GULL P", 2,
       "setdrift: --secondary GULL P: there is no CURRSTAT.DAT in this folder to find the station in\n"},
      {"not on file", true, gull_passage, "KELPSIDE", 1, "setdrift: CURRSTAT.DAT: KELPSIDE: THAT ONE'S NOT ON FILE!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory folder;
    if (c.base_day) folder.write_file("BASECURR.DAT", currents_test::admiralty_day);
    if (!c.stations.empty()) folder.write_file("CURRSTAT.DAT", c.stations);
    console::SheetRequest request;
    request.secondary = c.secondary;
    const test_support::SheetRun sheet = run_sheet(currents::write_current_sheet, request);
    EXPECT_EQ(sheet.status, c.status);
    EXPECT_EQ(sheet.errors, c.error);
    EXPECT_EQ(sheet.out, "");
  }
}

// The spreadsheet's rows of a day by minute of its clock, each drift signed by its set (the
// flood's direction up, any other down) and read as anything within half its last decimal;
// "less than 0.25" as anything from -0.25 to 0.25; the rows without a figure left out.
std::map<int, test_support::RowFigure> drift_rows(const std::string& csv, const std::string& flood_set) {
  std::map<int, test_support::RowFigure> rows;
  for (const std::string& line : test_support::lines_of(csv)) {
    // "2025-01-04,0430,040,2.40"
    const std::size_t time = line.find(',');
    const std::size_t set = line.find(',', time + 1);
    const std::size_t drift = line.find(',', set + 1);
    if (line.rfind("date,", 0) == 0 || drift == std::string::npos || drift + 1 == line.size()) continue;
    const int minute = std::stoi(line.substr(time + 1, 2)) * 60 + std::stoi(line.substr(time + 3, 2));
    const std::string knots = line.substr(drift + 1);
    if (knots == "less than 0.25") {
      rows[minute] = {-0.25, 0.25};
      continue;
    }
    const double signed_knots = (line.substr(set + 1, drift - set - 1) == flood_set ? 1 : -1) * std::stod(knots);
    rows[minute] = {signed_knots - 0.005, signed_knots + 0.005};
  }
  return rows;
}

// The current's picture beside the sheet: rendered without a word from the renderer, the
// drift flood up and ebb down on the rows' own figures and through every slack and strongest
// stream, labelled with its sense, the slack windows shaded; of the folder's day, whose
// curve stops where its rows do, and of a day of a file, whose curve runs the whole day.
TEST(CurrentSheetPicture, TheDriftDrawnOnTheSheetsOwnFiguresFloodUpEbbDown) {
  struct Case {
    const char* what;
    bool import;
    std::string title;
    std::string flood_set;
    std::vector<std::string> labels;
    std::size_t windows;
  };
  const std::vector<Case> cases{
      {"the folder's day", false, "ADMIRALTY, JUN 3, 1991, standard time", "065",
       {"1000 slack", "1300 flood 2.0 kn", "1600 slack", "1900 ebb 2.5 kn", "2200 slack"}, 3},
      {"a day of a file", true, "RACE PASSAGE, JAN 4, 2025, standard time", "210",
       {"0110 slack", "0420 ebb 2.4 kn", "0740 slack", "1055 flood 2.2 kn", "1430 slack", "1745 ebb 2.0 kn",
        "2105 slack"},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory folder;
    folder.write_file("BASECURR.DAT", currents_test::admiralty_day);
    folder.write_file("race.json", january_file());
    console::SheetRequest request = c.import ? import_request("2025-01-04", 1) : console::SheetRequest{};
    request.every = 5;
    request.csv = true;
    request.below = 0.5f;
    request.svg = "race.svg";
    const test_support::SheetRun sheet = run_sheet(currents::write_current_sheet, request);
    ASSERT_EQ(sheet.status, 0) << sheet.errors;
    const std::string svg = folder.read_file("race.svg");
    test_support::expect_rendered(svg, 1);
    const auto panels = test_support::panels_of(svg);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(test_support::with_class(panels[0], "title").at(0)->text, c.title);
    EXPECT_EQ(test_support::with_class(panels[0], "unit").at(0)->text, "kn");
    const std::map<int, test_support::RowFigure> rows = drift_rows(sheet.out, c.flood_set);
    EXPECT_EQ(rows.size() == 289, c.import) << "the whole day has figures only with its neighbours";
    const auto events = test_support::expect_curve_on_rows(panels[0], rows);
    EXPECT_EQ(test_support::event_labels(panels[0]), c.labels);
    ASSERT_EQ(events.size(), c.labels.size());
    for (std::size_t n = 0; n < events.size(); ++n) {
      SCOPED_TRACE(c.labels[n]);
      const bool slack = c.labels[n].find("slack") != std::string::npos;
      const bool flood = c.labels[n].find("flood") != std::string::npos;
      EXPECT_NEAR(events[n].value, 0, slack ? 0.05 : 1e9);
      EXPECT_EQ(events[n].value > 0.05f, flood);
    }
    EXPECT_EQ(test_support::with_class(panels[0], "window").size(), c.windows);
    EXPECT_TRUE(test_support::text_at_y(panels[0], "below 0.5 kn"));
  }
}

}  // namespace
