// Minutes of the day: every clock time is hour x 60 + minute, 0000 is 0 and 2359 is 1439.
#pragma once

namespace console {

inline constexpr float minutes_per_day = 1440;
inline constexpr float last_minute_of_day = minutes_per_day - 1;

}  // namespace console
