// A stand's row of a printed table.
#include "tides/tide_day_table.hpp"

#include "console/core/format_using.hpp"
#include "console/core/number_text.hpp"

namespace tides {

// Prints through the LineDevice interface, so screen and printer share one routine; the line is
// ended outside the test, which is what gives an absent stand its empty row.
void print_stand_row(console::LineDevice& device, const TideStands& day, std::size_t n, int time_column,
                     int height_column) {
  if (day.stand_exists(n)) {
    device.print_tab(time_column);
    device.print(console::hhmm_text(day.stand_time[n]));
    device.print_tab(height_column);
    device.print(console::format_using("##.#", {day.stand_height[n]}));
  }
  device.end_line();
}

}  // namespace tides
