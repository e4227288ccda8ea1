// The readers walked in order, and the file completed by the flags and checked as a whole.
#include "console/shared/prediction_files.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "console/core/dialogue.hpp"
#include "console/core/quoted_bytes.hpp"
#include "console/shared/prediction_readers.hpp"
#include "console/shared/prediction_text.hpp"

namespace console {

namespace {

using namespace prediction_text;

// The formats in the order they are tried; a new format is a reader and a row here. JSON of
// no known kind comes last, to be refused as such.
const PredictionReader* const readers[] = {
    &tide_text_reader,  &tide_csv_reader,      &current_csv_reader, &current_json_reader,
    &tide_json_reader,  &service_error_reader, &other_json_reader,
};

// The largest values that predictions can hold, in the programs' units.
constexpr double highest_tide_feet = 100;
constexpr double fastest_current_knots = 100;
constexpr double full_circle_degrees = 360;

// A unit the navigator can name with --units, for tides or for currents.
struct UnitName {
  std::string_view name;
  bool tides;
  ValueUnit unit;
};
constexpr UnitName unit_names[] = {
    {"feet", true, ValueUnit::feet},    {"metres", true, ValueUnit::metres},
    {"meters", true, ValueUnit::metres}, {"knots", false, ValueUnit::knots},
    {"cm/s", false, ValueUnit::centimetres_per_second},
};

// The unit named for the file's kind of predictions, or `unstated` for a name not known.
ValueUnit unit_named(std::string_view name, bool tides) {
  for (const UnitName& known : unit_names)
    if (known.name == lower(name) && known.tides == tides) return known.unit;
  return ValueUnit::unstated;
}

std::string units_flag(bool tides) { return tides ? "--units feet or metres" : "--units knots or cm/s"; }

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t at = 0; at < items.size(); ++at)
    text += (at == 0 ? "" : at + 1 == items.size() ? " and " : ", ") + items[at];
  return text;
}

// What the file does not say and no flag gives, each with its flag: nothing when all is said.
std::optional<Refusal> missing_flags(const PredictionFile& file, const ImportRequest& request) {
  std::vector<std::string> unsaid, flags;
  const bool asked_of_the_service = file.unit == ValueUnit::unstated || file.clock == FileClock::unknown;
  if (file.unit == ValueUnit::unstated && request.units.empty()) unsaid.push_back("units"), flags.push_back(units_flag(file.tides));
  if (file.clock == FileClock::unknown && request.time_zone.empty())
    unsaid.push_back("time zone"), flags.push_back("--time-zone lst or lst_ldt");
  if (file.station.empty() && request.station.empty()) unsaid.push_back("station"), flags.push_back("--station NAME");
  if (file.tides && file.datum.empty() && request.datum.empty()) unsaid.push_back("datum"), flags.push_back("--datum MLLW");
  if (unsaid.empty()) return std::nullopt;
  return refusal(request.file, "",
                 "does not say its " + listed(unsaid) + ": say " + listed(flags) +
                     (asked_of_the_service ? ", as the predictions were asked for" : ""));
}

// The units and the datum from the flags where the file does not say them. Refused: a flag
// against what the file says, a unit not of the file's kind of predictions.
std::optional<Refusal> take_flags(PredictionFile& file, const ImportRequest& request) {
  if (!request.units.empty()) {
    const ValueUnit named = unit_named(request.units, file.tides);
    if (named == ValueUnit::unstated)
      return refusal(request.file, "",
                     "holds " + std::string(file.tides ? "tide heights" : "current velocities") + ", which --units " +
                         visible_text(request.units) + " cannot measure: say " + units_flag(file.tides));
    if (file.unit == ValueUnit::unstated) file.unit = named;
    else if (file.unit != named)
      return refusal(request.file, "", "the file's units, which --units " + visible_text(request.units) + " does not match");
  }
  if (file.tides && !request.datum.empty()) {
    const std::string datum = upper(request.datum);
    if (file.datum.empty()) file.datum = datum;
    else if (file.datum != datum)
      return refusal(request.file, file.datum_line,
                     "the file's datum, which --datum " + visible_text(request.datum) + " does not match");
  }
  return std::nullopt;
}

