// skylevel --import: the base day from a tide text file of published predictions, stored and
// printed exactly as the same day typed through option 1, and every refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "console/shared/arguments.hpp"
#include "tides/import_tide_day.hpp"
#include "tides_session.hpp"

namespace {

using tides_test::to_menu;

// The moment of a row as the From line writes it: "2025/06/10\tTue\t00:20\t8.10\tH" ->
// "20250610 00:20"; "2024/12/31 Tue 10:02 PM 9.01 275 H" -> "20241231 10:02 PM".
std::string from_moment(const std::string& row) {
  // Words are split at tabs and blanks alike, so daily and annual rows read the same way. In a
  // daily row the fourth word is the height, such as "8.10"; it is neither AM nor PM and is
  // dropped.
  std::istringstream words(row);
  std::string date, day, time, am_pm;
  words >> date >> day >> time >> am_pm;
  date.erase(std::remove(date.begin(), date.end(), '/'), date.end());
  return date + " " + time + (am_pm == "AM" || am_pm == "PM" ? " " + am_pm : "");
}

// A tide text file as the service writes it: the header (its From line the first and the last
// row's), a blank line, the ragged column line and one tab-separated row per event. `extra`
// adds header lines (a subordinate's).
std::string tide_file(const std::string& title, const std::string& station, const std::string& state,
                      const std::string& units, const std::string& zone, const std::string& datum,
                      const std::string& columns, const std::vector<std::string>& rows, const std::string& extra = "") {
  std::string text =
      "NOAA/NOS/CO-OPS\nDisclaimer: These data are based upon the latest information available as of the date of "
      "your request, and may differ from the published tide tables.\n" +
      title + "\nStationName: " + station + " \nState: " + state + " \nStationid: 9440000\n" + extra +
      "From: " + from_moment(rows.front()) + " - " + from_moment(rows.back()) + "\nUnits: " + units +
      "\nTime Zone: " + zone + "\nDatum: " + datum + "\nInterval Type: High/Low\n\n" + columns + "\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// Two tabs follow "Date" here and one follows the date in a row, so split at tabs this line has
// six pieces and a row has five: the headings do not stand over their fields by position.
const std::string daily_columns = "Date \t\tDay\tTime\tPred\tHigh/Low";
// The AM or PM of a row has no heading of its own: a row has seven words under these six headings.
const std::string annual_columns = "Date  Day Time Pred(Ft) Pred(cm) High/Low";

// The defaults are a file in feet on the daylight-saving clock of a State that keeps it. The datum
// and the station are fixed, so a case that needs others calls tide_file itself.
std::string daily(const std::vector<std::string>& rows, const std::string& zone = "LST_LDT",
                  const std::string& units = "Feet", const std::string& state = "WA") {
  return tide_file("Daily Tide Predictions", "Kelp Harbor", state, units, zone, "MLLW", daily_columns, rows);
}

// A day of June with daylight saving: the high water at 0020 daylight time is the 9th's
// (2320 standard time), the one at 0035 of the 11th is the 10th's last (2335 standard time).
const std::vector<std::string> june_rows{
    "2025/06/10\tTue\t00:20\t8.10\tH", "2025/06/10\tTue\t06:12\t-1.02\tL", "2025/06/10\tTue\t13:05\t7.85\tH",
    "2025/06/10\tTue\t18:40\t3.21\tL", "2025/06/11\tWed\t00:35\t8.44\tH",  "2025/06/11\tWed\t07:01\t-0.90\tL",
};

// An annual file of 2025 on the AM/PM clock, beginning with the last rows of 2024 as the
// service's annual files do.
const std::vector<std::string> annual_rows{
    "2024/12/31 Tue 01:35 PM 1.20 37 L",   "2024/12/31 Tue 10:02 PM 9.01 275 H", "2025/01/04 Sat 12:15 AM 8.70 265 H",
    "2025/01/04 Sat 06:35 AM -0.13 -4 L",  "2025/01/04 Sat 12:10 PM 9.12 278 H", "2025/01/04 Sat 06:50 PM 2.05 62 L",
    "2025/01/05 Sun 12:30 AM 8.90 271 H",  "2025/01/05 Sun 07:20 AM -0.30 -9 L",
};

// Both units stand in each row, feet first, as in "8.70 265"; a reader that took the second figure
// would store centimetres as feet.
std::string annual(const std::vector<std::string>& rows) {
  return tide_file("Annual Tide Predictions", "Kelp Harbor", "WA", "Feet and Centimeters", "LST_LDT", "MLLW",
                   annual_columns, rows);
}

// The file's text up to the line that begins with `row`: a download broken off at a line end.
std::string cut_before(const std::string& text, const std::string& row) { return text.substr(0, text.find(row)); }

// The summary line as the paper prints it when each part fits a line: the head, then each
// note (after "; ") two columns in.
std::vector<std::string> paper_lines_of(const std::string& summary) {
  // "A; b; c" becomes "A", "  b", "  c". `from` is 0 for the head alone, which is how the head
  // goes without the indent. The last part has no "; " behind it and is added after the loop; a
  // summary without notes comes through there whole.
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t next; (next = summary.find("; ", from)) != std::string::npos; from = next + 2)
    lines.push_back((from ? "  " : "") + summary.substr(from, next - from));
  lines.push_back((from ? "  " : "") + summary.substr(from));
  return lines;
}

// The paper of a typed day with an import's summary put under the start's header.
std::string paper_with_summary(const std::string& typed_paper, std::size_t header_lines,
                               const std::vector<std::string>& summary) {
  // The summary is the one difference allowed between the two papers, so it is put into the typed
  // paper and the whole is then compared byte for byte. Each line gets the CR LF that the printer
  // writes.
  std::string lines;
  for (const std::string& line : summary) lines += line + "\r\n";
  std::size_t at = 0;
  // Steps over one line end per header line, so that `at` stands on the first byte below the
  // header. The typed paper must hold at least `header_lines` line ends.
  for (std::size_t n = 0; n < header_lines; ++n) at = typed_paper.find("\r\n", at) + 2;
  return typed_paper.substr(0, at) + lines + typed_paper.substr(at);
}

// Runs the program as tides_test::run_skylevel does for typed days, but with an import request.
// The request is passed by address and used during the call, so a temporary made by request_for
// lives long enough. The count of sun calculator runs is shared between tests and goes back to 0
// first, so that no earlier run is counted in.
test_support::SessionResult run_import(const console::ImportRequest& request, std::string keys) {
  tides_test::sun_calculator_runs = 0;
  return test_support::run_session(
      tides::module_name,
      [&](console::Console& screen, console::Printer& printer) {
        // The function handed in does nothing, so a call through it adds nothing to the screen or
        // the paper.
        tides::run_skylevel_with(screen, printer, [](console::Console&, console::Printer&) {}, &request);
      },
      std::move(keys));
}

// An empty date or daylight-saving answer stands for a flag not given. Station, units, time zone
// and datum keep their defaults; a case that needs one of them sets it on the request it gets
// back.
console::ImportRequest request_for(const std::string& file, const std::string& date = "",
                                   const std::string& daylight_saving = "") {
  console::ImportRequest request;
  request.file = file;
  request.date = date;
  request.daylight_saving = daylight_saving;
  return request;
}

// The summary as the first screen shows it, on its top one or two rows.
std::string summary_shown(const test_support::SessionResult& result) {
  // A refused import ends before the first wait, and then there is no screen to read.
  if (result.waits.empty()) return "";
  std::string shown = result.waits[0][0];
  if (result.waits[0][1].empty()) return shown;
  // A screen row can be shorter than the 80 columns. Filling the first one up puts the second
  // row's text at character 80, where it stands in the summary itself, so the result can be
  // compared with the summary's first 160 characters.
  return shown + std::string(80 - shown.size(), ' ') + result.waits[0][1];
}

// Each case runs the program twice, once with the day typed through option 1 and once with it
// imported, and the typed run is the measure: the day file must be the same to the byte, and the
// paper too but for the summary. A change to how option 1 stores or prints a day thus asks the
// same of the import.
TEST(ImportTideDay, TheDayFileAndThePaperOfTheSameDayTypedThroughOptionOne) {
  struct Case {
    const char* what;
    std::string file_text;
    console::ImportRequest request;
    // These are standard times, as the printed tables give them, also where the file is on
    // daylight time: the file's 13:05 in June is typed "12,05". A day of three stands gives
    // "-1,00" and a height of 0 for the fourth.
    std::string typed;  // option 1's answers for the same day from the printed tables
    // Times are stored as minutes by the clock the Y or N chooses: "5,12" is 312 with N and 372
    // with Y. They may pass 1440: "23,35" with Y is 1415 + 60 = 1475, which keeps that stand in
    // its day. An absent fourth stand is -60 and 0 with "NIL" at the end.
    std::string record;
    // The summary in one piece, as standard error gets it; the screen's and the paper's forms are
    // worked out from it below.
    std::string summary;
    // Left empty when paper_lines_of gives the right lines. The subordinate station's note would
    // take 83 columns with its indent, so the paper carries its last word over to a further line,
    // which that helper does not do.
    std::vector<std::string> paper_summary;  // when the paper breaks a part of the summary
  };
  // In the June file the row at 00:20 is 2320 standard time of the 9th and is left out, while
  // 00:35 of the 11th is 2335 of the 10th and comes in, so six rows give four stands. On the
  // autumn Sunday 00:30 is likewise Saturday's, and 01:45, still daylight time, is stored as
  // minute 45, but 07:50 is already standard time and stays 470. In metres, 2.39 becomes 7.84
  // feet, not the 7.85 of the file in feet, because the metres were rounded first.
  const Case cases[] = {
      {"daylight saving: an event before 0100 daylight time is the day before's, one after 2400 the day's",
       daily(june_rows), request_for("kelp-harbor.txt"),
       "JUN 10, 2025\rY\rKELP HARBOR\r5,12\r-1.02\r12,05\r7.85\r17,40\r3.21\r23,35\r8.44\rY\r",
       "\"JUN 10, 2025\",\"Y\",\"KELP HARBOR\",372,-1.02,785,7.85,1120,3.21,1475,8.44,\" \",\" \"\r\n",
       "KELP HARBOR JUN 10, 2025 daylight saving Y: 4 stands from kelp-harbor.txt", {}},
      {"a State that keeps daylight time answered N: each stand named on the clock, the head filling its line",
       daily(june_rows), request_for("kelp-harbor-summer.txt", "", "N"),
       "JUN 10, 2025\rN\rKELP HARBOR\r5,12\r-1.02\r12,05\r7.85\r17,40\r3.21\r23,35\r8.44\rY\r",
       "\"JUN 10, 2025\",\"N\",\"KELP HARBOR\",312,-1.02,725,7.85,1060,3.21,1415,8.44,\" \",\" \"\r\n",
       "KELP HARBOR JUN 10, 2025 daylight saving N: 4 stands from kelp-harbor-summer.txt; low water printed 0512 is "
       "0612 by the clock (daylight time); high water printed 1205 is 1305 by the clock (daylight time); low water "
       "printed 1740 is 1840 by the clock (daylight time); high water printed 2335 is 0035 by the clock (daylight "
       "time)",
       {}},
      {"three stands on a standard-time day, a State on standard time all year",
       daily({"2025/06/10\tTue\t04:10\t1.90\tH", "2025/06/10\tTue\t11:45\t-0.20\tL",
              "2025/06/10\tTue\t19:30\t2.10\tH"},
             "LST_LDT", "Feet", "HI"),
       request_for("hilo.txt"), "JUN 10, 2025\rN\rKELP HARBOR\r4,10\r1.90\r11,45\r-0.20\r19,30\r2.10\r-1,00\r0\rY\r",
       "\"JUN 10, 2025\",\"N\",\"KELP HARBOR\",250,1.9,705,-.2,1170,2.1,-60,0,\" \",\"NIL\"\r\n",
       "KELP HARBOR JUN 10, 2025 daylight saving N: 3 stands from hilo.txt", {}},
      {"the spring changeover Sunday: Y, and the stand before 0200 is named",
       daily({"2025/03/09\tSun\t01:30\t9.10\tH", "2025/03/09\tSun\t08:05\t1.20\tL", "2025/03/09\tSun\t14:20\t8.70\tH",
              "2025/03/09\tSun\t20:40\t0.40\tL", "2025/03/10\tMon\t02:10\t9.30\tH"}),
       request_for("spring.txt"), "MAR 9, 2025\rY\rKELP HARBOR\r1,30\r9.10\r7,05\r1.20\r13,20\r8.70\r19,40\r0.40\rY\r",
       "\"MAR 9, 2025\",\"Y\",\"KELP HARBOR\",150,9.1,485,1.2,860,8.7,1240,.4,\" \",\" \"\r\n",
       "KELP HARBOR MAR 9, 2025 daylight saving Y: 4 stands from spring.txt; high water printed 0230 is 0130 by the "
       "clock (standard time)",
       {}},
      {"the autumn changeover Sunday: N, and the stand before 0200 daylight time is named",
       daily({"2025/11/02\tSun\t00:30\t8.80\tH", "2025/11/02\tSun\t01:45\t7.90\tL", "2025/11/02\tSun\t07:50\t9.60\tH",
              "2025/11/02\tSun\t14:05\t0.70\tL", "2025/11/02\tSun\t19:55\t8.20\tH", "2025/11/03\tMon\t02:10\t1.10\tL"}),
       request_for("autumn.txt", "2025-11-02"),
       "NOV 2, 2025\rN\rKELP HARBOR\r0,45\r7.90\r7,50\r9.60\r14,05\r0.70\r19,55\r8.20\rY\r",
       "\"NOV 2, 2025\",\"N\",\"KELP HARBOR\",45,7.9,470,9.6,845,.7,1195,8.2,\" \",\" \"\r\n",
       "KELP HARBOR NOV 2, 2025 daylight saving N: 4 stands from autumn.txt; low water printed 0045 is 0145 by the "
       "clock (daylight time)",
       {}},
      {"the spring changeover Sunday at a place of no State that keeps daylight saving time",
       daily({"2025/03/09\tSun\t01:30\t9.10\tH", "2025/03/09\tSun\t08:05\t1.20\tL", "2025/03/09\tSun\t14:20\t8.70\tH",
              "2025/03/09\tSun\t20:40\t0.40\tL", "2025/03/10\tMon\t02:10\t9.30\tH"},
             "LST_LDT", "Feet", ""),
       request_for("spring.txt", "", "Y"),
       "MAR 9, 2025\rY\rKELP HARBOR\r1,30\r9.10\r7,05\r1.20\r13,20\r8.70\r19,40\r0.40\rY\r",
       "\"MAR 9, 2025\",\"Y\",\"KELP HARBOR\",150,9.1,485,1.2,860,8.7,1240,.4,\" \",\" \"\r\n",
       "KELP HARBOR MAR 9, 2025 daylight saving Y: 4 stands from spring.txt; high water printed 0230 is 0130 by the "
       "clock (standard time)",
       {}},
      {"the autumn changeover Sunday at a place of no State that keeps daylight saving time: 0030 daylight time "
       "is the Saturday's, 0140 the Sunday's 0040",
       daily({"2025/11/02\tSun\t00:30\t8.80\tH", "2025/11/02\tSun\t01:40\t7.90\tL", "2025/11/02\tSun\t07:50\t9.60\tH",
              "2025/11/02\tSun\t14:05\t0.70\tL", "2025/11/02\tSun\t19:55\t8.20\tH", "2025/11/03\tMon\t02:10\t1.10\tL"},
             "LST_LDT", "Feet", ""),
       request_for("autumn.txt", "2025-11-02", "Y"),
       "NOV 2, 2025\rN\rKELP HARBOR\r0,40\r7.90\r7,50\r9.60\r14,05\r0.70\r19,55\r8.20\rY\r",
       "\"NOV 2, 2025\",\"N\",\"KELP HARBOR\",40,7.9,470,9.6,845,.7,1195,8.2,\" \",\" \"\r\n",
       "KELP HARBOR NOV 2, 2025 daylight saving N: 4 stands from autumn.txt; low water printed 0040 is 0140 by the "
       "clock (daylight time)",
       {}},
      {"an annual file on the AM/PM clock, beginning in the year before, feet taken beside the centimetres",
       annual(annual_rows), request_for("annual.txt", "2025-01-04"),
       "JAN 4, 2025\rN\rKELP HARBOR\r0,15\r8.70\r6,35\r-0.13\r12,10\r9.12\r18,50\r2.05\rY\r",
       "\"JAN 4, 2025\",\"N\",\"KELP HARBOR\",15,8.7,395,-.13,730,9.12,1130,2.05,\" \",\" \"\r\n",
       "KELP HARBOR JAN 4, 2025 daylight saving N: 4 stands from annual.txt", {}},
      {"a metric file: metres made feet to two decimals",
       daily({"2025/06/10\tTue\t06:12\t-0.31\tL", "2025/06/10\tTue\t13:05\t2.39\tH", "2025/06/10\tTue\t18:40\t1.05\tL",
              "2025/06/11\tWed\t00:35\t2.57\tH", "2025/06/11\tWed\t07:01\t-0.20\tL"},
             "LST_LDT", "Meters"),
       request_for("metric.txt"),
       "JUN 10, 2025\rY\rKELP HARBOR\r5,12\r-1.02\r12,05\r7.84\r17,40\r3.44\r23,35\r8.43\rY\r",
       "\"JUN 10, 2025\",\"Y\",\"KELP HARBOR\",372,-1.02,785,7.84,1120,3.44,1475,8.43,\" \",\" \"\r\n",
       "KELP HARBOR JUN 10, 2025 daylight saving Y: 4 stands from metric.txt; heights converted from metres to feet",
       {}},
      {"a subordinate station, in standard time, named on the command line",
       tide_file("Daily Tide Predictions", "Gull Cove", "WA", "Feet", "LST", "MLLW", daily_columns,
                 {"2025/01/04\tSat\t02:40\t8.10\tH", "2025/01/04\tSat\t09:01\t0.90\tL", "2025/01/04\tSat\t15:12\t7.40\tH",
                  "2025/01/04\tSat\t21:30\t1.60\tL"},
                 "ReferencedToStationName: Seattle\nReferencedToStationId: 9447130\nHeightOffsetLow: * 0.83\n"
                 "HeightOffsetHigh: * 0.83\nTimeOffsetLow: 116\nTimeOffsetHigh: 98\nPrediction Type: Subordinate\n"),
       [] {
         console::ImportRequest request = request_for("gull.txt");
         // This name takes the place of the file's "Gull Cove". Text in the day file stands
         // between double quotes, so a double quote in a name would end its field early; the
         // expected record has apostrophes there, and capitals.
         request.station = "gull \"east\" cove";
         return request;
       }(),
       "JAN 4, 2025\rN\rGULL 'EAST' COVE\r2,40\r8.10\r9,01\r0.90\r15,12\r7.40\r21,30\r1.60\rY\r",
       "\"JAN 4, 2025\",\"N\",\"GULL 'EAST' COVE\",160,8.1,541,.9,912,7.4,1290,1.6,\" \",\" \"\r\n",
       "GULL 'EAST' COVE JAN 4, 2025 daylight saving N: 4 stands from gull.txt; subordinate to SEATTLE: option 3 "
       "corrects from GULL 'EAST' COVE, not from SEATTLE",
       {"GULL 'EAST' COVE JAN 4, 2025 daylight saving N: 4 stands from gull.txt",
        "  subordinate to SEATTLE: option 3 corrects from GULL 'EAST' COVE, not from", "  SEATTLE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Kept outside the block, because the typed run's directory and its files are gone when the
    // block ends. The import then starts in a fresh directory and cannot find the typed run's day
    // file.
    std::string typed_record, typed_paper;
    {
      test_support::ScratchDirectory scratch;
      // Option 2 prints the day just stored. The keys stop there on purpose: leaving the program
      // deletes BASESTAT.DAT, so the run has to end by running out of keys for the file to be read
      // afterwards.
      const auto typed = tides_test::run_skylevel(to_menu + "1\r" + c.typed + "2\r ");
      ASSERT_TRUE(typed.ran_out);
      typed_record = scratch.read_file("BASESTAT.DAT");
      typed_paper = typed.printout;
    }
    // Holds the typed run itself to a written-out record. When this fails, option 1 or the case is
    // at fault and not the import.
    EXPECT_EQ(typed_record, c.record);

    test_support::ScratchDirectory scratch;
    // The scratch directory is the current one, so the bare file name in the request finds this
    // file.
    scratch.write_file(c.request.file, c.file_text);
    // No option 1 here: the import has to store the day before the menu, or option 2 would have
    // nothing to print.
    const auto imported = run_import(c.request, to_menu + "2\r ");
    // A refusal would end the run before its keys ran out; its reason is then in after_words and
    // is shown with the failure.
    ASSERT_TRUE(imported.ran_out) << imported.after_words;
    EXPECT_EQ(scratch.read_file("BASESTAT.DAT"), typed_record);
    // The typed run printed its start header and then option 2's lines; the import's paper must
    // have the same bytes around the summary.
    EXPECT_EQ(imported.printout,
              paper_with_summary(typed_paper, tides_test::printer_header.size(),
                                 c.paper_summary.empty() ? paper_lines_of(c.summary) : c.paper_summary));
    // The screen has two rows for it; the paper and the shell take it whole.
    std::string on_screen = c.summary.substr(0, 160);
    // A cut at 160 can fall just after a blank, which cannot be seen at the end of a screen row. A
    // summary that ends sooner has no blank at its end and stays as it is.
    on_screen.erase(on_screen.find_last_not_of(' ') + 1);
    EXPECT_EQ(summary_shown(imported), on_screen);
    EXPECT_EQ(imported.after_words, "skylevel: " + c.summary + "\n");
    // The start question stands below the summary where it always stands.
    EXPECT_EQ(imported.waits[0][2], "Do you want Location, Sunrise and Sunset on printout (Y/N)?");
  }
}

// The data service's CSV and JSON of the same high and low waters, completed by the flags,
// import the day that the tide text file gives: its day file byte for byte.
TEST(ImportTideDay, TheServicesCsvAndJsonImportTheDayOfTheTextFile) {
  // The same six waters as june_rows, with a third decimal on the heights and dates with hyphens.
  // A change to one list has to be made in the other, or the two day files differ.
  const std::vector<std::vector<std::string>> june = {
      {"2025-06-10 00:20", "8.100", "H"}, {"2025-06-10 06:12", "-1.020", "L"}, {"2025-06-10 13:05", "7.850", "H"},
      {"2025-06-10 18:40", "3.210", "L"}, {"2025-06-11 00:35", "8.440", "H"}, {"2025-06-11 07:01", "-0.900", "L"},
  };
  std::string csv = "Date Time, Prediction, Type\n", json = "{\"predictions\":[";
  for (const auto& row : june) {
    csv += row[0] + "," + row[1] + "," + row[2] + "\n";
    // A comma goes before each object but the first, which is known by the "[" that the text still
    // ends with.
    json += std::string(json.back() == '[' ? "" : ",") + "{\"t\":\"" + row[0] + "\",\"v\":\"" + row[1] +
            "\",\"type\":\"" + row[2] + "\"}";
  }
  json += "]}";
  std::string text_record;
  {
    test_support::ScratchDirectory scratch;
    scratch.write_file("kelp-harbor.txt", daily(june_rows));
    // The keys end at the menu with the program still running, so the day file has not been
    // deleted when it is read.
    ASSERT_TRUE(run_import(request_for("kelp-harbor.txt"), to_menu).ran_out);
    text_record = scratch.read_file("BASESTAT.DAT");
  }
  for (const auto& [name, text] : {std::pair{"kelp.csv", csv}, std::pair{"kelp.json", json}}) {
    SCOPED_TRACE(name);
    test_support::ScratchDirectory scratch;
    scratch.write_file(name, text);
    // These two forms name no State, from which the text file's daylight saving follows, so the Y
    // is given here.
    console::ImportRequest request = request_for(name, "", "Y");
    // Neither form says its units, clock, station or datum, and an import without them is refused,
    // as a case further down shows. The clock matters to the result: with "lst" the water at 00:20
    // would belong to the 10th and not to the 9th.
    request.units = "feet";
    request.time_zone = "lst_ldt";
    request.station = "Kelp Harbor";
    request.datum = "MLLW";
    const auto imported = run_import(request, to_menu);
    ASSERT_TRUE(imported.ran_out) << imported.after_words;
    EXPECT_EQ(scratch.read_file("BASESTAT.DAT"), text_record);
    // The 56 characters end inside the word "from", ahead of the file name, which is different in
    // each of the two runs.
    EXPECT_EQ(summary_shown(imported).substr(0, 56), "KELP HARBOR JUN 10, 2025 daylight saving Y: 4 stands fro");
  }
}

// The longest name that option 1 takes is imported and read back by every option; one
// character more is refused.
TEST(ImportTideDay, TheLongestStationNameTheDayTakesReadsBack) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("kelp-harbor.txt", daily(june_rows));
  console::ImportRequest request = request_for("kelp-harbor.txt");
  // One letter repeated lets the test count the name on the paper, whether or not the paper breaks
  // it over several lines. The file's name is in small letters and adds no "K" to the count.
  request.station = std::string(255, 'K');
  // Unlike the runs above, this one leaves the program, so that its exit status can be checked.
  const auto result = run_import(request, to_menu + "2\r " + tides_test::leave);
  EXPECT_EQ(result.status, 0) << result.after_words;
  // The import's summary at the head of the paper names the station, and option 2 prints it.
  EXPECT_EQ(std::count(result.printout.begin(), result.printout.end(), 'K'), 2 * 255) << result.printout;
}

// The next screens are those of every run: option 5 answers from the imported day, and
// option 7 deletes it as it deletes a typed one.
TEST(ImportTideDay, TheProgramThenRunsAsAfterOptionOne) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("kelp-harbor.txt", daily(june_rows));
  // One script covers the whole life of the day: the import stores it, option 5 reads it for a
  // height at 1200, and leaving deletes it.
  const auto result = run_import(request_for("kelp-harbor.txt"), to_menu + "5\r12,00\rN\r" + tides_test::leave);
  EXPECT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);
  // The file must have been there for option 5 to answer, so its absence now shows that it was
  // deleted at the end.
  EXPECT_FALSE(scratch.exists("BASESTAT.DAT"));
  const std::vector<std::string> paper = tides_test::after_header(result);
  // An empty paper would make front() below undefined, so the test stops here instead.
  ASSERT_FALSE(paper.empty());
  EXPECT_EQ(paper.front(), "KELP HARBOR JUN 10, 2025 daylight saving Y: 4 stands from kelp-harbor.txt");
  // 1200 is minute 720, between the imported low water of -1.02 feet at 372 and the high water of
  // 7.85 feet at 785. The answer of 7.3 lies between the two heights, nearer to the later stand.
  EXPECT_NE(std::find(paper.begin(), paper.end(), tides_test::at(32, "Ht. at 1200 = 7.3 ft.")), paper.end())
      << result.printout;
  // Comparing the whole text also shows that nothing else, such as a warning, was written when the
  // program ended.
  EXPECT_EQ(result.after_words,
            "skylevel: KELP HARBOR JUN 10, 2025 daylight saving Y: 4 stands from kelp-harbor.txt\n");
}

