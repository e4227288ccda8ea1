// The tide text file and the current predictions' JSON, read into rows of events.
#include "console/prediction_files.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

namespace console {

namespace {

// Reads a downloaded file of predictions, already in memory, into rows of dated events, or into a
// refusal that says where and why it stopped. read_prediction_file picks the reader by content:
// text that opens with a brace is parsed as JSON and goes to read_current_json, while lines under
// a known title go to read_tide_text. Both readers check the units first and then the rows, and
// the first fault ends the reading, so a caller gets the whole file or none of it. Heights,
// velocities and directions stay as text, and each row carries the place it came from for later
// messages.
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
    // find_first_of gives npos for a word that runs to the end of the line; the min turns that
    // into the line's length, so that the next search starts in range.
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
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "-"
  // fail.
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
  // Text left over after the number fails it: "1.2ft" stops at the "f".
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
  // An empty am_pm means the 24-hour clock, where "23:59" is the last time taken and "24:00" gives
  // -1.
  if (am_pm.empty()) return hours > 23 ? -1 : hours * 60 + minutes;
  if (hours < 1 || hours > 12) return -1;
  // 12 counts as hour 0 of its half day, so it has to become 0 before PM adds its 12 hours;
  // "11:30" PM gives 23 * 60 + 30 = 1410.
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
  // The Units line counts only for a bare "Pred"; a column that names its own unit overrides it.
  // `unit` is left as it was when the result is false.
  const std::string name = upper(column);
  if (name == "PRED(FT)") unit = ValueUnit::feet;
  else if (name == "PRED(CM)") unit = ValueUnit::centimetres;
  else if (name == "PRED(M)") unit = ValueUnit::metres;
  else if (name == "PRED" && upper(units) == "FEET") unit = ValueUnit::feet;
  else if (name == "PRED" && (upper(units) == "METERS" || upper(units) == "METRES")) unit = ValueUnit::metres;
  else return false;
  return true;
}

std::variant<PredictionFile, Refusal> read_tide_text(const std::vector<std::string_view>& lines,
                                                     std::string_view file_name) {
  PredictionFile file;
  std::map<std::string, std::pair<std::string, std::size_t>> header;  // key -> value, line
  std::size_t at = 0;
  // The header ends at the first blank line. Lines without a colon, such as the title, are passed
  // over; the split is at the first colon, so a value may hold more of them. A key given twice
  // keeps its last value and line.
  for (; at < lines.size() && !trimmed(lines[at]).empty(); ++at) {
    const std::string_view line = lines[at];
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    header[std::string(trimmed(line.substr(0, colon)))] = {std::string(trimmed(line.substr(colon + 1))), at + 1};
  }
  auto value_of = [&](const std::string& key) -> std::string {
    const auto found = header.find(key);
    return found == header.end() ? std::string() : found->second.first;
  };
  auto line_of = [&](const std::string& key) { return "line " + std::to_string(header[key].second); };

  // A header without an Interval Type line goes on; the column line further down must still show a
  // High/Low column.
  if (header.count("Interval Type") && upper(value_of("Interval Type")) != "HIGH/LOW")
    return refusal(file_name, line_of("Interval Type"),
                   "holds heights at intervals (Interval Type: " + value_of("Interval Type") +
                       "), not the high and low waters: download the High/Low predictions");
  file.station = value_of("StationName");
  file.state = upper(value_of("State"));
  // The reference station is filled in for subordinate stations alone, by name where the header
  // has one, else by its id.
  if (upper(value_of("Prediction Type")) == "SUBORDINATE") {
    file.reference_station = value_of("ReferencedToStationName");
    if (file.reference_station.empty()) file.reference_station = value_of("ReferencedToStationId");
  }
  // count tells a missing line from an empty value: the first is refused here, the second below as
  // a zone not known.
  if (!header.count("Time Zone")) return refusal(file_name, "", "has no Time Zone line in its header");
  const std::string zone = upper(value_of("Time Zone"));
  file.clock_line = line_of("Time Zone") + " (Time Zone: " + value_of("Time Zone") + ")";
  if (zone == "LST_LDT") file.clock = FileClock::standard_and_daylight;
  else if (zone == "LST") file.clock = FileClock::standard;
  else if (zone == "GMT") file.clock = FileClock::gmt;
  else return refusal(file_name, line_of("Time Zone"), "a time zone not known here: \"" + value_of("Time Zone") + "\"");
  if (!header.count("Datum")) return refusal(file_name, "", "has no Datum line in its header");
  file.datum = upper(value_of("Datum"));
  file.datum_line = line_of("Datum");

  // The column line, then one row per event.
  while (at < lines.size() && trimmed(lines[at]).empty()) ++at;
  // Has to come before lines[at] is read, since the skipping of blank lines may have run off the
  // end.
  if (at == lines.size()) return refusal(file_name, "", "has a header but no column line and no rows");
  const std::vector<std::string_view> columns = words_of(lines[at]);
  const std::string column_where = "line " + std::to_string(at + 1);
  // value_column is an index among the height columns, not among all columns. With "Date Day Time
  // Pred(cm) Pred(Ft) High/Low" the centimetres are taken first as 0, then the feet replace them
  // as 1.
  int value_column = -1;
  int value_columns = 0;
  bool has_date = false, has_time = false, has_kind = false;
  for (const std::string_view column : columns) {
    const std::string name = upper(column);
    if (name.rfind("PRED", 0) == 0) {
      ValueUnit unit{};
      if (!column_unit(column, value_of("Units"), unit))
        return refusal(file_name, column_where,
                       "a height column \"" + std::string(column) + "\" in units not known here (Units: " +
                           value_of("Units") + ")");
      // Feet are taken where the file has them; another unit only where it has no feet.
      if (value_column < 0 || (unit == ValueUnit::feet && file.unit != ValueUnit::feet)) {
        value_column = value_columns;
        file.unit = unit;
      }
      ++value_columns;
    }
    has_date = has_date || name == "DATE";
    has_time = has_time || name == "TIME";
    has_kind = has_kind || name == "HIGH/LOW";
  }
  if (!has_date || !has_time || !has_kind || value_column < 0)
    return refusal(file_name, column_where, "is not the column line of high and low waters (Date, Time, Pred, High/Low)");

  // The first ++at steps over the column line. Blank lines between rows are skipped but still
  // counted, so `where` gives the line as an editor numbers it.
  for (++at; at < lines.size(); ++at) {
    const std::vector<std::string_view> words = words_of(lines[at]);
    if (words.empty()) continue;
    const std::string where = "line " + std::to_string(at + 1);
    PredictionRow row;
    row.where = where;
    std::size_t word = 0;
    int value_index = 0;
    bool read = true;
    // Hands out the row's words from left to right. When they run out it gives an empty word,
    // which fails the checks for time, number and kind, so a short row is refused instead of being
    // read past its end.
    auto next = [&]() -> std::string_view { return word < words.size() ? words[word++] : std::string_view(); };
    for (const std::string_view column : columns) {
      const std::string name = upper(column);
      if (name == "DATE") {
        const auto date = read_date(next(), '/');
        if (!date) read = false;
        else row.date = *date;
      } else if (name == "TIME") {
        const std::string_view time = next();
        std::string_view am_pm;
        // The mark is a word of its own with no column of its own, so the Time column takes two
        // words when it is there. Without it the time is read by the 24-hour clock.
        if (word < words.size() && (words[word] == "AM" || words[word] == "PM")) am_pm = words[word++];
        row.minutes = clock_minutes(time, am_pm);
        read = read && row.minutes >= 0;
      } else if (name.rfind("PRED", 0) == 0) {
        const std::string_view value = next();
        read = read && plain_number(value);
        // Each height column must hold a number, even one that is not kept; value_index moves on
        // for all of them so that it stays in step with value_column.
        if (value_index++ == value_column) row.value = std::string(value);
      } else if (name == "HIGH/LOW") {
        const std::string kind = upper(next());
        if (kind == "H") row.kind = EventKind::high;
        else if (kind == "L") row.kind = EventKind::low;
        else read = false;
      } else {
        // A column not known here, such as the day of the week, still uses up one word, which
        // keeps the columns after it in line.
        read = read && !next().empty();
      }
    }
    // Words left over refuse the row too: they mean that the words and the columns did not match
    // one to one, and a value may have come from the wrong column.
    if (!read || word != words.size())
      return refusal(file_name, where, "a row that does not read as Date, Time, Pred, High/Low: \"" +
                                           std::string(trimmed(lines[at])) + "\"");
    file.rows.push_back(std::move(row));
  }
  if (file.rows.empty()) return refusal(file_name, "", "holds no high or low water");
  return file;
}

// ---- The data service's current predictions ----

// A number of the JSON as the file writes it, given as a number or as a text; "" for
// anything else. 2.54 -> "2.54"; "210" -> "210"; -0.0 -> "-0.0".
std::string number_of(const nlohmann::json& value) {
  // An empty result means "not a number" to read_current_json, which refuses the event. A text is
  // trimmed first, so " 210 " gives "210".
  if (value.is_number()) return value.dump();
  if (value.is_string() && plain_number(trimmed(value.get_ref<const std::string&>())))
    return std::string(trimmed(value.get_ref<const std::string&>()));
  return {};
}

// Lets a field be written as a number or a text: a Bin of 5 and one of "5" both give "5". Null,
// lists and objects give "".
std::string text_of(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return {};
}

std::variant<PredictionFile, Refusal> read_current_json(const nlohmann::json& root, std::string_view file_name) {
  PredictionFile file;
  file.tides = false;
  // The caller must have checked that root is an object with this key: operator[] on a constant
  // JSON object does not add a missing one. The contains calls below guard their look-ups in the
  // same way.
  const nlohmann::json& predictions = root["current_predictions"];
  if (!predictions.is_object() || !predictions.contains("cp") || !predictions["cp"].is_array())
    return refusal(file_name, "", "holds no list of current predictions (\"cp\")");
  const std::string units = upper(predictions.contains("units") ? text_of(predictions["units"]) : "");
  if (units == "FEET, KNOTS") file.unit = ValueUnit::knots;
  else if (units == "METERS, CM/S") file.unit = ValueUnit::centimetres_per_second;
  else return refusal(file_name, "", "velocities in units not known here: \"" + units + "\"");

  std::size_t number = 0;
  for (const nlohmann::json& event : predictions["cp"]) {
    const std::string where = "prediction " + std::to_string(++number);
    if (!event.is_object()) return refusal(file_name, where, "is not an object of Type, Time and Velocity_Major");
    // A missing field is read as null, which text_of and number_of turn into "", so it is refused
    // by the same checks as a wrong one. `none` is static because the lambda returns a reference
    // to it.
    auto field = [&](const char* name) -> const nlohmann::json& {
      static const nlohmann::json none;
      return event.contains(name) ? event[name] : none;
    };
    PredictionRow row;
    row.where = where;
    const std::string type = upper(text_of(field("Type")));
    if (type == "SLACK") row.kind = EventKind::slack;
    else if (type == "FLOOD") row.kind = EventKind::flood;
    else if (type == "EBB") row.kind = EventKind::ebb;
    else return refusal(file_name, where, "a Type that is not slack, flood or ebb: \"" + text_of(field("Type")) + "\"");
    const std::string time = text_of(field("Time"));
    // The length and the blank are checked before the text is cut: "2031-05-09 03:12" has 16
    // characters, with the date in 0 to 9, the blank at 10 and the time from 11.
    const auto date = time.size() == 16 && time[10] == ' ' ? read_date(std::string_view(time).substr(0, 10), '-')
                                                           : std::nullopt;
    // The time is cut out only when there is a date, which also proves the 16 characters;
    // substr(11) on a shorter text could throw.
    row.minutes = date ? clock_minutes(std::string_view(time).substr(11), "") : -1;
    if (!date || row.minutes < 0)
      return refusal(file_name, where, "a Time that does not read as YYYY-MM-DD HH:MM: \"" + time + "\"");
    row.date = *date;
    row.value = number_of(field("Velocity_Major"));
    row.flood_direction = number_of(field("meanFloodDir"));
    row.ebb_direction = number_of(field("meanEbbDir"));
    // Both directions are required of slack events as well as of floods and ebbs. Bin is not
    // checked and may stay empty.
    if (row.value.empty() || row.flood_direction.empty() || row.ebb_direction.empty())
      return refusal(file_name, where, "a Velocity_Major, meanFloodDir or meanEbbDir that is not a number");
    row.bin = text_of(field("Bin"));
    file.rows.push_back(std::move(row));
  }
  if (file.rows.empty()) return refusal(file_name, "", "holds no current predictions");
  return file;
}

}  // namespace

