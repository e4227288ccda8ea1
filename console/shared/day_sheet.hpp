// The day sheet that both programs write: a page a day with its heading, the day's events,
// the figures of the day sampled in columns, the curve as a text picture and the windows
// above or below a level. Each program gives its day and its own rule for the figure at a
// time; everything here is pure and the same for tides and currents.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/line_device.hpp"

namespace console {

// One time of the day as the program's rule answers it.
struct SheetFigure {
  std::string cell;                     // the figure in a column of the page: " 5.6 ft.", "245 1.14 kn."
  std::vector<std::string> csv_values;  // the same figure for a spreadsheet: {"5.6"}, {"245", "1.14"}
  float level = 0;                      // what the windows test: the height, the drift
  float curve = 0;                      // what the curve draws: the height; the drift, flood up, ebb down
};

// An event of the day, marked on the curve with its time.
struct SheetEvent {
  float time = 0;  // minutes of the day's clock
  float curve = 0;
};

// The day as a program hands it to the sheet. Times are minutes of the day's clock: the
// tables' day runs from 0000 to 2400 standard time, 0100 to 2500 on a daylight day.
struct SheetDay {
  std::vector<std::string> heading;      // the station, the date, the clock, the file, notes
  std::string station;                   // "SEATTLE"; a secondary "PORT BRAVO on SEATTLE"
  std::string date_text;                 // the tables' date: "JUN 3, 1991"
  std::vector<std::string> event_lines;  // the day's events as the printout writes them
  std::string iso_date;                  // "2025-06-10"
  float clock_offset = 0;                // 60 on a daylight day
  std::vector<SheetEvent> events;
  // The times at which the rule turns from one stretch to the next (the events, and those of
  // the neighbouring days): between two of them the rule rises or falls without turning.
  std::vector<float> turns;
  // The figure at a time, none where the rule gives none.
  std::function<std::optional<SheetFigure>(float t)> figure_at;
  std::string no_figure_note;  // the line that says why some rows are empty, "" when none are
};

// What tells the two programs' sheets apart.
struct SheetForm {
  std::string_view samples_title;  // over the columns, before ", every 30 minutes": "Height of tide"
  int cell_width = 0;              // the width of a figure in its column
  std::string_view curve_title;    // the line over the curve
  std::string_view level_unit;     // "ft" or "kn", after a window's level
  std::string_view csv_header;     // "date,time,height_ft"
};

struct SheetOptions {
  int every = 30;  // minutes between the sampled rows: 5 to 120
  std::optional<float> above;
  std::optional<float> below;
};

inline constexpr int page_lines = 66;
inline constexpr int page_columns = 80;

struct Sample {
  float time = 0;
  std::optional<SheetFigure> figure;
};

// The figures every `every` minutes from the day's start to its end, both included:
// every 30 -> 49 samples, 0000 to 2400 (0100 to 2500 on a daylight day).
std::vector<Sample> sample_day(const SheetDay& day, int every);

// A stretch of the day where the level is above (or below) a mark, in whole minutes that all
// lie inside it: the exact crossings found by the rule, the start rounded up and the end
// rounded down.
struct Window {
  float start = 0;
  float end = 0;
  bool from_day_before = false;  // it runs on from the day before: it starts at the day's start
  bool into_next_day = false;    // it runs on into the next day
  bool figures_begin = false;    // it starts where the rule's figures begin, later than the day
  bool figures_end = false;      // it ends where the rule's figures end, before the day's end
};

// The windows of the day above `level` (or below it, `above` false), in time order.
std::vector<Window> find_windows(const SheetDay& day, float level, bool above);

// "above 5.0 ft: 0412 to 0930, 1620 to 2210"; "below 0.5 kn: none"; a window at an end of
// the day or of the figures says so: "2210 to 2400 (into the next day)".
std::string windows_line(bool above, float level, std::string_view unit, const std::vector<Window>& windows);

// The curve: a scale on the left, time across with the hours marked below, the figure of
// each column (20 minutes) drawn with '*', each event marked 'o' and labelled with its time.
std::vector<std::string> curve_lines(const SheetDay& day, const SheetForm& form);

// The day's page or pages, each of at most 66 lines of at most 80 columns, lines ended by
// "\n", a page after the first begun by a form feed.
std::string sheet_pages(const SheetDay& day, const SheetForm& form, const SheetOptions& options);

// The lines that a printout writes, each without its CR LF: the day's events on the sheet as
// the paper has them.
std::vector<std::string> printed_lines(const std::function<void(LineDevice&)>& print);

// The date of the tables as a spreadsheet reads it: "JUN 3, 1991" -> "1991-06-03"; a date
// typed in another form stays as typed.
std::string iso_date_text(std::string_view date_text);

// The sampled rows for a spreadsheet, without the header: "2025-06-10,0130,5.6\n"; a row
// without a figure has its fields empty: "2025-06-10,0000,".
std::string csv_rows(const SheetDay& day, const SheetForm& form, const SheetOptions& options);

}  // namespace console
