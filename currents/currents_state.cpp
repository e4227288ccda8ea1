// The run-long state of setdrift.
#include "currents/currents_state.hpp"

namespace currents {

void CurrentsState::reset() {
  base_day = {};
  station_correction = {};
  secondary_day = {};
  menu_choice = 0;
  set_and_drift = {};
}

}  // namespace currents
