// The files of published predictions that navigators download: the tide text file (daily or
// annual high and low waters) and the data service's current predictions in JSON. Each is
// read into the same rows of events; nothing is converted or chosen here yet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/shared/daylight_saving.hpp"

namespace console {

// Why a file is not imported: one line naming the file, the row where there is one, and what
// is wrong. "kelp.txt line 14: a time that does not read: \"3:12\"".
struct Refusal {
  std::string message;
};

enum class EventKind { high, low, slack, flood, ebb };

// One event as the file gives it.
struct PredictionRow {
  std::string where;  // "line 14" or "prediction 5", for the messages
  CivilDate date;     // the file's clock
  int minutes = 0;    // 0 to 1439, the file's clock
  EventKind kind = EventKind::high;
  std::string value;  // the height or the velocity as written: "-1.02", "2.54", "-4"
  std::string bin;    // the depth bin of a current prediction, "" for a tide
  std::string flood_direction;  // degrees true as written, "" for a tide
  std::string ebb_direction;
};

// The clock of the file's times.
enum class FileClock {
  unknown,                // the file does not say (the data service's JSON)
  standard,               // LST
  standard_and_daylight,  // LST_LDT: daylight time while it is in effect
  gmt,
};

// A moment of the file's clock: ({2025, 6, 10}, 372) is 0612 of JUN 10, 2025.
struct FileMoment {
  CivilDate date;
  int minutes = 0;  // 0 to 1439
  auto operator<=>(const FileMoment&) const = default;
};

// The first and the last event of the file as its header gives them
// ("From: 20250610 00:20 - 20250611 07:01"), for a check that the rows reach both.
struct HeaderSpan {
  FileMoment first;
  FileMoment last;
  std::string line;  // "line 8", for the messages
};

// The unit of the rows' values.
enum class ValueUnit { feet, metres, centimetres, knots, centimetres_per_second };

struct PredictionFile {
  bool tides = true;          // false for current predictions
  std::string station;        // as the file names it, trimmed; "" when it names none
  std::string state;          // "WA"; "" when the file does not say
  FileClock clock = FileClock::unknown;
  std::string clock_line;     // the header line that says it, for the messages
  ValueUnit unit = ValueUnit::feet;
  std::string datum;          // "MLLW"; "" for currents
  std::string datum_line;
  std::string reference_station;  // the reference of a subordinate station, else ""
  bool annual = false;               // an annual tide file, whose year is the year of its last row
  std::optional<HeaderSpan> span;    // none for a file whose header does not give it
  std::vector<PredictionRow> rows;
};

// Reads a file of predictions, recognised by its text: a tide text file by its title line
// ("Daily Tide Predictions" or "Annual Tide Predictions"), current predictions by their JSON
// object "current_predictions". Refused, with the reason: any other text, the service's
// error object, the service's tide JSON, a header that leaves out what the rows need, and
// the first row that does not read.
std::variant<PredictionFile, Refusal> read_prediction_file(std::string_view text, std::string_view file_name);

}  // namespace console
