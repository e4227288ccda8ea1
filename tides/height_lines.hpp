// What options 5 and 6 share: the asked time and the line with the height.
#pragma once

#include <string_view>

#include "tides/tides_state.hpp"

namespace tides {

// Asks for the clock time after the question lines (the second of which the two options
// word differently) and returns it in minutes of the day, hours x 60 + minutes, as typed.
// Hours too many for the minutes to be held (1E+38) end the run with "Overflow".
float ask_clock_time(console::Console& screen, const char* example_line);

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
