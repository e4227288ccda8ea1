// The day sheet's pure parts: the text grid, the windows found by the rule, the page's size,
// the dates for a spreadsheet and the sheet's arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/core/number_text.hpp"
#include "console/core/text_grid.hpp"
#include "console/shared/day_sheet.hpp"
#include "console/shared/sheet_arguments.hpp"

namespace {

// Calls take the row before the column. On this grid of 3 rows and 6 columns, row 3 and column 6
// are already one past the edge, and -1 is one before it.
TEST(TextGrid, MarksOffTheGridAreCutAndRowsLoseTheirTrailingBlanks) {
  console::TextGrid grid(3, 6);
  grid.put(0, 0, '*');
  grid.put(-1, 2, 'x');
  grid.put(1, 6, 'x');
  grid.put(3, 0, 'x');
  // Text is cut mark by mark, not refused whole: from column 3, "031" fills columns 3 to 5 and the
  // last "0" would fall in column 6. In the next call "a" and "b" fall in columns -2 and -1, so
  // "cd" starts the row.
  grid.put_text(1, 3, "0310");
  grid.put_text(2, -2, "abcd");
  EXPECT_EQ(grid.lines(), (std::vector<std::string>{"*", "   031", "cd"}));
  EXPECT_EQ(grid.at(1, 4), '3');
  // Reading outside the grid gives a blank, so a caller may look at a neighbouring place without
  // checking the edges first.
  EXPECT_EQ(grid.at(5, 5), ' ');
}

// A day whose level is a cosine between a low of 0 at 0000, a high of 10 at 0600, a low at
// 1200 and a high at 1800 (on the day's clock, from `offset`), with no figure outside
// [from, to].
console::SheetDay cosine_day(float offset = 0, float from = -1e9f, float to = 1e9f) {
  console::SheetDay day;
  day.clock_offset = offset;
  day.iso_date = "2025-06-10";
  // Five turns, six hours apart, take in both ends of the day. The times that are whole multiples
  // of 720 minutes (0, 720 and 1440) are the lows, and 360 and 1080 are the highs.
  for (float t : {0.0f, 360.0f, 720.0f, 1080.0f, 1440.0f}) {
    day.turns.push_back(offset + t);
    day.events.push_back({offset + t, std::fmod(t, 720.0f) == 0 ? 0.0f : 10.0f});
  }
  // The captures are copies because the function is kept in the day and called after cosine_day
  // has returned, when references to its parameters would dangle.
  day.figure_at = [offset, from, to](float t) -> std::optional<console::SheetFigure> {
    // The limits are compared with the clock time itself, before the offset is taken off. Both
    // limits still have a figure; only times beyond them have none.
    if (t < from || t > to) return std::nullopt;
    // One full swing takes 720 minutes. At 180 minutes past the offset the angle is a quarter
    // turn, its cosine is 0 and the level is 5.
    const float level = 5 - 5 * std::cos((t - offset) / 360 * 3.14159265f);
    // The cell's text only has to be something that can be found again on the page, so the level
    // is simply written as if it were a time. The "v" is the one field that comes out in the
    // spreadsheet rows.
    return console::SheetFigure{console::hhmm_text(level), {"v"}, level, level};
  };
  return day;
}

TEST(DaySheetWindows, EachEndIsTheFirstOrLastWholeMinuteInsideTheExactCrossing) {
  struct Case {
    const char* what;
    console::SheetDay day;
    float level;
    bool above;
    std::string line;
  };
  // The level is 2.5 where the cosine is 0.5, at 120, 600, 840 and 1320 minutes. Float rounding
  // puts the first two a hair above and not the last two, hence 0200 and 1000 but 1401 and 2159.
  // On the daylight day, above 9 runs from 286.3 to 433.7 minutes past the offset; the whole
  // minutes inside are 287 and 433, and adding 60 gives 0547 and 0813.
  const std::vector<Case> cases{
      // 5 - 5 cos(t / 360 pi) crosses 5 at 180 and 540, where the float rule gives 5 or a
      // hair below it: the minutes on the crossings are not inside.
      {"above the middle", cosine_day(), 5, true, "above 5.0 ft: 0301 to 0859, 1500 to 2059"},
      {"above a quarter", cosine_day(), 2.5f, true, "above 2.5 ft: 0200 to 1000, 1401 to 2159"},
      // cos > 0.8 up to t = 73.7: below 1 to 0113.
      {"below at both ends", cosine_day(), 1, false,
       "below 1.0 ft: 0000 (from the day before) to 0113, 1047 to 1313, 2247 to 2400 (into the next day)"},
      {"a daylight day", cosine_day(60), 9, true, "above 9.0 ft: 0547 to 0813, 1747 to 2013"},
      {"nowhere", cosine_day(), 11, true, "above 11.0 ft: none"},
      {"where the figures stop", cosine_day(0, 30, 760), 1, false,
       "below 1.0 ft: 0030 (where the figures begin) to 0113, 1047 to 1240 (where the figures end)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<console::Window> windows = console::find_windows(c.day, c.level, c.above);
    EXPECT_EQ(console::windows_line(c.above, c.level, "ft", windows), c.line);
    for (const console::Window& window : windows) {
      // The comparison is strict, so a minute exactly on the level counts as outside. The figure
      // is read without a check, so this may only be asked about times that have one.
      const auto inside = [&](float t) {
        const float level = c.day.figure_at(t)->level;
        return c.above ? level > c.level : level < c.level;
      };
      EXPECT_TRUE(inside(window.start)) << window.start;
      EXPECT_TRUE(inside(window.end)) << window.end;
      // A minute before the start and after the end: outside, unless the day or the
      // figures end there.
      if (!window.from_day_before && !window.figures_begin) EXPECT_FALSE(inside(window.start - 1)) << window.start;
      // Both flags are needed. At 2400 the low carries on, so 2401 would still be inside; and
      // where the figures end at 1240 there is no figure at 1241 to read.
      if (!window.into_next_day && !window.figures_end) EXPECT_FALSE(inside(window.end + 1)) << window.end;
    }
  }
}

TEST(DaySheetPages, AtMostSixtySixLinesOfEightyColumnsAPageAndAFormFeedBetweenPages) {
  struct Case {
    int every;
    std::size_t samples;
    std::size_t pages;
  };
  console::SheetDay day = cosine_day(60);
  day.heading = {"Day sheet of KELP HARBOR, JUN 10, 2025"};
  day.event_lines = {"  TIME   Ht. ft.", "  0612    -1.0"};
  const console::SheetForm form{"Height of tide, ft.", 8, "Height of tide, ft.", "ft", "date,time,height_ft"};
  // Both ends of the day are sampled, so the count is 1440 / every + 1: 49 for 30 minutes, 13 for
  // 120 and 289 for 5. Only the last is too long for one page.
  for (const Case& c : {Case{30, 49, 1}, Case{120, 13, 1}, Case{5, 289, 2}}) {
    SCOPED_TRACE(c.every);
    const std::vector<console::Sample> samples = console::sample_day(day, c.every);
    ASSERT_EQ(samples.size(), c.samples);
    // With an offset of 60 the day runs from 0100 to 2500: times past midnight count on and do not
    // start again at 0000.
    EXPECT_EQ(console::hhmm_text(samples.front().time), "0100");
    EXPECT_EQ(console::hhmm_text(samples.back().time), "2500");
    const std::string text = console::sheet_pages(day, form, {c.every, 5.0f, 1.0f});
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\f')), c.pages - 1);
    std::size_t page_lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      std::string line = text.substr(start, end - start);
      // The form feed stands at the front of a new page's first line. The page just finished is
      // checked, the count starts again, and the mark is taken off so that it does not count
      // towards the 80 columns.
      if (!line.empty() && line.front() == '\f') {
        EXPECT_LE(page_lines, 66u);
        page_lines = 0;
        line.erase(0, 1);
      }
      ++page_lines;
      EXPECT_LE(line.size(), 80u) << line;
      start = end + 1;
    }
    // No form feed follows the last page, so the loop never checks it; with a single page this is
    // the only check of its length.
    EXPECT_LE(page_lines, 66u);
    // Every sampled time stands on the page.
    for (const console::Sample& sample : samples)
      EXPECT_NE(text.find(console::hhmm_text(sample.time) + " " + sample.figure->cell), std::string::npos);
  }
}

TEST(DaySheetCurve, TheLevelUpTheHoursAcrossEachEventMarkedWithItsTime) {
  // At 20 minutes a column the day takes 1440 / 20 + 1 = 73 columns, and the 7 of the scale on the
  // left make 80, the full width of a page. The high at 0700 is 360 minutes in, so it stands in
  // column 18, counted from 0.
  console::SheetDay day = cosine_day(60);
  const console::SheetForm form{"", 8, "Height of tide, ft.", "ft", ""};
  // Lows of 0 at 0100, 1300 and 2500, highs of 10 at 0700 and 1900, a column each 20 minutes.
  const std::vector<std::string> expected{
      "Height of tide, ft.",
      " 10.0 |                **o**                               **o**",
      "      |               *0700 *                             *1900 *",
      "      |              *       *                           *       *",
      "      |             *         *                        **         **",
      "      |            *           *",
      "      |           *             *                     *             *",
      "      |          *               *                   *               *",
      "      |         *                 *                 *                 *",
      "      |        *                   *               *                   *",
      "      |       *                     *             *                     *",
      "      |                              *",
      "      |     **                        *         **                       **",
      "      |    *                           *       *                           *",
      "      |0100                             *1300 *                             2500",
      "  0.0 |o**-------------------------------**o**-------------------------------**o",
      "       +  +  +  +  +  +  +  +  +  +  +  +  +  +  +  +  +  +  +  +  +  +  +  +  +",
      "       01    03    05    07    09    11    13    15    17    19    21    23   25",
  };

  // A time is written under a high and over a low, starting two columns to the left of the event
  // but kept within the chart, and it covers the curve's marks. The 15 rows make 14 steps, so a
  // level of 2.5 lies 3.5 steps up, halfway between two rows. Float rounding picks the row there,
  // which is why the two sides of a tide are not quite mirror images.
  const std::vector<std::string> lines = console::curve_lines(day, form);
  EXPECT_EQ(lines, expected);
}

TEST(DaySheetRows, ForASpreadsheetTheDateTheTimeAndTheFiguresEmptyWhereThereAreNone) {
  // The figures begin at minute 30, so of the five samples only the one at 0000 has none.
  console::SheetDay day = cosine_day(0, 30, 1e9f);
  const console::SheetForm form{"", 12, "", "kn", "date,time,set_true,drift_kn"};
  const std::string rows = console::csv_rows(day, form, {360, std::nullopt, std::nullopt});
  // The row without a figure keeps its date and time and leaves two fields empty, one for each
  // figure column named in the form. The day's end is written 2400 under the same date, not 0000
  // of the next, and the column names are not part of these rows.
  EXPECT_EQ(rows, "2025-06-10,0000,,\n2025-06-10,0600,v\n2025-06-10,1200,v\n2025-06-10,1800,v\n2025-06-10,2400,v\n");
}

TEST(DaySheetDates, TheTablesDateAsASpreadsheetReadsIt) {
  // The day is padded to two figures. Text that does not fit the pattern exactly comes back
  // unchanged: a day of 0 or 32, a month of four letters, figures with slashes, or even one
  // trailing blank.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"JUN 3, 1991", "1991-06-03"},   {"AUG 12, 1990", "1990-08-12"}, {"DEC 31, 2025", "2025-12-31"},
      {"JAN 1, 2025", "2025-01-01"},   {"JAN 0, 2025", "JAN 0, 2025"}, {"JUN 32, 2025", "JUN 32, 2025"},
      {"JULY 4, 1991", "JULY 4, 1991"}, {"4/7/91", "4/7/91"},           {"JUN 3, 1991 ", "JUN 3, 1991 "},
  };
  for (const auto& [typed, iso] : cases) EXPECT_EQ(console::iso_date_text(typed), iso) << typed;
}

