// The tables' day of a current predictions file turned into the slacks and maxima of option 1.
#include "currents/import_current_day.hpp"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/core/answer_split.hpp"
#include "console/edges/day_import.hpp"
#include "console/edges/program.hpp"
#include "console/shared/tables_day.hpp"
#include "currents/current_files.hpp"
#include "currents/typed_times.hpp"

namespace currents {

namespace {

constexpr std::size_t most_events = 4;

console::Refusal refused(const console::ImportRequest& request, const console::PredictionRow& row,
                         const std::string& what) {
  return {request.file + " " + row.where + ": " + what};
}

// The answer's text as typed, read as option 1 reads it: "2.54" -> 2.54.
float typed_number(const std::string& text) { return console::read_number(text, 0).value; }

const char* ordinal(std::size_t n) {
  static const char* const words[] = {"", "first", "second", "third", "fourth", "fifth"};
  return n < 6 ? words[n] : "further";
}

// One depth only: the slacks and maxima of several bins would mix in one day.
std::optional<console::Refusal> several_depths(const console::PredictionFile& predictions,
                                               const console::ImportRequest& request) {
  std::set<std::string> bins;
  for (const console::PredictionRow& row : predictions.rows) bins.insert(row.bin);
  if (bins.size() <= 1) return std::nullopt;
  std::string names;
  for (const std::string& bin : bins) names += (names.empty() ? "" : ", ") + (bin.empty() ? "(none)" : bin);
  return console::Refusal{request.file + ": holds the predictions of several depths (bins " + names +
                          "): download those of one bin"};
}

// The day's events in time order, parted into its slacks and its maxima.
struct SlacksAndMaxima {
  std::vector<const console::DayEvent*> slacks;
  std::vector<const console::DayEvent*> maxima;
};

// The events parted, refused at the first that the day's record cannot hold: a fifth slack,
// a later slack before 0100, two floods or two ebbs in a row, a fifth maximum; then a day
// of fewer than two maxima.
std::variant<SlacksAndMaxima, console::Refusal> part_events(const console::TablesDay& tables,
                                                            const console::ImportRequest& request) {
  SlacksAndMaxima parted;
  std::vector<const console::DayEvent*>& slacks = parted.slacks;
  std::vector<const console::DayEvent*>& maxima = parted.maxima;
  for (const console::DayEvent& event : tables.events) {
    if (event.row->kind == console::EventKind::slack) {
      if (slacks.size() == most_events)
        return refused(request, *event.row, "a fifth slack in the tables' day of " + tables.date_text +
                                                "; the day holds four at most");
      slacks.push_back(&event);
      // Option 1 takes a later slack typed with an hour of 0 as absent.
      if (slacks.size() > 1 && event.hours < later_event_absent_below)
        return refused(request, *event.row,
                       std::string("a ") + ordinal(slacks.size()) +
                           " slack before 0100 standard time, which the day's record cannot hold");
      continue;
    }
    if (!maxima.empty() && maxima.back()->row->kind == event.row->kind)
      return refused(request, *event.row,
                     std::string("two ") + (event.row->kind == console::EventKind::flood ? "floods" : "ebbs") +
                         " in a row in the tables' day of " + tables.date_text +
                         " (the current weakens without turning), which the day's record cannot hold");
    if (maxima.size() == most_events)
      return refused(request, *event.row, "a fifth maximum in the tables' day of " + tables.date_text +
                                              "; the day holds four at most");
    maxima.push_back(&event);
  }
  if (maxima.size() < 2)
    return console::Refusal{request.file + ": " + std::to_string(maxima.size()) + " maxim" +
                            (maxima.size() == 1 ? "um" : "a") + " in the tables' day of " + tables.date_text +
                            "; the day needs two at least"};
  return parted;
}

// The day holds one flood and one ebb direction: the first event's.
std::optional<console::Refusal> directions_change(const console::TablesDay& tables,
                                                  const console::ImportRequest& request) {
  for (const console::DayEvent& event : tables.events)
    if (event.row->flood_direction != tables.events.front().row->flood_direction ||
        event.row->ebb_direction != tables.events.front().row->ebb_direction)
      return refused(request, *event.row,
                     "flood and ebb directions other than those of " + tables.events.front().row->where +
                         " in the same day");
  return std::nullopt;
}

// The day as option 1 stores it when it is typed from the tables: hours and minutes of
// standard time, -1,0 for an event that does not occur, 0 knots for an absent maximum.
CurrentBaseDay typed_day(const console::TablesDay& tables, const SlacksAndMaxima& events, console::ValueUnit unit) {
  const std::vector<const console::DayEvent*>& slacks = events.slacks;
  const std::vector<const console::DayEvent*>& maxima = events.maxima;
  CurrentBaseDay day;
  day.date_text = tables.date_text;
  day.dst_answer = tables.dst_answer;
  day.station_name = tables.station_name;
  for (std::size_t n = 1; n <= most_events; ++n) {
    float hour = -1, minute = 0;
    if (n <= slacks.size()) hour = static_cast<float>(slacks[n - 1]->hours), minute = static_cast<float>(slacks[n - 1]->minutes);
    set_typed_event(day.slack_time[n], day.slack_mark[n], hour, minute, day.dst_answer,
                    n == 1 ? first_slack_absent_below : later_event_absent_below);
  }
  for (std::size_t n = 1; n <= most_events; ++n) {
    float hour = -1, minute = 0, knots = 0;
    if (n <= maxima.size()) {
      hour = static_cast<float>(maxima[n - 1]->hours);
      minute = static_cast<float>(maxima[n - 1]->minutes);
      knots = typed_number(console::typed_value(*maxima[n - 1]->row, unit));
    }
    day.max_knots[n] = knots;
    if (n <= 2) day.max_time[n] = typed_minutes(hour, minute, day.dst_answer);
    else set_typed_event(day.max_time[n], day.max_mark[n], hour, minute, day.dst_answer, later_event_absent_below);
  }
  day.first_max_sense = maxima.front()->row->kind == console::EventKind::flood ? "F" : "E";
  day.flood_direction = typed_number(maxima.front()->row->flood_direction);
  day.ebb_direction = typed_number(maxima.front()->row->ebb_direction);
  return day;
}

// "RACE PASSAGE JUN 10, 2025 daylight saving Y: 4 slacks, 4 maxima from race.json", and the
// tables' notes.
console::ImportSummary import_summary(const CurrentBaseDay& day, const console::TablesDay& tables,
                                      const SlacksAndMaxima& events, const console::ImportRequest& request) {
  const std::string slacks =
      std::to_string(events.slacks.size()) + (events.slacks.size() == 1 ? " slack, " : " slacks, ");
  const std::string head = day.station_name + " " + day.date_text + " daylight saving " + day.dst_answer + ": " +
                           slacks + std::to_string(events.maxima.size()) + " maxima from " + request.file;
  return {head, tables.notes};
}

}  // namespace

std::variant<ImportedCurrentDay, console::Refusal> import_current_day(std::string_view text,
                                                                      const console::ImportRequest& request) {
  auto file = console::read_prediction_file(text, request.file);
  if (auto* refusal = std::get_if<console::Refusal>(&file)) return *refusal;
  console::PredictionFile& predictions = std::get<console::PredictionFile>(file);
  return import_current_day(predictions, request);
}

std::variant<ImportedCurrentDay, console::Refusal> import_current_day(console::PredictionFile& predictions,
                                                                      const console::ImportRequest& request) {
  if (predictions.tides)
    return console::Refusal{request.file + ": holds tide predictions, which skylevel --import reads"};
  if (auto refusal = console::complete_and_check(predictions, request)) return *refusal;
  if (auto refusal = several_depths(predictions, request)) return *refusal;

  auto found = console::find_tables_day(predictions, request);
  if (auto* refusal = std::get_if<console::Refusal>(&found)) return *refusal;
  const console::TablesDay& tables = std::get<console::TablesDay>(found);

  auto parted = part_events(tables, request);
  if (auto* refusal = std::get_if<console::Refusal>(&parted)) return *refusal;
  const SlacksAndMaxima& events = std::get<SlacksAndMaxima>(parted);
  if (auto refusal = directions_change(tables, request)) return *refusal;

  ImportedCurrentDay imported;
  imported.day = typed_day(tables, events, predictions.unit);
  imported.summary = import_summary(imported.day, tables, events, request);
  return imported;
}

ImportedCurrentDay import_current_day_file(const console::ImportRequest& request) {
  auto imported = import_current_day(console::read_import_file(request.file), request);
  if (auto* refusal = std::get_if<console::Refusal>(&imported)) throw console::StartRefused{refusal->message};
  ImportedCurrentDay& day = std::get<ImportedCurrentDay>(imported);
  // A new day ends the secondary day worked out from the old one, as typing a day does.
  console::store_imported_day(base_day_file, secondary_day_file, base_day_record(day.day));
  console::leave_for_the_shell(day.summary.line());
  return day;
}

}  // namespace currents
