// skylevel from its start question to the menu loop: the sun calculator when wanted, the
// reset, the title screen, the header of the day's printout and the menu of seven options.
#include "tides/tides_program.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "console/edges/day_import.hpp"
#include "console/edges/record_file.hpp"
#include "console/core/line_device.hpp"
#include "console/core/number_text.hpp"
#include "sun/sun_calculator.hpp"
#include "tides/import_tide_day.hpp"
#include "tides/options.hpp"
#include "tides/tide_files.hpp"
#include "tides/tides_state.hpp"

namespace tides {

namespace {

using console::PlacedLine;

constexpr PlacedLine start_question{1, "Do you want Location, Sunrise and Sunset on printout (Y/N)?"};

// clang-format off
constexpr PlacedLine title_screen[] = {
  {23, "---=*[   WATER LEVELS   ]*=---"},
  {33, "Version 3.0"},
  {0, ""},
  {15, "skylevel 3.0: heights of the tide for small-boat navigators,"},
  {10, "worked out from the printed tables for a base and secondary stations."},
  {0, ""},
  {10, "You should first use option 1) of the menu to enter daily"},
  {10, "times and height values for the reference or BASE station."},
  {10, "Using option 2) of the menu, this program will print times"},
  {10, "and heights at tide stands for the base station which you"},
  {10, "enter for the desired date.  Using option 3) of the menu,"},
  {10, "it will print data for secondary stations using factors"},
  {10, "previously entered using option 4).  Option 5) will print"},
  {10, "the height of tide for any particular time in the tidal day"},
  {10, "at the BASE station.\tOption 6) does the same for SECONDARY"},  // the tab is the screen's own
  {10, "stations based on the last BASE station data entries."},
  {0, ""},
  {15, "***---->  ENTER PLACE NAMES IN CAPS  <----***"},
  {0, ""},
  {0, ""},
  {25, "Press any key to continue."},
};

// On the screen below the title while the header goes to the printer.
constexpr PlacedLine printer_wait{30, "Wait for printer."};

constexpr PlacedLine printer_header[] = {
  {0, ""},
  {32, "----------------------"},
  {32, "[     TIDE DATA      ]"},
  {32, "----------------------"},
  {29, "skylevel 3.0  tide heights"},
  {41, "from"},
  {35, "printed tables"},
  {13, "Predicted heights are in reference to Mean Lower Low Water."},
  {14, "Actual times and heights may vary due to strong winds and"},
  {27, "extremes of barometric pressure."},
  {22, "Times are local STD or DST as appropriate."},
  {0, ""},
};

constexpr PlacedLine menu_heading[] = {
  {28, "-={  MAIN MENU  }=-"},
  {0, ""},
  {30, "Do you want to:"},
  {0, ""},
};
// clang-format on

struct MenuOption {
  std::string_view line;  // one blank before the number, two after the parenthesis
  void (*run)(TidesState&);
};

// Each option's line at column 25, an empty line after each.
// clang-format off
constexpr std::array<MenuOption, 7> menu_options{{
    {" 1)  Enter new BASE data?",                              enter_tide_day},
    {" 2)  Print BASE station data?",                          print_tide_day},
    {" 3)  Print SECONDARY station data?",                     print_secondary_tide_day},
    {" 4)  Enter NEW secondary station info.?",                enter_tide_stations},
    {" 5)  Print height for hhmm (time) at BASE station?",     base_height_at_time},
    {" 6)  Print height for hhmm (time) at 2ndary station?",   secondary_height_at_time},
    {" 7)  Exit Program?",                                     exit_dialogue},
}};
// clang-format on

// The highest number the menu takes, its last line's.
constexpr float last_option = static_cast<float>(menu_options.size());
constexpr int menu_column = 25;
constexpr PlacedLine menu_question{32, " Enter a number."};

// `summary` is what an import brought in, shown above the question; none when nothing was.
void ask_start_question(TidesState& state, const SunCalculator& sun_calculator,
                        const console::ImportSummary* summary) {
  console::Console& screen = state.screen;
  screen.clear_screen();
  if (summary) console::show_import_summary(screen, *summary);
  screen.end_line();
  screen.end_line();
  console::print_at(screen, start_question);
  const std::string answer = screen.ask_text("");
  if (answer == "Y" || answer == "y") sun_calculator(screen, state.printer);
}

// `summary`, what an import brought in, goes on the paper under the header.
void start_up(TidesState& state, const console::ImportSummary* summary) {
  state.screen.clear_screen();
  console::print_lines(state.screen, title_screen);
  state.screen.wait_for_key();
  state.screen.end_line();
  console::print_at(state.screen, printer_wait);
  console::print_lines(state.printer, printer_header);
  if (summary) console::print_import_summary(state.printer, *summary);
}

// Shows the menu and asks until the answer lies in 1 to the last option (7), each wrong
// answer below the last, then rounds it, a half to the even neighbour: 0.9 and 7.4 are asked
// again; 1.5 and 2.5 give 2; 6.6 gives 7.
std::size_t choose_option(TidesState& state) {
  console::Console& screen = state.screen;
  screen.clear_screen();
  console::print_lines(screen, menu_heading);
  for (const MenuOption& option : menu_options) {
    console::print_at(screen, menu_column, option.line);
    screen.end_line();
  }
  do {
    console::print_at(screen, menu_question);
    state.menu_choice = screen.ask_number("");
  } while (state.menu_choice < 1 || state.menu_choice > last_option);
  return static_cast<std::size_t>(console::round_half_even(state.menu_choice));
}

}  // namespace

void run_skylevel_with(console::Console& screen, console::Printer& printer, const SunCalculator& sun_calculator,
                       const console::ImportRequest* import) {
  TidesState state(screen, printer);
  // The folder is this session's alone: what a killed run left half written goes first.
  console::remove_leftover_temporaries({base_day_file, secondary_day_file});
  std::optional<ImportedTideDay> imported;
  if (import) imported = import_tide_day_file(*import);
  const console::ImportSummary* summary = imported ? &imported->summary : nullptr;
  ask_start_question(state, sun_calculator, summary);
  state.reset();
  // The imported day stays in the state as option 1 leaves the day it took.
  if (imported) state.base_day = imported->day;
  start_up(state, summary);
  for (;;) menu_options[choose_option(state) - 1].run(state);
}

void run_skylevel(console::Console& screen, console::Printer& printer) {
  run_skylevel_with(screen, printer, sun::sun_calculator);
}

void run_skylevel_importing(console::Console& screen, console::Printer& printer, const console::ImportRequest& import) {
  run_skylevel_with(screen, printer, sun::sun_calculator, &import);
}

}  // namespace tides
