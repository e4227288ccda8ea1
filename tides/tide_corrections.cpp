// The corrections of a secondary tide station applied to the base day.
#include "tides/tide_corrections.hpp"

#include "console/shared/day_minutes.hpp"
#include "console/shared/overflow.hpp"
#include "console/shared/station_corrections.hpp"

namespace tides {

HeightCorrection height_correction_of(const TideStationCorrection& station) {
  if (station.high_height_sign == "*") return HeightCorrection::ratio;
  if (station.high_height_sign == "+" || station.high_height_sign == "-") return HeightCorrection::additive;
  return HeightCorrection::unknown;
}

bool mixed_height_corrections(std::string_view high_sign, std::string_view low_sign) {
  const auto in_feet = [](std::string_view sign) { return sign == "+" || sign == "-"; };
  return (high_sign == "*" && in_feet(low_sign)) || (in_feet(high_sign) && low_sign == "*");
}

std::string mixed_heights_note(const TideStationCorrection& station) {
  if (!mixed_height_corrections(station.high_height_sign, station.low_height_sign)) return "";
  // Only a pair with "*", "+" or "-" as its high sign gets past the test above, so the kind cannot
  // be unknown here and the choice between ratios and feet covers every case.
  const bool ratios = height_correction_of(station) == HeightCorrection::ratio;
  return "field 8 (sign of the low water height): '" + station.low_height_sign +
         "' is of another kind than the high water's '" + station.high_height_sign + "': both are read as " +
         (ratios ? "ratios" : "feet");
}

bool is_high_water(const TideBaseDay& base, std::size_t n) {
  const bool odd_stands_high = base.stand_height[1] > base.stand_height[2];
  // Stands alternate, so matching parity is enough: heights 1.2 then 9.8 make odd_stands_high
  // false, and stand 2 gives false == false, a high water. Heights 3 and 4 are never consulted.
  return (n % 2 == 1) == odd_stands_high;
}

using console::signed_correction;

std::optional<SecondaryTideDay> correct_tide_day(const TideBaseDay& base, const TideStationCorrection& station) {
  const HeightCorrection kind = height_correction_of(station);
  // With unknown gone, each test for ratio below can take its other branch as additive.
  if (kind == HeightCorrection::unknown) return std::nullopt;

  const float high_time_difference = signed_correction(station.high_time_sign, station.high_time_corr);
  const float low_time_difference = signed_correction(station.low_time_sign, station.low_time_corr);
  // A ratio record takes its two factors as they stand, whatever the low-water sign says.
  const float high_height = kind == HeightCorrection::ratio
                                ? station.high_height_corr
                                : signed_correction(station.high_height_sign, station.high_height_corr);
  // The high water's sign decides here as well: in an additive record a low-water "*" with 0.3
  // goes through signed_correction and adds 0.3 ft. instead of scaling.
  const float low_height = kind == HeightCorrection::ratio
                               ? station.low_height_corr
                               : signed_correction(station.low_height_sign, station.low_height_corr);

  SecondaryTideDay day;
  day.station_name = station.station_name;
  for (std::size_t n = 1; n <= 4; ++n) {
    // The kind is asked of the base day, not of `day`, whose heights are still being filled in by
    // this loop.
    const bool high = is_high_water(base, n);
    day.stand_time[n] =
        console::finite_or_overflow(base.stand_time[n] + (high ? high_time_difference : low_time_difference));
    const float correction = high ? high_height : low_height;
    day.stand_height[n] = console::finite_or_overflow(
        kind == HeightCorrection::ratio ? base.stand_height[n] * correction : base.stand_height[n] + correction);
  }
  day.stand_mark[3] = base.stand_mark[3];
  day.stand_mark[4] = base.stand_mark[4];

  // The wrap comes after the corrections because it judges the moved times: 20 less 44 is -24 and
  // becomes 1416, 1430 plus 56 is 1486 and becomes 46. The stands may therefore leave here out of
  // increasing order.
  day.stand_time[1] = console::first_event_into_day(day.stand_time[1]);
  day.stand_time[4] = console::last_event_into_day(day.stand_time[4]);
  return day;
}

}  // namespace tides