std::variant<PredictionFile, Refusal> read_prediction_file(std::string_view text, std::string_view file_name) {
  const std::string_view content = trimmed(text);
  if (!content.empty() && content.front() == '{') {
    nlohmann::json root;
    try {
      root = nlohmann::json::parse(content);
    } catch (const nlohmann::json::parse_error& error) {
      const std::size_t offset = std::min<std::size_t>(error.byte, text.size());
      const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
      return refusal(file_name, "line " + std::to_string(line), "does not read as JSON");
    }
    // An error answer is looked for before any predictions, so that the service's own message
    // reaches the user; a missing message leaves the quotes empty.
    if (root.is_object() && root.contains("error")) {
      const nlohmann::json& error = root["error"];
      const std::string message = error.is_object() && error.contains("message") ? text_of(error["message"]) : "";
      return refusal(file_name, "", "is the data service's answer to a failed request: \"" + message + "\"");
    }
    if (root.is_object() && root.contains("current_predictions")) return read_current_json(root, file_name);
    if (root.is_object() && root.contains("predictions"))
      return refusal(file_name, "",
                     "is the data service's tide JSON, which says neither its units nor its time zone: download "
                     "the tide text file of the station");
    return refusal(file_name, "", "is JSON, but not the data service's current predictions");
  }

  std::vector<std::string_view> lines;
  // The lines are views into `text`, so nothing is copied. The <= gives an empty last line after a
  // final line feed, and one empty line for an empty text; the tide reader skips such lines among
  // the rows.
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    at = end + 1;
  }
  // The title must stand before the first blank line, in the same block that read_tide_text takes
  // as the header. It is compared whole, without regard to case or outer blanks.
  for (std::size_t at = 0; at < lines.size() && !trimmed(lines[at]).empty(); ++at) {
    const std::string title = upper(trimmed(lines[at]));
    if (title == "DAILY TIDE PREDICTIONS" || title == "ANNUAL TIDE PREDICTIONS") return read_tide_text(lines, file_name);
  }
  return refusal(file_name, "",
                 "is not a file of published predictions read here (the tide text file of high and low waters, "
                 "or the current predictions in JSON)");
}

}  // namespace console
