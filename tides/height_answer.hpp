// What options 5 and 6 answer to a time in range: the height on the screen and the paper, or
// the word that the day gives none there.
#pragma once

#include <string_view>

#include "tides/tides_state.hpp"

namespace tides {

// "Ht. at 1000 = 3.5 ft." at column 25 on the screen and at column 32 on the paper; the
// blank after "=" is the template's own, so 10.5 ft. follows the "=" directly. Four items,
// so a height too wide for its template ("%1E+36" written out) goes to the next line alone.
// On the paper the station's name stands at column 35 on the line above, so that heights of
// two stations asked at one time are never read as one station's.
void show_and_print_height(TidesState& state, std::string_view station_name, float time, float height);

// The day holds two stands at one time where the asked time falls, so no height can be
// given: a beep and two lines at column 15 say so. Nothing goes on the paper.
void report_stands_at_one_time(console::Console& screen);

}  // namespace tides
