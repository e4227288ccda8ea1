// CALC on the screen: the rule, the place and date, and the times or the word why none.
#include "sun/sun_times.hpp"

#include <string>

#include "console/number_text.hpp"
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

}  // namespace

void sun_times(console::Console& screen, SunSettings& settings) {
  using Outcome = SunCalculation::Outcome;
  const SunCalculation calculation = calculate_sun_times(settings.place_and_date);
  const bool clear_result_row = long_result_row_shown(settings);
  settings.last_calculation = LastCalculation{settings.place_and_date, calculation.outcome};

  screen.move_cursor(rule_row, 1);
  screen.print(std::string(rule_length, upper_half_block));
  screen.end_line();
  // "Tesk, WA  21 June": the day is a number item, its sign blank before and a blank after.
  screen.move_cursor(place_row, 1);
  screen.print(settings.place_and_date.location_name);
  screen.print(" ");
  screen.print(settings.place_and_date.day_of_month);
  screen.print(month_name(settings.place_and_date.month));
  screen.end_line();
  if (clear_result_row) screen.clear_to_row_end();

  if (calculation.outcome == Outcome::zone_and_longitude_disagree) {
    screen.print(zone_and_longitude_disagree_text);
    screen.end_line();
    return;
  }
  if (calculation.outcome == Outcome::month_out_of_range) {
    screen.print(month_out_of_range_text);
    screen.end_line();
    return;
  }
  if (calculation.outcome == Outcome::no_sunrise_or_sunset) {
    screen.print("NO SUNRISE OR SUNSET");
    screen.end_line();
    return;
  }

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

}  // namespace sun
