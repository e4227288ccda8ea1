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
  // subordinate station, and the events on a clock other than the answer's.
  std::vector<std::string> notes;
};

// The tables' day runs from 0000 to 2400 standard time: with daylight time from 0100 to 0100
// daylight time, so that an event at 0030 daylight time belongs to the day before and one at
// 0030 of the next date is the day's 2330 standard time. The day is --date, or else the one
// day the file holds whole. Refused with a message naming the flag or what to download: a
// file in GMT, a date the file may not hold whole, a file of several whole days without
// --date, a file that names no station without --station, an answer the rules cannot give
// without --daylight-saving, a current file without --time-zone, a datum other than MLLW.
std::variant<TablesDay, Refusal> find_tables_day(const PredictionFile& file, const ImportRequest& request);

// A value of the file in the unit of the programs, as a navigator would type it: feet and
// knots as written ("-1.02"), metres, centimetres and cm/s converted to two decimals
// ("2.39" m -> "7.84"). A velocity is its size: the service signs the ebbs.
std::string typed_value(const PredictionRow& row, ValueUnit unit);

}  // namespace console
