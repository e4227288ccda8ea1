// Minutes of the day: every clock time is hour x 60 + minute, 0000 is 0 and 2359 is 1439.
#pragma once

namespace console {

inline constexpr float minutes_per_day = 1440;
inline constexpr float last_minute_of_day = minutes_per_day - 1;

// A corrected day keeps its events within the day at its two ends: a first event that a
// correction takes before midnight comes round to the evening, a last one taken past 2359
// comes round to the small hours. The events between keep their times as corrected.
//   first_event_into_day(-15) -> 1425; first_event_into_day(0) -> 0;
//   last_event_into_day(1450) -> 10;   last_event_into_day(1439) -> 1439.
inline float first_event_into_day(float minutes) { return minutes < 0 ? minutes + minutes_per_day : minutes; }
inline float last_event_into_day(float minutes) {
  return minutes > last_minute_of_day ? minutes - minutes_per_day : minutes;
}

}  // namespace console
