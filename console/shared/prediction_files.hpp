// The files of published predictions that navigators download, each format read by a reader
// of its own into the same model: the rows of events and what the file says of them. Nothing
// is converted or chosen here; what the file leaves out, the import's flags complete.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/shared/daylight_saving.hpp"
#include "console/shared/import_request.hpp"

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
  unknown,                // the file does not say (the data service's files)
  standard,               // LST
  standard_and_daylight,  // LST_LDT: daylight time while it is in effect
  gmt,
};

// The unit of the rows' values; `unstated` where the file does not say it.
enum class ValueUnit { feet, metres, centimetres, knots, centimetres_per_second, unstated };

// Which kind of file: the tide text file of a day or two, that of a whole year (whose year is
// the year of its last row), or a file of the data service, which begins at the start of the
// day asked for.
enum class FileKind { daily, annual, data_service };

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

struct PredictionFile {
  bool tides = true;          // false for current predictions
  FileKind kind = FileKind::daily;
  std::string station;        // as the file names it, trimmed; "" when it names none
  std::string state;          // "WA"; "" when the file does not say
  FileClock clock = FileClock::unknown;
  std::string clock_line;     // the header line that says it, for the messages
  ValueUnit unit = ValueUnit::feet;
  std::string datum;          // "MLLW"; "" for currents and where the file does not say
  std::string datum_line;
  std::string reference_station;  // the reference of a subordinate station, else ""
  std::optional<HeaderSpan> span;  // none for a file whose header does not give it
  std::vector<PredictionRow> rows;
};

// Reads a file of predictions with the first reader that recognises its text: the tide text
// file, the data service's tide CSV and JSON, its current predictions in JSON and CSV, and
// its answer to a failed request, which is refused quoting the service's message. Refused,
// with the reason: a text no reader recognises, and whatever the reader refuses.
std::variant<PredictionFile, Refusal> read_prediction_file(std::string_view text, std::string_view file_name);

// The file completed by the flags and checked as a whole before its day is looked for: what
// the file does not say (units, time zone, station, datum) taken from --units, --time-zone,
// --station and --datum; a flag against what the file says refused. Refused as well: a name
// longer than the day's record takes or holding control bytes, and a row whose value the predictions cannot hold (a
// direction outside 0 to 360 degrees, a velocity over 100 knots, a height outside -100 to 100
// feet), naming the file, the row and the field.
std::optional<Refusal> complete_and_check(PredictionFile& file, const ImportRequest& request);

}  // namespace console
