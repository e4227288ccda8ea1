// The data files of the currents program: BASECURR.DAT, CURRSTAT.DAT and SECCURR.DAT.
#pragma once

#include <string_view>

#include "console/edges/checked_records.hpp"
#include "console/edges/record_file.hpp"
#include "currents/current_records.hpp"

namespace currents {

inline constexpr const char* base_day_file = "BASECURR.DAT";
inline constexpr const char* station_file = "CURRSTAT.DAT";
inline constexpr const char* secondary_day_file = "SECCURR.DAT";

// The 24-field line of BASECURR.DAT.
console::RecordLine base_day_record(const CurrentBaseDay& day);
// Reads the day of BASECURR.DAT into `day` and says whether there was one: a missing or
// empty file holds none, nor one whose record does not read whole (the search's fault says
// why); `day` then keeps what it held. With several records the last is the day.
console::RecordSearch read_base_day(CurrentBaseDay& day);

// The 15-field line of CURRSTAT.DAT.
console::RecordLine station_record(const CurrentStationCorrection& station);
// The layout of a CURRSTAT.DAT line, for the look-up and the listing alike.
const console::RecordLayout<CurrentStationCorrection, 15>& station_fields();
// The station that a look-up in CURRSTAT.DAT found, or none.
using CurrentStationSearch = console::StationSearch<CurrentStationCorrection>;
// The station of CURRSTAT.DAT that `wanted` names (console::find_station_record).
CurrentStationSearch find_station_correction(std::string_view wanted);

// The 22-field line of SECCURR.DAT.
console::RecordLine secondary_day_record(const SecondaryCurrentDay& day);
// Replaces SECCURR.DAT with the day; a value that cannot be written ends the run with
// "Overflow" before the old file is emptied.
void write_secondary_day(const SecondaryCurrentDay& day);
// Reads SECCURR.DAT into `day`, as read_base_day reads its file.
console::RecordSearch read_secondary_day(SecondaryCurrentDay& day);
// The day as SECCURR.DAT would give it back, its numbers written and read again: the
// figures worked out from it are those that option 6 works out from the file.
SecondaryCurrentDay secondary_day_as_stored(const SecondaryCurrentDay& day);

}  // namespace currents
