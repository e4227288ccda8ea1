// The data service's tide high and low waters in JSON:
//   {"predictions":[{"t":"2025-06-10 03:12","v":"-1.020","type":"L"}, ...]}
// Its units, time zone, station and datum are those of the request, not in the file.
#include "console/core/quoted_bytes.hpp"
#include "console/shared/json_walk.hpp"
#include "console/shared/prediction_readers.hpp"
#include "console/shared/prediction_text.hpp"

namespace console {

namespace {

using namespace prediction_text;

constexpr std::string_view root_key = "predictions";

bool recognises(std::string_view text) { return first_json_key(text) == root_key; }

// One prediction's fields as written.
struct TideFields {
  std::string time, value, type;
  bool has_type = false;
};

// The predictions as they stream past, read into rows as each one ends; the first that does
// not read stops the reading and is the refusal.
class TidePredictions : public JsonVisitor {
 public:
  explicit TidePredictions(std::string_view file_name) : file_name_(file_name) {}

  std::vector<PredictionRow> rows;
  std::optional<Refusal> refused;
  bool at_intervals = false;  // a prediction without a type: heights every few minutes

  void begins(const JsonPlace& place, bool list) override {
    if (!place.is({root_key, "[]"})) return;
    finish();
    ++number_;
    fields_ = TideFields{};
    open_ = !list;
    if (list) refuse("is not an object of t, v and type");
  }

  void value(const JsonPlace& place, std::string text) override {
    if (place.is({root_key, "[]"})) {
      finish();
      ++number_;
      refuse("is not an object of t, v and type");
    }
    if (!open_ || place.depth() != 3 || place.key(0) != root_key) return;
    const std::string_view name = place.key(2);
    if (name == "t") fields_.time = std::move(text);
    else if (name == "v") fields_.value = std::move(text);
    else if (name == "type") fields_.type = std::move(text), fields_.has_type = true;
  }

  // Ends the last prediction: read into a row while nothing has been refused.
  void finish() {
    if (!open_) return;
    open_ = false;
    if (refused) return;
    if (!fields_.has_type) {
      at_intervals = true;
      return refuse("");
    }
    PredictionRow row;
    row.where = where();
    const std::string kind = upper(trimmed(fields_.type));
    if (kind == "H") row.kind = EventKind::high;
    else if (kind == "L") row.kind = EventKind::low;
    else return refuse("a type that is not H or L: " + quoted_text(fields_.type));
    if (!read_service_time(trimmed(fields_.time), row.date, row.minutes))
      return refuse("a time t that does not read as YYYY-MM-DD HH:MM: " + quoted_text(fields_.time));
    row.value = std::string(trimmed(fields_.value));
    if (!plain_number(row.value)) return refuse("a height v that is not a number: " + quoted_text(fields_.value));
    if (rows.size() == most_rows) return void(refused = too_many_rows(file_name_, where()));
    rows.push_back(std::move(row));
  }

 private:
  std::string where() const { return "prediction " + std::to_string(number_); }
  void refuse(const std::string& what) {
    if (!refused) refused = refusal(file_name_, where(), what);
  }

  std::string_view file_name_;
  std::size_t number_ = 0;
  bool open_ = false;
  TideFields fields_;
};

std::variant<PredictionFile, Refusal> read(std::string_view text, std::string_view file_name) {
  TidePredictions predictions(file_name);
  if (std::optional<Refusal> refused = walk_json(text, file_name, predictions)) return *refused;
  predictions.finish();
  if (predictions.at_intervals)
    return refusal(file_name, "",
                   "holds heights at intervals, not the high and low waters: download the predictions with "
                   "interval=hilo");
  if (predictions.refused) return *predictions.refused;
  PredictionFile file;
  file.kind = FileKind::data_service;
  file.unit = ValueUnit::unstated;
  file.rows = std::move(predictions.rows);
  if (file.rows.empty()) return refusal(file_name, "", "holds no high or low water");
  return file;
}

}  // namespace

const PredictionReader tide_json_reader{"the tide predictions in JSON", recognises, read};

}  // namespace console