// Each case goes through a full run and not just the reader, so that it checks what a refusal must
// leave untouched as well as its wording. The messages are compared whole, with file name and line
// number, and a change of a single word in one of them fails here.
TEST(ImportTideDay, EachRefusalSaysWhyAndLeavesTheDayFileAlone) {
  struct Case {
    const char* what;
    std::string file_text;
    console::ImportRequest request;
    // Without the "skylevel: " in front and the newline behind, which the comparison adds.
    std::string message;
  };
  // For cases in which the rows alone are at fault: zone, units and State keep the defaults of
  // daily, so the times are daylight time.
  auto with_rows = [](std::vector<std::string> rows) { return daily(rows); };
  const Case cases[] = {
      {"no known format", "Date Time Prediction\n2025-06-10 03:12,-1.020,L\n", request_for("kelp.csv"),
       "kelp.csv: is not a file of published predictions read here (the tide text file, CSV or JSON of high and "
       "low waters, or the current predictions in JSON or CSV)"},
      {"a row that does not read",
       with_rows({"2025/06/10\tTue\t06:12\t-1.02\tL", "2025/06/10\tTue\t13:5\t7.85\tH"}), request_for("kelp.txt"),
       "kelp.txt line 15: a row that does not read as Date, Time, Pred, High/Low: \"2025/06/10\\tTue\\t13:5\\t7.85\\tH\""},
      {"a fifth stand",
       with_rows({"2025/06/10\tTue\t01:12\t-1.02\tL", "2025/06/10\tTue\t06:05\t7.85\tH",
                  "2025/06/10\tTue\t11:40\t3.21\tL", "2025/06/10\tTue\t17:35\t8.44\tH",
                  "2025/06/10\tTue\t23:01\t-0.90\tL", "2025/06/11\tWed\t05:30\t8.00\tH"}),
       request_for("kelp.txt"),
       "kelp.txt line 18: a fifth stand in the tables' day of JUN 10, 2025; the day holds four at most"},
      {"two high waters in a row",
       with_rows({"2025/06/10\tTue\t06:12\t7.02\tH", "2025/06/10\tTue\t13:05\t7.85\tH",
                  "2025/06/11\tWed\t07:01\t-0.90\tL"}),
       request_for("kelp.txt"),
       "kelp.txt line 15: two high waters in a row in the tables' day of JUN 10, 2025, which the day's record cannot "
       "hold"},
      {"fewer than two stands",
       with_rows({"2025/06/10\tTue\t13:05\t7.85\tH", "2025/06/11\tWed\t07:01\t-0.90\tL"}), request_for("kelp.txt"),
       "kelp.txt: 1 stand in the tables' day of JUN 10, 2025; the day needs two at least"},
      {"GMT times", daily(june_rows, "GMT"), request_for("kelp.txt"),
       "kelp.txt line 9 (Time Zone: GMT): GMT times: the tables' day is local standard time; download the "
       "predictions in LST_LDT or LST"},
      {"a datum other than MLLW",
       tide_file("Daily Tide Predictions", "Kelp Harbor", "WA", "Feet", "LST_LDT", "MLW", daily_columns, june_rows),
       request_for("kelp.txt"),
       "kelp.txt line 10: heights above MLW: the paper gives heights above Mean Lower Low Water; download the "
       "predictions on the datum MLLW"},
      {"a file that ends before the tables' day does (daylight time runs to 0100 of the next date)",
       with_rows({"2025/06/10\tTue\t06:12\t-1.02\tL", "2025/06/10\tTue\t13:05\t7.85\tH",
                  "2025/06/10\tTue\t18:40\t3.21\tL"}),
       request_for("kelp.txt"),
       "kelp.txt: holds the rows from 2025/06/10 to 2025/06/10, which may not hold the whole tables' day of JUN 10, "
       "2025: download the predictions from 2025/06/10 to 2025/06/11"},
      {"a date the file begins after", daily(june_rows), request_for("kelp.txt", "2025-06-09"),
       "kelp.txt: holds the rows from 2025/06/10 to 2025/06/11, which may not hold the whole tables' day of JUN 9, "
       "2025: download the predictions from 2025/06/09 to 2025/06/10"},
      {"a date before a daily file that begins the year after it", daily({"2024/12/31\tTue\t06:12\t-1.02\tL",
                                                                        "2025/01/01\tWed\t13:05\t7.85\tH"}),
       request_for("kelp.txt", "2024-12-30"),
       "kelp.txt: holds the rows from 2024/12/31 to 2025/01/01, which may not hold the whole tables' day of DEC 30, "
       "2024: download the predictions of 2024/12/30"},
      {"several whole days and no --date", daily(june_rows, "LST"), request_for("kelp.txt"),
       "kelp.txt: holds the whole tables' days from 2025/06/10 to 2025/06/11: say which with --date YYYY-MM-DD"},
      {"a download cut off at a line end: the From line's last event is missing",
       cut_before(daily({"2025/06/10\tTue\t00:05\t1.10\tL", "2025/06/10\tTue\t06:12\t8.90\tH",
                         "2025/06/10\tTue\t12:10\t0.80\tL", "2025/06/10\tTue\t18:40\t9.40\tH"},
                        "LST"),
                  "2025/06/10\tTue\t18:40"),
       request_for("kelp.txt"),
       "kelp.txt line 7: From gives the last event at 2025/06/10 18:40, but the rows end at 2025/06/10 12:10, so the "
       "file is cut short: download the predictions of 2025/06/10 again"},
      {"a tide text file without a From line that ends within its last day",
       [] {
         std::string text = daily({"2025/06/10\tTue\t00:05\t1.10\tL", "2025/06/10\tTue\t06:12\t8.90\tH"}, "LST");
         // Takes out the From line together with its newline, so no blank line stays in the
         // header. Without that line the end of the file cannot be checked against a stated last
         // event, and the refusal has to come from the rows alone.
         const std::size_t from = text.find("From:");
         return text.erase(from, text.find('\n', from) + 1 - from);
       }(),
       request_for("kelp.txt"),
       "kelp.txt: holds the rows from 2025/06/10 to 2025/06/10, and no row of the tables' day after JUN 10, 2025 "
       "follows to show that day whole: download the predictions from 2025/06/10 to 2025/06/11"},
      {"an annual file's rows of the year before", annual(annual_rows), request_for("annual.txt", "2024-12-31"),
       "annual.txt: is the annual file of 2025: its rows of 2024 are the end of that year only, not the whole tables' "
       "day of DEC 31, 2024: download the predictions of 2024/12/31"},
      {"an annual file and no --date: its whole days begin with its year", annual(annual_rows),
       request_for("annual.txt"),
       "annual.txt: holds the whole tables' days from 2025/01/01 to 2025/01/05: say which with --date YYYY-MM-DD"},
      {"a year without known daylight-saving rules",
       tide_file("Daily Tide Predictions", "Kelp Harbor", "WA", "Feet", "LST", "MLLW", daily_columns,
                 {"1974/06/10\tMon\t06:12\t-1.02\tL", "1974/06/10\tMon\t13:05\t7.85\tH"}),
       request_for("kelp.txt"), "kelp.txt: the daylight-saving dates of 1974 are not kept here: say --daylight-saving Y or N"},
      {"a current file", "{\"current_predictions\":{\"units\":\"feet, knots\",\"cp\":[{\"Type\":\"slack\",\"Time\":"
                          "\"2025-06-10 02:05\",\"Velocity_Major\":0,\"meanFloodDir\":210,\"meanEbbDir\":40}]}}",
       request_for("race.json"), "race.json: holds current predictions, which setdrift --import reads"},
      {"the service's answer to a failed request", "{\"error\": {\"message\":\"Wrong Station ID\"}}",
       request_for("kelp.json"), "kelp.json: is the data service's answer to a failed request: \"Wrong Station ID\""},
      {"the service's CSV without its flags", "Date Time, Prediction, Type\n2025-06-10 03:12,-1.020,L\n",
       request_for("kelp.csv"),
       "kelp.csv: does not say its units, time zone, station and datum: say --units feet or metres, --time-zone lst "
       "or lst_ldt, --station NAME and --datum MLLW, as the predictions were asked for"},
      {"the service's CSV of heights every six minutes", "Date Time, Prediction\n2025-06-10 00:00,1.2\n",
       request_for("kelp.csv"),
       "kelp.csv: holds heights at intervals, not the high and low waters: download the predictions with "
       "interval=hilo"},
      {"the service's JSON of heights every six minutes", "{\"predictions\":[{\"t\":\"2025-06-10 00:00\",\"v\":\"1.2\"}]}",
       request_for("kelp.json"),
       "kelp.json: holds heights at intervals, not the high and low waters: download the predictions with "
       "interval=hilo"},
      {"JSON nested deeper than the service's", "{\"predictions\":[{\"t\":[[[[[[1]]]]]]}]}", request_for("kelp.json"),
       "kelp.json: nests its JSON deeper than the four levels of the service's files"},
      {"a height no tide reaches",
       with_rows({"2025/06/10\tTue\t06:12\t-1.02\tL", "2025/06/10\tTue\t13:05\t1e39\tH"}), request_for("kelp.txt"),
       "kelp.txt line 15: a height of 1e39, outside the -100 to 100 feet that a tide can reach"},
      {"a height of more than 100 feet once made feet",
       daily({"2025/06/10\tTue\t06:12\t-0.31\tL", "2025/06/10\tTue\t13:05\t30.5\tH"}, "LST_LDT", "Meters"),
       request_for("kelp.txt"), "kelp.txt line 15: a height of 30.5, outside the -100 to 100 feet that a tide can reach"},
      {"more rows than years of predictions hold",
       with_rows(std::vector<std::string>(20001, "2025/06/10\tTue\t06:12\t-1.02\tL")), request_for("kelp.txt"),
       "kelp.txt line 20014: more than 20000 rows, years of predictions: download the days around the one to import"},
      {"a station name longer than option 1 takes",
       tide_file("Daily Tide Predictions", std::string(256, 'K'), "WA", "Feet", "LST_LDT", "MLLW", daily_columns,
                 june_rows),
       request_for("kelp.txt"),
       "kelp.txt: a station name of 256 characters, \"" + std::string(60, 'K') + "...\": the day takes 255 at most"},
      {"--units against the file's", daily(june_rows),
       [] {
         console::ImportRequest request = request_for("kelp.txt");
         // The file says Feet. A flag completes a file that is silent on the matter but does not
         // overrule one that speaks, so the two must agree.
         request.units = "metres";
         return request;
       }(),
       "kelp.txt: the file's units, which --units metres does not match"},
      {"--datum against the file's", daily(june_rows),
       [] {
         console::ImportRequest request = request_for("kelp.txt");
         // The file's datum is MLLW, so here the fault lies in the flag and not, as in the case of
         // an MLW file above, in the heights.
         request.datum = "MLW";
         return request;
       }(),
       "kelp.txt line 10: the file's datum, which --datum MLW does not match"},
      {"a --station holding a NUL byte", daily(june_rows),
       [] {
         console::ImportRequest request = request_for("kelp.txt");
         // The length of 11 is needed: built from the literal alone, the string would end at the
         // NUL and be just "Kelp", a name that the import has no reason to refuse. The message
         // shows the byte as a backslash and a 0.
         request.station = std::string("Kelp\0Harbor", 11);
         return request;
       }(),
       "kelp.txt: a station name with control bytes, \"Kelp\\0Harbor\": say --station NAME"},
      {"the service's JSON with a number for a prediction", "{\"predictions\":[5]}", request_for("kelp.json"),
       "kelp.json prediction 1: is not an object of t, v and type"},
      {"the service's JSON with a type of neither water", "{\"predictions\":[{\"t\":\"2025-06-10 03:12\",\"v\":\"1.0\",\"type\":\"X\"}]}",
       request_for("kelp.json"), "kelp.json prediction 1: a type that is not H or L: \"X\""},
      {"a station name of terminal controls",
       tide_file("Daily Tide Predictions", "Kelp\x1b[2J\x01Harbor", "WA", "Feet", "LST_LDT", "MLLW", daily_columns,
                 june_rows),
       request_for("kelp.txt"),
       "kelp.txt: a station name with control bytes, \"Kelp\\x1b[2J\\x01Harbor\": say --station NAME"},
      {"a time zone of terminal controls",
       daily(june_rows, "\x1b]0;owned\x07\x1b[2J\xff" + std::string(100, 'Z')), request_for("kelp.txt"),
       "kelp.txt line 9: a time zone not known here: \"\\x1b]0;owned\\x07\\x1b[2J\\xff" + std::string(33, 'Z') +
           "...\""},
      {"a file that is not there", "", request_for("missing.txt"), "missing.txt: cannot be read: No such file or directory"},
  };
  // A sound day of other contents than any case would store, so a file that was replaced, emptied
  // or removed shows up in the last comparison.
  const std::string old_day = std::string(tides_test::four_stand_day);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASESTAT.DAT", old_day);
    // The case of a missing file is known by its name, and its empty text must not be written: an
    // empty file would be there to be read and get another message.
    if (c.request.file != "missing.txt") scratch.write_file(c.request.file, c.file_text);
    // The keys are there for a run that wrongly goes on; it would then reach the menu and show its
    // screens in result.waits.
    const auto result = run_import(c.request, to_menu);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.after_words, "skylevel: " + c.message + "\n");
    // The refusal has to come before the first question, so no key is asked for, and before the
    // printer's start header, so the paper stays blank.
    EXPECT_TRUE(result.waits.empty());
    EXPECT_EQ(result.printout, "");
    EXPECT_EQ(scratch.read_file("BASESTAT.DAT"), old_day);
  }
}