// The value written in a row, as a number; none where it does not read as one (or is so
// large that it holds no finite number).
std::optional<double> number_of(std::string_view written) {
  if (!written.empty() && written.front() == '+') written.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
  if (error != std::errc() || end != written.data() + written.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The row's value in feet or knots, or none where it does not read.
std::optional<double> programs_value(const PredictionRow& row, ValueUnit unit) {
  const std::optional<double> value = number_of(row.value);
  if (!value) return std::nullopt;
  if (unit == ValueUnit::metres) return *value / 0.3048;
  if (unit == ValueUnit::centimetres) return *value / 30.48;
  if (unit == ValueUnit::centimetres_per_second) return *value / 51.4444;
  return value;
}

// The refusal of a row whose numbers the predictions cannot hold, naming the field, or nothing.
std::optional<Refusal> row_out_of_range(const PredictionRow& row, const PredictionFile& file,
                                        const ImportRequest& request) {
  const std::optional<double> value = programs_value(row, file.unit);
  if (file.tides) {
    if (!value || std::fabs(*value) > highest_tide_feet)
      return refusal(request.file, row.where,
                     "a height of " + visible_text(row.value) + ", outside the -100 to 100 feet that a tide can reach");
    return std::nullopt;
  }
  if (!value || std::fabs(*value) > fastest_current_knots)
    return refusal(request.file, row.where,
                   "a velocity (Velocity_Major) of " + visible_text(row.value) +
                       ", more than the 100 knots that a current can reach");
  const std::pair<const char*, const std::string*> directions[] = {{"meanFloodDir", &row.flood_direction},
                                                                   {"meanEbbDir", &row.ebb_direction}};
  for (const auto& [field, written] : directions) {
    const std::optional<double> degrees = number_of(*written);
    if (!degrees || *degrees < 0 || *degrees > full_circle_degrees)
      return refusal(request.file, row.where,
                     std::string("a direction (") + field + ") of " + visible_text(*written) +
                         ", outside 0 to 360 degrees true");
  }
  return std::nullopt;
}

}  // namespace

std::variant<PredictionFile, Refusal> read_prediction_file(std::string_view text, std::string_view file_name) {
  // A file saved by an editor may begin with the UTF-8 byte order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  for (const PredictionReader* reader : readers)
    if (reader->recognises(text)) return reader->read(text, file_name);
  return refusal(file_name, "",
                 "is not a file of published predictions read here (the tide text file, CSV or JSON of high and low "
                 "waters, or the current predictions in JSON or CSV)");
}

std::optional<Refusal> complete_and_check(PredictionFile& file, const ImportRequest& request) {
  if (std::optional<Refusal> refused = missing_flags(file, request)) return refused;
  if (std::optional<Refusal> refused = take_flags(file, request)) return refused;
  const std::string& name = request.station.empty() ? file.station : request.station;
  if (name.size() > Console::longest_answer)
    return refusal(request.file, "",
                   "a station name of " + std::to_string(name.size()) + " characters, " + quoted_text(name) +
                       ": the day takes " + std::to_string(Console::longest_answer) + " at most");
  // Typed keys never put a control byte in a name, and the paper would send it to the printer.
  if (std::find_if(name.begin(), name.end(), [](char c) { return c >= 0 && c < ' '; }) != name.end() ||
      name.find('\x7f') != std::string::npos)
    return refusal(request.file, "",
                   "a station name with control bytes, " + quoted_text(name) + ": say --station NAME");
  for (const PredictionRow& row : file.rows)
    if (std::optional<Refusal> refused = row_out_of_range(row, file, request)) return refused;
  return std::nullopt;
}

}  // namespace console
