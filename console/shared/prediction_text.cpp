// Words, numbers, times and lines of the prediction files.
#include "console/shared/prediction_text.hpp"

#include <algorithm>
#include <cctype>

namespace console::prediction_text {

// Cuts the text of prediction files into lines, words and fields, and reads the numbers, clock
// times and dates in them. Lines walks the text; words_of and fields_of split one line;
// clock_minutes and read_service_time turn a piece into minutes. The lines, words and fields are
// views into the caller's text, which must outlive them. Text that does not fit is answered with
// false or -1, and the caller words the message through refusal.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Text of blanks only ends here; substr from npos would throw.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string upper(std::string_view text) {
  std::string result(text);
  // The cast to unsigned char is needed because toupper is undefined for a negative char, which a
  // byte above 127 can be.
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

std::vector<std::string_view> words_of(std::string_view line, std::size_t most) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  // The `<=` lets in one word past `most`, so a caller knows an overlong line by a size greater
  // than `most`.
  while (at < line.size() && words.size() <= most) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

std::vector<std::string_view> fields_of(std::string_view line, std::size_t most) {
  std::vector<std::string_view> fields;
  for (std::size_t at = 0;;) {
    // Once only one field is left to fill, no further comma is looked for, so that field takes the
    // rest. An empty line gives one empty field, and "a," gives "a" and "".
    const std::size_t comma = fields.size() + 1 < most ? line.find(',', at) : std::string_view::npos;
    fields.push_back(trimmed(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at)));
    if (comma == std::string_view::npos) return fields;
    at = comma + 1;
  }
}

bool plain_number(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  // Refuses "-", "." and an empty text, which have got this far without a digit.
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

int clock_minutes(std::string_view text, std::string_view am_pm) {
  if (text.size() != 5 || text[2] != ':') return -1;
  for (const std::size_t i : {0u, 1u, 3u, 4u})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
  int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  if (minutes > 59) return -1;
  // With no AM or PM the 24-hour clock holds: "23:59" gives 1439 and "24:00" gives -1.
  if (am_pm.empty()) return hours > 23 ? -1 : hours * 60 + minutes;
  if (hours < 1 || hours > 12) return -1;
  // Twelve counts as hour 0 before PM adds its 12, so 12:05 PM is 0 + 12 hours and 5 minutes, 725.
  // The marker must be exactly "PM" to add them; other non-empty text counts as AM.
  if (hours == 12) hours = 0;
  if (am_pm == "PM") hours += 12;
  return hours * 60 + minutes;
}

bool read_service_time(std::string_view text, CivilDate& date, int& minutes) {
  if (text.size() != 16 || text[10] != ' ') return false;
  const auto read = read_date(text.substr(0, 10), '-');
  if (!read) return false;
  // Both results are written before the clock is judged, so a caller may use them only when the
  // answer is true.
  minutes = clock_minutes(text.substr(11), "");
  date = *read;
  return minutes >= 0;
}

Refusal refusal(std::string_view file_name, std::string_view where, std::string_view what) {
  std::string message(file_name);
  if (!where.empty()) message.append(" ").append(where);
  return {message.append(": ").append(what)};
}

Refusal too_many_rows(std::string_view file_name, std::string_view where) {
  std::string what = "more than ";
  what += std::to_string(most_rows);
  what += " rows, years of predictions: download the days around the one to import";
  return refusal(file_name, where, what);
}

bool Lines::next(std::string_view& line) {
  if (done_) return false;
  const std::size_t end = rest_.find('\n');
  // The rest without a line end is the last line, even when empty: "a\n" gives "a" and then "",
  // and an empty text gives one empty line.
  if (end == std::string_view::npos) {
    line = rest_;
    done_ = true;
  } else {
    line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  ++number_;
  return true;
}

}  // namespace console::prediction_text
