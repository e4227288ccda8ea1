// The seven options of skylevel's main menu, each a dialogue that returns to the menu.
#pragma once

#include "tides/tides_state.hpp"

namespace tides {

void enter_tide_day(TidesState& state);            // 1) Enter new BASE data
void print_tide_day(TidesState& state);            // 2) Print BASE station data
void print_secondary_tide_day(TidesState& state);  // 3) Print SECONDARY station data
void enter_tide_stations(TidesState& state);       // 4) Enter NEW secondary station info.
void base_height_at_time(TidesState& state);       // 5) Height at a time, BASE station
void secondary_height_at_time(TidesState& state);  // 6) Height at a time, 2ndary station
void exit_dialogue(TidesState& state);             // 7) Exit: ends the run once confirmed

}  // namespace tides
