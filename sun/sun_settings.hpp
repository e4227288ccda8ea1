// The sun calculator's place, date and last results, and the month tables it reads.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sun {

// What a CALC comes to for a place and a date.
enum class SunOutcome {
  times,                 // the sun rises and sets
  no_sunrise_or_sunset,  // the sun stays up, or stays down, all day at this latitude
  month_out_of_range,    // the month has no row in the month tables
  // The longitude lies more than 45 degrees from the meridian of the zone: one of the two is
  // wrong (an east longitude typed negative, one past 180, the zone of another coast), and
  // the clock times would be of no clock at all (9956, 2816).
  zone_and_longitude_disagree,
};

// What CALC shows, and PRTDA says in place of a line, when the zone and the longitude do not
// agree: the two commands whose values to check.
inline constexpr std::string_view zone_and_longitude_disagree_text =
    "ZONE AND LONGITUDE DO NOT AGREE: CHECK ZONE AND WLON";
// What CALC shows, and PRTDA says in place of a line, for a month outside the tables.
inline constexpr std::string_view month_out_of_range_text = "MONTH OUT OF RANGE";
// Follows a sunrise that falls before midnight, on the day before, on the screen and paper.
inline constexpr std::string_view day_before_note = " (day before)";

// The values that sunrise and sunset are worked out from, and the place printed beside them:
// the present values of the panel.
struct PlaceAndDate {
  std::string location_name;
  float lat_degrees = 0;  // north latitude, whole degrees as typed
  float lat_minutes = 0;
  float lon_degrees = 0;  // west longitude, whole degrees as typed
  float lon_minutes = 0;
  // Degrees west of the standard meridian of the clock time: 75, 90, 105, 120 for E, C, M, P,
  // 15 less while daylight saving time is in effect.
  float zone_meridian = 0;
  float month = 0;
  float day_of_month = 0;
  bool operator==(const PlaceAndDate&) const = default;
};

// The place and date a CALC worked on, and what it came to for them.
struct LastCalculation {
  PlaceAndDate worked_on;
  SunOutcome outcome = SunOutcome::times;
};

// One place and one date, with the sunrise and sunset of the last CALC. The member
// initialisers are the values the calculator starts with: Tesk, WA in zone P, no date yet.
struct SunSettings {
  PlaceAndDate place_and_date{.location_name = "Tesk, WA",
                              .lat_degrees = 48,
                              .lat_minutes = 37.3f,
                              .lon_degrees = 122,
                              .lon_minutes = 50.2f,
                              .zone_meridian = 120,
                              .month = 0,
                              .day_of_month = 0};
  float sunrise_hours = 0;
  float sunrise_minutes = 0;
  float sunset_hours = 0;  // counted from noon; 12 is added when shown
  float sunset_minutes = 0;
  // The last CALC: nothing before the first. The sun times above belong to the place and
  // date that stand now only while they equal what it worked on and it found times.
  std::optional<LastCalculation> last_calculation;
};

// What the last CALC came to when it worked on the place and date that stand now; nothing
// before the first CALC, and nothing once any of them has changed since (a new month, day,
// name, latitude, longitude or zone). A value typed again as it was changes nothing.
std::optional<SunOutcome> outcome_for_present_values(const SunSettings& settings);

// True when the stored sunrise falls before midnight: its hours are negative. Only at a
// place far east of its zone's meridian, at high latitude in summer.
bool sunrise_on_day_before(const SunSettings& settings);

// The stored sunrise as a clock shows it, four digits, one before midnight as the time of the
// day before: {4, 13} -> "0413"; {-1, 30} -> "2330"; {-2, 5} -> "2205".
std::string sunrise_clock_text(const SunSettings& settings);

// The stored sunset's hours as a clock shows them: the hours after noon with 12 added.
// 8 -> 20; 0 (no CALC yet) -> 12; 12 -> 24 (after midnight, not wrapped). The hours and the
// minutes are printed as two items, so a long line breaks between them.
float sunset_clock_hours(const SunSettings& settings);

// The months 0 to 12 of the tables; 0 is no month at all (the start value).
inline constexpr int months_in_tables = 13;

// Days of the year before the first of each month, no leap years; index 0 holds 0.
// clang-format off
inline constexpr std::array<float, months_in_tables> month_start_days = {
    0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

inline constexpr std::array<std::string_view, months_in_tables> month_names = {
    "",        "January",  "February", "March",    "April",
    "May",     "June",     "July",     "August",   "September",
    "October", "November", "December"};
// clang-format on

// The table index of a month: the month rounded to the nearest whole number, a half to the
// even neighbour, when that lies in 0 to 12; nothing otherwise, for nothing checks the month
// when it is typed. 6 -> 6; 12.5 -> 12; 12.6 -> nothing; -0.5 -> 0; -1 -> nothing.
std::optional<int> month_index(float month);

// The month's name, or the empty text for month 0 and for a month outside the tables.
std::string_view month_name(float month);

}  // namespace sun
