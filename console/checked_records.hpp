// Data files read line by line, a line taken only when it reads as one whole record: the day
// files and the station look-up of both programs. The files are only read.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/station_listing.hpp"

namespace console {

// The fields of a line that reads whole, taken one after another in the record's order.
class RecordFields {
 public:
  explicit RecordFields(std::vector<FieldValue> values) : values_(std::move(values)) {}
  std::string read_text() { return values_.at(next_++).text; }
  float read_number() { return values_.at(next_++).number; }

 private:
  std::vector<FieldValue> values_;
  std::size_t next_ = 0;
};

// What a day file or a station look-up gave.
struct RecordSearch {
  std::optional<RecordFields> fields;  // the record, when one reads whole
  // The line that was to be used when it does not read whole, and why:
  // "CURRSTAT.DAT line 3: too few fields: 5, a station has 15"; "" otherwise.
  std::string fault;
  explicit operator bool() const { return fields.has_value(); }
};

// True when the data file is there, to be read or to fail as it reads.
bool data_file_exists(const std::string& name);

// The day of a day file: its last line that is not blank, when that line reads whole against
// `rules`. A missing file, an empty one (a day broken off with Ctrl+C) and one whose last
// record does not read whole (`fault` then says why) hold no day.
RecordSearch read_day_record(const std::string& file_name, std::span<const FieldRule> rules);

// The station of a station file that answers `asked` (station_name_match): the first line
// whose name is the asked one, else the first whose name begins with it. When that line does
// not read whole no station is found, and `fault` says why; lines of other names take no part,
// whole or not. A missing file ends the run with "File not found".
RecordSearch find_station_record(const std::string& file_name, std::span<const FieldRule> rules,
                                 std::string_view asked);

}  // namespace console
