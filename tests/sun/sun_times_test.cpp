// The sunrise and sunset arithmetic, the month index and the printer line, without a screen.
#include <gtest/gtest.h>

#include <string>

#include "console/core/printer.hpp"
#include "sun/sun_printout.hpp"
#include "sun/sun_settings.hpp"
#include "sun/sun_calculation.hpp"

namespace {

TEST(MonthIndex, RoundsHalvesToEvenAndKeepsInsideTheTables) {
  struct Row {
    float month;
    std::optional<int> index;
    std::string_view name;
  };
  const Row rows[] = {
      {0, 0, ""},           {6, 6, "June"},     {9, 9, "September"}, {12, 12, "December"},
      {12.5f, 12, "December"}, {0.5f, 0, ""},   {1.5f, 2, "February"},  {-0.5f, 0, ""},
      {12.6f, std::nullopt, ""}, {13, std::nullopt, ""}, {-1, std::nullopt, ""},
      {1e30f, std::nullopt, ""}, {-1e30f, std::nullopt, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.month);
    EXPECT_EQ(sun::month_index(row.month), row.index);
    EXPECT_EQ(sun::month_name(row.month), row.name);
  }
}

TEST(SplitHours, RoundsToTheMinuteAndCarriesSixtyIntoTheHour) {
  struct Row {
    float time;
    float hours;
    float minutes;
  };
  const Row rows[] = {
      {4.2189779f, 4, 13},  // 4 h 13.1 min
      {8.0742092f, 8, 4},
      {5.9956222f, 6, 0},   // 5 h 59.7 min carries
      {5.9916f, 5, 59},     // 5 h 59.5 min less a little
      {4.25f, 4, 15},
      {2.5f / 60, 0, 3},    // 2.5 minutes: the half goes up
      {-0.5f, -1, 30},      // before midnight: negative hours, left as they are
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.time);
    const sun::ClockTime clock = sun::split_hours(row.time);
    EXPECT_EQ(clock.hours, row.hours);
    EXPECT_EQ(clock.minutes, row.minutes);
  }
}

TEST(CalculateSunTimes, OutcomeForEveryKindOfDay) {
  using Outcome = sun::SunCalculation::Outcome;
  sun::SunSettings midsummer_at_seventy;
  midsummer_at_seventy.place_and_date.lat_degrees = 70;
  midsummer_at_seventy.place_and_date.lat_minutes = 0;
  midsummer_at_seventy.place_and_date.month = 6;
  midsummer_at_seventy.place_and_date.day_of_month = 21;
  EXPECT_EQ(sun::calculate_sun_times(midsummer_at_seventy.place_and_date).outcome, Outcome::no_sunrise_or_sunset);

  sun::SunSettings thirteenth_month;
  thirteenth_month.place_and_date.month = 13;
  EXPECT_EQ(sun::calculate_sun_times(thirteenth_month.place_and_date).outcome, Outcome::month_out_of_range);

  // Day 0 of month 0, the start values: the first week of the year's angle is 0.
  const sun::SunCalculation new_year = sun::calculate_sun_times(sun::SunSettings{}.place_and_date);
  EXPECT_EQ(new_year.outcome, Outcome::times);
  EXPECT_EQ(sun::split_hours(new_year.sunrise).hours, 8);
  EXPECT_EQ(sun::split_hours(new_year.sunset_after_noon).hours, 4);
}

// The printer line of `settings`, its lines split at CR LF.
std::string printed(const sun::SunSettings& settings) {
  console::MemoryPrinterSink sink;
  console::Printer printer(sink);
  sun::print_sun_line(printer, settings);
  return sink.text();
}

// The settings as a CALC that came to `outcome` leaves them, for their place and date.
sun::SunSettings calculated(sun::SunSettings settings, sun::SunOutcome outcome = sun::SunOutcome::times) {
  settings.last_calculation = sun::LastCalculation{settings.place_and_date, outcome};
  return settings;
}

