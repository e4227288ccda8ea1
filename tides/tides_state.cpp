// The run-long state of skylevel.
#include "tides/tides_state.hpp"

namespace tides {

void TidesState::reset() {
  base_day = {};
  station = {};
  secondary_day = {};
  menu_choice = 0;
}

}  // namespace tides
