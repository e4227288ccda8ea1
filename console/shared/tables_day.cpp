// The tables' day in a file of predictions: which date, which clock, which events.
#include "console/shared/tables_day.hpp"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

#include "console/core/number_text.hpp"
#include "console/core/quoted_bytes.hpp"
#include "console/core/record_line.hpp"

namespace console {

namespace {

constexpr int minutes_per_day = 1440;
constexpr int daylight_hour = 60;
constexpr int changeover_minutes = 120;  // the clocks change at 0200 local time

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

Refusal refusal(const ImportRequest& request, std::string_view where, std::string_view what) {
  std::string message = request.file;
  if (!where.empty()) message += " " + std::string(where);
  return {message + ": " + std::string(what)};
}

// How the file's clock and the place's keeping of daylight time meet the rules.
class Clocks {
 public:
  Clocks(FileClock clock, DaylightKeeping keeping) : clock_(clock), keeping_(keeping) {}

  // The minutes the file's clock is ahead of standard time at a row's local time: 0 or 60,
  // none when the file cannot say. On a changeover Sunday a time before 0200 is on the old
  // clock and a later one on the new, as the service writes them.
  std::optional<int> file_offset(const CivilDate& date, int minutes) const {
    if (clock_ != FileClock::standard_and_daylight || keeping_ == DaylightKeeping::not_kept) return 0;
    const std::optional<DaylightPeriod> period = daylight_period(date.year);
    if (!period) return std::nullopt;
    bool in_period = date > period->begins && date < period->ends;
    if (date == period->begins) in_period = minutes >= changeover_minutes;
    if (date == period->ends) in_period = minutes < changeover_minutes;
    if (!in_period) return 0;
    if (keeping_ == DaylightKeeping::unknown) return std::nullopt;
    return daylight_hour;
  }

  // Whether the place's clocks show daylight time at a standard-time instant (minutes after
  // 0000 standard time of `date`); none when the place's keeping of it is not known. Daylight
  // time runs from 0200 standard time of the spring Sunday to 0100 standard time of the autumn one.
  std::optional<bool> place_on_daylight(const CivilDate& date, int standard_minutes) const {
    if (keeping_ == DaylightKeeping::unknown) return std::nullopt;
    if (keeping_ == DaylightKeeping::not_kept) return false;
    const std::optional<DaylightPeriod> period = daylight_period(date.year);
    if (!period) return std::nullopt;
    const long instant = day_number(date) * minutes_per_day + standard_minutes;
    return instant >= day_number(period->begins) * minutes_per_day + changeover_minutes &&
           instant < day_number(period->ends) * minutes_per_day + changeover_minutes - daylight_hour;
  }

