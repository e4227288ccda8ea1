// The secondary-station options until they are built: each returns to the menu at once.
#include "currents/options.hpp"

namespace currents {

void print_secondary_day(CurrentsState&) {}
void enter_station_corrections(CurrentsState&) {}
void secondary_set_and_drift(CurrentsState&) {}
void show_station_corrections(CurrentsState&) {}

}  // namespace currents
