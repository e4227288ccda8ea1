// Day files and station look-ups, line by line through the record reader and the line checker.
#include "console/edges/checked_records.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "console/edges/record_file.hpp"
#include "console/core/record_syntax.hpp"
#include "console/shared/station_corrections.hpp"

namespace console {

namespace {

// The fields of `line`, or the first thing wrong with it, "<file> line <n>: <fault>".
RecordSearch checked(const std::string& file_name, const FileLine& line, std::span<const FieldRule> rules,
                     std::string_view record) {
  RecordSearch search;
  std::vector<FieldValue> values;
  const std::vector<std::string> faults =
      line.too_long ? std::vector<std::string>{too_long_fault()} : check_record_line(line.text, rules, record, values);
  if (faults.empty()) {
    search.values = std::move(values);
  } else {
    search.fault = file_name + " line " + std::to_string(line.number) + ": " + faults.front();
  }
  return search;
}

bool is_blank_line(const FileLine& line) {
  return !line.too_long && line.text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

bool data_file_exists(const std::string& name) {
  struct stat status {};
  return ::stat(name.c_str(), &status) == 0 || errno != ENOENT;
}

RecordSearch read_day_record(const std::string& file_name, std::span<const FieldRule> rules) {
  // A day file is the program's own: a link standing in its place is not passed over as
  // no day but reported when it is opened.
  RecordFile file(file_name, RecordFile::Mode::input_if_present, Links::refused);
  if (!file.is_open()) return {};
  FileLine line;
  FileLine last;
  while (file.reader().read_line(line))
    if (!is_blank_line(line)) std::swap(line, last);
  file.close();
  if (last.number == 0) return {};
  return checked(file_name, last, rules, "a day");
}

RecordSearch find_station_record(const std::string& file_name, std::span<const FieldRule> rules,
                                 std::string_view asked) {
  RecordFile file(file_name, RecordFile::Mode::input);
  FileLine line;
  std::optional<RecordSearch> first_start;  // the first line whose name begins with the asked one
  // The same two, letter case ignored, taken only when the name as typed finds nothing.
  std::optional<RecordSearch> first_exact_any_case;
  std::optional<RecordSearch> first_start_any_case;
  bool short_start = false;
  while (file.reader().read_line(line)) {
    const std::string name = station_line_name(line.text);
    const NameMatch match = station_name_match(name, asked);
    if (match == NameMatch::exact) {
      file.close();
      return checked(file_name, line, rules, "a station");
    }
    if (match == NameMatch::start && !first_start) first_start = checked(file_name, line, rules, "a station");
    if (!first_start && !first_exact_any_case) {
      const NameMatch any_case = station_name_match(name, asked, LetterCase::ignored);
      if (any_case == NameMatch::exact) first_exact_any_case = checked(file_name, line, rules, "a station");
      if (any_case == NameMatch::start && !first_start_any_case)
        first_start_any_case = checked(file_name, line, rules, "a station");
    }
    short_start = short_start || short_start_of(name, asked);
  }
  file.close();
  if (first_start) return std::move(*first_start);
  if (first_exact_any_case) return std::move(*first_exact_any_case);
  if (first_start_any_case) return std::move(*first_start_any_case);
  RecordSearch none;
  none.short_name_starts_one = short_start;
  return none;
}

}  // namespace console
