// The records of the currents program: the base station's day, a secondary station's
// corrections and the corrected secondary day, with the reading and writing of their files.
#pragma once

#include <string>
#include <string_view>

#include "console/one_based.hpp"
#include "console/record_file.hpp"

namespace currents {

inline constexpr std::string_view no_event = "NIL";
inline constexpr const char* base_day_file = "BASECURR.DAT";
inline constexpr const char* station_file = "CURRSTAT.DAT";
inline constexpr const char* secondary_day_file = "SECCURR.DAT";

// The slacks and maxima of one day, shared by the base day and the secondary day so that the
// set-and-drift procedures work on either. Times are minutes of the day, not brought into one
// day (a slack after midnight daylight time is 1440 or more). An absent event has time 0 and
// the marker "NIL"; a present one has an empty marker. Maxima 1 and 2 always occur, so their
// markers stay empty and are never stored.
struct CurrentEvents {
  std::string first_max_sense;  // "F" or "E" for maxima 1 and 3; maxima 2 and 4 have the other sense
  console::OneBased<float, 4> slack_time;
  console::OneBased<std::string, 4> slack_mark;
  console::OneBased<float, 4> max_time;
  console::OneBased<float, 4> max_knots;
  console::OneBased<std::string, 4> max_mark;
  float flood_direction = 0;
  float ebb_direction = 0;

  bool slack_absent(std::size_t n) const { return slack_mark[n] == no_event; }
  bool max_absent(std::size_t n) const { return max_mark[n] == no_event; }
  // Maxima 1 and 3 have the first maximum's sense; 2 and 4 the other.
  bool has_first_sense(std::size_t max_number) const { return max_number % 2 == 1; }
  // True when the table of the day starts with maximum 1; a first slack at the same time
  // as the first maximum starts the table with the slack.
  bool begins_with_maximum() const { return max_time[1] < slack_time[1]; }
};

struct CurrentBaseDay : CurrentEvents {
  std::string date_text;
  std::string dst_answer;
  std::string station_name;
};

// One station of CURRSTAT.DAT. A correction counts as negative exactly when its sign is "-".
struct CurrentStationCorrection {
  std::string station_name;
  std::string before_flood_sign;
  float before_flood_minutes = 0;
  std::string max_flood_sign;
  float max_flood_minutes = 0;
  std::string before_ebb_sign;
  float before_ebb_minutes = 0;
  std::string max_ebb_sign;
  float max_ebb_minutes = 0;
  float flood_factor = 0;
  float flood_max_knots = 0;  // 0: the station has no flood maximum of its own
  float ebb_factor = 0;
  float ebb_max_knots = 0;
  float flood_direction = 0;
  float ebb_direction = 0;
};

// The base day corrected for a secondary station; the date stays with the base day.
struct SecondaryCurrentDay : CurrentEvents {
  std::string station_name;
};

// The 24-field line of BASECURR.DAT.
console::RecordLine base_day_record(const CurrentBaseDay& day);
// Writes the day to `file` (BASECURR.DAT, opened for output) and closes it.
void write_base_day(console::RecordFile& file, const CurrentBaseDay& day);
// Reads BASECURR.DAT into `day`: with several records the last wins, with none `day` keeps
// what it held. A missing file ends the run with "File not found".
void read_base_day(CurrentBaseDay& day);

// The 15-field line of CURRSTAT.DAT.
console::RecordLine station_record(const CurrentStationCorrection& station);
// Searches CURRSTAT.DAT from its first record for the first station that is not less than
// `wanted` and shares its first five characters; each record read lands in `station`, so
// after a failed search it holds the last one. GULL P finds GULL PASSAGE; GULL does not
// ("GULL" against "GULL "); GULL PASSAGE NORTH does not (GULL PASSAGE sorts before it).
bool find_station_correction(std::string_view wanted, CurrentStationCorrection& station);

// The 22-field line of SECCURR.DAT.
console::RecordLine secondary_day_record(const SecondaryCurrentDay& day);
// Replaces SECCURR.DAT with the day; a value that cannot be written ends the run with
// "Overflow" before the old file is emptied.
void write_secondary_day(const SecondaryCurrentDay& day);
// Reads SECCURR.DAT into `day`, the last record winning.
void read_secondary_day(SecondaryCurrentDay& day);

// The base day with the station's time differences and velocity ratios applied. Only the
// first slack (below 0) and the fourth slack and maximum (above 1439) are brought into the
// day; a first maximum before midnight stays negative. A corrected time, or a velocity times
// its factor, past the largest single ends the run with "Overflow".
SecondaryCurrentDay correct_secondary_day(const CurrentBaseDay& base, const CurrentStationCorrection& station);

}  // namespace currents
