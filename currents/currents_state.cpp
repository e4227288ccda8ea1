// The run-long state of setdrift and the printing helpers its options share.
#include "currents/currents_state.hpp"

namespace currents {

void CurrentsState::reset() {
  base_day = {};
  station_correction = {};
  secondary_day = {};
  degrees_per_radian = degrees_per_radian_value;
  menu_choice = 0;
  set_and_drift = {};
}

void print_items(console::LineDevice& device, int column, std::initializer_list<std::string_view> items) {
  device.print_tab(column);
  for (const std::string_view item : items) device.print(item);
  device.end_line();
}

}  // namespace currents