 private:
  FileClock clock_;
  DaylightKeeping keeping_;
};

// The date on which the tables' day of `date` ends in the file's clock: the next date while
// the file shows daylight time at 0100 of it, else the date itself.
std::optional<CivilDate> last_date_of(const Clocks& clocks, const CivilDate& date) {
  const CivilDate next = add_days(date, 1);
  const std::optional<int> offset = clocks.file_offset(next, daylight_hour);
  if (!offset) return std::nullopt;
  return *offset > 0 ? next : date;
}

std::string clock_text(int minutes) { return hhmm_text(static_cast<float>(minutes)); }

std::string daylight_flag_needed(const ImportRequest& request, const PredictionFile& file, const CivilDate& date) {
  if (!daylight_period(date.year))
    return "the daylight-saving dates of " + std::to_string(date.year) +
           " are not kept here: say --daylight-saving Y or N" +
           (file.clock == FileClock::standard_and_daylight || request.time_zone == "lst_ldt"
                ? ", and download the times in LST"
                : "");
  return "does not say its State, and " + tables_date_text(date) +
         " may be on daylight saving time: say --daylight-saving Y if the place keeps daylight saving time, N if "
         "it keeps standard time all year";
}

// Whether the place keeps daylight saving time: the file's State says, or else
// --daylight-saving does.
DaylightKeeping keeping_of(const PredictionFile& file, const ImportRequest& request) {
  if (!file.state.empty()) return keeping_of_state(file.state);
  if (request.daylight_saving.empty()) return DaylightKeeping::unknown;
  return request.daylight_saving == "Y" ? DaylightKeeping::kept : DaylightKeeping::not_kept;
}

// The clock of the file's times: its own, or the navigator's --time-zone for a file that does
// not say it. Refused: neither says it, the two differ, or the times are GMT.
std::variant<FileClock, Refusal> clock_of(const PredictionFile& file, const ImportRequest& request) {
  FileClock clock = file.clock;
  const std::string zone = upper(request.time_zone);
  const FileClock asked = zone == "LST"       ? FileClock::standard
                          : zone == "LST_LDT" ? FileClock::standard_and_daylight
                          : zone == "GMT"     ? FileClock::gmt
                                              : FileClock::unknown;
  if (clock == FileClock::unknown) {
    if (asked == FileClock::unknown)
      return refusal(request, "", "does not say its time zone: say --time-zone lst or lst_ldt, as the predictions were asked for");
    clock = asked;
  } else if (asked != FileClock::unknown && asked != clock) {
    return refusal(request, file.clock_line, "the file's time zone, which --time-zone " + request.time_zone + " does not match");
  }
  if (clock == FileClock::gmt)
    return refusal(request, file.clock == FileClock::gmt ? file.clock_line : "",
                   "GMT times: the tables' day is local standard time; download the predictions in LST_LDT or LST");
  return clock;
}

// "2025/06/10 18:40".
std::string moment_text(const FileMoment& moment) {
  char time[16];
  std::snprintf(time, sizeof time, " %02d:%02d", moment.minutes / 60, moment.minutes % 60);
  return file_date_text(moment.date) + time;
}

// "the predictions of 2025/06/10"; "the predictions from 2025/06/10 to 2025/06/11".
std::string predictions_of(const CivilDate& first, const CivilDate& last) {
  if (first == last) return "the predictions of " + file_date_text(first);
  return "the predictions from " + file_date_text(first) + " to " + file_date_text(last);
}

// The first and the last event of the file's rows, in the file's clock.
struct RowSpan {
  FileMoment first;
  FileMoment last;
};

RowSpan row_span(const PredictionFile& file) {
  const FileMoment front{file.rows.front().date, file.rows.front().minutes};
  RowSpan span{front, front};
  for (const PredictionRow& row : file.rows) {
    span.first = std::min(span.first, FileMoment{row.date, row.minutes});
    span.last = std::max(span.last, FileMoment{row.date, row.minutes});
  }
  return span;
}

// A download broken off at a line end still reads: a file whose header gives its first and
// last event is cut when its rows do not reach both. The refusal names the dates to download
// again; nothing for a file that is whole or whose header does not say.
std::optional<Refusal> cut_file_refusal(const PredictionFile& file, const ImportRequest& request, const RowSpan& rows) {
  if (!file.span) return std::nullopt;
  const HeaderSpan& header = *file.span;
  const std::string download =
      ", so the file is cut short: download " + predictions_of(header.first.date, header.last.date) + " again";
  if (rows.last < header.last)
    return refusal(request, header.line,
                   "From gives the last event at " + moment_text(header.last) + ", but the rows end at " +
                       moment_text(rows.last) + download);
  if (rows.first > header.first)
    return refusal(request, header.line,
                   "From gives the first event at " + moment_text(header.first) + ", but the rows begin at " +
                       moment_text(rows.first) + download);
  return std::nullopt;
}

// The tables' day of a row of the file: the date of its standard time. A row whose clock the
// file cannot say is taken at the earlier of the two dates it may be on.
CivilDate tables_date_of(const Clocks& clocks, const FileMoment& moment) {
  const int standard = moment.minutes - clocks.file_offset(moment.date, moment.minutes).value_or(daylight_hour);
  return standard < 0 ? add_days(moment.date, -1) : moment.date;
}

// The tables' days the file holds whole. The first is the first date of the rows (the
// service's files begin at the start of the day asked for), for an annual file not before the
// 1st of January of its year, the year of its last row: the rows of the year before at its
// head are the end of a day that began before the file. The last, for a file whose header
// gives its last event, is the last date of the rows, or the date before while daylight time
// carries the tables' day into the next date (or may); for a file without such a header, the
// tables' day before that of the last row. Refused: a file cut short.
std::variant<WholeDays, Refusal> whole_days(const PredictionFile& file, const ImportRequest& request,
                                            const Clocks& clocks) {
  const RowSpan rows = row_span(file);
  if (std::optional<Refusal> refused = cut_file_refusal(file, request, rows)) return *refused;
  WholeDays whole{rows.first.date, rows.last.date};
  if (file.kind == FileKind::annual) whole.first = std::max(whole.first, CivilDate{rows.last.date.year, 1, 1});
  if (file.span) {
    // The rows reach the end of the last date: the tables' day of that date is whole unless
    // daylight time carries it into the next date, or may.
    const std::optional<int> end_offset = clocks.file_offset(add_days(rows.last.date, 1), daylight_hour);
    if (!end_offset || *end_offset > 0) whole.last = add_days(rows.last.date, -1);
  } else {
    // Only a row of a later tables' day shows that no row of the day before is missing.
    whole.last = add_days(tables_date_of(clocks, rows.last), -1);
  }
  return whole;
}

// The tables' day: --date, or else the one day the file holds whole. Refused: a --date that
// is not a date, a file of several whole days without --date. A file of no whole day gives
// the first it might have held, for the refusal of that day.
std::variant<CivilDate, Refusal> day_asked(const ImportRequest& request, const WholeDays& whole) {
  if (!request.date.empty()) {
    const std::optional<CivilDate> asked_date = read_date(request.date, '-');
    if (!asked_date) return refusal(request, "", "--date " + request.date + " is not a date of the calendar");
    return *asked_date;
  }
  if (whole.last > whole.first)
    return refusal(request, "",
                   "holds the whole tables' days from " + file_date_text(whole.first) + " to " +
                       file_date_text(whole.last) + ": say which with --date YYYY-MM-DD");
  return whole.first;
}

// The whole day or nothing: nothing for a day among the file's whole days; else the
// refusal, naming the dates to download: those on which the day begins and ends in the
// file's clock, and for a file whose header does not give its last event the next date too.
std::optional<Refusal> part_of_day_refusal(const PredictionFile& file, const ImportRequest& request,
                                           const Clocks& clocks, const WholeDays& whole, const TablesDay& day) {
  const std::optional<CivilDate> ends_on = last_date_of(clocks, day.date);
  if (!ends_on) return refusal(request, "", daylight_flag_needed(request, file, day.date));
  if (whole.first <= day.date && day.date <= whole.last) return std::nullopt;
  const RowSpan rows = row_span(file);
  const std::string download = "download " + predictions_of(day.date, file.span ? *ends_on : add_days(day.date, 1));
  if (file.kind == FileKind::annual && day.date.year < rows.last.date.year)
    return refusal(request, "",
                   "is the annual file of " + std::to_string(rows.last.date.year) + ": its rows of " +
                       std::to_string(day.date.year) + " are the end of that year only, not the whole tables' day of " +
                       day.date_text + ": " + download);
  const std::string held =
      "holds the rows from " + file_date_text(rows.first.date) + " to " + file_date_text(rows.last.date);
  if (!file.span && whole.first <= day.date && day.date <= rows.last.date)
    return refusal(request, "",
                   held + ", and no row of the tables' day after " + day.date_text +
                       " follows to show that day whole: " + download);
  return refusal(request, "",
                 held + ", which may not hold the whole tables' day of " + day.date_text + ": " + download);
}

// "Y" or "N": the rules' answer for the date and the place's keeping of daylight time. With
// a State in the file, --daylight-saving overrides the rules; without one it says whether the
// place keeps daylight time, and is the answer itself in a year the rules do not cover.
// Refused when neither gives one.
std::variant<std::string, Refusal> daylight_answer(const PredictionFile& file, const ImportRequest& request,
                                                   DaylightKeeping keeping, const CivilDate& date) {
  const bool told = !request.daylight_saving.empty();
  if (told && (!file.state.empty() || !daylight_period(date.year))) return request.daylight_saving;
  const std::optional<std::string> answer = daylight_saving_answer(date, keeping);
  if (!answer) return refusal(request, "", daylight_flag_needed(request, file, date));
  return *answer;
}

// An event of the day at its standard time, in minutes after 0000.
struct StandardEvent {
  int minutes;
  const PredictionRow* row;
};

// The events whose standard time falls in the day, in time order (rows at one time in the
// file's order). Only rows of the date and of the next one can: a row of the next date
// belongs to the day when daylight time puts it before 0100. Refused at a row whose clock the
// file cannot say.
std::variant<std::vector<StandardEvent>, Refusal> events_of_day(const PredictionFile& file,
                                                                const ImportRequest& request, const Clocks& clocks,
                                                                const CivilDate& date) {
  const long day_start = day_number(date);
  std::vector<StandardEvent> events;
  for (const PredictionRow& row : file.rows) {
    const long date_offset = day_number(row.date) - day_start;
    if (date_offset < 0 || date_offset > 1 || (date_offset == 1 && row.minutes >= daylight_hour)) continue;
    const std::optional<int> offset = clocks.file_offset(row.date, row.minutes);
    if (!offset) return refusal(request, row.where, daylight_flag_needed(request, file, date));
    const int standard = static_cast<int>(date_offset) * minutes_per_day + row.minutes - *offset;
    if (standard >= 0 && standard < minutes_per_day) events.push_back({standard, &row});
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const StandardEvent& a, const StandardEvent& b) { return a.minutes < b.minutes; });
  return events;
}

// The notes on the file as a whole: its units made feet or knots, and a subordinate station.
void add_file_notes(const PredictionFile& file, TablesDay& day) {
  if (file.unit == ValueUnit::metres) day.notes.push_back("heights converted from metres to feet");
  if (file.unit == ValueUnit::centimetres) day.notes.push_back("heights converted from centimetres to feet");
  if (file.unit == ValueUnit::centimetres_per_second) day.notes.push_back("velocities converted from cm/s to knots");
  if (!file.reference_station.empty()) {
    const std::string reference = visible_text(upper(file.reference_station));
    day.notes.push_back("subordinate to " + reference + ": option 3 corrects from " + day.station_name +
                        ", not from " + reference);
  }
}

// The event as the navigator names it: "high water", "slack", "maximum flood".
std::string event_name(EventKind kind) {
  switch (kind) {
    case EventKind::high: return "high water";
    case EventKind::low: return "low water";
    case EventKind::slack: return "slack";
    case EventKind::flood: return "maximum flood";
    case EventKind::ebb: return "maximum ebb";
  }
  return "event";
}

// The events as the day's, each with a note when the place's clocks show it on the other
// clock than the paper's: on the changeover Sundays, or with a --daylight-saving against the
// rules. "low water printed 0045 is 0145 by the clock (daylight time)".
void add_events(const std::vector<StandardEvent>& events, const Clocks& clocks, TablesDay& day) {
  const bool answered_daylight = day.dst_answer == "Y";
  for (const auto& [standard, row] : events) {
    day.events.push_back({row, standard / 60, standard % 60});
    const std::optional<bool> on_daylight = clocks.place_on_daylight(day.date, standard);
    if (!on_daylight || *on_daylight == answered_daylight) continue;
    const int stored = standard + (answered_daylight ? daylight_hour : 0);
    const int shown = (standard + (*on_daylight ? daylight_hour : 0)) % minutes_per_day;
    day.notes.push_back(event_name(row->kind) + " printed " + clock_text(stored) + " is " + clock_text(shown) +
                        " by the clock (" + (*on_daylight ? "daylight" : "standard") + " time)");
  }
}

}  // namespace

