// The sun's declination and the equation of time from short series in the time of year, and
// the sunrise and sunset that follow from them at a place.
#include "sun/sun_calculation.hpp"

#include <cmath>

#include "console/shared/overflow.hpp"

namespace sun {
namespace {

// The angle of the year in radians per week: one turn in 52 weeks.
constexpr float radians_per_week = 0.1208304f;
// Taken off the sunrise and added to the sunset, in hours.
constexpr float horizon_allowance = 0.04f;
// A zone is 15 degrees wide about its meridian. A place three zones' width and more from the
// meridian of its clock has the wrong zone or a longitude typed wrongly.
constexpr float widest_zone_offset_degrees = 45;

// The sun's declination in degrees, positive north, at the year angle `theta`.
float declination_at(float theta) {
  return 0.456f - 22.915f * std::cos(theta) - 0.43f * std::cos(2 * theta) - 0.156f * std::cos(3 * theta) +
         3.83f * std::sin(theta) + 0.06f * std::sin(2 * theta) - 0.082f * std::sin(3 * theta);
}

// The equation of time in minutes, apparent minus mean solar time, at the year angle `theta`.
float equation_of_time_at(float theta) {
  return 0.51f * std::cos(theta) - 3.197f * std::cos(2 * theta) - 0.106f * std::cos(3 * theta) -
         0.15f * std::cos(4 * theta) - 7.317f * std::sin(theta) - 9.471f * std::sin(2 * theta) -
         0.391f * std::sin(3 * theta) - 0.242f * std::sin(4 * theta) + 0.008f;
}

// The arc sine of `value` in degrees, taken as an arc tangent; |value| < 1 is checked first.
float arc_sine_degrees(float value) {
  const float root = std::sqrt(1 - value * value);
  return std::atan(value / root) * degrees_per_radian;
}

}  // namespace

ClockTime split_hours(float time) {
  ClockTime clock;
  clock.hours = std::floor(time);
  clock.minutes = std::floor(((time - clock.hours) * 600 + 5) / 10);
  if (clock.minutes > 59) {
    clock.hours = clock.hours + 1;
    clock.minutes = 0;
  }
  return clock;
}

SunCalculation calculate_sun_times(const PlaceAndDate& place) {
  using Outcome = SunCalculation::Outcome;
  const std::optional<int> month = month_index(place.month);
  if (!month) return {Outcome::month_out_of_range};

  // Nothing limits the typed degrees and minutes: a sum past the largest float would carry
  // Inf and NaN into the times, so it ends the run with "Overflow" as any other overflow does.
  using console::finite_or_overflow;
  const float weeks = finite_or_overflow(month_start_days[*month] + place.day_of_month) / 7;
  const float latitude = finite_or_overflow(place.lat_degrees + place.lat_minutes / 60);
  // Degrees, and hours; positive when the place lies west of the zone's meridian.
  const float degrees_from_meridian =
      finite_or_overflow(place.lon_minutes / 60 - place.zone_meridian + place.lon_degrees);
  if (std::fabs(degrees_from_meridian) > widest_zone_offset_degrees) return {Outcome::zone_and_longitude_disagree};
  const float longitude_correction = degrees_from_meridian / 15;
  const float theta = radians_per_week * weeks;
  const float declination = declination_at(theta);
  const float equation_of_time = equation_of_time_at(theta);

  const float x = std::sin(declination / degrees_per_radian) / std::cos(latitude / degrees_per_radian);
  // |x| >= 1: the sun circles above the horizon, or below it, the whole day.
  if (std::fabs(x) >= 1) return {Outcome::no_sunrise_or_sunset};
  const float a = 90 - arc_sine_degrees(x);
  const float y = std::sin(a / degrees_per_radian) / std::cos(declination / degrees_per_radian);
  float half_day = std::fabs(y) >= 1 ? 6 : arc_sine_degrees(y) / 15;
  if (declination < 0) half_day = 12 - half_day;

  SunCalculation result;
  result.sunrise = finite_or_overflow(longitude_correction - equation_of_time / 60 - horizon_allowance + half_day);
  result.sunset_after_noon =
      finite_or_overflow(longitude_correction - equation_of_time / 60 + (12 - half_day) + horizon_allowance);
  return result;
}

}  // namespace sun
