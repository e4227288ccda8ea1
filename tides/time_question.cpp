// The time question of options 5 and 6.
#include "tides/time_question.hpp"

#include <vector>

#include "console/core/line_device.hpp"
#include "console/shared/time_answer.hpp"

namespace tides {

float ask_clock_time(console::Console& screen, const char* example_line) {
  console::print_at(screen, 20, "For what time do you want the height of tide?");
  console::print_at(screen, 25, example_line);
  screen.end_line();
  // A daylight day runs to 2459, so that hours past 23 are a time of the day.
  const console::ClockTime typed = console::ask_checked_time(screen, console::HoursAllowed::any);
  return console::minutes_of(typed.hours, typed.minutes);
}

}  // namespace tides
