// setdrift's start-up (the printer notice, the banner, the key wait, the printer header) and
// its menu of eight options.
#include "currents/currents_program.hpp"

#include <array>
#include <optional>

#include "console/edges/day_import.hpp"
#include "console/edges/record_file.hpp"
#include "console/core/number_text.hpp"
#include "currents/import_current_day.hpp"
#include "currents/options.hpp"

namespace currents {

namespace {

constexpr console::PlacedLine printer_notice{33, "setdrift 4.0 - tidal current log"};

// clang-format off
constexpr std::array<console::PlacedLine, 23> banner{{
    {0, ""},
    {0, ""},
    {29, "================"},
    {29, "{-- EBBFLOOD --}"},
    {29, "~~~~~~~~~~~~~~~~"},
    {10, "Program for predicted currents at base and 2ndary locations."},
    {32, "Version 4.0"},
    {12, "setdrift: set and drift of the current from the printed tables"},
    {11, "for a base station and its secondary stations, on screen and paper"},
    {29, "Made for small boats."},
    {0, ""},
    {15, "Predicted times and strengths may vary due to strong"},
    {20, "winds and extremes of barometric pressure."},
    {14, "Times are Standard or DST as applicable for the date."},
    {14, "This program will print out predicted times of slack,"},
    {14, "maximum drift, and set.   Enter daily values for the"},  // three blanks after "set."
    {14, "station of reference to obtain printout for base and"},
    {30, "secondary stations. "},                                   // one trailing blank
    {22, "Other options are offered on the menu."},
    {0, ""},
    {14, "***-->  USE CAPS FOR NAMES, DATES & RESPONSES <--***"},
    {30, "Put printer on-line."},
    {20, "When ready to proceed, press any key."},
}};

constexpr std::array<console::PlacedLine, 8> printer_header{{
    {0, ""},
    {33, "-=*{- EBBFLOOD -}*=-"},
    {30, "setdrift  Version 4.0"},
    {42, "tidal currents"},
    {36, "for the small-boat navigator"},
    {15, "Predicted time and strength may vary due to strong winds"},
    {26, "and extremes of barometric pressure."},
    {15, "Times are Daylight Saving or Standard as correct for date."},
}};

constexpr std::array<console::PlacedLine, 5> menu_heading{{
    {0, ""},
    {0, ""},
    {0, ""},
    {35, "DO YOU WANT TO: "},  // one trailing blank
    {0, ""},
}};
// clang-format on

struct MenuOption {
  std::string_view line;  // one blank before the number, two after the parenthesis
  void (*run)(CurrentsState&);
};

// clang-format off
constexpr std::array<MenuOption, 8> menu_options{{
    {" 1)  Enter new BASE station data and date?",                 enter_base_day},
    {" 2)  Print Base station data?",                              print_base_day},
    {" 3)  Print SECONDARY station data?",                         print_secondary_day},
    {" 4)  Enter new SECONDARY station data?",                     enter_station_corrections},
    {" 5)  Print SET and DRIFT at BASE station for hhmm?",         base_set_and_drift},
    {" 6)  Print set and drift at 2ndary station for hh,mm?",      secondary_set_and_drift},
    {" 7)  Exit program?",                                         exit_dialogue},
    {" 8)  See corr. data for a named 2ndary Station?",            show_station_corrections},
}};
// clang-format on

// The highest number the menu takes, its last line's.
constexpr float last_option = static_cast<float>(menu_options.size());
constexpr int menu_column = 25;
constexpr console::PlacedLine menu_question{32, "Enter a number"};

// `summary` is what an import brought in, shown above the banner and printed under the
// header; none when nothing was.
void start_up(CurrentsState& state, const console::ImportSummary* summary) {
  console::print_at(state.printer, printer_notice);
  state.screen.clear_screen();
  console::print_lines(state.screen, banner);
  if (summary) console::show_import_summary(state.screen, *summary);
  state.screen.wait_for_key();
  console::print_lines(state.printer, printer_header);
  if (summary) console::print_import_summary(state.printer, *summary);
}

// Shows the menu and asks until the answer lies in 1 to the last option (8); each wrong
// answer asks again below the last, without drawing the menu again. The range is tested
// before rounding: 8.4 is asked again; 7.5 -> option 8; 2.5 and 1.5 -> option 2.
std::size_t choose_option(CurrentsState& state) {
  console::Console& screen = state.screen;
  screen.clear_screen();
  console::print_lines(screen, menu_heading);
  for (std::size_t n = 0; n < menu_options.size(); ++n) {
    console::print_at(screen, menu_column, menu_options[n].line);
    if (n + 1 < menu_options.size()) screen.end_line();
  }
  do {
    screen.end_line();
    console::print_at(screen, menu_question);
    state.menu_choice = screen.ask_number("");
  } while (state.menu_choice < 1 || state.menu_choice > last_option);
  return static_cast<std::size_t>(console::round_half_even(state.menu_choice));
}

// The run, with the day of a file of predictions imported first when `import` is given: the
// day is in BASECURR.DAT and in the state, as option 1 leaves it.
void run(console::Console& screen, console::Printer& printer, const console::ImportRequest* import) {
  CurrentsState state(screen, printer);
  state.reset();
  // The folder is this session's alone: what a killed run left half written goes first.
  console::remove_leftover_temporaries({base_day_file, secondary_day_file});
  std::optional<ImportedCurrentDay> imported;
  if (import) {
    imported = import_current_day_file(*import);
    state.base_day = imported->day;
  }
  start_up(state, imported ? &imported->summary : nullptr);
  for (;;) menu_options[choose_option(state) - 1].run(state);
}

}  // namespace

void run_setdrift(console::Console& screen, console::Printer& printer) { run(screen, printer, nullptr); }

void run_setdrift_importing(console::Console& screen, console::Printer& printer, const console::ImportRequest& import) {
  run(screen, printer, &import);
}

}  // namespace currents
