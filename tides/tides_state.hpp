// Everything skylevel keeps for the whole run: the days, the station last read, and the
// screen and printer they are shown on.
#pragma once

#include "console/core/dialogue.hpp"
#include "console/core/printer.hpp"
#include "tides/tide_records.hpp"

namespace tides {

struct TidesState {
  TidesState(console::Console& screen_in, console::Printer& printer_in) : screen(screen_in), printer(printer_in) {}

  // Every number 0, every text empty. No file stays open between options, so none to close.
  void reset();

  console::Console& screen;
  console::Printer& printer;
  TideBaseDay base_day;
  TideStationCorrection station;
  SecondaryTideDay secondary_day;
  float menu_choice = 0;
};

}  // namespace tides
