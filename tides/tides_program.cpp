// skylevel from its start question to the menu loop: the sun calculator when wanted, the
// reset, the title screen, the header of the day's printout and the menu of seven options.
#include "tides/tides_program.hpp"

#include "console/line_device.hpp"
#include "console/number_text.hpp"
#include "sun/sun_calculator.hpp"
#include "tides/options.hpp"
#include "tides/tide_records.hpp"

namespace tides {

namespace {

using console::PlacedLine;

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

constexpr PlacedLine main_menu[] = {
  {28, "-={  MAIN MENU  }=-"},
  {0, ""},
  {30, "Do you want to:"},
  {0, ""},
  {25, " 1)  Enter new BASE data?"},
  {0, ""},
  {25, " 2)  Print BASE station data?"},
  {0, ""},
  {25, " 3)  Print SECONDARY station data?"},
  {0, ""},
  {25, " 4)  Enter NEW secondary station info.?"},
  {0, ""},
  {25, " 5)  Print height for hhmm (time) at BASE station?"},
  {0, ""},
  {25, " 6)  Print height for hhmm (time) at 2ndary station?"},
  {0, ""},
  {25, " 7)  Exit Program?"},
  {0, ""},
};
// clang-format on

void ask_start_question(TidesProgram& program, const SunCalculator& sun_calculator) {
  console::Console& screen = program.screen;
  screen.clear_screen();
  screen.end_line();
  screen.end_line();
  console::print_at(screen, 1, "Do you want Location, Sunrise and Sunset on printout (Y/N)?");
  const std::string answer = screen.ask_text("");
  if (answer == "Y" || answer == "y") sun_calculator(screen, program.printer);
}

void show_title_screen(TidesProgram& program) {
  program.screen.clear_screen();
  console::print_lines(program.screen, title_screen);
  program.screen.wait_for_key();
}

void print_header(TidesProgram& program) {
  program.screen.end_line();
  console::print_at(program.screen, 30, "Wait for printer.");
  console::print_lines(program.printer, printer_header);
}

// Asks until the answer lies from 1 to 7, then rounds it, a half to the even neighbour:
// 0.9 and 7.4 are asked again; 1.5 and 2.5 give 2; 6.6 gives 7.
int ask_menu_choice(TidesProgram& program) {
  for (;;) {
    console::print_at(program.screen, 32, " Enter a number.");
    program.menu_choice = program.screen.ask_number("");
    if (program.menu_choice >= 1 && program.menu_choice <= 7) break;
  }
  return static_cast<int>(console::round_half_even(program.menu_choice));
}

void run_option(TidesProgram& program, int option) {
  switch (option) {
    case 1: enter_tide_day(program); break;
    case 2: print_tide_day(program); break;
    case 3: print_secondary_tide_day(program); break;
    case 4: enter_tide_stations(program); break;
    case 5: base_height_at_time(program); break;
    case 6: secondary_height_at_time(program); break;
    case 7: leave_program(program); break;
  }
}

}  // namespace

void run_skylevel_with(console::Console& screen, console::Printer& printer, const SunCalculator& sun_calculator) {
  TidesProgram program{screen, printer, {}, {}, {}, 0};
  ask_start_question(program, sun_calculator);
  program.reset();
  show_title_screen(program);
  print_header(program);
  for (;;) {
    screen.clear_screen();
    console::print_lines(screen, main_menu);
    run_option(program, ask_menu_choice(program));
  }
}

void run_skylevel(console::Console& screen, console::Printer& printer) {
  run_skylevel_with(screen, printer, sun::sun_calculator);
}

}  // namespace tides
