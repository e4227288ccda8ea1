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

#include "console/core/record_layout.hpp"
#include "console/core/record_syntax.hpp"

namespace console {

// What a day file or a station look-up gave.
struct RecordSearch {
  // The fields of the record in the record's order, when one reads whole.
  std::optional<std::vector<FieldValue>> values;
  // The line that was to be used when it does not read whole, and why:
  // "CURRSTAT.DAT line 3: too few fields: 5, a station has 15"; "" otherwise.
  std::string fault;
  // No station found, but the asked name, of fewer than five characters, begins a stored one.
  bool short_name_starts_one = false;
  explicit operator bool() const { return values.has_value(); }
};

// The station that a look-up found, or none; a line that answers the name but does not read
// whole gives none, and `fault` says why.
template <typename Record>
struct StationSearch {
  std::optional<Record> station;
  std::string fault;  // "TIDESTAT.DAT line 3: too few fields: 4, a station has 9", or ""
  bool short_name_starts_one = false;  // no station, but a short asked name begins a stored one
  explicit operator bool() const { return station.has_value(); }
};

// True when the data file is there, to be read or to fail as it reads.
bool data_file_exists(const std::string& name);

// The day of a day file: its last line that is not blank, when that line reads whole against
// `rules`. A missing file, an empty one (a day broken off with Ctrl+C) and one whose last
// record does not read whole (`fault` then says why) hold no day.
RecordSearch read_day_record(const std::string& file_name, std::span<const FieldRule> rules);

// The station of a station file that answers `asked` (station_name_match): the first line
// whose name is the asked one, else the first whose name begins with it; only when neither is
// found, the same two with the letter case ignored ("GULL PASSAGE" finds "Gull Passage"). When that line does
// not read whole no station is found, and `fault` says why; lines of other names take no part,
// whole or not. A missing file ends the run with "File not found".
RecordSearch find_station_record(const std::string& file_name, std::span<const FieldRule> rules,
                                 std::string_view asked);

// read_day_record into `day` through its layout; `day` keeps what it held when there is no day.
template <typename Record, std::size_t N>
RecordSearch read_day_record(const std::string& file_name, const RecordLayout<Record, N>& layout, Record& day) {
  RecordSearch search = read_day_record(file_name, layout.rules());
  if (search) layout.read(*search.values, day);
  return search;
}

// find_station_record through the station file's layout.
template <typename Record, std::size_t N>
StationSearch<Record> find_station_record(const std::string& file_name, const RecordLayout<Record, N>& layout,
                                          std::string_view asked) {
  RecordSearch search = find_station_record(file_name, layout.rules(), asked);
  StationSearch<Record> found;
  if (search) found.station = layout.record(*search.values);
  found.fault = std::move(search.fault);
  found.short_name_starts_one = search.short_name_starts_one;
  return found;
}

}  // namespace console
