// Calendar dates and the United States' daylight-saving rules that the published predictions
// follow: which Sundays the clocks change, and the States that keep standard time all year.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// A date of the Gregorian calendar.
struct CivilDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  auto operator<=>(const CivilDate&) const = default;
};

// Days since 1970-01-01: {1970, 1, 1} -> 0; {2025, 6, 10} -> 20249.
long day_number(const CivilDate& date);
// The date of a day number: 20249 -> {2025, 6, 10}.
CivilDate date_of_day(long day);
// The next or an earlier date: ({2025, 6, 30}, 1) -> {2025, 7, 1}.
CivilDate add_days(const CivilDate& date, long days);
// 0 for a Sunday to 6 for a Saturday: {2025, 6, 10} -> 2 (a Tuesday).
int weekday(const CivilDate& date);
// A date written year, month, day with `separator` between them, the month and the day in two
// digits: ("2025-06-10", '-') -> {2025, 6, 10}; "2025-6-10", "2025-02-30" and "" -> none.
std::optional<CivilDate> read_date(std::string_view text, char separator);
// A date as the navigator types it from the tables: {2025, 6, 10} -> "JUN 10, 2025".
std::string tables_date_text(const CivilDate& date);
// A date as the files write it: {2025, 6, 10} -> "2025/06/10".
std::string file_date_text(const CivilDate& date);

// The Sundays on which daylight time begins and ends, each at 0200 local time.
struct DaylightPeriod {
  CivilDate begins;  // the clocks go from 0200 standard time to 0300 daylight time
  CivilDate ends;    // the clocks go from 0200 daylight time back to 0100 standard time
};

// The United States' daylight-saving period of a year: from 2007 the second Sunday of March
// to the first Sunday of November; 1987 to 2006 the first Sunday of April to the last Sunday
// of October; 1967 to 1986 the last Sunday of April to the last Sunday of October. None for
// 1974 and 1975, whose emergency rules are not kept here, and none before 1967.
//   2025 -> MAR 9 to NOV 2; 2000 -> APR 2 to OCT 29; 1980 -> APR 27 to OCT 26; 1974 -> none.
std::optional<DaylightPeriod> daylight_period(int year);

// True for a State or territory that keeps standard time all year: HI, AZ, PR, VI, GU, AS, MP.
bool keeps_standard_time(std::string_view state);

// Whether the place of a file keeps daylight saving time: its State says so, or else the
// navigator does; unknown for a file that names no State when the navigator says nothing.
enum class DaylightKeeping { unknown, kept, not_kept };

// A State's keeping of daylight time: "HI" -> not_kept; "WA" -> kept; "" -> unknown.
DaylightKeeping keeping_of_state(std::string_view state);

// Whether daylight saving is in use on a date by the rules: "Y" from the spring Sunday up to
// the day before the autumn Sunday, both changeover Sundays answered as the day's tables are
// ("Y" in spring, "N" in autumn). A place that keeps standard time gets "N" in any year; an
// unknown keeping gets "N" outside every possible period and no answer inside one; a year
// without rules gets none.
//   ({2025, 6, 10}, kept) -> "Y"; ({2025, 11, 2}, kept) -> "N"; ({2025, 6, 10}, not_kept) -> "N";
//   ({2025, 6, 10}, unknown) -> none; ({2025, 1, 4}, unknown) -> "N"; ({1974, 6, 1}, kept) -> none.
std::optional<std::string> daylight_saving_answer(const CivilDate& date, DaylightKeeping keeping);
// The same for the place of a State: ({2025, 6, 10}, "WA") -> "Y"; ({2025, 6, 10}, "") -> none.
std::optional<std::string> daylight_saving_answer(const CivilDate& date, std::string_view state);

}  // namespace console
