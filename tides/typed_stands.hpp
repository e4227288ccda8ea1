// How the base day's stands are stored as the navigator types them from the tide table:
// shared by option 1 and the import of published predictions, so that both store the same
// day alike.
#pragma once

#include <vector>

#include "console/shared/clock_time.hpp"
#include "tides/tide_records.hpp"

namespace tides {

// Minutes of the day on the local clock: with daylight saving the hour is added here, once.
//   (3, 10, no DST) -> 190; (23, 15, DST) -> 1455; (23, 30, DST) -> 1470 (nothing wraps).
// Hours too many for the minutes to be held (1E+38) end the run with "Overflow" at once.
inline float clock_minutes(float hours, float minutes, bool daylight_saving) {
  return console::tides_daylight_minutes(hours, minutes, daylight_saving);
}

// A third or fourth stand typed as -1,00 with height 0 does not occur on the date: all three
// of hours below 0, minutes below 1 and height below 1 mark it "NIL". Its time keeps the
// typed value without the daylight-saving hour. The stand's height is already in the day.
inline void set_optional_stand(TideBaseDay& day, std::size_t n, const std::vector<float>& time, bool daylight_saving) {
  const bool absent = time[0] < 0 && time[1] < 1 && day.stand_height[n] < 1;
  day.stand_mark[n] = absent ? no_stand : " ";
  day.stand_time[n] = clock_minutes(time[0], time[1], daylight_saving && !absent);
}

}  // namespace tides
