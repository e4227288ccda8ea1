// The table of a tide day, base or secondary: the rows of its stands, as the two printouts
// show them.
#pragma once

#include "console/core/line_device.hpp"
#include "tides/tide_records.hpp"

namespace tides {

// One row: HHMM at `time_column` and the height "##.#" at `height_column`
// ("0310" and " 9.8"); an empty row for a stand that does not occur, so a table always has
// four rows.
void print_stand_row(console::LineDevice& device, const TideStands& day, std::size_t n, int time_column,
                     int height_column);

}  // namespace tides
