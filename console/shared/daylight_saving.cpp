// Day numbers, the changeover Sundays and the States on standard time.
#include "console/shared/daylight_saving.hpp"

#include <array>
#include <cstdio>

namespace console {

namespace {

// Indexed by month - 1, so the order must stay January to December.
constexpr std::array<std::string_view, 12> month_letters{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

constexpr std::array<std::string_view, 7> standard_time_states{"HI", "AZ", "PR", "VI", "GU", "AS", "MP"};

bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1 to 12, as it indexes the table unchecked.
  return month == 2 && leap_year(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// The n-th Sunday of a month (n from 1), or with n = 0 the last one.
CivilDate sunday_of(int year, int month, int n) {
  if (n == 0) {
    CivilDate last{year, month, days_in_month(year, month)};
    // weekday() counts the days since Sunday, so going back that many lands on one: 31 October
    // 2000 is a Tuesday (2), giving the 29th.
    return add_days(last, -weekday(last));
  }
  CivilDate first{year, month, 1};
  // March 2025 begins on a Saturday (6): (7 - 6) % 7 = 1 day to the first Sunday, plus 7 for n =
  // 2, gives the 9th. The % 7 keeps a month that begins on a Sunday from skipping it.
  return add_days(first, (7 - weekday(first)) % 7 + 7L * (n - 1));
}

}  // namespace

// Howard Hinnant's days-from-civil: March-based years so that the leap day ends a year.
long day_number(const CivilDate& date) {
  const long year = date.month <= 2 ? date.year - 1 : date.year;
  // Division truncates toward zero, so negative years are shifted first to round down; year_of_era
  // then stays within 0 to 399.
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long year_of_era = year - era * 400;
  const long month = date.month;
  // March counts as month 0 and February as 11. (153 * m + 2) / 5 is the number of days before
  // month m: 31 for April, 61 for May.
  const long day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

CivilDate date_of_day(long day) {
  day += 719468;
  const long era = (day >= 0 ? day : day - 146096) / 146097;
  const long day_of_era = day - era * 146097;
  // The leap days come out before the division by 365, or a cycle's last day would spill into the
  // next year: day 1460 gives 1459 / 365 = 3, not 4.
  const long year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Inverts day_number's month formula: day 30 gives 152 / 153 = 0 (March), day 31 gives 157 / 153
  // = 1 (April).
  const long month_index = (5 * day_of_year + 2) / 153;
  const int day_of_month = static_cast<int>(day_of_year - (153 * month_index + 2) / 5 + 1);
  const int month = static_cast<int>(month_index < 10 ? month_index + 3 : month_index - 9);
  const long year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), month, day_of_month};
}

CivilDate add_days(const CivilDate& date, long days) { return date_of_day(day_number(date) + days); }

int weekday(const CivilDate& date) {
  // 1970-01-01 was a Thursday.
  const long shifted = (day_number(date) + 4) % 7;
  // Days before 1970 can leave a negative remainder: 1969-12-27 is day -5, so -1 becomes 6, a
  // Saturday.
  return static_cast<int>(shifted < 0 ? shifted + 7 : shifted);
}

std::optional<CivilDate> read_date(std::string_view text, char separator) {
  // The length is tested first, which keeps every index below within the text.
  if (text.size() != 10 || text[4] != separator || text[7] != separator) return std::nullopt;
  auto digits = [&](std::size_t from, std::size_t count) -> int {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  // A field with a non-digit becomes -1 and fails the range checks that follow.
  const CivilDate date{digits(0, 4), digits(5, 2), digits(8, 2)};
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
  // Must come after the month check, since days_in_month indexes by the month.
  if (date.day > days_in_month(date.year, date.month)) return std::nullopt;
  return date;
}

std::string tables_date_text(const CivilDate& date) {
  return std::string(month_letters[static_cast<std::size_t>(date.month - 1)]) + " " + std::to_string(date.day) + ", " +
         std::to_string(date.year);
}

std::string file_date_text(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year, date.month, date.day);
  return text;
}

std::optional<DaylightPeriod> daylight_period(int year) {
  // Newest rules first: each later test relies on the earlier ones having returned.
  if (year >= 2007) return DaylightPeriod{sunday_of(year, 3, 2), sunday_of(year, 11, 1)};
  if (year >= 1987) return DaylightPeriod{sunday_of(year, 4, 1), sunday_of(year, 10, 0)};
  if (year >= 1967 && year != 1974 && year != 1975) return DaylightPeriod{sunday_of(year, 4, 0), sunday_of(year, 10, 0)};
  return std::nullopt;
}

bool keeps_standard_time(std::string_view state) {
  for (const std::string_view kept : standard_time_states)
    if (state == kept) return true;
  return false;
}

// Any non-empty text outside the list counts as kept, and the comparison is case-sensitive.
DaylightKeeping keeping_of_state(std::string_view state) {
  if (state.empty()) return DaylightKeeping::unknown;
  return keeps_standard_time(state) ? DaylightKeeping::not_kept : DaylightKeeping::kept;
}

std::optional<std::string> daylight_saving_answer(const CivilDate& date, DaylightKeeping keeping) {
  // Comes before the period lookup, so that even a year without rules gets "N" here.
  if (keeping == DaylightKeeping::not_kept) return "N";
  const std::optional<DaylightPeriod> period = daylight_period(date.year);
  if (!period) return std::nullopt;
  // CivilDate compares year, then month, then day, by the order of its members.
  const bool in_period = date >= period->begins && date < period->ends;
  if (keeping == DaylightKeeping::kept) return in_period ? "Y" : "N";
  // Not knowing the place, the rules can only say no: it might keep standard time all year.
  if (!in_period) return "N";
  return std::nullopt;
}

std::optional<std::string> daylight_saving_answer(const CivilDate& date, std::string_view state) {
  return daylight_saving_answer(date, keeping_of_state(state));
}

}  // namespace console