TEST(SheetArguments, EachFlagReadAndEachBadValueNamedWithStatusTwo) {
  const console::ProgramAbout about{"skylevel", "3.0", "help\n", nullptr, console::tide_import_flags};
  struct Case {
    std::vector<const char*> arguments;
    // Empty means the arguments are accepted and a sheet is expected.
    std::optional<int> status;
    std::string error;  // the start of the usage line
  };
  // The limits are tried on both sides: 5 and 120 minutes pass while 4 and 121 do not, and 1 and
  // 366 days pass while 0 and 400 do not. The cases with a bad --days or --date value also give
  // --import, because without it those flags are refused for another reason.
  const std::vector<Case> cases{
      {{"--sheet"}, std::nullopt, ""},
      {{"--sheet", "--import", "k.txt", "--date", "2025-06-10", "--days", "7", "--every", "15", "--above", "5",
        "--below", "-0.5", "--secondary", "PORT BRAVO", "--csv", "--svg", "week.svg"},
       std::nullopt,
       ""},
      {{"--sheet", "--every", "5", "--import", "k.txt", "--days", "366"}, std::nullopt, ""},
      {{"--sheet", "--every", "120", "--import", "k.txt", "--days", "1"}, std::nullopt, ""},
      {{"--sheet", "--every", "0"}, 2, "skylevel: --every takes whole minutes from 5 to 120, not \"0\"; usage:"},
      {{"--sheet", "--every", "4"}, 2, "skylevel: --every takes whole minutes from 5 to 120, not \"4\"; usage:"},
      {{"--sheet", "--every", "7.5"}, 2, "skylevel: --every takes whole minutes from 5 to 120, not \"7.5\"; usage:"},
      {{"--sheet", "--import", "k.txt", "--days", "0"}, 2,
       "skylevel: --days takes a number of days from 1 to 366, not \"0\"; usage:"},
      {{"--sheet", "--every", "121"}, 2, "skylevel: --every takes whole minutes from 5 to 120, not \"121\"; usage:"},
      {{"--sheet", "--above", "five"}, 2, "skylevel: --above takes a number such as 5.0 or 0.5, not \"five\"; usage:"},
      {{"--sheet", "--below", "1,5"}, 2, "skylevel: --below takes a number such as 5.0 or 0.5, not \"1,5\"; usage:"},
      {{"--sheet", "--import", "k.txt", "--days", "400"}, 2,
       "skylevel: --days takes a number of days from 1 to 366, not \"400\"; usage:"},
      {{"--sheet", "--days", "2"}, 2, "skylevel: --days has no meaning without --import: the sheet is of the folder's day"},
      {{"--sheet", "--date", "2025-06-10"}, 2,
       "skylevel: --date has no meaning without --import: the sheet is of the folder's day"},
      {{"--sheet", "--secondary", " "}, 2, "skylevel: --secondary needs a station's name; usage:"},
      {{"--sheet", "--every"}, 2, "skylevel: --every needs a value; usage:"},
      {{"--sheet", "--csv", "--csv"}, 2, "skylevel: --csv is given twice; usage:"},
      {{"--sheet", "--svg"}, 2, "skylevel: --svg needs a value; usage:"},
      {{"--sheet", "--svg", ""}, 2, "skylevel: --svg needs the name of the picture's file; usage:"},
      {{"--sheet", "--svg", "a.svg", "--svg", "b.svg"}, 2, "skylevel: --svg is given twice; usage:"},
      {{"--sheet", "--import", "k.txt", "--date", "10/06/2025"}, 2,
       "skylevel: --date takes a date written YYYY-MM-DD, not \"10/06/2025\"; usage:"},
      {{"--sheet", "--week"}, 2, "skylevel: unknown argument \"--week\"; usage:"},
  };
  for (const Case& c : cases) {
    // As in a real command line, the program's name comes first and the arguments follow it.
    std::vector<const char*> argv{"skylevel"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(argv.back());
    ASSERT_TRUE(console::asks_for_sheet(static_cast<int>(argv.size()), argv.data()));
    const console::SheetArgumentsAnswer answer =
        console::read_sheet_arguments(static_cast<int>(argv.size()), argv.data(), about);
    // The negated status is true when the case has none, so a sheet must be there exactly when no
    // status is expected.
    EXPECT_EQ(answer.sheet.has_value(), !c.status);
    // Only as much of the usage line is compared as the case spells out, so the text after
    // "usage:" can change without touching the table.
    EXPECT_EQ(answer.usage.substr(0, c.error.size()), c.error);
  }
}

TEST(SheetArguments, TheValuesReachTheRequest) {
  const console::ProgramAbout about{"setdrift", "4.0", "help\n", nullptr, console::current_import_flags};
  // Here --sheet stands after --import and its value: the flags may come in any order. The station
  // and the picture's file each hold a blank and still arrive as one argument.
  const std::vector<const char*> argv{"setdrift", "--import", "race.json", "--sheet",     "--station", "RACE PASSAGE",
                                      "--time-zone", "lst_ldt", "--days", "3", "--below", "0.5", "--every", "10",
                                      "--svg", "race week.svg"};
  const std::optional<console::SheetRequest> sheet =
      console::read_sheet_arguments(static_cast<int>(argv.size()), argv.data(), about).sheet;
  // This has to stop the test, as the lines below read through both optionals.
  ASSERT_TRUE(sheet && sheet->import);
  EXPECT_EQ(sheet->import->file, "race.json");
  EXPECT_EQ(sheet->import->station, "RACE PASSAGE");
  EXPECT_EQ(sheet->import->time_zone, "lst_ldt");
  EXPECT_EQ(sheet->days, 3);
  EXPECT_EQ(sheet->every, 10);
  // 0.5 is exact in binary, so the float can be compared for equality. The level for --above was
  // not given and must stay empty, not become 0, which would be a real level.
  EXPECT_EQ(sheet->below, 0.5f);
  EXPECT_FALSE(sheet->above);
  EXPECT_FALSE(sheet->csv);
  EXPECT_EQ(sheet->svg, "race week.svg");
}

}  // namespace