std::string ImportSummary::line() const {
  std::string text = head;
  for (const std::string& note : notes) text += "; " + note;
  return text;
}

std::variant<TablesDay, Refusal> find_tables_day(const PredictionFile& file, const ImportRequest& request) {
  const std::variant<FileClock, Refusal> clock = clock_of(file, request);
  if (const auto* refused = std::get_if<Refusal>(&clock)) return *refused;
  if (file.tides && file.datum != "MLLW")
    return refusal(request, file.datum_line,
                   "heights above " + file.datum +
                       ": the paper gives heights above Mean Lower Low Water; download the predictions on the datum MLLW");

  TablesDay day;
  day.station_name = record_safe_text(upper(request.station.empty() ? file.station : request.station));
  if (day.station_name.empty()) return refusal(request, "", "names no station: say --station NAME");

  const DaylightKeeping keeping = keeping_of(file, request);
  const Clocks clocks(std::get<FileClock>(clock), keeping);
  const std::variant<WholeDays, Refusal> whole = whole_days(file, request, clocks);
  if (const auto* refused = std::get_if<Refusal>(&whole)) return *refused;
  const std::variant<CivilDate, Refusal> date = day_asked(request, std::get<WholeDays>(whole));
  if (const auto* refused = std::get_if<Refusal>(&date)) return *refused;
  day.date = std::get<CivilDate>(date);
  day.date_text = tables_date_text(day.date);
  if (std::optional<Refusal> refused = part_of_day_refusal(file, request, clocks, std::get<WholeDays>(whole), day))
    return *refused;

  const std::variant<std::string, Refusal> answer = daylight_answer(file, request, keeping, day.date);
  if (const auto* refused = std::get_if<Refusal>(&answer)) return *refused;
  day.dst_answer = std::get<std::string>(answer);

  const std::variant<std::vector<StandardEvent>, Refusal> events = events_of_day(file, request, clocks, day.date);
  if (const auto* refused = std::get_if<Refusal>(&events)) return *refused;
  add_file_notes(file, day);
  add_events(std::get<std::vector<StandardEvent>>(events), clocks, day);
  return day;
}

