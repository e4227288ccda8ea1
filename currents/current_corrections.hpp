// A secondary station's day worked out from the base day and the station's corrections.
#pragma once

#include "currents/current_records.hpp"

namespace currents {

// The base day with the station's time differences and velocity ratios applied. Only the
// first slack (below 0) and the fourth slack and maximum (above 1439) are brought into the
// day; a first maximum before midnight stays negative. A corrected time, or a velocity times
// its factor, past the largest single ends the run with "Overflow".
SecondaryCurrentDay correct_secondary_day(const CurrentBaseDay& base, const CurrentStationCorrection& station);

}  // namespace currents
