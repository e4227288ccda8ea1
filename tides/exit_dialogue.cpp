// Menu option 7: asks whether to quit; on "Y" or "y" scrubs the day's temporary files, says
// farewell on the screen and the paper and ends the run; on "N" or "n" returns to the menu.
#include "console/core/fatal_error.hpp"
#include "console/core/line_device.hpp"
#include "console/edges/record_file.hpp"
#include "tides/options.hpp"
#include "tides/tide_files.hpp"

namespace tides {

namespace {

// clang-format off
constexpr console::PlacedLine farewell_on_paper[] = {
  {15, "REMEMBER: DEPTH = charted depth plus predicted height!"},
  {29, "Y'all BE CAREFUL out there!"},
};
// clang-format on

}  // namespace

void exit_dialogue(TidesState& state) {
  console::Console& screen = state.screen;
  console::print_at(screen, 15, " *** This option will scrub the temporary ");
  console::print_items_at(screen, 15, {"files of Base and 2ndary tides for", state.base_day.date_text});
  for (;;) {
    screen.end_line();
    console::print_at(screen, 25, "Is this OK? (Y/N)");
    const std::string key = screen.wait_for_key();
    if (key == "N" || key == "n") return;
    if (key == "Y" || key == "y") break;
  }
  screen.clear_screen();
  console::print_at(screen, 25, "Thank you.  Have a nice cruise.");
  console::print_lines(state.printer, farewell_on_paper);
  // TIDESTAT.DAT is the navigator's own work and stays.
  console::delete_file_if_present(secondary_day_file);
  console::delete_file_if_present(base_day_file);
  throw console::ProgramEnd{0};
}

}  // namespace tides
