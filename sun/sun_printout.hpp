// PRTDA: the place, the date and the sun times of the last CALC on one printer line, only
// when that CALC worked them out for the place and date that stand now.
#pragma once

#include "console/core/printer.hpp"
#include "sun/sun_settings.hpp"

namespace sun {

// Prints, from column 15, when the last CALC found the times for the values that stand now:
//   "Tesk, WA,  21 June--  Sunrise: 0413  Sunset: 2013"
// with a sunrise before midnight, on the day before (65 N, 60 W in zone M with saving time):
//   "Davis Strait,  21 June--  Sunrise: 2328 (day before)  Sunset: 2035"
// and when it found the sun up or down all day:
//   "Tesk, WA,  21 June--  NO SUNRISE OR SUNSET"
// The day is a number item (sign blank, digits, blank); the month name is empty for month 0.
// Each piece is an item of its own, so with a long name the piece that no longer fits in 80
// columns begins a new printer line. Reads only, and computes nothing: with no CALC for the
// values that stand now (none yet, a value changed since, a month outside the tables, or a
// zone and longitude that do not agree) it prints nothing and returns false, so that no time
// stands on the paper beside a place or date it was not worked out for.
bool print_sun_line(console::Printer& printer, const SunSettings& settings);

}  // namespace sun
