// Sunrise and sunset worked out from a place and a date with short series in the time of
// year: pure arithmetic in single precision, nothing shown.
#pragma once

#include "sun/sun_settings.hpp"

namespace sun {

// Degrees in one radian as the calculator holds it: 57.29578 as a float is
// 57.295780181884766. Times a hair from a minute's edge depend on its last digit.
inline constexpr float degrees_per_radian = 57.29578f;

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

// Sunrise and sunset at the place and date, every step in single precision.
// The year has 52 weeks and no leap day; the sun's centre is taken on the horizon, with a
// fixed 0.04 hour taken off the sunrise and added to the sunset.
// A latitude or longitude whose sum overflows a float throws FatalError "Overflow". A
// longitude more than 45 degrees from the zone's meridian gives no times.
// Tesk, WA (48:37.3 N, 122:50.2 W, zone 120) on June 21 -> sunrise 4.21.., sunset 8.21..
SunCalculation calculate_sun_times(const PlaceAndDate& place);

}  // namespace sun
