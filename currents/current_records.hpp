// The records of the currents program: the base station's day, a secondary station's
// corrections and the corrected secondary day.
#pragma once

#include <string>
#include <string_view>

#include "console/core/one_based.hpp"

namespace currents {

inline constexpr std::string_view no_event = "NIL";

// Which of the first slack and the first maximum counts as first when they share a time.
enum class SameTime { slack_first, maximum_first };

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
  // True when the day begins with maximum 1, before slack 1. When the two share a time the
  // caller says which comes first: the table of the day shows the slack first, while the
  // brackets and the set at a secondary station take the maximum first.
  bool begins_with_maximum(SameTime same_time) const {
    if (max_time[1] == slack_time[1]) return same_time == SameTime::maximum_first;
    return max_time[1] < slack_time[1];
  }
};

struct CurrentBaseDay : CurrentEvents {
  std::string date_text;
  std::string dst_answer;
  std::string station_name;
};

// One station of CURRSTAT.DAT. A correction counts as negative exactly when its sign is "-"
// (console::signed_correction).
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

}  // namespace currents
