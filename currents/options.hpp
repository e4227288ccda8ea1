// The options of setdrift's menu, each a dialogue that returns to the menu.
#pragma once

#include "currents/current_files.hpp"
#include "currents/currents_state.hpp"

namespace currents {

void enter_base_day(CurrentsState& state);             // 1
void print_base_day(CurrentsState& state);             // 2
void print_secondary_day(CurrentsState& state);        // 3
void enter_station_corrections(CurrentsState& state);  // 4
void base_set_and_drift(CurrentsState& state);         // 5
void secondary_set_and_drift(CurrentsState& state);    // 6
void exit_dialogue(CurrentsState& state);              // 7: ends the run unless the answer is "N"
void show_station_corrections(CurrentsState& state);   // 8

}  // namespace currents
