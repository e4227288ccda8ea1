// A secondary station's day worked out from the base day and the station's corrections.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tides/tide_records.hpp"

namespace tides {

// How a station's heights are corrected, read from its high-water height sign.
enum class HeightCorrection { ratio, additive, unknown };

// "*" -> ratio; "+" or "-" -> additive; anything else (a mistyped sign) -> unknown.
HeightCorrection height_correction_of(const TideStationCorrection& station);

// True when the low water's height sign is of the other kind than the high water's, "*"
// against "+" or "-": the tables give a station ratios for both waters or feet for both.
//   ("*", "+") and ("+", "*") -> true; ("*", "*"), ("+", "-") and ("x", "*") -> false.
bool mixed_height_corrections(std::string_view high_sign, std::string_view low_sign);

// The note for a stored station whose two height signs are of different kinds, saying how it
// is read (the high water's sign decides for both); "" for any other station.
//   "*" .86 with "+" .3 -> "field 8 (sign of the low water height): '+' is of another kind
//   than the high water's '*': both are read as ratios"
std::string mixed_heights_note(const TideStationCorrection& station);

// True when stand `n` of the base day is a high water. The first two base heights decide
// for all four stands: stands 1 and 3 are high waters when the first is higher than the
// second, else (equal heights too) stands 2 and 4 are.
bool is_high_water(const TideBaseDay& base, std::size_t n);

// The base day moved and scaled for the station: each high water gets the high-water time
// difference and height correction, each low water the low-water ones. A first stand moved
// before 0000 gets 1440 added and a fourth stand moved past 2359 loses 1440; no other stand
// is wrapped. The markers are copied; absent stands are corrected like the rest.
// Example: stands 190 9.8, 585 1.2, 930 10.6, 1300 0.4 with "-" 44 "*" 0.86 "+" 56 "*" 0.9
//   -> 146 8.428, 641 1.08, 886 9.116, 1356 0.36.
// None when the station's height sign is unknown: no heights are made up for it. A corrected
// time or height past the largest single (3E+38 ft. times 2) ends the run with "Overflow".
std::optional<SecondaryTideDay> correct_tide_day(const TideBaseDay& base, const TideStationCorrection& station);

}  // namespace tides
