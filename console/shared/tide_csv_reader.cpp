// The data service's tide high and low waters in CSV:
//   Date Time, Prediction, Type
//   2025-06-10 03:12,-1.020,L
// Its units, time zone, station and datum are those of the request, not in the file.
#include "console/core/quoted_bytes.hpp"
#include "console/shared/csv_columns.hpp"
#include "console/shared/prediction_readers.hpp"
#include "console/shared/prediction_text.hpp"

namespace console {

namespace {

using namespace prediction_text;

// Type is not asked for here, so a file of heights at intervals is still claimed and read can
// refuse it with advice on what to download.
bool recognises(std::string_view text) {
  const CsvColumns columns(text);
  return columns.column("Date Time") == 0 && columns.has("Prediction");
}

std::variant<PredictionFile, Refusal> read(std::string_view text, std::string_view file_name) {
  const CsvColumns columns(text);
  if (!columns.has("Type"))
    return refusal(file_name, "",
                   "holds heights at intervals, not the high and low waters: download the predictions with "
                   "interval=hilo");
  // Type was checked just above; the other two are dereferenced on the strength of recognises
  // having accepted the same text.
  const std::size_t time_at = *columns.column("Date Time"), value_at = *columns.column("Prediction"),
                    type_at = *columns.column("Type");
  PredictionFile file;
  file.kind = FileKind::data_service;
  // typed_value converts nothing for this unit, so "-1.020" stays "-1.020".
  file.unit = ValueUnit::unstated;
  CsvRows lines(text);
  std::string_view line;
  while (lines.next(line)) {
    // One field beyond the header's count is allowed for, so that an overlong row fails the size
    // comparison below.
    const std::vector<std::string_view> fields = fields_of(line, columns.size() + 1);
    PredictionRow row;
    row.where = lines.where();
    // A wrong field count leaves kind empty, and the test below then stops before it indexes a
    // short row.
    const std::string kind = fields.size() == columns.size() ? upper(fields[type_at]) : "";
    row.kind = kind == "H" ? EventKind::high : EventKind::low;
    if ((kind != "H" && kind != "L") || !read_service_time(fields[time_at], row.date, row.minutes) ||
        !plain_number(fields[value_at]))
      return refusal(file_name, lines.where(),
                     "a row that does not read as Date Time, Prediction, Type: " + quoted_text(trimmed(line)));
    // Tested before the push: exactly most_rows rows are accepted, and one more refuses the file.
    if (file.rows.size() == most_rows) return too_many_rows(file_name, lines.where());
    row.value = std::string(fields[value_at]);
    file.rows.push_back(std::move(row));
  }
  // row_span takes the front row unchecked, so an empty file must not pass.
  if (file.rows.empty()) return refusal(file_name, "", "holds no high or low water");
  return file;
}

}  // namespace

const PredictionReader tide_csv_reader{"the tide predictions in CSV", recognises, read};

}  // namespace console
