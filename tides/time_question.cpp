// The time question of options 5 and 6.
#include "tides/time_question.hpp"

#include <vector>

#include "console/core/line_device.hpp"
#include "console/shared/clock_time.hpp"

namespace tides {

float ask_clock_time(console::Console& screen, const char* example_line) {
  console::print_at(screen, 20, "For what time do you want the height of tide?");
  console::print_at(screen, 25, example_line);
  screen.end_line();
  const std::vector<float> typed = screen.ask_numbers("", 2);
  return console::minutes_of(typed[0], typed[1]);
}

}  // namespace tides
