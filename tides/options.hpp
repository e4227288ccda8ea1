// The seven options of skylevel's main menu, each a dialogue that returns to the menu.
#pragma once

#include "tides/tides_state.hpp"

namespace tides {

void enter_tide_day(TidesState& program);             // 1) Enter new BASE data
void print_tide_day(TidesState& program);             // 2) Print BASE station data
void print_secondary_tide_day(TidesState& program);   // 3) Print SECONDARY station data
void enter_tide_stations(TidesState& program);        // 4) Enter NEW secondary station info.
void base_height_at_time(TidesState& program);        // 5) Height at a time, BASE station
void secondary_height_at_time(TidesState& program);   // 6) Height at a time, 2ndary station
void exit_dialogue(TidesState& program);              // 7) Exit: ends the run once confirmed

}  // namespace tides
