// A clock time as the navigator types it, hours and minutes with a comma (10,30), the checks
// a typed time must pass, and the minutes of the day it stands for, with each program's way
// of adding the daylight-saving hour.
#pragma once

#include <cmath>
#include <string_view>
#include <vector>

#include "console/shared/overflow.hpp"

namespace console {

// How many hours a typed time may have.
enum class HoursAllowed {
  within_day,  // 0 to 23: a time of the tables' day, as option 1 copies it
  any,         // 0 or more: a time difference, or a time of a daylight day that runs past 2359
};

// clang-format off
// The line shown under a typed time that is asked again, saying why.
namespace time_faults {
inline constexpr std::string_view not_whole       = "Hours and minutes are whole numbers: type the time again.";
inline constexpr std::string_view negative        = "A time has no minus sign: type the time again.";
inline constexpr std::string_view minutes_past_59 = "Minutes run from 0 to 59: type the time again.";
inline constexpr std::string_view hours_past_23   = "Hours run from 0 to 23: type the time again.";
}  // namespace time_faults
// clang-format on

// Hours and minutes as typed, before they are checked.
struct ClockTime {
  float hours = 0;
  float minutes = 0;

  // The two numbers of an answer to a time question: {10, 30} -> 10,30.
  static ClockTime typed(const std::vector<float>& hour_minute) { return {hour_minute[0], hour_minute[1]}; }

  // -1,0: the answer that marks an event the tables do not show for the day.
  bool marks_absent() const { return hours == -1 && minutes == 0; }

  // What is wrong with the time, or "" when nothing is; the first fault found in the order
  // whole, negative, minutes, hours. -0,30 is 0,30.
  //   (10,30) -> ""; (10,59.6) -> not_whole; (-2,0) -> negative; (10,-5) -> negative;
  //   (10,75) -> minutes_past_59; (24,10) -> hours_past_23 within the day, "" for any hours.
  std::string_view fault(HoursAllowed allowed) const {
    if (std::trunc(hours) != hours || std::trunc(minutes) != minutes) return time_faults::not_whole;
    if (hours < 0 || minutes < 0) return time_faults::negative;
    if (minutes >= 60) return time_faults::minutes_past_59;
    if (allowed == HoursAllowed::within_day && hours >= 24) return time_faults::hours_past_23;
    return "";
  }
};

// hours x 60 + minutes, the one place a typed time becomes minutes of the day:
// (10, 30) -> 630; (-1, 0) -> -60. A sum past the largest single (hours of 1E+38) ends the run
// with "Overflow" at once, with the address of the caller's line.
inline float minutes_of(float hours, float minutes, const char* file = __builtin_FILE(),
                        int line = __builtin_LINE()) {
  return finite_or_overflow(hours * 60 + minutes, file, line);
}

// The currents add the daylight-saving hour after the minutes: (23, 30, DST) -> 1470.
// Rounded as a single, this is not always the tides' figure: (16777216, 1, DST) ->
// 1006633024, where the tides give 1006632960.
inline float currents_daylight_minutes(float hours, float minutes, bool daylight_saving,
                                       const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  const float typed = minutes_of(hours, minutes, file, line);
  return daylight_saving ? typed + 60 : typed;
}

// The tides add the daylight-saving hour to the hours, before the minutes: (23, 15, DST) ->
// 1455; (16777216, 1, DST) -> 1006632960, since 16777216 + 1 is 16777216 as a single.
inline float tides_daylight_minutes(float hours, float minutes, bool daylight_saving,
                                    const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  return minutes_of(daylight_saving ? hours + 1 : hours, minutes, file, line);
}

}  // namespace console
