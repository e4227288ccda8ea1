// How the base day's times are stored as the navigator types them from the tables: shared by
// option 1 and the import of published predictions, so that both store the same day alike.
#pragma once

#include <string>
#include <string_view>

#include "console/shared/clock_time.hpp"
#include "currents/current_records.hpp"

namespace currents {

// The first slack is absent only for a negative hour, since an hour of 0 is a slack just
// after midnight; the later slacks and maxima 3 and 4 are absent for an hour below 1.
inline constexpr float first_slack_absent_below = 0;
inline constexpr float later_event_absent_below = 1;

// hour x 60 + minute, plus the daylight-saving hour: (23, 30, "Y") -> 1470. An hour too
// large for the minutes to be held (1E+38) ends the run with "Overflow" at once.
inline float typed_minutes(float hour, float minute, std::string_view dst_answer) {
  return console::currents_daylight_minutes(hour, minute, dst_answer == "Y");
}

// An hour below the threshold marks the event absent: time 0 (no daylight-saving hour
// survives) and "NIL". -1,0 -> absent; 0,25 -> 25 for the first slack, absent for the others.
inline void set_typed_event(float& time, std::string& mark, float hour, float minute, std::string_view dst_answer,
                            float absent_below) {
  time = typed_minutes(hour, minute, dst_answer);
  mark.clear();
  if (hour < absent_below) {
    time = 0;
    mark = no_event;
  }
}

}  // namespace currents
