// Menu option 4: secondary tide stations typed one after another, each appended to
// TIDESTAT.DAT as soon as its last answer is given.
#include <array>
#include <vector>

#include "console/core/line_device.hpp"
#include "console/shared/checked_numbers.hpp"
#include "console/shared/time_answer.hpp"
#include "console/edges/record_file.hpp"
#include "tides/options.hpp"
#include "tides/tide_corrections.hpp"
#include "tides/tide_files.hpp"

namespace tides {

namespace {

// clang-format off
constexpr std::array<console::PlacedLine, 3> high_water_heading{{
    {0, ""},
    {25, "__/^-  HIGH TIDE CORRECTION  -^\\__"},  // one backslash; two blanks each side of the words
    {0, ""},
}};
constexpr console::PlacedLine high_time_question{1, "Enter hours, minutes of HI Tide time correction, e.g. 0,44."};
// Below the station's name at column 27.
constexpr std::array<console::PlacedLine, 2> low_water_heading{{
    {25, "--\\__  LOW TIDE CORRECTION  __/--"},  // one backslash; two blanks each side of the words
    {0, ""},
}};
constexpr console::PlacedLine low_time_question{1, "   Enter hours, minutes for LO Tide time Corr., e.g. 0,56"};
// Under a low water's height sign of the other kind than the high water's.
constexpr std::string_view mixed_heights =
    "A station's two height corrections are both ratios (*) or both in feet (+ or -).";
// clang-format on

// A height correction: a ratio ("*") of 0 or more, asked again below 0; feet as typed.
float height_correction(console::Console& screen, std::string_view sign, std::string_view prompt) {
  return console::ask_checked_number(
      screen, prompt, [sign](float value) { return sign == "*" ? console::ratio_fault(value) : std::string_view(); },
      console::QuestionMark::none);
}

// A time difference in minutes: 0,44 -> 44; -0,44 -> 44. Both numbers are typed positive,
// whole and minutes below 60, since the sign's own answer gives the direction; else asked
// again. 1E+38,0 ends the run with "Overflow".
float time_difference(console::Console& screen) {
  const console::ClockTime typed = console::ask_checked_time(screen, console::HoursAllowed::any);
  return console::minutes_of(typed.hours, typed.minutes);
}

void ask_high_water(console::Console& screen, TideStationCorrection& station) {
  console::print_lines(screen, high_water_heading);
  station.high_time_sign =
      console::record_safe_text(screen.ask_text("    Enter + or - for Time Corr. for HI tide", console::QuestionMark::none));
  screen.end_line();
  console::print_at(screen, high_time_question);
  station.high_time_corr = time_difference(screen);
  screen.end_line();
  station.high_height_sign = console::record_safe_text(
      screen.ask_text("  Enter sign (+ or * or -) of HI Tide ht. Corr.  ", console::QuestionMark::none));
  screen.end_line();
  station.high_height_corr =
      height_correction(screen, station.high_height_sign, "  Enter numeric value of HI Tide ht. Corr. (ft.) ");
}

void ask_low_water(console::Console& screen, TideStationCorrection& station) {
  screen.clear_screen();
  console::print_at(screen, 27, station.station_name);
  console::print_lines(screen, low_water_heading);
  station.low_time_sign = console::record_safe_text(
      screen.ask_text("   Enter sign + or - for Time Corr. for LO Tide ", console::QuestionMark::none));
  screen.end_line();
  console::print_at(screen, low_time_question);
  station.low_time_corr = time_difference(screen);
  screen.end_line();
  station.low_height_sign = console::ask_until_sound(
      screen,
      [&screen] {
        return console::record_safe_text(
            screen.ask_text("  Enter sign (+ or * or -) of LO Tide ht. Corr. ", console::QuestionMark::none));
      },
      [&station](const std::string& sign) {
        return mixed_height_corrections(station.high_height_sign, sign) ? mixed_heights : std::string_view();
      });
  screen.end_line();
  station.low_height_corr = height_correction(screen, station.low_height_sign, "  Enter value of LO Tide ht. Corr.(ft.)");
}

}  // namespace

void enter_tide_stations(TidesState& state) {
  console::Console& screen = state.screen;
  TideStationCorrection& station = state.station;
  for (;;) {
    screen.clear_screen();
    // Only ever appended to: the stations already in the file are never rewritten.
    console::RecordFile file(station_file, console::RecordFile::Mode::append);
    station.station_name = console::record_safe_text(
        screen.ask_text("    Enter name of 2ndary Tide Station (0 to end) ", console::QuestionMark::none));
    if (station.station_name == "0") {
      file.close();
      return;
    }
    ask_high_water(screen, station);
    ask_low_water(screen, station);
    file.write(station_record(station));
    file.close();
  }
}

}  // namespace tides
