// Menu option 3: a named secondary station's day, worked out from its corrections in
// TIDESTAT.DAT and the base day in BASESTAT.DAT, shown, printed and kept in SECSTAT.DAT.
#include <optional>
#include <string>
#include <vector>

#include "console/core/first_steps.hpp"
#include "console/core/line_device.hpp"
#include "console/edges/record_file.hpp"
#include "tides/options.hpp"
#include "tides/stand_columns.hpp"
#include "tides/tide_corrections.hpp"
#include "tides/tide_day_table.hpp"
#include "tides/tide_files.hpp"

namespace tides {

namespace {

// clang-format off
constexpr console::PlacedLine name_question[] = {
  {20, "Enter the NAME of 2ndary station in CAPS."},
  {25, "Enter 'M' to return to Menu."},
};

// The heights' heading stands a column right of the base table's on the screen, and in
// capitals on the paper.
constexpr console::PlacedLine screen_heading[] = {{30, "TIME"}, {38, "Ht. ft."}};
constexpr console::PlacedLine paper_heading[] = {{35, "TIME"}, {42, "HT. FT."}};
// clang-format on

// A record whose high-water height sign is none of "+", "-", "*" says neither how much nor
// in which way its heights change; the user is told so instead of being shown heights.
void report_unknown_height_sign(console::Console& screen, const TideStationCorrection& station) {
  console::print_items_at(screen, 10,
                          {station.station_name, ": HI Tide ht. Corr. sign is \"", station.high_height_sign, "\","});
  console::print_at(screen, 10, "not + or * or -, so its heights cannot be worked out.");
  console::print_at(screen, 10, "Enter the station again under a new name with option 4.");
}

void show_and_print(TidesState& state, const SecondaryTideDay& day) {
  console::Console& screen = state.screen;
  console::Printer& printer = state.printer;
  const TideBaseDay& base = state.base_day;

  console::print_at(screen, 30, base.date_text);
  printer.end_line();
  console::print_items_at(printer, 33, {"On ", base.station_name});
  console::print_items_at(screen, 28, {"On ", base.station_name});
  console::print_at(screen, 33, day.station_name);
  console::print_at(printer, 35, day.station_name);
  console::print_at(printer, 35, base.date_text);

  console::print_placed_items(screen, screen_heading);
  console::print_placed_items(printer, paper_heading);

  for (std::size_t n = 1; n <= 4; ++n) {
    print_stand_row(printer, day, n, paper_stand_columns.time, paper_stand_columns.height);
    print_stand_row(screen, day, n, screen_stand_columns.time, screen_stand_columns.height);
  }
}

// The base day and a station to correct it by, both before the name is asked: true when
// both are on file; else the first steps are told and false. The day read here only shows
// that there is one: the state's day is read again once a station is found.
bool base_day_and_stations_on_file(console::Console& screen) {
  std::vector<std::string> steps;
  TideBaseDay base_day;
  if (const console::RecordSearch reading = read_tide_day(base_day); !reading) {
    steps.push_back(reading.fault);
    steps.emplace_back(console::first_steps::enter_base_day);
  }
  if (!console::data_file_exists(station_file)) steps.emplace_back(console::first_steps::enter_station);
  if (steps.empty()) return true;
  console::tell_first_steps(screen, steps);
  return false;
}

// The name asked at row 5, column 20, made alike to a stored one (which never holds a double
// quote); nothing for exactly "M", which goes back to the menu.
std::optional<std::string> ask_station_name(console::Console& screen) {
  screen.move_cursor(5, 20);
  console::print_lines(screen, name_question);
  const std::string asked = console::record_safe_text(screen.ask_text(""));
  if (asked == "M") return std::nullopt;
  return asked;
}

// Looks the asked name up in TIDESTAT.DAT and works the station's day out from the base day,
// both kept in the state. False, with the word why on the cleared screen, when the name is
// not on file, its line cannot be read or its height sign is none of "+", "-", "*".
bool correct_for_station(TidesState& state, const std::string& asked) {
  console::Console& screen = state.screen;
  const TideStationSearch found = find_tide_station(asked);
  if (!found.station) {
    if (found.fault.empty()) {
      console::print_at(screen, 25, "THAT ONE NOT ON FILE!");
      if (found.short_name_starts_one) console::print_at(screen, 15, console::short_name_typed_whole);
    } else {
      console::tell_unreadable_station(screen, found.fault);
    }
    return false;
  }
  state.station = *found.station;
  read_tide_day(state.base_day);
  const std::optional<SecondaryTideDay> corrected = correct_tide_day(state.base_day, state.station);
  if (!corrected) {
    report_unknown_height_sign(screen, state.station);
    return false;
  }
  state.secondary_day = *corrected;
  return true;
}

}  // namespace

void print_secondary_tide_day(TidesState& state) {
  console::Console& screen = state.screen;
  if (!base_day_and_stations_on_file(screen)) return;

  screen.clear_screen();
  for (;;) {
    const std::optional<std::string> asked = ask_station_name(screen);
    if (!asked) return;
    screen.clear_screen();
    // A name not found leaves its word on the screen above the question asked again.
    if (!correct_for_station(state, *asked)) continue;

    show_and_print(state, state.secondary_day);
    write_secondary_tide_day(state.secondary_day);
    screen.end_line();
    console::print_at(screen, 25, "Press any key to continue.");
    screen.wait_for_key();
    return;
  }
}

}  // namespace tides
