// The tide text file of the national ocean service: daily or annual high and low waters,
// a header of "Key: value" lines, a column line and one row per event.
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

#include "console/core/quoted_bytes.hpp"
#include "console/shared/prediction_readers.hpp"
#include "console/shared/prediction_text.hpp"

namespace console {

namespace {

using namespace prediction_text;

// The title lines in the header, by which the file is known, and the kind each names.
struct Title {
  std::string_view text;
  FileKind kind;
};
// The columns of the service's column line are six at most.
constexpr std::size_t most_columns = 16;

// The header's keys that the import reads; the others are passed over and take no memory.
constexpr std::string_view header_keys[] = {
    "StationName", "State", "Prediction Type", "ReferencedToStationName", "ReferencedToStationId",
    "From",        "Units", "Time Zone",       "Datum",                   "Interval Type",
};

constexpr Title titles[] = {
    {"DAILY TIDE PREDICTIONS", FileKind::daily},
    {"ANNUAL TIDE PREDICTIONS", FileKind::annual},
};

// The kind named by a title line among the header's lines, or none.
std::optional<FileKind> title_kind(std::string_view text) {
  Lines lines(text);
  std::string_view line;
  while (lines.next(line) && !trimmed(line).empty()) {
    const std::string_view words = trimmed(line);
    for (const Title& known : titles)
      if (words.size() == known.text.size() && upper(words) == known.text) return known.kind;
  }
  return std::nullopt;
}

bool recognises(std::string_view text) {
  return title_kind(text).has_value();
}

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

// The header of a tide text file: "Key: value" lines up to the first empty line, each with
// the number of its line.
class TideHeader {
 public:
  // Reads the lines up to the one that ends the header.
  explicit TideHeader(Lines& lines) {
    std::string_view line;
    while (lines.next(line) && !trimmed(line).empty()) {
      const std::size_t colon = line.find(':');
      if (colon == std::string_view::npos) continue;
      const std::string_view key = trimmed(line.substr(0, colon));
      if (std::find(std::begin(header_keys), std::end(header_keys), key) == std::end(header_keys)) continue;
      fields_[std::string(key)] = {std::string(trimmed(line.substr(colon + 1))),
                                                              lines.number()};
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

// One end of the From line: "20250610 03:12" or "20250104 06:35 AM"; false when it does not read.
bool read_span_end(std::string_view text, CivilDate& date, int& minutes) {
  const std::vector<std::string_view> words = words_of(text, 3);
  if (words.size() < 2 || words.size() > 3 || words[0].size() != 8) return false;
  const std::string written = std::string(words[0].substr(0, 4)) + "-" + std::string(words[0].substr(4, 2)) + "-" +
                              std::string(words[0].substr(6, 2));
  const auto read = read_date(written, '-');
  if (!read) return false;
  date = *read;
  minutes = clock_minutes(words[1], words.size() == 3 ? words[2] : "");
  return minutes >= 0;
}

// The header's From line, "20250610 03:12 - 20250611 22:40", or none where it has none or it
// does not read.
std::optional<HeaderSpan> span_of(const TideHeader& header) {
  const std::string from = header.value_of("From");
  const std::size_t dash = from.find(" - ");
  if (dash == std::string::npos) return std::nullopt;
  HeaderSpan span;
  if (!read_span_end(std::string_view(from).substr(0, dash), span.first.date, span.first.minutes) ||
      !read_span_end(std::string_view(from).substr(dash + 3), span.last.date, span.last.minutes))
    return std::nullopt;
  span.line = header.line_of("From");
  return span;
}

// The file's station, State, reference station, clock, datum and span from its header.
// Refused: a file of heights at intervals, a header without the time zone or the datum, a
// time zone not known here.
std::optional<Refusal> take_tide_header(const TideHeader& header, std::string_view file_name, PredictionFile& file) {
  if (header.has("Interval Type") && upper(header.value_of("Interval Type")) != "HIGH/LOW")
    return refusal(file_name, header.line_of("Interval Type"),
                   "holds heights at intervals (Interval Type: " + visible_text(header.value_of("Interval Type")) +
                       "), not the high and low waters: download the High/Low predictions");
  file.station = header.value_of("StationName");
  file.state = upper(header.value_of("State"));
  if (upper(header.value_of("Prediction Type")) == "SUBORDINATE") {
    file.reference_station = header.value_of("ReferencedToStationName");
    if (file.reference_station.empty()) file.reference_station = header.value_of("ReferencedToStationId");
  }
  file.span = span_of(header);
  if (!header.has("Time Zone")) return refusal(file_name, "", "has no Time Zone line in its header");
  const std::string zone = upper(header.value_of("Time Zone"));
  file.clock_line = header.line_of("Time Zone") + " (Time Zone: " + visible_text(header.value_of("Time Zone")) + ")";
  if (zone == "LST_LDT") file.clock = FileClock::standard_and_daylight;
  else if (zone == "LST") file.clock = FileClock::standard;
  else if (zone == "GMT") file.clock = FileClock::gmt;
  else
    return refusal(file_name, header.line_of("Time Zone"),
                   "a time zone not known here: " + quoted_text(header.value_of("Time Zone")));
  if (!header.has("Datum")) return refusal(file_name, "", "has no Datum line in its header");
  file.datum = upper(header.value_of("Datum"));
  file.datum_line = header.line_of("Datum");
  return std::nullopt;
}

// The column line: its columns, and which of the height columns the rows' values come from.
struct TideColumns {
  std::vector<std::string> names;  // in capitals
  int value_column = -1;           // among the height columns, from 0
};

// Feet are taken where the file has them; another unit only where it has no feet; the unit
// goes to `file`. Refused: a height column in a unit not known here, a line without a Date,
// Time, height or High/Low column.
std::variant<TideColumns, Refusal> read_tide_columns(std::string_view line, const std::string& where,
                                                     const std::string& units, std::string_view file_name,
                                                     PredictionFile& file) {
  TideColumns columns;
  int value_columns = 0;
  bool has_date = false, has_time = false, has_kind = false;
  for (const std::string_view column : words_of(line, most_columns)) {
    const std::string name = upper(column);
    if (name.rfind("PRED", 0) == 0) {
      ValueUnit unit{};
      if (!column_unit(column, units, unit))
        return refusal(file_name, where,
                       "a height column " + quoted_text(column) + " in units not known here (Units: " +
                           visible_text(units) + ")");
      if (columns.value_column < 0 || (unit == ValueUnit::feet && file.unit != ValueUnit::feet)) {
        columns.value_column = value_columns;
        file.unit = unit;
      }
      ++value_columns;
    }
    has_date = has_date || name == "DATE";
    has_time = has_time || name == "TIME";
    has_kind = has_kind || name == "HIGH/LOW";
    columns.names.push_back(name);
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
  for (const std::string& name : columns.names) {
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

std::variant<PredictionFile, Refusal> read(std::string_view text, std::string_view file_name) {
  PredictionFile file;
  file.kind = *title_kind(text);
  Lines lines(text);
  const TideHeader header(lines);
  if (std::optional<Refusal> refused = take_tide_header(header, file_name, file)) return *refused;

  // The column line, then one row per event.
  std::string_view line;
  bool more = true;
  while ((more = lines.next(line)) && trimmed(line).empty()) {
  }
  if (!more) return refusal(file_name, "", "has a header but no column line and no rows");
  const std::variant<TideColumns, Refusal> columns =
      read_tide_columns(line, lines.where(), header.value_of("Units"), file_name, file);
  if (const auto* refused = std::get_if<Refusal>(&columns)) return *refused;

  while (lines.next(line)) {
    // A row has a word for each column, and AM or PM after the time on the 12-hour clock.
    const std::vector<std::string_view> words = words_of(line, std::get<TideColumns>(columns).names.size() + 1);
    if (words.empty()) continue;
    std::optional<PredictionRow> row = read_tide_row(words, std::get<TideColumns>(columns));
    if (!row)
      return refusal(file_name, lines.where(),
                     "a row that does not read as Date, Time, Pred, High/Low: " + quoted_text(trimmed(line)));
    if (file.rows.size() == most_rows) return too_many_rows(file_name, lines.where());
    row->where = lines.where();
    file.rows.push_back(std::move(*row));
  }
  if (file.rows.empty()) return refusal(file_name, "", "holds no high or low water");
  return file;
}

}  // namespace

const PredictionReader tide_text_reader{"the tide text file", recognises, read};

}  // namespace console
