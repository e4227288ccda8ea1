// CALC: the day's sunrise and sunset at the place, shown on rows 16 to 18.
#pragma once

#include "console/core/dialogue.hpp"
#include "sun/sun_settings.hpp"

namespace sun {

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
