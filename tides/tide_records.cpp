// The reset of a run's state.
#include "tides/tide_records.hpp"

namespace tides {

void TidesProgram::reset() {
  base_day = {};
  station = {};
  secondary_day = {};
  menu_choice = 0;
}

}  // namespace tides
