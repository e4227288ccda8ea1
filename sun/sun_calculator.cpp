// The sun calculator: the present-values panel, the command words on the function keys, and
// the dialogue of every command, asked on row 5.
#include "sun/sun_calculator.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/format_using.hpp"
#include "console/core/number_text.hpp"
#include "sun/sun_printout.hpp"
#include "sun/sun_settings.hpp"
#include "sun/sun_times.hpp"

namespace sun {
namespace {

constexpr int black = 0;
constexpr int white = 7;
constexpr int light_green = 10;

constexpr int command_row = 5;
// The row of CALC's result, below its rule and its place and date.
constexpr int result_row = 18;

// What F1 to F10 type while the calculator runs; F8 types only the Enter.
// clang-format off
constexpr std::array<std::string_view, console::FunctionKeys::count> command_keys = {
    "NLAT\r", "WLON\r", "ZONE\r", "MONTH\r", "DAY\r", "CALC\r", "LOC\r", "\r", "PRTDA\r", "END\r"};

// What F1 to F10 type again after END.
constexpr std::array<std::string_view, console::FunctionKeys::count> restored_keys = {
    "LIST", "RUN\r", "LOAD\"", "SAVE\"", "CONT\r", "LPT1", "TRON\r", "TROFF\r", "KEY", "SCREEN"};
// clang-format on

// The speaker's answer to a word the calculator does not know, or to PRTDA without sun times
// to print: 350 Hz for 8 clock ticks.
constexpr float tone_hertz = 350;
constexpr float tone_ticks = 8;

// -1/15 as a single-precision constant: minus the zone's offset from Greenwich in hours.
constexpr float zone_hours_per_degree = -0.06666667f;

void load_function_keys(console::Console& screen, const std::array<std::string_view, console::FunctionKeys::count>& texts) {
  for (int key = 1; key <= console::FunctionKeys::count; ++key) screen.set_function_key(key, texts[key - 1]);
}

// Blanks row 5 in the current colours and leaves the cursor at its start.
void clear_command_row(console::Console& screen) {
  screen.move_cursor(command_row, 1);
  screen.print(std::string(79, ' '));
  screen.move_cursor(command_row, 1);
}

// One line of the panel: at column 1 of `row`, the label (blanks included), then the value.
// The row is blanked first, so that a shorter value leaves nothing of a longer one behind it
// (a day typed as 1000 and then as 5 reads 5, not 5000).
void show_panel_line(console::Console& screen, int row, std::string_view label, std::string_view value) {
  screen.move_cursor(row);
  screen.clear_to_row_end();
  screen.print(label);
  screen.print(value);
  screen.end_line();
}

// Rows 8 to 15: the heading in black on white, the values in the normal colours. The labels'
// blanks fix the value columns, so that the two colons stand in column 40.
void show_present_values(console::Console& screen, const PlaceAndDate& place) {
  screen.move_cursor(8, 25);
  screen.set_colours(black, white);
  screen.print(" Present values ");
  screen.end_line();
  screen.set_colours(white, black);
  screen.end_line();

  show_panel_line(screen, 10, "Location name: ", place.location_name);
  show_panel_line(screen, 11, "North Latitude:                      ",
                  console::format_using("##:##.#", {place.lat_degrees, place.lat_minutes}));
  show_panel_line(screen, 12, "West Longitude:                     ",
                  console::format_using("###:##.#", {place.lon_degrees, place.lon_minutes}));
  show_panel_line(screen, 13, "Time Zone description              ",
                  console::number_item(place.zone_meridian * zone_hours_per_degree));
  show_panel_line(screen, 14, "Month:                             ", console::format_using("##", {place.month}));
  show_panel_line(screen, 15, "Day:                               ",
                  console::format_using("##", {place.day_of_month}));
}

// The calculator's screen from scratch: cleared without the labels, the command words on the
// function keys, the labels on row 25 again, and the panel.
void set_up_screen(console::Console& screen, const PlaceAndDate& place) {
  screen.show_key_labels(false);
  screen.clear_screen();
  screen.end_line();
  load_function_keys(screen, command_keys);
  screen.show_key_labels(true);
  show_present_values(screen, place);
}

// Row 5 in light green, a beep, "Select function" (no "? "), another beep, row 5 blank again
// for the command's own question. Returns the word as answered.
std::string select_function(console::Console& screen) {
  screen.set_colours(light_green, black);
  clear_command_row(screen);
  screen.beep();
  std::string word = screen.ask_text("Select function", console::QuestionMark::none);
  screen.set_colours(light_green, black);
  screen.beep();
  clear_command_row(screen);
  return word;
}

// NLAT: degrees and minutes, which need a comma between them whatever the prompt suggests.
void ask_latitude(console::Console& screen, PlaceAndDate& place) {
  const std::vector<float> answer = screen.ask_numbers("NORTH LATITUDE (deg min)", 2);
  place.lat_degrees = answer[0];
  place.lat_minutes = answer[1];
  show_present_values(screen, place);
}

// WLON: degrees and minutes.
void ask_longitude(console::Console& screen, PlaceAndDate& place) {
  const std::vector<float> answer = screen.ask_numbers("WEST LONGITUDE (deg,min)", 2);
  place.lon_degrees = answer[0];
  place.lon_minutes = answer[1];
  show_present_values(screen, place);
}

// The meridian of a zone letter, upper case only; nothing for any other answer.
std::optional<float> zone_meridian_of(std::string_view zone) {
  if (zone == "E") return 75;
  if (zone == "C") return 90;
  if (zone == "M") return 105;
  if (zone == "P") return 120;
  return std::nullopt;
}

// ZONE: the zone letter and daylight saving time. An unknown letter keeps the meridian as it
// was, yet a "Y" still takes 15 off it, so each such answer moves the clock an hour on. An
// empty zone answer asks both questions again, after any "Y" has taken its 15 off.
void ask_zone(console::Console& screen, PlaceAndDate& place) {
  std::string zone;
  do {
    zone = screen.ask_text("TIME ZONE (E, C, M, P)");
    const std::string saving = screen.ask_text("Is Daylight Saving Time in effect (Y/N)");
    if (const std::optional<float> meridian = zone_meridian_of(zone)) place.zone_meridian = *meridian;
    if (saving == "Y" || saving == "y") place.zone_meridian = place.zone_meridian - 15;
  } while (zone.empty());
  // The rows of an earlier CALC go with the old zone.
  screen.clear_screen();
  show_present_values(screen, place);
}

// MONTH: taken as typed; the month tables are only read through month_index.
void ask_month(console::Console& screen, PlaceAndDate& place) {
  place.month = screen.ask_number("MONTH (1-12) ", console::QuestionMark::none);
  show_present_values(screen, place);
}

void ask_day(console::Console& screen, PlaceAndDate& place) {
  place.day_of_month = screen.ask_number("DAY OF MONTH (1-31) ", console::QuestionMark::none);
  show_present_values(screen, place);
}

// PRTDA with no sun times for the place and date that stand now: the tone, and on the row
// where CALC shows its results, what comes first. "MONTH OUT OF RANGE" and "Use CALC first."
// are shorter than any result of CALC, which covers them whole when it writes over them; the
// longer word on the zone is one that CALC clears itself, as it is CALC's own.
void say_no_sun_times(console::Console& screen, const SunSettings& settings) {
  screen.play_tone(tone_hertz, tone_ticks);
  screen.set_colours(light_green, black);
  screen.move_cursor(result_row, 1);
  const std::optional<SunOutcome> outcome = outcome_for_present_values(settings);
  if (outcome == SunOutcome::month_out_of_range) {
    screen.print(month_out_of_range_text);
  } else if (outcome == SunOutcome::zone_and_longitude_disagree) {
    screen.print(zone_and_longitude_disagree_text);
  } else {
    screen.print("Use CALC first.");
  }
  screen.end_line();
}

// LOC: the whole line as typed, commas and blanks included.
void ask_location(console::Console& screen, PlaceAndDate& place) {
  place.location_name = screen.ask_line("LOCATION (city,state)");
  show_present_values(screen, place);
}

// END: the function keys as they were before the calculator, and a clear screen.
void end_calculator(console::Console& screen) {
  load_function_keys(screen, restored_keys);
  screen.clear_screen();
}

// PRTDA: the sun line on the paper, then the calculator's screen afresh; without sun times
// for the values that stand, the tone and a word on CALC's result row in place of the line.
void print_and_set_up_again(console::Console& screen, console::Printer& printer, const SunSettings& settings) {
  const bool printed = print_sun_line(printer, settings);
  set_up_screen(screen, settings.place_and_date);
  if (!printed) say_no_sun_times(screen, settings);
}

// The command words, exactly as typed (upper case), and what each does.
struct Command {
  std::string_view word;
  void (*run)(console::Console& screen, console::Printer& printer, SunSettings& settings);
  bool ends_calculator = false;
};

// clang-format off
constexpr std::array<Command, 9> commands{{
    {"NLAT",  [](console::Console& s, console::Printer&, SunSettings& v) { ask_latitude(s, v.place_and_date); }},
    {"WLON",  [](console::Console& s, console::Printer&, SunSettings& v) { ask_longitude(s, v.place_and_date); }},
    {"ZONE",  [](console::Console& s, console::Printer&, SunSettings& v) { ask_zone(s, v.place_and_date); }},
    {"MONTH", [](console::Console& s, console::Printer&, SunSettings& v) { ask_month(s, v.place_and_date); }},
    {"DAY",   [](console::Console& s, console::Printer&, SunSettings& v) { ask_day(s, v.place_and_date); }},
    {"CALC",  [](console::Console& s, console::Printer&, SunSettings& v) { sun_times(s, v); }},
    {"LOC",   [](console::Console& s, console::Printer&, SunSettings& v) { ask_location(s, v.place_and_date); }},
    {"PRTDA", [](console::Console& s, console::Printer& p, SunSettings& v) { print_and_set_up_again(s, p, v); }},
    {"END",   [](console::Console& s, console::Printer&, SunSettings&) { end_calculator(s); }, true},
}};
// clang-format on

const Command* command_for(std::string_view word) {
  for (const Command& command : commands)
    if (command.word == word) return &command;
  return nullptr;
}

}  // namespace

void sun_calculator(console::Console& screen, console::Printer& printer) {
  SunSettings settings;
  set_up_screen(screen, settings.place_and_date);
  for (;;) {
    const Command* command = command_for(select_function(screen));
    if (command == nullptr) {
      // Lower-case words and the empty answer of F8 included.
      screen.play_tone(tone_hertz, tone_ticks);
      continue;
    }
    command->run(screen, printer, settings);
    if (command->ends_calculator) return;
  }
}

}  // namespace sun
