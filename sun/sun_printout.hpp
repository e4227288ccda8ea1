// PRTDA: the place, the date and the sun times of the last CALC on one printer line.
#pragma once

#include "console/printer.hpp"
#include "sun/sun_settings.hpp"

namespace sun {

// Prints, from column 15:
//   "Tesk, WA,  21 June--  Sunrise: 0413  Sunset: 2013"
// The day is a number item (sign blank, digits, blank); the month name is empty for month 0
// and for a month outside the tables. Each piece is an item of its own, so with a long name
// the piece that no longer fits in 80 columns begins a new printer line. Reads only.
void print_sun_line(console::Printer& printer, const SunSettings& settings);

}  // namespace sun
