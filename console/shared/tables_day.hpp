// The day of the tables found in a file of published predictions: the date, the
// daylight-saving answer, the station's name and the events of the standard-time day, as the
// navigator would copy them from the printed tables. Shared by both programs' imports.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/shared/daylight_saving.hpp"
#include "console/shared/import_request.hpp"
#include "console/shared/prediction_files.hpp"

namespace console {

// One event of the tables' day.
struct DayEvent {
  const PredictionRow* row = nullptr;
  int hours = 0;    // standard time, as the tables print it: 0 to 23
  int minutes = 0;  // 0 to 59
};

struct TablesDay {
  CivilDate date;
  std::string date_text;     // "JUN 10, 2025"
  std::string dst_answer;    // "Y" or "N"
  std::string station_name;  // in capitals
  std::vector<DayEvent> events;  // in time order
  // What the summary adds after the counts: the file's units made feet or knots, a
  // subordinate station, and each event that the place's clocks show on the other clock than
  // the paper's ("high water printed 0230 is 0130 by the clock (standard time)").
  std::vector<std::string> notes;
};

// What an import says it brought in, on the first screen, on the paper and in the shell.
struct ImportSummary {
  std::string head;                // "KELP HARBOR JUN 10, 2025 daylight saving Y: 4 stands from kelp.txt"
  std::vector<std::string> notes;  // the tables' day's notes
  // The head, then each note after "; ".
  std::string line() const;
};

// The tables' day runs from 0000 to 2400 standard time: with daylight time from 0100 to 0100
// daylight time, so that an event at 0030 daylight time belongs to the day before and one at
// 0030 of the next date is the day's 2330 standard time. The day is --date, or else the one
// day the file holds whole (whole_tables_days). Refused with a message naming the flag or the
// dates to download: a file in GMT, a file cut short, a date the file may not hold whole, a
// file of several whole days without
// --date, a file that names no station without --station, an answer the rules cannot give
// without --daylight-saving, a current file without --time-zone, a datum other than MLLW.
std::variant<TablesDay, Refusal> find_tables_day(const PredictionFile& file, const ImportRequest& request);

// The tables' days that a file holds whole, from `first` to `last`; none when `last` comes
// before `first`.
struct WholeDays {
  CivilDate first;
  CivilDate last;
};

// The tables' days that the file holds whole. A file whose header gives its first and last
// event (a tide text file's From line) holds every date its rows span, and is refused as cut
// short when its rows do not reach both; a file without that header holds its last day whole
// only when a row of the next tables' day follows. The first date of a file counts as whole
// (the service's files begin at the start of the day asked for), except that an annual
// file's rows of the year before its last row's make no whole day. Daylight time carries a
// day into the next date: the last date of a file in LST_LDT is then not whole.
//   From 20250610 00:20 - 20250611 07:01, LST_LDT in June: 2025/06/10 to 2025/06/10.
//   The same rows with no From line: 2025/06/10 to 2025/06/10 (the 11th's 0701 follows).
//   An annual file of 2025 beginning with rows of 2024/12/31: 2025/01/01 on.
std::variant<WholeDays, Refusal> whole_tables_days(const PredictionFile& file, const ImportRequest& request);

// A value of the file in the unit of the programs, as a navigator would type it: feet and
// knots as written ("-1.02"), metres, centimetres and cm/s converted to two decimals
// ("2.39" m -> "7.84"). A velocity is its size: the service signs the ebbs.
std::string typed_value(const PredictionRow& row, ValueUnit unit);

}  // namespace console
