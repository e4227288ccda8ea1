// The sun line on the printer, ahead of the tide header.
#include "sun/sun_printout.hpp"

#include "console/number_text.hpp"

namespace sun {

void print_sun_line(console::Printer& printer, const SunSettings& settings) {
  printer.print_tab(15);
  printer.print(settings.location_name);
  printer.print(", ");
  printer.print(settings.day_of_month);
  printer.print(month_name(settings.month));
  printer.print("--");
  printer.print("  Sunrise: ");
  printer.print(console::pad2(settings.sunrise_hours));
  printer.print(console::pad2(settings.sunrise_minutes));

  printer.print("  Sunset: ");
  printer.print(console::pad2(settings.sunset_hours + 12));
  printer.print(console::pad2(settings.sunset_minutes));
  printer.end_line();
}

}  // namespace sun
