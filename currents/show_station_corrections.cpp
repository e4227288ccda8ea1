// Option 8: a named station's stored corrections on the screen, for comparing with the
// printed tables; nothing is printed or written.
#include <cmath>

#include "console/core/first_steps.hpp"
#include "console/core/number_text.hpp"
#include "currents/options.hpp"

namespace currents {

namespace {

// pad2 of the whole hours, a blank, pad2 of the minutes: 75 -> "01 15"; 0 -> "00 00".
std::string clock_text(float minutes) {
  return console::pad2(std::floor(minutes / 60)) + " " + console::pad2(std::fmod(console::round_half_even(minutes), 60.0f));
}

void show_corrections(console::Console& screen, const CurrentStationCorrection& station) {
  using console::number_item;
  using console::print_items_at;
  screen.move_cursor(5, 25);
  screen.print(station.station_name);
  screen.end_line();
  print_items_at(screen, 15,
                 {"Corr. for min. before FLOOD time ", station.before_flood_sign, clock_text(station.before_flood_minutes)});
  print_items_at(screen, 15, {"Corr. for max. FLOOD time ", station.max_flood_sign, clock_text(station.max_flood_minutes)});
  print_items_at(screen, 15, {"Flood velocity corr. =", number_item(station.flood_factor)});
  print_items_at(screen, 15,
                 {"Corr. for min. before EBB time ", station.before_ebb_sign, clock_text(station.before_ebb_minutes)});
  print_items_at(screen, 15, {"Corr for max. EBB time ", station.max_ebb_sign, clock_text(station.max_ebb_minutes)});
  // One blank after "=" here, none on the flood line.
  print_items_at(screen, 15, {"EBB velocity corr. = ", number_item(station.ebb_factor)});
  print_items_at(screen, 15, {"Maximum FLOOD current ", number_item(station.flood_max_knots), "kn., Maximum EBB current ",
                              number_item(station.ebb_max_knots), "kn."});
  print_items_at(screen, 15, {"Flood Dir. ", console::pad3(station.flood_direction), " T.,  Ebb Dir. ",
                              console::pad3(station.ebb_direction), " T."});
  screen.end_line();
  console::print_at(screen, 20, "Press any key to continue.");
  screen.wait_for_key();
}

}  // namespace

void show_station_corrections(CurrentsState& state) {
  console::Console& screen = state.screen;
  if (!console::data_file_exists(station_file)) {
    const std::string steps[] = {std::string(console::first_steps::enter_station)};
    console::tell_first_steps(screen, steps);
    return;
  }
  for (;;) {
    screen.clear_screen();
    for (;;) {
      screen.move_cursor(5, 15);
      screen.print("Enter the NAME of 2ndary Station. (0 to End).");
      screen.end_line();
      // A stored name never holds a double quote; the wanted one is made alike.
      const std::string wanted = console::record_safe_text(screen.ask_text(""));
      if (wanted == "0") return;
      screen.clear_screen();
      const CurrentStationSearch found = find_station_correction(wanted);
      if (found) {
        state.station_correction = *found.station;
        break;
      }
      if (found.fault.empty()) {
        console::print_at(screen, 23, "THAT ONE'S NOT ON FILE!");
        if (found.short_name_starts_one) console::print_at(screen, 15, console::short_name_typed_whole);
      } else {
        console::tell_unreadable_station(screen, found.fault);
      }
    }
    show_corrections(screen, state.station_correction);
  }
}

}  // namespace currents
