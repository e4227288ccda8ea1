// The corrections of a secondary current station applied to the base day.
#include "currents/current_corrections.hpp"

#include "console/shared/day_minutes.hpp"
#include "console/shared/overflow.hpp"
#include "console/shared/station_corrections.hpp"

namespace currents {

namespace {

using console::signed_correction;

// A velocity times its factor, held to the station's own maximum when it has one. A product
// past the largest single ends the run with "Overflow", limit or no limit.
float limited_knots(float knots, float factor, float station_max_knots) {
  const float product = console::finite_or_overflow(knots * factor);
  if (station_max_knots > 0 && product > station_max_knots) return station_max_knots;
  return product;
}

}  // namespace

SecondaryCurrentDay correct_secondary_day(const CurrentBaseDay& base, const CurrentStationCorrection& station) {
  const float before_flood = signed_correction(station.before_flood_sign, station.before_flood_minutes);
  const float max_flood = signed_correction(station.max_flood_sign, station.max_flood_minutes);
  const float before_ebb = signed_correction(station.before_ebb_sign, station.before_ebb_minutes);
  const float max_ebb = signed_correction(station.max_ebb_sign, station.max_ebb_minutes);
  const bool flood_first = base.first_max_sense == "F";
  const bool ebb_first = base.first_max_sense == "E";

  SecondaryCurrentDay day;
  day.station_name = station.station_name;
  day.first_max_sense = base.first_max_sense;
  day.flood_direction = station.flood_direction;
  day.ebb_direction = station.ebb_direction;
  day.slack_mark = base.slack_mark;
  day.max_mark = base.max_mark;

  // Slacks 1 and 3 come before the first maximum's sense when slack 1 precedes a flood;
  // otherwise (equal times or an unknown sense included) they come before the ebb.
  const bool first_slack_before_flood = (base.max_time[1] > base.slack_time[1] && flood_first) ||
                                        (base.max_time[1] < base.slack_time[1] && ebb_first);
  for (std::size_t n = 1; n <= 4; ++n) {
    const bool before_flood_slack = (n % 2 == 1) == first_slack_before_flood;
    const float correction = before_flood_slack ? before_flood : before_ebb;
    day.slack_time[n] = console::finite_or_overflow(base.slack_time[n] + correction);
  }
  day.slack_time[1] = console::first_event_into_day(day.slack_time[1]);
  day.slack_time[4] = console::last_event_into_day(day.slack_time[4]);

  for (std::size_t n = 1; n <= 4; ++n) {
    if (!flood_first && !ebb_first) {
      // An unknown sense: maxima 1 and 3 take the ebb's factor and time, 2 and 4 the flood's, unlimited.
      const bool odd = base.has_first_sense(n);
      const float factor = odd ? station.ebb_factor : station.flood_factor;
      day.max_knots[n] = console::finite_or_overflow(base.max_knots[n] * factor);
      day.max_time[n] = console::finite_or_overflow(base.max_time[n] + (odd ? max_ebb : max_flood));
      continue;
    }
    const bool flood = base.has_first_sense(n) == flood_first;
    day.max_knots[n] = flood ? limited_knots(base.max_knots[n], station.flood_factor, station.flood_max_knots)
                             : limited_knots(base.max_knots[n], station.ebb_factor, station.ebb_max_knots);
    day.max_time[n] = console::finite_or_overflow(base.max_time[n] + (flood ? max_flood : max_ebb));
  }
  day.max_time[4] = console::last_event_into_day(day.max_time[4]);
  return day;
}

}  // namespace currents
