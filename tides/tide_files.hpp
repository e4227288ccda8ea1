// The data files of the tides program: BASESTAT.DAT, TIDESTAT.DAT and SECSTAT.DAT.
#pragma once

#include <string>
#include <string_view>

#include "console/edges/checked_records.hpp"
#include "console/edges/record_file.hpp"
#include "tides/tide_records.hpp"

namespace tides {

inline constexpr const char* base_day_file = "BASESTAT.DAT";
inline constexpr const char* station_file = "TIDESTAT.DAT";
inline constexpr const char* secondary_day_file = "SECSTAT.DAT";

// The 13-field line of BASESTAT.DAT: date, DST answer, station, four times and heights in
// turn, stand_mark[3], stand_mark[4].
console::RecordLine tide_day_record(const TideBaseDay& day);
// Reads the day of BASESTAT.DAT into `day` and says whether there was one: a missing or
// empty file holds none, nor one whose record does not read whole (the search's fault says
// why); `day` then keeps what it held. With several records the last is the day.
console::RecordSearch read_tide_day(TideBaseDay& day);

// The nine fields of a station's record line, in the order of TIDESTAT.DAT.
console::RecordLine station_record(const TideStationCorrection& station);
// The layout of a TIDESTAT.DAT line, for the look-up and the listing alike.
const console::RecordLayout<TideStationCorrection, 9>& station_fields();

// Creates SECSTAT.DAT afresh with the day's 11 fields: name, four times and heights in turn,
// stand_mark[3], stand_mark[4].
void write_secondary_tide_day(const SecondaryTideDay& day);
// The day as SECSTAT.DAT would give it back, its numbers written and read again: the
// figures worked out from it are those that option 6 works out from the file.
SecondaryTideDay secondary_tide_day_as_stored(const SecondaryTideDay& day);
// Reads SECSTAT.DAT into `day`, as read_tide_day reads its file.
console::RecordSearch read_secondary_tide_day(SecondaryTideDay& day);

// The station that a look-up in TIDESTAT.DAT found, or none.
using TideStationSearch = console::StationSearch<TideStationCorrection>;
// The station of TIDESTAT.DAT that `asked` names (console::find_station_record).
TideStationSearch find_tide_station(std::string_view asked);

}  // namespace tides
