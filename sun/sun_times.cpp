// CALC on the screen: the rule, the place and date, and the times or the word why none.
#include "sun/sun_times.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "console/core/number_text.hpp"
#include "sun/sun_calculation.hpp"

namespace sun {
namespace {

// PC character 223, the upper half block: the rule above the results.
constexpr char upper_half_block = '\xDF';
constexpr int rule_length = 79;

constexpr int rule_row = 16;
constexpr int place_row = 17;

// True when the result row that the last CALC wrote is longer than a plain result
// ("Sunrise: 0413   Sunset: 2013"), which covers the shorter words whole but not these.
bool long_result_row_shown(const SunSettings& settings) {
  if (!settings.last_calculation) return false;
  const SunOutcome outcome = settings.last_calculation->outcome;
  return outcome == SunOutcome::zone_and_longitude_disagree ||
         (outcome == SunOutcome::times && sunrise_on_day_before(settings));
}

// Rows 16 and 17: the rule of upper half blocks, then "Tesk, WA  21 June": the day is a
// number item, its sign blank before and a blank after; month 0 has an empty name.
void show_rule_and_place(console::Console& screen, const PlaceAndDate& place) {
  screen.move_cursor(rule_row, 1);
  screen.print(std::string(rule_length, upper_half_block));
  screen.end_line();
  screen.move_cursor(place_row, 1);
  screen.print(place.location_name);
  screen.print(" ");
  screen.print(place.day_of_month);
  screen.print(month_name(place.month));
  screen.end_line();
}

// The word that row 18 shows for a CALC that found no times; nothing when it found them.
std::optional<std::string_view> no_times_word(SunOutcome outcome) {
  switch (outcome) {
    case SunOutcome::zone_and_longitude_disagree: return zone_and_longitude_disagree_text;
    case SunOutcome::month_out_of_range: return month_out_of_range_text;
    case SunOutcome::no_sunrise_or_sunset: return "NO SUNRISE OR SUNSET";
    case SunOutcome::times: break;
  }
  return std::nullopt;
}

// Row 18 with the times found, each stored in `settings` before it is shown:
// "Sunrise: 0413   Sunset: 2013"; "Sunrise: 2328 (day before)   Sunset: 2035".
void store_and_show_times(console::Console& screen, SunSettings& settings, const SunCalculation& calculation) {
  const ClockTime sunrise = split_hours(calculation.sunrise);
  settings.sunrise_hours = sunrise.hours;
  settings.sunrise_minutes = sunrise.minutes;
  screen.print("Sunrise: ");
  screen.print(sunrise_clock_text(settings));
  if (sunrise_on_day_before(settings)) screen.print(day_before_note);

  const ClockTime sunset = split_hours(calculation.sunset_after_noon);
  settings.sunset_hours = sunset.hours;
  settings.sunset_minutes = sunset.minutes;
  screen.print("   Sunset: ");
  screen.print(console::pad2(sunset_clock_hours(settings)));
  screen.print(console::pad2(settings.sunset_minutes));
  screen.end_line();
}

}  // namespace

void sun_times(console::Console& screen, SunSettings& settings) {
  const SunCalculation calculation = calculate_sun_times(settings.place_and_date);
  const bool clear_result_row = long_result_row_shown(settings);
  settings.last_calculation = LastCalculation{settings.place_and_date, calculation.outcome};

  show_rule_and_place(screen, settings.place_and_date);
  if (clear_result_row) screen.clear_to_row_end();
  if (const std::optional<std::string_view> word = no_times_word(calculation.outcome)) {
    screen.print(*word);
    screen.end_line();
    return;
  }
  store_and_show_times(screen, settings, calculation);
}

}  // namespace sun
