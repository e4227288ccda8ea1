// One current prediction's fields read into a row.
#include "console/shared/current_fields.hpp"

#include "console/core/quoted_bytes.hpp"
#include "console/shared/prediction_text.hpp"

namespace console {

namespace {

using namespace prediction_text;

// A number as the file writes it, given as a number or as a text: "2.54" -> "2.54";
// " 210 " -> "210"; "north" -> "".
std::string number_text_of(std::string_view written) {
  // An empty result stands for "not a number", so row() can test its three figures together after
  // reading them.
  const std::string_view text = trimmed(written);
  return plain_number(text) ? std::string(text) : std::string();
}

}  // namespace

// Names match by exact letters and case. A field given twice keeps its last value, and one never
// given stays empty for row() to judge.
void CurrentFields::take(std::string_view name, std::string value) {
  if (name == "Type") type = std::move(value);
  else if (name == "Time") time = std::move(value);
  else if (name == "Velocity_Major") velocity = std::move(value);
  else if (name == "meanFloodDir") flood_direction = std::move(value);
  else if (name == "meanEbbDir") ebb_direction = std::move(value);
  else if (name == "Bin") bin = std::move(value);
}

// The checks run in order, Type, then Time, then the numbers, and the first to fail is the one
// reported.
std::variant<PredictionRow, Refusal> CurrentFields::row(std::string_view file_name, const std::string& where) const {
  PredictionRow row;
  row.where = where;
  // Compared in capitals, so "slack", "Slack" and " SLACK " all pass; the refusal quotes the text
  // as it was written.
  const std::string kind = upper(trimmed(type));
  if (kind == "SLACK") row.kind = EventKind::slack;
  else if (kind == "FLOOD") row.kind = EventKind::flood;
  else if (kind == "EBB") row.kind = EventKind::ebb;
  else return refusal(file_name, where, "a Type that is not slack, flood or ebb: " + quoted_text(type));
  if (!read_service_time(trimmed(time), row.date, row.minutes))
    return refusal(file_name, where, "a Time that does not read as YYYY-MM-DD HH:MM: " + quoted_text(time));
  row.value = number_text_of(velocity);
  row.flood_direction = number_text_of(flood_direction);
  row.ebb_direction = number_text_of(ebb_direction);
  // A field that was never taken is empty too, so a missing direction is refused here like
  // "north".
  if (row.value.empty() || row.flood_direction.empty() || row.ebb_direction.empty())
    return refusal(file_name, where, "a Velocity_Major, meanFloodDir or meanEbbDir that is not a number");
  // Bin is not checked: an event without one still gives a row, with an empty bin.
  row.bin = std::string(trimmed(bin));
  return row;
}

}  // namespace console
