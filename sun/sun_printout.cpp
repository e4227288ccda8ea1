// The sun line on the printer, ahead of the tide header.
#include "sun/sun_printout.hpp"

#include <optional>

#include "console/core/number_text.hpp"

namespace sun {

// Asks first whether CALC's outcome stands for the present values, then builds the line piece by
// piece from the stored settings.
bool print_sun_line(console::Printer& printer, const SunSettings& settings) {
  const std::optional<SunOutcome> outcome = outcome_for_present_values(settings);
  // The empty case is tested first because the other tests dereference the outcome; returning
  // before the tab leaves the paper untouched.
  if (!outcome || *outcome == SunOutcome::month_out_of_range || *outcome == SunOutcome::zone_and_longitude_disagree)
    return false;

  printer.print_tab(15);
  const PlaceAndDate& place = settings.place_and_date;
  printer.print(place.location_name);
  printer.print(", ");
  printer.print(place.day_of_month);
  printer.print(month_name(place.month));
  printer.print("--");
  if (*outcome == SunOutcome::no_sunrise_or_sunset) {
    printer.print("  NO SUNRISE OR SUNSET");
    printer.end_line();
    // Still true without times: the caller answers false with a tone and a message.
    return true;
  }
  printer.print("  Sunrise: ");
  printer.print(sunrise_clock_text(settings));
  if (sunrise_on_day_before(settings)) printer.print(day_before_note);

  printer.print("  Sunset: ");
  // Hours and minutes go out with nothing between them, so 20 and 13 read 2013.
  printer.print(console::pad2(sunset_clock_hours(settings)));
  printer.print(console::pad2(settings.sunset_minutes));
  printer.end_line();
  return true;
}

}  // namespace sun
