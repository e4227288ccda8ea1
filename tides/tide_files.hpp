// The data files of the tides program: BASESTAT.DAT, TIDESTAT.DAT and SECSTAT.DAT.
#pragma once

#include <optional>
#include <string>

#include "console/record_file.hpp"
#include "tides/tide_records.hpp"

namespace tides {

inline constexpr const char* base_day_file = "BASESTAT.DAT";
inline constexpr const char* station_file = "TIDESTAT.DAT";
inline constexpr const char* secondary_day_file = "SECSTAT.DAT";

// The 13-field line of BASESTAT.DAT: date, DST answer, station, four times and heights in
// turn, stand_mark[3], stand_mark[4].
console::RecordLine tide_day_record(const TideBaseDay& day);
// Writes the day as one record line of 13 fields to the open BASESTAT.DAT and closes it:
// date, DST answer, station, four times and heights in turn, stand_mark[3], stand_mark[4].
void write_tide_day(console::RecordFile& file, const TideBaseDay& day);
// Reads BASESTAT.DAT to its end, each record overwriting `day` (the last wins; an empty
// file leaves it as it was). A missing file ends the run with "File not found".
void read_tide_day(TideBaseDay& day);

// The nine fields of a station's record line, in the order of TIDESTAT.DAT.
console::RecordLine station_record(const TideStationCorrection& station);
// The next nine fields of TIDESTAT.DAT.
TideStationCorrection read_station(console::RecordFile& file);

// Creates SECSTAT.DAT afresh with the day's 11 fields: name, four times and heights in turn,
// stand_mark[3], stand_mark[4].
void write_secondary_tide_day(const SecondaryTideDay& day);
// Reads SECSTAT.DAT to its end, as read_tide_day does.
void read_secondary_tide_day(SecondaryTideDay& day);

// The first record of TIDESTAT.DAT whose name answers `asked` (console::station_name_matches);
// none when no record does.
std::optional<TideStationCorrection> find_tide_station(const std::string& asked);

}  // namespace tides