TEST(PrintSunLine, PlacesEachPieceAsAnItem) {
  sun::SunSettings start = calculated({});
  EXPECT_EQ(printed(start), "              Tesk, WA,  0 --  Sunrise: 0000  Sunset: 1200\r\n");

  sun::SunSettings june;
  june.place_and_date.month = 6;
  june.place_and_date.day_of_month = 21;
  june.sunrise_hours = 4;
  june.sunrise_minutes = 13;
  june.sunset_hours = 8;
  june.sunset_minutes = 13;
  june = calculated(june);
  EXPECT_EQ(printed(june), "              Tesk, WA,  21 June--  Sunrise: 0413  Sunset: 2013\r\n");

  // A sunrise before midnight is the clock time of the day before, and says so.
  sun::SunSettings before_midnight = june;
  before_midnight.sunrise_hours = -1;
  before_midnight.sunrise_minutes = 32;
  EXPECT_EQ(printed(calculated(before_midnight)),
            "              Tesk, WA,  21 June--  Sunrise: 2332 (day before)  Sunset: 2013\r\n");

  // 60 columns besides the name with September and a two-digit day: a name of 20 characters
  // just fills the line, one of 21 sends the sunset minutes to a line of their own.
  sun::SunSettings september;
  september.place_and_date.month = 9;
  september.place_and_date.day_of_month = 15;
  september.place_and_date.location_name = std::string(20, 'N');
  september = calculated(september);
  EXPECT_EQ(printed(september),
            "              NNNNNNNNNNNNNNNNNNNN,  15 September--  Sunrise: 0000  Sunset: 1200\r\n");
  september.place_and_date.location_name = std::string(21, 'N');
  september = calculated(september);
  EXPECT_EQ(printed(september),
            "              NNNNNNNNNNNNNNNNNNNNN,  15 September--  Sunrise: 0000  Sunset: 12\r\n00\r\n");

}

TEST(PrintSunLine, PrintsNoTimeThatTheLastCalcDidNotWorkOutForTheValuesThatStandNow) {
  sun::SunSettings june;
  june.place_and_date.month = 6;
  june.place_and_date.day_of_month = 21;
  june.sunrise_hours = 4;  // the times of an earlier CALC
  june.sunset_hours = 8;
  EXPECT_EQ(printed(june), "") << "no CALC yet";
  EXPECT_EQ(printed(calculated(june, sun::SunOutcome::no_sunrise_or_sunset)),
            "              Tesk, WA,  21 June--  NO SUNRISE OR SUNSET\r\n");
  sun::SunSettings out_of_range;
  out_of_range.place_and_date.month = 14;
  EXPECT_EQ(printed(calculated(out_of_range, sun::SunOutcome::month_out_of_range)), "");
  EXPECT_EQ(printed(calculated(june, sun::SunOutcome::zone_and_longitude_disagree)), "");

  struct Change {
    const char* what;
    void (*change)(sun::SunSettings&);
  };
  const Change changes[] = {
      {"the name", [](sun::SunSettings& s) { s.place_and_date.location_name = "SEATTLE"; }},
      {"the latitude's degrees", [](sun::SunSettings& s) { s.place_and_date.lat_degrees = 47; }},
      {"the latitude's minutes", [](sun::SunSettings& s) { s.place_and_date.lat_minutes = 37; }},
      {"the longitude's degrees", [](sun::SunSettings& s) { s.place_and_date.lon_degrees = 123; }},
      {"the longitude's minutes", [](sun::SunSettings& s) { s.place_and_date.lon_minutes = 50; }},
      {"the zone", [](sun::SunSettings& s) { s.place_and_date.zone_meridian = 105; }},
      {"the month", [](sun::SunSettings& s) { s.place_and_date.month = 7; }},
      {"the day", [](sun::SunSettings& s) { s.place_and_date.day_of_month = 22; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    sun::SunSettings changed = calculated(june);
    c.change(changed);
    EXPECT_EQ(printed(changed), "");
  }
}

}  // namespace
