// The time question and the height line of options 5 and 6.
#include "tides/height_lines.hpp"

#include "console/format_using.hpp"
#include "console/line_device.hpp"
#include "console/number_text.hpp"
#include "console/overflow.hpp"

namespace tides {

namespace {

// clang-format off
constexpr console::PlacedLine stands_at_one_time[] = {
  {15, "SORRY! Two stands of this day are at the same time there,"},
  {15, "so no height of tide can be worked out between them."},
};
// clang-format on

}  // namespace

// The returned minutes are not yet checked against the day's stands: option 6 passes them to
// time_in_range before asking for a height.
float ask_clock_time(console::Console& screen, const char* example_line) {
  console::print_at(screen, 20, "For what time do you want the height of tide?");
  console::print_at(screen, 25, example_line);
  screen.end_line();
  const std::vector<float> typed = screen.ask_numbers("", 2);
  // 14,35 gives 14 * 60 + 35 = 875. The minutes are not held below 60 here, so 10,75 comes out as
  // 675, the same as 11,15.
  return console::finite_or_overflow(typed[0] * 60 + typed[1]);
}

// Both texts are made once and sent to both devices, so the screen and the paper show the same
// figures.
void show_and_print_height(TidesState& state, std::string_view station_name, float time, float height) {
  const std::string clock = console::hhmm_text(time);
  const std::string feet = console::format_using("##.# ft.", {height});
  console::print_items_at(state.screen, 25, {"Ht. at ", clock, " =", feet});
  console::print_at(state.printer, 35, station_name);
  console::print_items_at(state.printer, 32, {"Ht. at ", clock, " =", feet});
}

// Option 6 comes here when tide_height_at gives nothing for a time that passed the range check.
void report_stands_at_one_time(console::Console& screen) {
  screen.beep();
  console::print_lines(screen, stands_at_one_time);
}

}  // namespace tides
