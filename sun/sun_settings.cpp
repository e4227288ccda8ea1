// The month index that every use of the month tables goes through.
#include "sun/sun_settings.hpp"

#include "console/core/number_text.hpp"

namespace sun {

std::optional<int> month_index(float month) {
  const float rounded = console::round_half_even(month);
  // Compared as a float first, so that a month of 1E+30 never reaches the int conversion.
  if (!(rounded >= 0 && rounded < months_in_tables)) return std::nullopt;
  return static_cast<int>(rounded);
}

std::optional<SunOutcome> outcome_for_present_values(const SunSettings& settings) {
  if (!settings.last_calculation || settings.last_calculation->worked_on != settings.place_and_date)
    return std::nullopt;
  return settings.last_calculation->outcome;
}

bool sunrise_on_day_before(const SunSettings& settings) { return settings.sunrise_hours < 0; }

std::string sunrise_clock_text(const SunSettings& settings) {
  const float hours = sunrise_on_day_before(settings) ? settings.sunrise_hours + 24 : settings.sunrise_hours;
  return console::pad2(hours) + console::pad2(settings.sunrise_minutes);
}

float sunset_clock_hours(const SunSettings& settings) { return settings.sunset_hours + 12; }

std::string_view month_name(float month) {
  const std::optional<int> index = month_index(month);
  return index ? month_names[*index] : std::string_view{};
}

}  // namespace sun