// The day file is replaced by a rename of a whole temporary file: where that cannot be done,
// the run ends with the reason and leaves no temporary file behind.
TEST(ImportTideDay, ADayFileThatCannotBeReplacedIsNamedWithTheReason) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("kelp-harbor.txt", daily(june_rows));
  // A file cannot be renamed onto a directory, so this one in the day file's place makes the last
  // step of the store fail after the import itself has gone well.
  std::filesystem::create_directory("BASESTAT.DAT");
  // An entry inside keeps the directory from being removed as an empty one to make room.
  std::filesystem::create_directory("BASESTAT.DAT/kept");
  const auto result = run_import(request_for("kelp-harbor.txt"), to_menu);
  EXPECT_EQ(result.status, 1);
  // The 39 characters end within "written". What follows is the system's reason, whose words can
  // differ between platforms, so it is not compared.
  EXPECT_EQ(result.after_words.substr(0, 39), "skylevel: BASESTAT.DAT: cannot be writt");
  std::vector<std::string> names;
  // The listing does not go into directories, so "kept" is not in it. A temporary file left behind
  // would stand beside the day file and come out as a third name.
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no set order, so the names are sorted before they are compared;
  // capitals come before small letters.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"BASESTAT.DAT", "kelp-harbor.txt"}));
}

}  // namespace
