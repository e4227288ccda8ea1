// The tables' day of a tide file turned into the stands of option 1.
#include "tides/import_tide_day.hpp"

#include <optional>
#include <vector>

#include "console/core/answer_split.hpp"
#include "console/edges/day_import.hpp"
#include "console/edges/program.hpp"
#include "console/shared/tables_day.hpp"
#include "tides/tide_files.hpp"
#include "tides/typed_stands.hpp"

namespace tides {

namespace {

constexpr std::size_t most_stands = 4;

console::Refusal refused(const console::ImportRequest& request, const console::PredictionRow& row,
                         const std::string& what) {
  return {request.file + " " + row.where + ": " + what};
}

std::string stand_word(console::EventKind kind) { return kind == console::EventKind::high ? "high" : "low"; }

// The answer's text as typed, read as option 1 reads it: "-1.02" -> -1.02.
float typed_number(const std::string& text) { return console::read_number(text, 0).value; }

// The refusal of a tables' day whose stands the day's record cannot hold: two highs or two
// lows in a row, more than four stands, fewer than two. Nothing for a day it can hold.
std::optional<console::Refusal> refusal_of_stands(const console::TablesDay& tables,
                                                  const console::ImportRequest& request) {
  const std::vector<console::DayEvent>& stands = tables.events;
  for (std::size_t n = 1; n < stands.size(); ++n)
    if (stands[n].row->kind == stands[n - 1].row->kind)
      return refused(request, *stands[n].row,
                     "two " + stand_word(stands[n].row->kind) + " waters in a row in the tables' day of " +
                         tables.date_text + ", which the day's record cannot hold");
  if (stands.size() > most_stands)
    return refused(request, *stands[most_stands].row,
                   "a fifth stand in the tables' day of " + tables.date_text + "; the day holds four at most");
  if (stands.size() < 2)
    return console::Refusal{request.file + ": " + std::to_string(stands.size()) + " stand" +
                            (stands.empty() ? "s" : "") + " in the tables' day of " + tables.date_text +
                            "; the day needs two at least"};
  return std::nullopt;
}

// The day as option 1 stores it when the stands are typed from the table: hours and minutes
// of standard time, the height in feet, -1,00 and 0 for a stand that does not occur.
TideBaseDay typed_day(const console::TablesDay& tables, const console::PredictionFile& predictions) {
  const std::vector<console::DayEvent>& stands = tables.events;
  TideBaseDay day;
  day.date_text = tables.date_text;
  day.dst_answer = tables.dst_answer;
  day.station_name = tables.station_name;
  const bool daylight_saving = day.dst_answer == "Y";
  for (std::size_t n = 1; n <= most_stands; ++n) {
    std::vector<float> time{-1, 0};
    day.stand_height[n] = 0;
    if (n <= stands.size()) {
      const console::DayEvent& stand = stands[n - 1];
      time = {static_cast<float>(stand.hours), static_cast<float>(stand.minutes)};
      day.stand_height[n] = typed_number(console::typed_value(*stand.row, predictions.unit));
    }
    if (n <= 2) day.stand_time[n] = clock_minutes(time[0], time[1], daylight_saving);
    else set_optional_stand(day, n, time, daylight_saving);
  }
  return day;
}

}  // namespace

std::variant<ImportedTideDay, console::Refusal> import_tide_day(std::string_view text,
                                                                const console::ImportRequest& request) {
  auto file = console::read_prediction_file(text, request.file);
  if (auto* refusal = std::get_if<console::Refusal>(&file)) return *refusal;
  console::PredictionFile& predictions = std::get<console::PredictionFile>(file);
  return import_tide_day(predictions, request);
}

std::variant<ImportedTideDay, console::Refusal> import_tide_day(console::PredictionFile& predictions,
                                                                const console::ImportRequest& request) {
  if (!predictions.tides)
    return console::Refusal{request.file + ": holds current predictions, which setdrift --import reads"};
  if (auto refusal = console::complete_and_check(predictions, request)) return *refusal;
  auto found = console::find_tables_day(predictions, request);
  if (auto* refusal = std::get_if<console::Refusal>(&found)) return *refusal;
  const console::TablesDay& tables = std::get<console::TablesDay>(found);
  if (std::optional<console::Refusal> refusal = refusal_of_stands(tables, request)) return *refusal;

  ImportedTideDay imported;
  imported.day = typed_day(tables, predictions);
  const TideBaseDay& day = imported.day;
  imported.summary.head = day.station_name + " " + day.date_text + " daylight saving " + day.dst_answer + ": " +
                          std::to_string(tables.events.size()) + " stands from " + request.file;
  imported.summary.notes = tables.notes;
  return imported;
}

ImportedTideDay import_tide_day_file(const console::ImportRequest& request) {
  auto imported = import_tide_day(console::read_import_file(request.file), request);
  if (auto* refusal = std::get_if<console::Refusal>(&imported)) throw console::StartRefused{refusal->message};
  ImportedTideDay& day = std::get<ImportedTideDay>(imported);
  // A new day ends the secondary day worked out from the old one, as typing a day does.
  console::store_imported_day(base_day_file, secondary_day_file, tide_day_record(day.day));
  console::leave_for_the_shell(day.summary.line());
  return day;
}

}  // namespace tides
