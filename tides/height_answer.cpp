// The answer of options 5 and 6 to a time: the height line, or why there is no height.
#include "tides/height_answer.hpp"

#include "console/core/line_device.hpp"
#include "console/core/number_text.hpp"
#include "tides/height_figure.hpp"

namespace tides {

namespace {

// clang-format off
constexpr console::PlacedLine stands_at_one_time[] = {
  {15, "SORRY! Two stands of this day are at the same time there,"},
  {15, "so no height of tide can be worked out between them."},
};
// clang-format on

}  // namespace

void show_and_print_height(TidesState& state, std::string_view station_name, float time, float height) {
  const std::string clock = console::hhmm_text(time);
  const std::string feet = feet_text(height);
  console::print_items_at(state.screen, 25, {"Ht. at ", clock, " =", feet});
  console::print_at(state.printer, 35, station_name);
  console::print_items_at(state.printer, 32, {"Ht. at ", clock, " =", feet});
}

void report_stands_at_one_time(console::Console& screen) {
  screen.beep();
  console::print_lines(screen, stands_at_one_time);
}

}  // namespace tides
