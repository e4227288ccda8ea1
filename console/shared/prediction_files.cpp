// The tide text file and the current predictions' JSON, read into rows of events.
#include "console/shared/prediction_files.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>

namespace console {

namespace {

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// The words of a line, split on runs of tabs and blanks (the service's tabs are ragged).
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// A decimal number as the files write it: "-1.02", "7", ".5", "2.5E-3". No blanks inside.
bool plain_number(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t exponent_digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

// "03:12" -> 192; with the 12-hour clock "12:05" AM -> 5 and "12:05" PM -> 725. -1 when the
// text is not a time of that clock.
int clock_minutes(std::string_view text, std::string_view am_pm) {
  if (text.size() != 5 || text[2] != ':') return -1;
  for (const std::size_t i : {0u, 1u, 3u, 4u})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
  int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  if (minutes > 59) return -1;
  if (am_pm.empty()) return hours > 23 ? -1 : hours * 60 + minutes;
  if (hours < 1 || hours > 12) return -1;
  if (hours == 12) hours = 0;
  if (am_pm == "PM") hours += 12;
  return hours * 60 + minutes;
}

Refusal refusal(std::string_view file_name, std::string_view where, std::string_view what) {
  std::string message(file_name);
  if (!where.empty()) message += " " + std::string(where);
  return {message + ": " + std::string(what)};
}

// ---- The tide text file ----

// The unit of a height column: "Pred(Ft)" -> feet; "Pred(cm)" -> centimetres; "Pred" in the
// unit of the Units line. False for a column or a unit not known.
bool column_unit(std::string_view column, std::string_view units, ValueUnit& unit) {
  const std::string name = upper(column);
  if (name == "PRED(FT)") unit = ValueUnit::feet;
  else if (name == "PRED(CM)") unit = ValueUnit::centimetres;
  else if (name == "PRED(M)") unit = ValueUnit::metres;
  else if (name == "PRED" && upper(units) == "FEET") unit = ValueUnit::feet;
  else if (name == "PRED" && (upper(units) == "METERS" || upper(units) == "METRES")) unit = ValueUnit::metres;
  else return false;
  return true;
}

// The first and last event of a From line: "20250610 00:20 - 20250611 07:01" and, on the
// 12-hour clock, "20241231 01:35 PM - 20251231 11:47 PM". None when it does not read so.
std::optional<HeaderSpan> read_header_span(std::string_view text) {
  const std::vector<std::string_view> words = words_of(text);
  std::vector<FileMoment> moments;
  std::size_t at = 0;
  while (at < words.size()) {
    const std::string_view day = words[at];
    if (day.size() != 8 || at + 1 >= words.size()) return std::nullopt;
    const std::string dashed = std::string(day.substr(0, 4)) + "-" + std::string(day.substr(4, 2)) + "-" +
                               std::string(day.substr(6, 2));
    const std::optional<CivilDate> date = read_date(dashed, '-');
    const std::string_view time = words[at + 1];
    at += 2;
    std::string_view am_pm;
    if (at < words.size() && (words[at] == "AM" || words[at] == "PM")) am_pm = words[at++];
    const int minutes = clock_minutes(time, am_pm);
    if (!date || minutes < 0) return std::nullopt;
    moments.push_back({*date, minutes});
    if (moments.size() == 1 && (at >= words.size() || words[at++] != "-")) return std::nullopt;
  }
  if (moments.size() != 2) return std::nullopt;
  return HeaderSpan{moments[0], moments[1], ""};
}

// The header of a tide text file: "Key: value" lines up to the first empty line, each with
// the number of its line.
class TideHeader {
 public:
  // Reads from line `at` (0-based) on and leaves `at` at the line that ends the header.
  TideHeader(const std::vector<std::string_view>& lines, std::size_t& at) {
    for (; at < lines.size() && !trimmed(lines[at]).empty(); ++at) {
      const std::string_view line = lines[at];
      const std::size_t colon = line.find(':');
      if (colon == std::string_view::npos) continue;
      fields_[std::string(trimmed(line.substr(0, colon)))] = {std::string(trimmed(line.substr(colon + 1))), at + 1};
    }
  }

  bool has(const std::string& key) const { return fields_.count(key) > 0; }
  // The value trimmed; "" for a key the header does not have.
  std::string value_of(const std::string& key) const {
    const auto found = fields_.find(key);
    return found == fields_.end() ? std::string() : found->second.first;
  }
  // "line 5", for the messages.
  std::string line_of(const std::string& key) const {
    const auto found = fields_.find(key);
    return "line " + std::to_string(found == fields_.end() ? 0 : found->second.second);
  }

 private:
  std::map<std::string, std::pair<std::string, std::size_t>> fields_;  // key -> value, line
};

// The file's station, State, reference station, clock and datum from its header. Refused: a
// file of heights at intervals, a header without the time zone or the datum, a time zone not
// known here.
std::optional<Refusal> take_tide_header(const TideHeader& header, std::string_view file_name, PredictionFile& file) {
  if (header.has("Interval Type") && upper(header.value_of("Interval Type")) != "HIGH/LOW")
    return refusal(file_name, header.line_of("Interval Type"),
                   "holds heights at intervals (Interval Type: " + header.value_of("Interval Type") +
                       "), not the high and low waters: download the High/Low predictions");
  file.station = header.value_of("StationName");
  file.state = upper(header.value_of("State"));
  if (upper(header.value_of("Prediction Type")) == "SUBORDINATE") {
    file.reference_station = header.value_of("ReferencedToStationName");
    if (file.reference_station.empty()) file.reference_station = header.value_of("ReferencedToStationId");
  }
  if (!header.has("Time Zone")) return refusal(file_name, "", "has no Time Zone line in its header");
  const std::string zone = upper(header.value_of("Time Zone"));
  file.clock_line = header.line_of("Time Zone") + " (Time Zone: " + header.value_of("Time Zone") + ")";
  if (zone == "LST_LDT") file.clock = FileClock::standard_and_daylight;
  else if (zone == "LST") file.clock = FileClock::standard;
  else if (zone == "GMT") file.clock = FileClock::gmt;
  else
    return refusal(file_name, header.line_of("Time Zone"),
                   "a time zone not known here: \"" + header.value_of("Time Zone") + "\"");
  if (!header.has("Datum")) return refusal(file_name, "", "has no Datum line in its header");
  file.datum = upper(header.value_of("Datum"));
  file.datum_line = header.line_of("Datum");
  // A From line that does not read leaves the file as one without it: its last day is then
  // whole only when a row of the day after follows.
  file.span = read_header_span(header.value_of("From"));
  if (file.span) file.span->line = header.line_of("From");
  return std::nullopt;
}

// The column line: its columns, and which of the height columns the rows' values come from.
struct TideColumns {
  std::vector<std::string_view> names;
  int value_column = -1;  // among the height columns, from 0
};

// Feet are taken where the file has them; another unit only where it has no feet; the unit
// goes to `file`. Refused: a height column in a unit not known here, a line without a Date,
// Time, height or High/Low column.
std::variant<TideColumns, Refusal> read_tide_columns(std::string_view line, const std::string& where,
                                                     const std::string& units, std::string_view file_name,
                                                     PredictionFile& file) {
  TideColumns columns{words_of(line)};
  int value_columns = 0;
  bool has_date = false, has_time = false, has_kind = false;
  for (const std::string_view column : columns.names) {
    const std::string name = upper(column);
    if (name.rfind("PRED", 0) == 0) {
      ValueUnit unit{};
      if (!column_unit(column, units, unit))
        return refusal(file_name, where,
                       "a height column \"" + std::string(column) + "\" in units not known here (Units: " + units + ")");
      if (columns.value_column < 0 || (unit == ValueUnit::feet && file.unit != ValueUnit::feet)) {
        columns.value_column = value_columns;
        file.unit = unit;
      }
      ++value_columns;
    }
    has_date = has_date || name == "DATE";
    has_time = has_time || name == "TIME";
    has_kind = has_kind || name == "HIGH/LOW";
  }
  if (!has_date || !has_time || !has_kind || columns.value_column < 0)
    return refusal(file_name, where, "is not the column line of high and low waters (Date, Time, Pred, High/Low)");
  return columns;
}

// One row's words read by the columns: a date, a time (with AM or PM after it on the 12-hour
// clock), a number in each height column, H or L, and a word in every other column; nothing
// when a word does not read or one is left over.
std::optional<PredictionRow> read_tide_row(const std::vector<std::string_view>& words, const TideColumns& columns) {
  PredictionRow row;
  std::size_t word = 0;
  int value_index = 0;
  bool read = true;
  auto next = [&]() -> std::string_view { return word < words.size() ? words[word++] : std::string_view(); };
  for (const std::string_view column : columns.names) {
    const std::string name = upper(column);
    if (name == "DATE") {
      const auto date = read_date(next(), '/');
      if (!date) read = false;
      else row.date = *date;
    } else if (name == "TIME") {
      const std::string_view time = next();
      std::string_view am_pm;
      if (word < words.size() && (words[word] == "AM" || words[word] == "PM")) am_pm = words[word++];
      row.minutes = clock_minutes(time, am_pm);
      read = read && row.minutes >= 0;
    } else if (name.rfind("PRED", 0) == 0) {
      const std::string_view value = next();
      read = read && plain_number(value);
      if (value_index++ == columns.value_column) row.value = std::string(value);
    } else if (name == "HIGH/LOW") {
      const std::string kind = upper(next());
      if (kind == "H") row.kind = EventKind::high;
      else if (kind == "L") row.kind = EventKind::low;
      else read = false;
    } else {
      read = read && !next().empty();
    }
  }
  if (!read || word != words.size()) return std::nullopt;
  return row;
}

std::variant<PredictionFile, Refusal> read_tide_text(const std::vector<std::string_view>& lines, bool annual,
                                                     std::string_view file_name) {
  PredictionFile file;
  file.annual = annual;
  std::size_t at = 0;
  const TideHeader header(lines, at);
  if (std::optional<Refusal> refused = take_tide_header(header, file_name, file)) return *refused;

  // The column line, then one row per event.
  while (at < lines.size() && trimmed(lines[at]).empty()) ++at;
  if (at == lines.size()) return refusal(file_name, "", "has a header but no column line and no rows");
  const std::variant<TideColumns, Refusal> columns =
      read_tide_columns(lines[at], "line " + std::to_string(at + 1), header.value_of("Units"), file_name, file);
  if (const auto* refused = std::get_if<Refusal>(&columns)) return *refused;

  for (++at; at < lines.size(); ++at) {
    const std::vector<std::string_view> words = words_of(lines[at]);
    if (words.empty()) continue;
    const std::string where = "line " + std::to_string(at + 1);
    std::optional<PredictionRow> row = read_tide_row(words, std::get<TideColumns>(columns));
    if (!row)
      return refusal(file_name, where, "a row that does not read as Date, Time, Pred, High/Low: \"" +
                                           std::string(trimmed(lines[at])) + "\"");
    row->where = where;
    file.rows.push_back(std::move(*row));
  }
  if (file.rows.empty()) return refusal(file_name, "", "holds no high or low water");
  return file;
}

// ---- The data service's current predictions ----

// The JSON read as it streams past, without building a tree of it: a year of a station's
// currents is some 350 KB, and only the units and the list's flat fields are wanted.
class CurrentJsonReader {
 public:
  using json = nlohmann::json;

  // One event's fields as written: numbers in their own text, texts as they are.
  struct Fields {
    std::string type, time, velocity, flood_direction, ebb_direction, bin;
    bool object = true;
  };

  bool seen_current_predictions = false, seen_list = false, seen_tide_predictions = false, seen_error = false;
  std::string units, error_message;
  std::vector<Fields> events;
  std::size_t error_byte = 0;

  bool null() { return scalar({}); }
  bool boolean(bool value) { return scalar(value ? "true" : "false"); }
  bool number_integer(json::number_integer_t value) { return scalar(std::to_string(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return scalar(std::to_string(value)); }
  bool number_float(json::number_float_t, const std::string& text) { return scalar(text); }
  bool string(std::string& value) { return scalar(std::move(value)); }
  bool binary(json::binary_t&) { return scalar({}); }
  bool key(std::string& name) {
    frames_.back().key = name;  // the parser gives keys only inside an object
    if (frames_.size() == 1) {
      seen_current_predictions = seen_current_predictions || name == "current_predictions";
      seen_tide_predictions = seen_tide_predictions || name == "predictions";
      seen_error = seen_error || name == "error";
    }
    if (in_predictions(2) && name == "cp") seen_list = true;
    return true;
  }
  bool start_object(std::size_t) {
    if (in_list()) events.emplace_back();
    frames_.push_back({false, {}});
    return true;
  }
  bool end_object() {
    frames_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    if (in_list()) events.emplace_back().object = false;
    frames_.push_back({true, {}});
    return true;
  }
  bool end_array() {
    frames_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    error_byte = position;
    return false;
  }

 private:
  struct Frame {
    bool array;
    std::string key;
  };

  // True at `depth` inside the root's "current_predictions" object.
  bool in_predictions(std::size_t depth) const {
    return frames_.size() == depth && depth >= 2 && frames_[0].key == "current_predictions" && !frames_[1].array;
  }
  // True directly inside the list of events.
  bool in_list() const { return frames_.size() == 3 && in_predictions_at_depth_2() && frames_[2].array; }
  bool in_predictions_at_depth_2() const {
    return frames_[0].key == "current_predictions" && !frames_[1].array && frames_[1].key == "cp";
  }

  bool scalar(std::string value) {
    const std::size_t depth = frames_.size();
    if (depth == 2 && frames_[0].key == "current_predictions" && !frames_[1].array && frames_[1].key == "units")
      units = std::move(value);
    else if (depth == 2 && frames_[0].key == "error" && !frames_[1].array && frames_[1].key == "message")
      error_message = std::move(value);
    else if (in_list())
      events.emplace_back().object = false;
    else if (depth == 4 && in_predictions_at_depth_2() && frames_[2].array && !frames_[3].array)
      field(frames_[3].key, std::move(value));
    return true;
  }

  void field(const std::string& name, std::string value) {
    Fields& event = events.back();
    if (name == "Type") event.type = std::move(value);
    else if (name == "Time") event.time = std::move(value);
    else if (name == "Velocity_Major") event.velocity = std::move(value);
    else if (name == "meanFloodDir") event.flood_direction = std::move(value);
    else if (name == "meanEbbDir") event.ebb_direction = std::move(value);
    else if (name == "Bin") event.bin = std::move(value);
  }

  std::vector<Frame> frames_;  // the root object first
};

// A number as the file writes it, given as a number or as a text: "2.54" -> "2.54";
// " 210 " -> "210"; "north" -> "".
std::string number_text_of(std::string_view written) {
  const std::string_view text = trimmed(written);
  return plain_number(text) ? std::string(text) : std::string();
}

std::variant<PredictionFile, Refusal> read_current_json(std::string_view text, std::string_view file_name) {
  CurrentJsonReader reader;
  if (!nlohmann::json::sax_parse(text, &reader)) {
    const std::size_t offset = std::min(reader.error_byte, text.size());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
    return refusal(file_name, "line " + std::to_string(line), "does not read as JSON");
  }
  if (reader.seen_error)
    return refusal(file_name, "", "is the data service's answer to a failed request: \"" + reader.error_message + "\"");
  if (!reader.seen_current_predictions && reader.seen_tide_predictions)
    return refusal(file_name, "",
                   "is the data service's tide JSON, which says neither its units nor its time zone: download the "
                   "tide text file of the station");
  if (!reader.seen_current_predictions) return refusal(file_name, "", "is JSON, but not the data service's current predictions");
  if (!reader.seen_list) return refusal(file_name, "", "holds no list of current predictions (\"cp\")");

  PredictionFile file;
  file.tides = false;
  const std::string units = upper(reader.units);
  if (units == "FEET, KNOTS") file.unit = ValueUnit::knots;
  else if (units == "METERS, CM/S") file.unit = ValueUnit::centimetres_per_second;
  else return refusal(file_name, "", "velocities in units not known here: \"" + reader.units + "\"");

  file.rows.reserve(reader.events.size());
  std::size_t number = 0;
  for (CurrentJsonReader::Fields& event : reader.events) {
    const std::string where = "prediction " + std::to_string(++number);
    if (!event.object) return refusal(file_name, where, "is not an object of Type, Time and Velocity_Major");
    PredictionRow row;
    row.where = where;
    const std::string type = upper(event.type);
    if (type == "SLACK") row.kind = EventKind::slack;
    else if (type == "FLOOD") row.kind = EventKind::flood;
    else if (type == "EBB") row.kind = EventKind::ebb;
    else return refusal(file_name, where, "a Type that is not slack, flood or ebb: \"" + event.type + "\"");
    const std::string_view time = event.time;
    const auto date = time.size() == 16 && time[10] == ' ' ? read_date(time.substr(0, 10), '-') : std::nullopt;
    row.minutes = date ? clock_minutes(time.substr(11), "") : -1;
    if (!date || row.minutes < 0)
      return refusal(file_name, where, "a Time that does not read as YYYY-MM-DD HH:MM: \"" + event.time + "\"");
    row.date = *date;
    row.value = number_text_of(event.velocity);
    row.flood_direction = number_text_of(event.flood_direction);
    row.ebb_direction = number_text_of(event.ebb_direction);
    if (row.value.empty() || row.flood_direction.empty() || row.ebb_direction.empty())
      return refusal(file_name, where, "a Velocity_Major, meanFloodDir or meanEbbDir that is not a number");
    row.bin = std::move(event.bin);
    file.rows.push_back(std::move(row));
  }
  if (file.rows.empty()) return refusal(file_name, "", "holds no current predictions");
  return file;
}

}  // namespace

std::variant<PredictionFile, Refusal> read_prediction_file(std::string_view text, std::string_view file_name) {
  // A file saved by an editor may begin with the UTF-8 byte order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::string_view content = trimmed(text);
  if (!content.empty() && content.front() == '{') return read_current_json(text, file_name);

  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    at = end + 1;
  }
  for (std::size_t at = 0; at < lines.size() && !trimmed(lines[at]).empty(); ++at) {
    const std::string title = upper(trimmed(lines[at]));
    if (title == "DAILY TIDE PREDICTIONS" || title == "ANNUAL TIDE PREDICTIONS")
      return read_tide_text(lines, title == "ANNUAL TIDE PREDICTIONS", file_name);
  }
  return refusal(file_name, "",
                 "is not a file of published predictions read here (the tide text file of high and low waters, "
                 "or the current predictions in JSON)");
}

}  // namespace console
