// A time question answered with a sound time: hours and minutes asked again, with the line
// that says why, until they make a time the question can take.
#pragma once

#include "console/core/dialogue.hpp"
#include "console/shared/clock_time.hpp"

namespace console {

// Whether a question takes -1,0 for an event the tables do not show for the day.
enum class AbsentOffered { no, yes };

// The fault of a typed time at a question: none for -1,0 where the question offers it, else
// ClockTime::fault. -1,0 where it is not offered is a negative time.
inline std::string_view time_answer_fault(const ClockTime& time, HoursAllowed allowed, AbsentOffered absent) {
  if (absent == AbsentOffered::yes && time.marks_absent()) return "";
  return time.fault(allowed);
}

// Asks "? " for two numbers until they make a sound time (time_answer_fault), and gives them.
inline ClockTime ask_checked_time(Console& screen, HoursAllowed allowed, AbsentOffered absent = AbsentOffered::no) {
  return ask_until_sound(
      screen, [&screen] { return ClockTime::typed(screen.ask_numbers("", 2)); },
      [&](const ClockTime& time) { return time_answer_fault(time, allowed, absent); });
}

}  // namespace console
