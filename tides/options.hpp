// The seven options of skylevel's main menu, each a dialogue that returns to the menu.
#pragma once

#include "tides/tide_records.hpp"

namespace tides {

void enter_tide_day(TidesProgram& program);             // 1) Enter new BASE data
void print_tide_day(TidesProgram& program);             // 2) Print BASE station data
void print_secondary_tide_day(TidesProgram& program);   // 3) Print SECONDARY station data
void enter_tide_stations(TidesProgram& program);        // 4) Enter NEW secondary station info.
void base_height_at_time(TidesProgram& program);        // 5) Height at a time, BASE station
void secondary_height_at_time(TidesProgram& program);   // 6) Height at a time, 2ndary station
// 7) Exit: returns to the menu unless confirmed; a confirmed exit throws ProgramEnd{0}.
void leave_program(TidesProgram& program);

}  // namespace tides
