// The data service's current predictions (interval MAX_SLACK) in JSON:
//   {"current_predictions":{"units":"feet, knots","cp":[{"Type":"slack","Time":"2025-06-10 02:05",
//   "Velocity_Major":0,"meanFloodDir":210,"meanEbbDir":40,"Bin":"1","Depth":"12"}, ...]}}
#include "console/core/quoted_bytes.hpp"
#include "console/shared/current_fields.hpp"
#include "console/shared/json_walk.hpp"
#include "console/shared/prediction_readers.hpp"
#include "console/shared/prediction_text.hpp"

namespace console {

namespace {

using namespace prediction_text;

constexpr std::string_view root_key = "current_predictions";

// Only the first key counts: a text that has this key further on is not claimed.
bool recognises(std::string_view text) { return first_json_key(text) == root_key; }

// The units and the events as they stream past, each event's fields kept as written until the
// event ends; the first event that does not read stops the keeping, and is the refusal.
class CurrentPredictions : public JsonVisitor {
 public:
  // Only a view of the name is kept, so the caller's text must outlive this object.
  explicit CurrentPredictions(std::string_view file_name) : file_name_(file_name) {}

  // Tells a file without a "cp" list from one whose list is empty; read() refuses the two in
  // different words.
  bool seen_list = false;
  std::string units;
  std::vector<PredictionRow> rows;
  std::optional<Refusal> refused;

  // The start of an event also ends the one before it. A list in an event's place is counted and
  // refused, and stays closed so that its contents are not taken as fields.
  void begins(const JsonPlace& place, bool list) override {
    if (place.is({root_key, "cp"})) seen_list = seen_list || list;
    if (!place.is({root_key, "cp", "[]"})) return;
    // Must come before the count goes up: where() names the event by number_, and a refusal of the
    // finished event would otherwise carry the next one's number.
    finish_event();
    ++number_;
    fields_ = CurrentFields{};
    open_ = !list;
    if (list && !refused) refused = refusal(file_name_, where(), "is not an object of Type, Time and Velocity_Major");
  }

  void value(const JsonPlace& place, std::string text) override {
    if (place.is({root_key, "units"})) units = std::move(text);
    else if (place.is({root_key, "cp", "[]"})) {
      finish_event();
      ++number_;
      // A bare value in the list, as 5 in "cp":[5], is refused under its own number.
      if (!refused) refused = refusal(file_name_, where(), "is not an object of Type, Time and Velocity_Major");
    } else if (open_ && place.is({root_key, "cp", "[]", place.key(3)}))
      fields_.take(place.key(3), std::move(text));
  }

  // Ends the last event: read into a row while nothing has been refused.
  void finish_event() {
    // With no event open this does nothing, so it can be called before the first event and again
    // after the last.
    if (!open_) return;
    open_ = false;
    if (refused) return;
    std::variant<PredictionRow, Refusal> row = fields_.row(file_name_, where());
    if (auto* refusal = std::get_if<Refusal>(&row)) refused = std::move(*refusal);
    else if (rows.size() == most_rows) refused = too_many_rows(file_name_, where());
    else rows.push_back(std::move(std::get<PredictionRow>(row)));
  }

 private:
  std::string where() const { return "prediction " + std::to_string(number_); }

  std::string_view file_name_;
  // Raised as each event starts, so the first is "prediction 1".
  std::size_t number_ = 0;
  bool open_ = false;
  CurrentFields fields_;
};

std::variant<PredictionFile, Refusal> read(std::string_view text, std::string_view file_name) {
  CurrentPredictions predictions(file_name);
  if (std::optional<Refusal> refused = walk_json(text, file_name, predictions)) return *refused;
  // No later event follows the last one to end it; without this call its row would be lost.
  predictions.finish_event();
  if (!predictions.seen_list) return refusal(file_name, "", "holds no list of current predictions (\"cp\")");

  PredictionFile file;
  file.tides = false;
  file.kind = FileKind::data_service;
  // Looked at only after the walk, so "units" may stand before or after "cp" in the file. Units
  // not known here are reported ahead of a refused event.
  const std::string units = upper(predictions.units);
  if (units == "FEET, KNOTS") file.unit = ValueUnit::knots;
  else if (units == "METERS, CM/S") file.unit = ValueUnit::centimetres_per_second;
  else return refusal(file_name, "", "velocities in units not known here: " + quoted_text(predictions.units));
  if (predictions.refused) return *predictions.refused;
  file.rows = std::move(predictions.rows);
  if (file.rows.empty()) return refusal(file_name, "", "holds no current predictions");
  return file;
}

}  // namespace

const PredictionReader current_json_reader{"the current predictions in JSON", recognises, read};

}  // namespace console
