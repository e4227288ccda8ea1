// The data files of the currents program: BASECURR.DAT, CURRSTAT.DAT and SECCURR.DAT.
#pragma once

#include <string_view>

#include "console/record_file.hpp"
#include "currents/current_records.hpp"

namespace currents {

inline constexpr const char* base_day_file = "BASECURR.DAT";
inline constexpr const char* station_file = "CURRSTAT.DAT";
inline constexpr const char* secondary_day_file = "SECCURR.DAT";

// The 24-field line of BASECURR.DAT.
console::RecordLine base_day_record(const CurrentBaseDay& day);
// Writes the day to `file` (BASECURR.DAT, opened for output) and closes it.
void write_base_day(console::RecordFile& file, const CurrentBaseDay& day);
// Reads BASECURR.DAT into `day`: with several records the last wins, with none `day` keeps
// what it held. A missing file ends the run with "File not found".
void read_base_day(CurrentBaseDay& day);

// The 15-field line of CURRSTAT.DAT.
console::RecordLine station_record(const CurrentStationCorrection& station);
// Searches CURRSTAT.DAT from its first record for the first station whose name answers
// `wanted` (console::station_name_matches); each record read lands in `station`, so after a
// failed search it holds the last one.
bool find_station_correction(std::string_view wanted, CurrentStationCorrection& station);

// The 22-field line of SECCURR.DAT.
console::RecordLine secondary_day_record(const SecondaryCurrentDay& day);
// Replaces SECCURR.DAT with the day; a value that cannot be written ends the run with
// "Overflow" before the old file is emptied.
void write_secondary_day(const SecondaryCurrentDay& day);
// Reads SECCURR.DAT into `day`, the last record winning.
void read_secondary_day(SecondaryCurrentDay& day);

}  // namespace currents
