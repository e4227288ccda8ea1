// Everything setdrift keeps for the whole run: the days, the station last read, the working
// values of set and drift, and the screen and printer they are shown on.
#pragma once

#include "console/core/dialogue.hpp"
#include "console/core/printer.hpp"
#include "currents/current_records.hpp"
#include "currents/set_and_drift.hpp"

namespace currents {

struct CurrentsState {
  CurrentsState(console::Console& screen_in, console::Printer& printer_in) : screen(screen_in), printer(printer_in) {}

  // Every record and working value back to its start: numbers 0, texts empty.
  void reset();

  console::Console& screen;
  console::Printer& printer;
  CurrentBaseDay base_day;
  CurrentStationCorrection station_correction;
  SecondaryCurrentDay secondary_day;
  float menu_choice = 0;
  SetAndDrift set_and_drift;
};

}  // namespace currents
