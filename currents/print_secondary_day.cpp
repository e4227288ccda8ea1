// Option 3: a named secondary station's day, the base day corrected by its CURRSTAT.DAT
// record, written to SECCURR.DAT and shown and printed as a table in the base day's order.
#include <string>
#include <vector>

#include "console/shared/day_minutes.hpp"
#include "console/core/first_steps.hpp"
#include "console/core/number_text.hpp"
#include "currents/current_corrections.hpp"
#include "currents/current_day_table.hpp"
#include "currents/options.hpp"

namespace currents {

namespace {

// clang-format off
constexpr TableHeading screen_heading{{
    {{{34, "Min.C."}, {41, "Max.C."}, {48, "Set"},  {54, "Drift"}}},
    {{{34, "time"},   {41, "time"},   {48, "True"}, {55, "kn."}}},
}};
// clang-format on

enum class NameAnswer { search, ask_again, menu };

// The name and its confirmation: an answer beginning with N or n asks again, exactly "M"
// returns to the menu, anything else ("m" included) searches.
NameAnswer ask_station_name(console::Console& screen, std::string& wanted) {
  screen.move_cursor(5, 20);
  screen.print("Enter the NAME of 2ndary Station in CAPS.");
  screen.end_line();
  wanted = screen.ask_text("");
  console::print_at(screen, 25, "Is this OK (Y/N)?");
  console::print_at(screen, 20, "Type 'M' to return to menu.");
  const std::string answer = screen.ask_text("");
  if (console::answers_no(answer)) return NameAnswer::ask_again;
  if (answer == "M") return NameAnswer::menu;
  return NameAnswer::search;
}

void print_secondary_table(CurrentsState& state) {
  console::Console& screen = state.screen;
  console::Printer& printer = state.printer;
  const CurrentBaseDay& base = state.base_day;

  screen.clear_screen();
  screen.end_line();
  screen.end_line();
  console::print_at(screen, 40, state.secondary_day.station_name);
  console::print_at(screen, 40, base.date_text);
  print_table_heading(screen, screen_heading);
  print_table_heading(printer, paper_heading);

  // SECCURR.DAT keeps a first maximum before midnight as it is; the table shows it in the day.
  SecondaryCurrentDay shown = state.secondary_day;
  if (shown.max_time[1] < 0) shown.max_time[1] += console::minutes_per_day;
  print_day_rows(screen, printer, shown, base.begins_with_maximum(SameTime::slack_first), VelocityForm::tenths);
  screen.end_line();
  console::print_at(screen, 25, "When ready to continue, press any key.");
  screen.wait_for_key();
}

}  // namespace

void print_secondary_day(CurrentsState& state) {
  console::Console& screen = state.screen;
  console::Printer& printer = state.printer;

  // The base day and a station to correct it by, both before the name is asked. The day read
  // here only shows that there is one: the state's day is read again once a station is found.
  std::vector<std::string> steps;
  CurrentBaseDay base_day;
  if (const console::RecordSearch reading = read_base_day(base_day); !reading) {
    steps.push_back(reading.fault);
    steps.emplace_back(console::first_steps::enter_base_day);
  }
  if (!console::data_file_exists(station_file)) steps.emplace_back(console::first_steps::enter_station);
  if (!steps.empty()) {
    console::tell_first_steps(screen, steps);
    return;
  }

  std::string wanted;
  screen.clear_screen();
  for (;;) {
    const NameAnswer answer = ask_station_name(screen, wanted);
    if (answer == NameAnswer::menu) return;
    if (answer == NameAnswer::ask_again) {
      screen.clear_screen();
      continue;
    }
    screen.clear_screen();
    // A stored name never holds a double quote; the wanted one is made alike.
    const CurrentStationSearch found = find_station_correction(console::record_safe_text(wanted));
    if (found) {
      state.station_correction = *found.station;
      break;
    }
    // The name is asked again on the same screen, below the message.
    if (found.fault.empty()) {
      console::print_at(screen, 25, " THAT ONE'S NOT ON FILE!");
      if (found.short_name_starts_one) console::print_at(screen, 15, console::short_name_typed_whole);
    } else {
      console::tell_unreadable_station(screen, found.fault);
    }
  }

  read_base_day(state.base_day);
  // Worked out before the heading goes to the paper: a day that overflows ends the run with
  // nothing of it printed and SECCURR.DAT as it was.
  state.secondary_day = correct_secondary_day(state.base_day, state.station_correction);
  printer.end_line();
  console::print_at(printer, 36, state.station_correction.station_name);
  console::print_at(printer, 36, state.base_day.date_text);
  write_secondary_day(state.secondary_day);
  print_secondary_table(state);
}

}  // namespace currents
