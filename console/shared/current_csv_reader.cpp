// The data service's current predictions (interval MAX_SLACK) in CSV:
//   Time, Depth, Type, Velocity_Major, meanFloodDir, meanEbbDir, Bin
//   2025-06-10 02:05, 12, slack, 0.00, 210, 40, 1
// Its units, time zone and station are those of the request, not in the file.
#include "console/core/quoted_bytes.hpp"
#include "console/shared/csv_columns.hpp"
#include "console/shared/current_fields.hpp"
#include "console/shared/prediction_readers.hpp"
#include "console/shared/prediction_text.hpp"

namespace console {

namespace {

using namespace prediction_text;

// The columns kept from each row, by the names that the JSON gives its fields too.
constexpr std::string_view kept_columns[] = {"Time", "Type", "Velocity_Major", "meanFloodDir", "meanEbbDir", "Bin"};

bool recognises(std::string_view text) {
  const CsvColumns columns(text);
  return columns.has("Time") && columns.has("Velocity_Major");
}

std::variant<PredictionFile, Refusal> read(std::string_view text, std::string_view file_name) {
  const CsvColumns columns(text);
  if (!columns.has("Type"))
    return refusal(file_name, "",
                   "holds velocities at intervals, not the slacks and the maxima: download the predictions with "
                   "interval=MAX_SLACK");
  PredictionFile file;
  file.tides = false;
  file.kind = FileKind::data_service;
  file.unit = ValueUnit::unstated;
  CsvRows lines(text);
  std::string_view line;
  while (lines.next(line)) {
    const std::vector<std::string_view> fields = fields_of(line, columns.size() + 1);
    // A row of more fields is split only one past the columns, so its count is not known.
    if (fields.size() != columns.size())
      return refusal(file_name, lines.where(),
                     (fields.size() > columns.size() ? std::string("a row of more fields than the ")
                                                     : "a row of " + std::to_string(fields.size()) + " fields under the ") +
                         std::to_string(columns.size()) + " columns: " + quoted_text(trimmed(line)));
    CurrentFields event;
    for (const std::string_view name : kept_columns)
      if (const auto at = columns.column(name)) event.take(name, std::string(fields[*at]));
    std::variant<PredictionRow, Refusal> row = event.row(file_name, lines.where());
    if (auto* refused = std::get_if<Refusal>(&row)) return std::move(*refused);
    if (file.rows.size() == most_rows) return too_many_rows(file_name, lines.where());
    file.rows.push_back(std::move(std::get<PredictionRow>(row)));
  }
  if (file.rows.empty()) return refusal(file_name, "", "holds no current predictions");
  return file;
}

}  // namespace

const PredictionReader current_csv_reader{"the current predictions in CSV", recognises, read};

}  // namespace console
