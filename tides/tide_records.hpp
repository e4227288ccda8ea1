// The tides program's records: the base station's day, a secondary station's corrections and
// the corrected secondary day.
#pragma once

#include <string>

#include "console/core/one_based.hpp"

namespace tides {

// The no-event marker of a third or fourth stand that does not occur on the day.
inline constexpr const char* no_stand = "NIL";

// Up to four alternating high and low waters of one day. Stands 1 and 2 always occur and
// carry no marker (their stand_mark stays empty); stand_mark[3] and stand_mark[4] are "NIL"
// for a stand that does not occur and " " for one that does.
struct TideStands {
  console::OneBased<float, 4> stand_time;    // minutes of the day, local clock
  console::OneBased<float, 4> stand_height;  // feet above the datum
  console::OneBased<std::string, 4> stand_mark;

  // True for stands 1 and 2, and for stand 3 or 4 unless it is marked "NIL".
  bool stand_exists(std::size_t stand) const { return stand <= 2 || stand_mark[stand] != no_stand; }
};

// The reference station's day as copied from the tide table (BASESTAT.DAT).
struct TideBaseDay : TideStands {
  std::string date_text;     // as typed, never parsed
  std::string dst_answer;    // "Y" or "N"
  std::string station_name;  // as typed
};

// One secondary tide station's corrections (one record of TIDESTAT.DAT).
struct TideStationCorrection {
  std::string station_name;
  std::string high_time_sign;    // "-" makes the difference negative; anything else adds it
  float high_time_corr = 0;      // minutes
  std::string high_height_sign;  // "+" add, "-" subtract, "*" ratio; decides the low water's kind too
  float high_height_corr = 0;    // feet, or a ratio
  std::string low_time_sign;
  float low_time_corr = 0;
  std::string low_height_sign;  // "-" subtracts; matters only in an additive record
  float low_height_corr = 0;
};

// The base day corrected for one secondary station (SECSTAT.DAT).
struct SecondaryTideDay : TideStands {
  std::string station_name;  // as stored in the station's record
};

}  // namespace tides
