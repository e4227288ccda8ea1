// CALC: the day's sunrise and sunset at the place, from short series in the time of year.
#pragma once

#include "console/dialogue.hpp"
#include "sun/sun_settings.hpp"

namespace sun {

// A time in hours split for showing: whole hours and whole minutes.
struct ClockTime {
  float hours = 0;
  float minutes = 0;
};

// Splits hours into hours and minutes, the minutes rounded to the nearest whole minute with a
// half going up; 60 minutes carry into the hour.
//   4.2166667 -> {4, 13}; 5.9933333 (5 h 59.6 min) -> {6, 0}; -0.5 -> {-1, 30}.
ClockTime split_hours(float time);

// What the calculation comes to for a place and a date.
struct SunCalculation {
  using Outcome = SunOutcome;
  Outcome outcome = Outcome::times;
  float sunrise = 0;            // clock hours of the zone time
  float sunset_after_noon = 0;  // hours after noon
};

// Sunrise and sunset at the place and date of `settings`, every step in single precision.
// The year has 52 weeks and no leap day; the sun's centre is taken on the horizon, with a
// fixed 0.04 hour taken off the sunrise and added to the sunset.
// A latitude or longitude whose sum overflows a float throws FatalError "Overflow". A
// longitude more than 45 degrees from the zone's meridian gives no times.
// Tesk, WA (48:37.3 N, 122:50.2 W, zone 120) on June 21 -> sunrise 4.21.., sunset 8.21..
SunCalculation calculate_sun_times(const SunSettings& settings);

// CALC on the screen: the rule on row 16, the place and date on row 17, and on row 18 the
// two times, "NO SUNRISE OR SUNSET", "MONTH OUT OF RANGE" or the word that the zone and the
// longitude do not agree, in the current colours. A sunrise before midnight shows the clock
// time of the day before and says so: "Sunrise: 2328 (day before)   Sunset: 2035"; a sunset
// after midnight keeps its 24xx. The times are stored in `settings` only when they were
// found. Nothing is cleared first, except row 18 after one of the two rows longer than a
// plain result. The place and date it worked on and what it came to are kept as the last
// calculation.
void sun_times(console::Console& screen, SunSettings& settings);

}  // namespace sun