std::variant<WholeDays, Refusal> whole_tables_days(const PredictionFile& file, const ImportRequest& request) {
  const std::variant<FileClock, Refusal> clock = clock_of(file, request);
  if (const auto* refused = std::get_if<Refusal>(&clock)) return *refused;
  return whole_days(file, request, Clocks(std::get<FileClock>(clock), keeping_of(file, request)));
}

std::string typed_value(const PredictionRow& row, ValueUnit unit) {
  std::string_view written = row.value;
  const bool velocity = row.kind == EventKind::slack || row.kind == EventKind::flood || row.kind == EventKind::ebb;
  if (velocity && !written.empty() && (written.front() == '-' || written.front() == '+')) written.remove_prefix(1);
  double divisor = 0;
  if (unit == ValueUnit::metres) divisor = 0.3048;
  if (unit == ValueUnit::centimetres) divisor = 30.48;
  if (unit == ValueUnit::centimetres_per_second) divisor = 51.4444;
  if (divisor == 0) return std::string(written);
  double value = 0;
  if (!written.empty() && written.front() == '+') written.remove_prefix(1);
  std::from_chars(written.data(), written.data() + written.size(), value);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value / divisor);
  // -0.004 m is "-0.00", which a navigator types as 0.
  if (std::string_view(text) == "-0.00") return "0.00";
  return text;
}

}  // namespace console
