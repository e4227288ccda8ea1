// The question of options 5 and 6: the clock time at which the height of the tide is wanted.
#pragma once

#include "console/core/dialogue.hpp"

namespace tides {

// Asks for the clock time after the question lines (the second of which the two options
// word differently) and returns it in minutes of the day, hours x 60 + minutes: asked again
// for minutes of 60 or more, a negative number or one not whole, while hours past 23 are
// taken (24,10 in a daylight day).
// Hours too many for the minutes to be held (1E+38) end the run with "Overflow".
float ask_clock_time(console::Console& screen, const char* example_line);

}  // namespace tides
