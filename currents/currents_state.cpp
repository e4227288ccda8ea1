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

void print_placed_items(console::LineDevice& device, std::initializer_list<PlacedItem> items) {
  for (const PlacedItem& item : items) {
    device.print_tab(item.column);
    device.print(item.text);
  }
  device.end_line();
}

void print_items(console::LineDevice& device, int column, std::initializer_list<std::string_view> items) {
  device.print_tab(column);
  for (const std::string_view item : items) device.print(item);
  device.end_line();
}

}  // namespace currents
