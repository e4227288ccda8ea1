// The rules under the import of published predictions: dates, the United States'
// daylight-saving periods and States, the values as typed, and the import's arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "console/edges/command_line.hpp"
#include "console/shared/arguments.hpp"
#include "console/shared/daylight_saving.hpp"
#include "console/shared/prediction_files.hpp"
#include "console/shared/tables_day.hpp"

namespace {

using console::CivilDate;

// A file of Kelp Harbor on MLLW: a high water at `high` and a low water at `low` minutes of
// `date`, and a high water at 1200 of the next date, which shows the day whole.
console::PredictionFile kelp_file(const char* state, console::FileClock clock, const CivilDate& date, int high,
                                  int low) {
  // Minutes count from midnight: 720 in the third row is 1200, and the callers' 190 and 585 are
  // 0310 and 0945. Pass `high` below `low`, so that the rows stand in order of time as they would
  // in a published file.
  console::PredictionFile file;
  file.station = "Kelp Harbor";
  file.state = state;
  file.clock = clock;
  file.datum = "MLLW";
  file.rows = {{"line 5", date, high, console::EventKind::high, "9.8", "", "", ""},
               {"line 6", date, low, console::EventKind::low, "1.2", "", "", ""},
               {"line 7", console::add_days(date, 1), 720, console::EventKind::high, "9.1", "", "", ""}};
  return file;
}

// The import of kelp.txt with --date of `date`.
console::ImportRequest request_of(const CivilDate& date) {
  console::ImportRequest request;
  request.file = "kelp.txt";
  // file_date_text writes 2025/06/10 as the files do, while --date is written 2025-06-10, so the
  // slashes are turned into hyphens before the request is used.
  request.date = console::file_date_text(date);
  std::replace(request.date.begin(), request.date.end(), '/', '-');
  return request;
}

// Each case is taken through both directions: a date to its day number and back, and a date to its
// file text and back, so a mistake in one direction cannot hide behind the other.
TEST(ImportDates, DayNumbersWeekdaysAndTheTwoWaysOfWritingADate) {
  struct Case {
    CivilDate date;
    // Days since JAN 1, 1970, negative before it. DEC 31, 1966 is -1097: one day to the end of
    // 1966, then 365, 366 and 365 for 1967 to 1969.
    long day;
    // Counted from Sunday as 0: JAN 1, 1970 was a Thursday, 4. The case of 1966 guards the
    // negative side: (-1097 + 4) % 7 is -1 in C++, which must still come out as Saturday, 6.
    int weekday;
    const char* tables_text;
    const char* file_text;
  };
  const Case cases[] = {
      {{1970, 1, 1}, 0, 4, "JAN 1, 1970", "1970/01/01"},
      {{2025, 6, 10}, 20249, 2, "JUN 10, 2025", "2025/06/10"},
      {{2024, 2, 29}, 19782, 4, "FEB 29, 2024", "2024/02/29"},
      {{1966, 12, 31}, -1097, 6, "DEC 31, 1966", "1966/12/31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_text);
    EXPECT_EQ(console::day_number(c.date), c.day);
    EXPECT_EQ(console::date_of_day(c.day), c.date);
    EXPECT_EQ(console::weekday(c.date), c.weekday);
    EXPECT_EQ(console::tables_date_text(c.date), c.tables_text);
    EXPECT_EQ(console::file_date_text(c.date), c.file_text);
    EXPECT_EQ(console::read_date(c.file_text, '/'), c.date);
  }
  EXPECT_EQ(console::add_days({2025, 12, 31}, 1), (CivilDate{2026, 1, 1}));
  // The last day of each month reads, the day after it does not.
  const char* const last_days[] = {"2025-01-31", "2025-02-28", "2025-03-31", "2025-04-30", "2025-05-31", "2025-06-30",
                                   "2025-07-31", "2025-08-31", "2025-09-30", "2025-10-31", "2025-11-30", "2025-12-31",
                                   "2024-02-29", "2000-02-29"};
  // Each literal becomes a std::string here because the loop needs substr on it.
  for (const std::string last : last_days) {
    SCOPED_TRACE(last);
    EXPECT_TRUE(console::read_date(last, '-').has_value());
    // The first eight characters are the year, the month and their hyphens; the rest is the day,
    // raised by one. All of these days have two digits, so 2025-01-31 gives 2025-01-32 and
    // 2025-02-28 gives 2025-02-29: well-formed text that only the calendar can refuse.
    const std::string after = last.substr(0, 8) + std::to_string(std::stoi(last.substr(8)) + 1);
    EXPECT_EQ(console::read_date(after, '-'), std::nullopt) << after;
  }
  // 1900 divides by 100 but not by 400, so it is no leap year, whereas 2000-02-29 in the list
  // above reads.
  EXPECT_EQ(console::read_date("1900-02-29", '-'), std::nullopt);
  // The strings fail for different reasons: a month of one digit, a day that the year lacks, a
  // month past 12, a day of zero, the other separator, no text at all, and a letter in place of a
  // digit.
  for (const char* wrong : {"2025-6-10", "2025-02-29", "2025-13-01", "2025-06-00", "2025/06/10", "", "2025-06-1x"}) {
    SCOPED_TRACE(wrong);
    EXPECT_EQ(console::read_date(wrong, '-'), std::nullopt);
  }
}

TEST(ImportDaylightSaving, TheChangeoverSundaysOfEachRule) {
  struct Case {
    int year;
    // Empty for a year for which no period is given; 1974 and 1975 are such years although 1967
    // and 1986 on either side of them have one.
    std::optional<console::DaylightPeriod> period;
  };
  // Three rules meet here, and the years stand at their edges. 2007 and later run from the second
  // Sunday of March to the first of November, 1987 to 2006 from the first Sunday of April to the
  // last of October, and 1967 and 1986 from the last Sunday of April to the last of October. A
  // month that begins on a Sunday catches a count that starts one week off: the second Sunday of
  // March 2026 is the 8th, not the 15th.
  const Case cases[] = {
      {2025, console::DaylightPeriod{{2025, 3, 9}, {2025, 11, 2}}},
      {2026, console::DaylightPeriod{{2026, 3, 8}, {2026, 11, 1}}},  // both months begin on a Sunday
      {2007, console::DaylightPeriod{{2007, 3, 11}, {2007, 11, 4}}},
      {2006, console::DaylightPeriod{{2006, 4, 2}, {2006, 10, 29}}},
      {2001, console::DaylightPeriod{{2001, 4, 1}, {2001, 10, 28}}},  // April begins on a Sunday
      {1987, console::DaylightPeriod{{1987, 4, 5}, {1987, 10, 25}}},
      {1986, console::DaylightPeriod{{1986, 4, 27}, {1986, 10, 26}}},
      {1967, console::DaylightPeriod{{1967, 4, 30}, {1967, 10, 29}}},
      {1975, std::nullopt},
      {1974, std::nullopt},
      {1966, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    const auto period = console::daylight_period(c.year);
    // This has to stop the test and not merely record a failure: the lines below dereference both
    // optionals, and by then only `period` is looked at. Once the two agree, an empty `period`
    // means an empty expectation too.
    ASSERT_EQ(period.has_value(), c.period.has_value());
    if (!period) continue;
    EXPECT_EQ(period->begins, c.period->begins);
    EXPECT_EQ(period->ends, c.period->ends);
  }
}

TEST(ImportDaylightSaving, TheAnswerOfADateAndAState) {
  struct Case {
    CivilDate date;
    const char* state;
    // Empty when the date and the State together do not settle the answer, which leaves it to the
    // --daylight-saving flag.
    std::optional<std::string> answer;
  };
  // The period takes in its first Sunday and leaves out its last: MAR 9 is Y and MAR 8 is N, NOV 1
  // is Y and NOV 2 is N. Without a State, a date inside the period stays open, since the place may
  // keep standard time all year, but a date in January is N wherever the place is. For WA in 1974
  // and 1960 there are no rules to go by, so the answer is open as well.
  const Case cases[] = {
      {{2025, 6, 10}, "WA", "Y"},
      {{2025, 3, 9}, "WA", "Y"},   // the spring Sunday
      {{2025, 3, 8}, "WA", "N"},
      {{2025, 11, 2}, "WA", "N"},  // the autumn Sunday
      {{2025, 11, 1}, "WA", "Y"},
      {{2025, 6, 10}, "HI", "N"},
      {{2025, 6, 10}, "AZ", "N"},
      {{2025, 6, 10}, "PR", "N"},
      {{1974, 6, 10}, "GU", "N"},  // standard time all year needs no rule
      {{2025, 6, 10}, "", std::nullopt},
      {{2025, 1, 4}, "", "N"},
      {{1974, 6, 10}, "WA", std::nullopt},
      {{1960, 1, 4}, "WA", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(console::file_date_text(c.date) + " " + c.state);
    EXPECT_EQ(console::daylight_saving_answer(c.date, c.state), c.answer);
  }
  for (const char* state : {"HI", "AZ", "PR", "VI", "GU", "AS", "MP"}) EXPECT_TRUE(console::keeps_standard_time(state));
  EXPECT_FALSE(console::keeps_standard_time("WA"));
}

// Feet and knots as the file writes them; metres, centimetres and cm/s to two decimals; a
// velocity as its size.
TEST(ImportValues, AsANavigatorTypesThem) {
  // The unit is an argument of its own to typed_value and not part of the row, so a case needs
  // just the kind, the text and the unit.
  struct Case {
    console::EventKind kind;
    const char* written;
    console::ValueUnit unit;
    const char* typed;
  };
  using console::EventKind;
  using console::ValueUnit;
  // Metres are divided by 0.3048: 2.39 gives 7.841, typed 7.84. Centimetres per second are divided
  // by 51.4444 to give knots: 134 gives 2.605 less a little, typed 2.60. A height keeps its sign,
  // but -0.001 metres rounds to zero and must lose it, or "-0.00" would be typed. An ebb loses its
  // sign because the kind of the event already tells the direction.
  const Case cases[] = {
      {EventKind::low, "-1.02", ValueUnit::feet, "-1.02"},
      {EventKind::high, "2.39", ValueUnit::metres, "7.84"},
      {EventKind::low, "-0.31", ValueUnit::metres, "-1.02"},
      {EventKind::low, "-0.001", ValueUnit::metres, "0.00"},
      {EventKind::low, "-4", ValueUnit::centimetres, "-0.13"},
      {EventKind::ebb, "-2.72", ValueUnit::knots, "2.72"},
      {EventKind::flood, "2.54", ValueUnit::knots, "2.54"},
      {EventKind::ebb, "-134", ValueUnit::centimetres_per_second, "2.60"},
      {EventKind::flood, "51.4444", ValueUnit::centimetres_per_second, "1.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    console::PredictionRow row;
    row.kind = c.kind;
    row.value = c.written;
    EXPECT_EQ(console::typed_value(row, c.unit), c.typed);
  }
}

// The day found in a file read, or the refusal: the rules the whole-session imports do not
// reach. The file: two stands of JUN 10, 2025 in standard time at a station in Washington.
TEST(ImportTablesDay, TheDayItsNotesOrTheRefusal) {
  using console::FileClock;
  using console::ImportRequest;
  using console::PredictionFile;
  using console::ValueUnit;
  struct Case {
    const char* what;
    // Edits the common file and request of the loop below just before the call, so a case states
    // nothing but its difference from them.
    std::function<void(PredictionFile&, ImportRequest&)> change;
    const char* refusal;             // "" when the day is found
    std::vector<std::string> notes;  // of the day found
  };
  // The time zone of the request is compared without regard to case: LST agrees with a file in
  // standard time, and lst_ldt does not. The control byte in the reference station's name must
  // come out as the four characters \x1b, so that the note shows it as text instead of sending it
  // to the terminal. FEB 30 is refused here and not with the arguments, where only the form of a
  // date is checked.
  const Case cases[] = {
      {"the file as it is", [](PredictionFile&, ImportRequest&) {}, "", {}},
      {"centimetres", [](PredictionFile& file, ImportRequest&) { file.unit = ValueUnit::centimetres; }, "",
       {"heights converted from centimetres to feet"}},
      {"a --time-zone against the file's",
       [](PredictionFile&, ImportRequest& request) { request.time_zone = "lst_ldt"; },
       "kelp.txt line 3: the file's time zone, which --time-zone lst_ldt does not match", {}},
      {"a reference station of terminal controls",
       [](PredictionFile& file, ImportRequest&) { file.reference_station = "Sea\x1b[2Jttle"; }, "",
       {"subordinate to SEA\\x1b[2JTTLE: option 3 corrects from PORT BRAVO, not from SEA\\x1b[2JTTLE"}},
      {"the file's own --time-zone", [](PredictionFile&, ImportRequest& request) { request.time_zone = "LST"; }, "",
       {}},
      {"a --date that is not a date", [](PredictionFile&, ImportRequest& request) { request.date = "2025-02-30"; },
       "kelp.txt: --date 2025-02-30 is not a date of the calendar", {}},
      {"a row at 0000 of the next date is the next day's, not this one's 2400",
       [](PredictionFile& file, ImportRequest&) {
         // A day runs from 0000 up to but not including 2400, so minute 0 of JUN 11 belongs to JUN
         // 11. The row goes in at the third place, ahead of the one at 0320, to keep the rows in
         // order of time; the day must still have two events.
         const console::PredictionRow midnight{"line 7", {2025, 6, 11}, 0, console::EventKind::high, "9.9", "", "", ""};
         file.rows.insert(file.rows.begin() + 2, midnight);
       },
       "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built afresh for each case, so that the change made by one does not carry over into the
    // next.
    PredictionFile file;
    file.station = "Port Bravo";
    file.state = "WA";
    file.clock = FileClock::standard;
    file.clock_line = "line 3";
    file.datum = "MLLW";
    // Waters at 0310 and 0945 of JUN 10, and one at 0320 of JUN 11 that shows JUN 10 to be whole.
    // The request names no date unless a case sets one, and JUN 10 is then the day found.
    file.rows = {{"line 5", {2025, 6, 10}, 190, console::EventKind::high, "9.8", "", "", ""},
                 {"line 6", {2025, 6, 10}, 585, console::EventKind::low, "1.2", "", "", ""},
                 {"line 7", {2025, 6, 11}, 200, console::EventKind::high, "9.6", "", "", ""}};
    ImportRequest request;
    request.file = "kelp.txt";
    c.change(file, request);
    const auto found = console::find_tables_day(file, request);
    if (*c.refusal != '\0') {
      // Stops the test on the wrong outcome, because std::get of the alternative not held would
      // throw std::bad_variant_access.
      ASSERT_TRUE(std::holds_alternative<console::Refusal>(found));
      EXPECT_EQ(std::get<console::Refusal>(found).message, c.refusal);
      continue;
    }
    // GoogleTest evaluates what is streamed after the assertion only when it fails. The std::get
    // of the Refusal is therefore reached just when a Refusal is held, and the failure then prints
    // its message.
    ASSERT_TRUE(std::holds_alternative<console::TablesDay>(found)) << std::get<console::Refusal>(found).message;
    const console::TablesDay& day = std::get<console::TablesDay>(found);
    EXPECT_EQ(day.station_name, "PORT BRAVO");
    EXPECT_EQ(day.date_text, "JUN 10, 2025");
    // The answer is Y although the events below stay on standard time: the two are separate
    // fields, and the times are not moved by the hour.
    EXPECT_EQ(day.dst_answer, "Y");
    ASSERT_EQ(day.events.size(), 2u);
    // Hours and minutes are joined into one number that reads like a clock: 190 minutes are 3
    // hours and 10 minutes, so 310; 585 are 9 hours and 45 minutes, so 945.
    EXPECT_EQ(day.events[0].hours * 100 + day.events[0].minutes, 310);
    EXPECT_EQ(day.events[1].hours * 100 + day.events[1].minutes, 945);
    EXPECT_EQ(day.notes, c.notes);
  }
}

// The day's daylight-saving answer. A file that names no State leaves --daylight-saving to say
// whether the place keeps daylight time, the rules of the date then giving the answer; a State
// in the file says it itself, and the flag overrides the answer. The file: two stands of the
// date and one of the next, in LST.
TEST(ImportTablesDay, TheDaylightSavingAnswerWithAndWithoutAState) {
  struct Case {
    CivilDate date;
    const char* state;
    const char* flag;
    const char* answer;  // or the refusal
  };
  // The flag plays two parts. With no State, Y says only that the place keeps daylight time, so on
  // NOV 2, 2025 the rules still make the answer N. With a State, the flag is the answer itself, so
  // HI with Y gives Y. With neither, a date in the period is refused, and the message tells what
  // each value of the flag would mean.
  const Case cases[] = {
      {{2025, 6, 10}, "", "Y", "Y"},
      {{2025, 6, 10}, "", "N", "N"},
      {{2025, 11, 2}, "", "Y", "N"},  // the autumn Sunday
      {{2025, 3, 9}, "", "Y", "Y"},   // the spring Sunday
      {{2025, 3, 8}, "", "Y", "N"},
      {{1974, 6, 10}, "", "Y", "Y"},  // no rules for the year: the flag is the answer
      {{1974, 6, 10}, "", "N", "N"},
      {{2025, 6, 10}, "", "",
       "kelp.txt: does not say its State, and JUN 10, 2025 may be on daylight saving time: say --daylight-saving Y "
       "if the place keeps daylight saving time, N if it keeps standard time all year"},
      {{2025, 6, 10}, "WA", "N", "N"},
      {{2025, 6, 10}, "HI", "Y", "Y"},
      {{2025, 6, 10}, "HI", "", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(console::file_date_text(c.date) + " State " + c.state + " flag " + c.flag);
    // The third row that kelp_file adds on the next date makes the day whole, so that a refusal
    // here can come only from the daylight-saving question.
    const console::PredictionFile file = kelp_file(c.state, console::FileClock::standard, c.date, 190, 585);
    console::ImportRequest request = request_of(c.date);
    request.daylight_saving = c.flag;
    const auto found = console::find_tables_day(file, request);
    // Folds both outcomes into one string, so that the table can hold an answer or a refusal's
    // message in the same column. An unexpected refusal then shows its text in the failure.
    const std::string answer = std::holds_alternative<console::TablesDay>(found)
                                   ? std::get<console::TablesDay>(found).dst_answer
                                   : std::get<console::Refusal>(found).message;
    EXPECT_EQ(answer, c.answer);
  }
}

// A day before the daylight-saving period, in a file that names no State, needs no
// --daylight-saving, though the file goes on into the period, where its clock is not known.
TEST(ImportTablesDay, WithoutAStateADayBeforeTheSummerNeedsNoFlag) {
  // The State is left empty on purpose. The row of JUN 10 takes the file into the period, where
  // LST_LDT could mean either clock; the row of JAN 5 already shows that JAN 4 is whole, so the
  // open question must not touch the day asked for.
  console::PredictionFile file;
  file.station = "Kelp Harbor";
  file.clock = console::FileClock::standard_and_daylight;
  file.datum = "MLLW";
  file.rows = {{"line 5", {2025, 1, 4}, 190, console::EventKind::high, "9.8", "", "", ""},
               {"line 6", {2025, 1, 4}, 585, console::EventKind::low, "1.2", "", "", ""},
               {"line 7", {2025, 1, 5}, 200, console::EventKind::high, "9.6", "", "", ""},
               {"line 8", {2025, 6, 10}, 200, console::EventKind::low, "0.6", "", "", ""}};
  console::ImportRequest request;
  request.file = "kelp.txt";
  request.date = "2025-01-04";
  const auto found = console::find_tables_day(file, request);
  ASSERT_TRUE(std::holds_alternative<console::TablesDay>(found)) << std::get<console::Refusal>(found).message;
  EXPECT_EQ(std::get<console::TablesDay>(found).dst_answer, "N");
  EXPECT_EQ(std::get<console::TablesDay>(found).events.size(), 2u);

  // The Saturday before the spring Sunday: the Sunday's rows after 0200 may be daylight time
  // or not, and are not the Saturday's either way.
  file.rows = {{"line 5", {2025, 3, 8}, 190, console::EventKind::high, "9.8", "", "", ""},
               {"line 6", {2025, 3, 8}, 585, console::EventKind::low, "1.2", "", "", ""},
               {"line 7", {2025, 3, 9}, 210, console::EventKind::high, "9.6", "", "", ""}};
  // The header's two moments repeat the first and the last row, 0310 of the Saturday and 0330 of
  // the Sunday. A first moment that the rows did not reach would have the file refused as cut
  // short.
  file.span = console::HeaderSpan{{{2025, 3, 8}, 190}, {{2025, 3, 9}, 210}, "line 3"};
  request.date = "2025-03-08";
  const auto saturday = console::find_tables_day(file, request);
  // The Saturday ends at 0000 of the Sunday, two hours before any clock changes, so its end is
  // known without a State.
  ASSERT_TRUE(std::holds_alternative<console::TablesDay>(saturday)) << std::get<console::Refusal>(saturday).message;
  EXPECT_EQ(std::get<console::TablesDay>(saturday).dst_answer, "N");
  EXPECT_EQ(std::get<console::TablesDay>(saturday).events.size(), 2u);
}

// Each row on its clock around the changeovers, and the note of each event that the place's
// clocks show on the other clock than the paper's. The Sundays of 2025 at a station in
// Washington: in spring the clocks go from 0200 standard time to 0300 daylight time, in
// autumn from 0200 daylight time back to 0100 standard time. A file in LST_LDT writes the
// rows before 0200 on the old clock; one in LST writes standard time throughout.
TEST(ImportTablesDay, EachRowOnItsClockAtTheChangeovers) {
  using console::FileClock;
  struct Case {
    FileClock clock;
    CivilDate date;
    int file_minutes;
    // What the row's time must become on standard time, the clock that the day's events are kept
    // on.
    int standard_minutes;  // -1: not the day's
    // 540 where the file writes 1000 daylight time, which is 0900 standard time; 600 where the
    // file's 1000 is standard time already.
    int later_standard;    // of the file's row at 1000, which follows it
    const char* note;      // "" for none
  };
  const CivilDate spring{2025, 3, 9}, autumn{2025, 11, 2};
  // The paper keeps one clock for the whole day, that of the daylight-saving answer. On the spring
  // Sunday the answer is Y, so 0159 standard time is printed an hour later, as 0259, while the
  // clocks of the place do not change until 0200. On the autumn Sunday the answer is N, so 0059
  // standard time is printed as it is, while the clocks still show 0159 daylight time.
  const char* const printed_0259 = "high water printed 0259 is 0159 by the clock (standard time)";
  const char* const printed_0059 = "high water printed 0059 is 0159 by the clock (daylight time)";
  // The cases stand one minute before each changeover and on it. In spring LST_LDT goes from 119
  // straight to 180, and 180 less the hour is 120, so the two rows are one minute apart. In autumn
  // 0159 daylight time is 59, and 120 is already standard time. In LST the autumn change falls at
  // minute 60, since 0200 daylight time is 0100 standard time; from there on the paper and the
  // clocks agree and no note is due.
  const Case cases[] = {
      {FileClock::standard_and_daylight, spring, 119, 119, 540, printed_0259},
      {FileClock::standard_and_daylight, spring, 180, 120, 540, ""},
      {FileClock::standard_and_daylight, autumn, 30, -1, 600, ""},  // 2330 standard time of the Saturday
      {FileClock::standard_and_daylight, autumn, 119, 59, 600, printed_0059},
      {FileClock::standard_and_daylight, autumn, 120, 120, 600, ""},
      {FileClock::standard, spring, 119, 119, 600, printed_0259},
      {FileClock::standard, spring, 120, 120, 600, ""},
      {FileClock::standard, autumn, 59, 59, 600, printed_0059},
      {FileClock::standard, autumn, 60, 60, 600, ""},  // the second 0100, on standard time
      {FileClock::standard, autumn, 90, 90, 600, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(console::file_date_text(c.date) + (c.clock == FileClock::standard ? " LST " : " LST_LDT ") +
                 std::to_string(c.file_minutes));
    // The low water is fixed at 600, the row at 1000 whose standard time `later_standard` gives;
    // only the high water moves from case to case.
    const console::PredictionFile file = kelp_file("WA", c.clock, c.date, c.file_minutes, 600);
    const auto found = console::find_tables_day(file, request_of(c.date));
    ASSERT_TRUE(std::holds_alternative<console::TablesDay>(found)) << std::get<console::Refusal>(found).message;
    const console::TablesDay& day = std::get<console::TablesDay>(found);
    std::vector<int> standard;
    for (const console::DayEvent& event : day.events) standard.push_back(event.hours * 60 + event.minutes);
    std::vector<int> expected{c.standard_minutes, c.later_standard};
    // A row that belongs to the day before leaves just the later one. This catches a row dropped
    // wrongly as well as one kept wrongly, since the whole lists are compared.
    if (c.standard_minutes < 0) expected.erase(expected.begin());
    EXPECT_EQ(standard, expected);
    // The lists are compared whole, so a second note, for instance for the water at 1000, would
    // fail the case too.
    EXPECT_EQ(day.notes, *c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{});
  }
}

// The whole days of a file, from its rows and what its header says of them. The file: rows at
// 0005 of its first date and at the moment of `last`, at a station in Washington.
TEST(ImportTablesDay, TheWholeDaysOfAFile) {
  using console::FileClock;
  using console::FileMoment;
  struct Case {
    const char* what;
    FileClock clock;
    bool annual;
    bool header;  // a From line that gives the first and the last row
    CivilDate first_date;
    FileMoment last;
    CivilDate whole_first;  // or the refusal's message
    CivilDate whole_last;
  };
  // A day of the tables runs on standard time, so a file in daylight time that ends with a date's
  // 2400 stops at 2300 standard time and lacks that day's last hour: with a From line, JUN 11 is
  // left out and JUN 10 is the last whole day. Without a From line a later row has to show that
  // the day is over. 0030 daylight time of JUN 11 is 2330 standard time of JUN 10 and does not
  // show it; 0100 is 0000 of JUN 11 and does.
  const Case cases[] = {
      {"From, standard time: every date", FileClock::standard, false, true, {2025, 6, 10}, {{2025, 6, 11}, 1320},
       {2025, 6, 10}, {2025, 6, 11}},
      {"From, daylight time carries the last day into the next date", FileClock::standard_and_daylight, false, true,
       {2025, 6, 10}, {{2025, 6, 11}, 1320}, {2025, 6, 10}, {2025, 6, 10}},
      {"From, standard time in November", FileClock::standard_and_daylight, false, true, {2025, 11, 3},
       {{2025, 11, 4}, 1320}, {2025, 11, 3}, {2025, 11, 4}},
      {"no From: the last date's row shows the day before whole", FileClock::standard, false, false, {2025, 6, 10},
       {{2025, 6, 11}, 30}, {2025, 6, 10}, {2025, 6, 10}},
      {"no From: 0030 daylight time of the next date is still the day's", FileClock::standard_and_daylight, false,
       false, {2025, 6, 10}, {{2025, 6, 11}, 30}, {2025, 6, 10}, {2025, 6, 9}},
      {"no From: 0100 daylight time of the next date is the next day's", FileClock::standard_and_daylight, false,
       false, {2025, 6, 10}, {{2025, 6, 11}, 60}, {2025, 6, 10}, {2025, 6, 10}},
      {"From, ending the Saturday before the spring Sunday, whose 0100 is still standard time",
       FileClock::standard_and_daylight, false, true, {2025, 3, 7}, {{2025, 3, 8}, 1320}, {2025, 3, 7}, {2025, 3, 8}},
      {"From, ending the Saturday before the autumn Sunday, whose 0100 is daylight time",
       FileClock::standard_and_daylight, false, true, {2025, 10, 31}, {{2025, 11, 1}, 1320}, {2025, 10, 31},
       {2025, 10, 31}},
      {"From, ending on the spring Sunday, whose day ends at 0100 daylight time of the Monday",
       FileClock::standard_and_daylight, false, true, {2025, 3, 8}, {{2025, 3, 9}, 1320}, {2025, 3, 8}, {2025, 3, 8}},
      {"From, ending on the autumn Sunday, whose day ends at 2400 standard time",
       FileClock::standard_and_daylight, false, true, {2025, 11, 1}, {{2025, 11, 2}, 1320}, {2025, 11, 1},
       {2025, 11, 2}},
      {"an annual file: its year is that of the last row", FileClock::standard_and_daylight, true, true,
       {2024, 12, 31}, {{2025, 12, 31}, 1320}, {2025, 1, 1}, {2025, 12, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The station and the datum stay unset, for the whole days are expected to follow from the
    // rows, the header, the kind, the clock and the State alone.
    console::PredictionFile file;
    file.state = "WA";
    file.clock = c.clock;
    file.kind = c.annual ? console::FileKind::annual : console::FileKind::daily;
    file.rows = {{"line 5", c.first_date, 5, console::EventKind::high, "9.8", "", "", ""},
                 {"line 6", c.last.date, c.last.minutes, console::EventKind::low, "1.2", "", "", ""}};
    // The span is made of the same two moments as the rows, so header and rows agree in these
    // cases. The file after the loop is the one where they do not.
    if (c.header) file.span = console::HeaderSpan{{c.first_date, 5}, c.last, "line 3"};
    console::ImportRequest request;
    request.file = "kelp.txt";
    const auto whole = console::whole_tables_days(file, request);
    ASSERT_TRUE(std::holds_alternative<console::WholeDays>(whole)) << std::get<console::Refusal>(whole).message;
    // Both ends are inclusive. A last date before the first, as JUN 9 after JUN 10 in the case of
    // 0030 daylight time, stands for a file with no whole day and is not a refusal.
    EXPECT_EQ(std::get<console::WholeDays>(whole).first, c.whole_first);
    EXPECT_EQ(std::get<console::WholeDays>(whole).last, c.whole_last);
  }

  // A header whose first event the rows do not reach: the file lacks its beginning.
  console::PredictionFile file;
  file.clock = FileClock::standard;
  file.rows = {{"line 5", {2025, 6, 10}, 372, console::EventKind::low, "1.2", "", "", ""}};
  // The header's last moment, 372 or 06:12, is that of the only row, so nothing but the beginning
  // is amiss: 00:20 against 06:12. The refusal names the header's line from the span's own `line`.
  file.span = console::HeaderSpan{{{2025, 6, 10}, 20}, {{2025, 6, 10}, 372}, "line 3"};
  console::ImportRequest request;
  request.file = "kelp.txt";
  const auto whole = console::whole_tables_days(file, request);
  ASSERT_TRUE(std::holds_alternative<console::Refusal>(whole));
  EXPECT_EQ(std::get<console::Refusal>(whole).message,
            "kelp.txt line 3: From gives the first event at 2025/06/10 00:20, but the rows begin at 2025/06/10 06:12, "
            "so the file is cut short: download the predictions of 2025/06/10 again");
}

// A tide text file's header, column line and rows as read, and each refusal with the line it
// names. The file: the title on line 1, the header to line 7, the column line on line 9 and
// one row on line 10.
TEST(ImportTideText, TheHeaderColumnsAndRowsOrTheRefusal) {
  using Lines = std::vector<std::string>;
  const Lines kelp_harbor = {
      "Daily Tide Predictions", "StationName: Kelp Harbor ", "State: WA", "Units: Feet", "Time Zone: LST_LDT",
      "Datum: MLLW",           "From: 20250610 06:12 - 20250611 10:05",   "",          "Date \t\tDay\tTime\tPred\tHigh/Low",
      "2025/06/10\tTue\t06:12\t-1.02\tL",
  };
  struct Case {
    const char* what;
    // Works on a copy of the lines above. Erasing a line moves up those after it, while assigning
    // to one leaves the others where the messages expect them.
    std::function<void(Lines&)> change;
    const char* refusal;
  };
  // A refusal names a line when there is one to point at; a missing Time Zone or Datum has none,
  // so only the file is named. resize(8) stops before the column line and resize(9) keeps it but
  // no row, which gives two different messages. A quoted row shows its tabs as \t.
  const Case refused[] = {
      {"heights at intervals", [](Lines& lines) { lines[6] = "Interval Type: 6 minute"; },
       "kelp.txt line 7: holds heights at intervals (Interval Type: 6 minute), not the high and low waters: "
       "download the High/Low predictions"},
      {"no time zone", [](Lines& lines) { lines.erase(lines.begin() + 4); },
       "kelp.txt: has no Time Zone line in its header"},
      {"a time zone not known", [](Lines& lines) { lines[4] = "Time Zone: PST"; },
       "kelp.txt line 5: a time zone not known here: \"PST\""},
      {"no datum", [](Lines& lines) { lines.erase(lines.begin() + 5); }, "kelp.txt: has no Datum line in its header"},
      {"the header alone", [](Lines& lines) { lines.resize(8); },
       "kelp.txt: has a header but no column line and no rows"},
      {"a height column in inches", [](Lines& lines) { lines[8] = "Date Day Time Pred(in) High/Low"; },
       "kelp.txt line 9: a height column \"Pred(in)\" in units not known here (Units: Feet)"},
      {"no High/Low column", [](Lines& lines) { lines[8] = "Date Day Time Pred"; },
       "kelp.txt line 9: is not the column line of high and low waters (Date, Time, Pred, High/Low)"},
      {"a row of another kind", [](Lines& lines) { lines[9] = "2025/06/10\tTue\t06:12\t-1.02\tX"; },
       "kelp.txt line 10: a row that does not read as Date, Time, Pred, High/Low: "
       "\"2025/06/10\\tTue\\t06:12\\t-1.02\\tX\""},
      {"a row with a word too many", [](Lines& lines) { lines[9] += "\tL"; },
       "kelp.txt line 10: a row that does not read as Date, Time, Pred, High/Low: "
       "\"2025/06/10\\tTue\\t06:12\\t-1.02\\tL\\tL\""},
      {"no rows", [](Lines& lines) { lines.resize(9); }, "kelp.txt: holds no high or low water"},
  };
  auto read = [](const Lines& lines) {
    std::string text;
    // Lines end in CR LF, so the reader has to drop the CR; left in place it would cling to the
    // last word of a row, the H or L.
    for (const std::string& line : lines) text += line + "\r\n";
    return console::read_prediction_file(text, "kelp.txt");
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    Lines lines = kelp_harbor;
    c.change(lines);
    const auto file = read(lines);
    ASSERT_TRUE(std::holds_alternative<console::Refusal>(file));
    EXPECT_EQ(std::get<console::Refusal>(file).message, c.refusal);
  }

  {
    // The braces end this trace with the block, so that it does not label failures of the checks
    // further down.
    SCOPED_TRACE("the file as it is");
    const auto read_file = read(kelp_harbor);
    ASSERT_TRUE(std::holds_alternative<console::PredictionFile>(read_file)) << std::get<console::Refusal>(read_file).message;
    const auto& file = std::get<console::PredictionFile>(read_file);
    EXPECT_EQ(file.station, "Kelp Harbor");
    EXPECT_EQ(file.state, "WA");
    EXPECT_EQ(file.clock, console::FileClock::standard_and_daylight);
    // Holds the text of the line as well as its place, unlike `datum_line`, which holds the place
    // alone.
    EXPECT_EQ(file.clock_line, "line 5 (Time Zone: LST_LDT)");
    EXPECT_EQ(file.datum, "MLLW");
    EXPECT_EQ(file.datum_line, "line 6");
    // The column is headed plain Pred, so the unit comes from the Units line of the header.
    EXPECT_EQ(file.unit, console::ValueUnit::feet);
    EXPECT_EQ(file.reference_station, "");
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0].where, "line 10");
    EXPECT_EQ(file.rows[0].date, (CivilDate{2025, 6, 10}));
    // 06:12 is 6 * 60 + 12 = 372 minutes; the header's 10:05 below is 605 in the same way.
    EXPECT_EQ(file.rows[0].minutes, 372);
    EXPECT_EQ(file.rows[0].kind, console::EventKind::low);
    EXPECT_EQ(file.rows[0].value, "-1.02");
    // Follows from the title on the first line: Daily here, Annual in the block at the end of this
    // test.
    EXPECT_EQ(file.kind, console::FileKind::daily);
    ASSERT_TRUE(file.span.has_value());
    EXPECT_EQ(file.span->first.date, (CivilDate{2025, 6, 10}));
    EXPECT_EQ(file.span->first.minutes, 372);
    EXPECT_EQ(file.span->last.date, (CivilDate{2025, 6, 11}));
    EXPECT_EQ(file.span->last.minutes, 605);
    EXPECT_EQ(file.span->line, "line 7");
  }
  // A From line that does not read, for a day the calendar lacks, a missing second moment or a
  // date of seven digits, leaves the span empty. The file is still accepted, and its whole days
  // then have to be judged from the rows.
  for (const char* from : {"From: 20250230 03:12 - 20250611 10:05", "From: 20250610 03:12", "From: 2025061 03:12 - x"}) {
    SCOPED_TRACE(from);
    Lines lines = kelp_harbor;
    lines[6] = from;
    const auto read_file = read(lines);
    ASSERT_TRUE(std::holds_alternative<console::PredictionFile>(read_file));
    EXPECT_FALSE(std::get<console::PredictionFile>(read_file).span.has_value());
  }
  // A row's time and height as they are written: the edges of both clocks and the forms of a
  // number. A time of -1 is a row refused.
  struct RowCase {
    const char* time;
    const char* height;
    int minutes;
  };
  // On the 12-hour clock the hour runs from 1 to 12: 12:05 AM is 5 and 12:05 PM is 725, while
  // 00:30 AM and 13:05 PM are refused. Without AM or PM the last minute is 23:59, so 24:00 is
  // refused. A height needs at least one digit before any exponent, and an exponent needs a digit
  // of its own: .5 and 2.5E-3 read, a lone point, 1e and e5 do not.
  const RowCase rows[] = {
      {"00:00", "-1.02", 0},   {"23:59", "7", 1439},    {"06:12", ".5", 372},     {"06:12", "2.5E-3", 372},
      {"06:12", "+1e+2", 372}, {"12:05 AM", "1", 5},    {"12:05 PM", "1", 725},   {"01:00 PM", "1", 780},
      {"24:00", "1", -1},      {"13:60", "1", -1},      {"13:05 PM", "1", -1},    {"00:30 AM", "1", -1},
      {"06:12", ".", -1},      {"06:12", "-", -1},      {"06:12", "1e", -1},      {"06:12", "1.2.3", -1},
      {"06:12", "e5", -1},
  };
  for (const RowCase& c : rows) {
    SCOPED_TRACE(std::string(c.time) + " " + c.height);
    Lines lines = kelp_harbor;
    lines[9] = std::string("2025/06/10\tTue\t") + c.time + "\t" + c.height + "\tL";
    const auto read_file = read(lines);
    if (c.minutes < 0) {
      EXPECT_TRUE(std::holds_alternative<console::Refusal>(read_file));
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<console::PredictionFile>(read_file)) << std::get<console::Refusal>(read_file).message;
    // at() throws on an empty list, so a file read without its row fails the test instead of
    // reading past the end.
    EXPECT_EQ(std::get<console::PredictionFile>(read_file).rows.at(0).minutes, c.minutes);
    // The height is kept as the text that was written, 2.5E-3 for instance, and is not turned into
    // a number and back.
    EXPECT_EQ(std::get<console::PredictionFile>(read_file).rows.at(0).value, c.height);
  }
  {
    SCOPED_TRACE("a subordinate station, two height columns and the 12-hour clock");
    Lines lines = kelp_harbor;
    lines[0] = "Annual Tide Predictions";
    // Set before the insertion below, which moves every line from index 3 on by three. Done
    // afterwards, index 6 would be the Units line and not the From line.
    lines[6] = "From: 20241231 01:35 PM - 20251231 11:47 PM";
    lines.insert(lines.begin() + 3, {"Prediction Type: Subordinate", "ReferencedToStationId: 9447130", "Comment: none"});
    // Both columns give the same height, since 247 cm is 8.10 feet; the checks below want the feet
    // column's text together with its unit, although it stands second.
    lines[11] = "Date  Day Time Pred(cm) Pred(Ft) High/Low";
    lines[12] = "2025/06/10 Tue 06:12 PM 247 8.10 H";
    const auto read_file = read(lines);
    ASSERT_TRUE(std::holds_alternative<console::PredictionFile>(read_file)) << std::get<console::Refusal>(read_file).message;
    const auto& file = std::get<console::PredictionFile>(read_file);
    EXPECT_EQ(file.kind, console::FileKind::annual);
    ASSERT_TRUE(file.span.has_value());
    EXPECT_EQ(file.span->first, (console::FileMoment{{2024, 12, 31}, 13 * 60 + 35}));
    EXPECT_EQ(file.span->last, (console::FileMoment{{2025, 12, 31}, 23 * 60 + 47}));
    EXPECT_EQ(file.span->line, "line 10");
    EXPECT_EQ(file.reference_station, "9447130");
    EXPECT_EQ(file.unit, console::ValueUnit::feet);  // feet where the file has them
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0].minutes, 18 * 60 + 12);
    EXPECT_EQ(file.rows[0].kind, console::EventKind::high);
    EXPECT_EQ(file.rows[0].value, "8.10");
  }
}

// The data service's files as read: their rows, and nothing said of units, clock or station.
TEST(ImportServiceFiles, TheRowsOfEachFormat) {
  struct Case {
    const char* format;
    std::string text;
    bool tides;
  };
  // The rows sit on the first and the last minute of a day, 0 and 1439, and the second value is
  // negative, so that its sign is seen to be kept in the text. The second current row has a depth
  // and the first has none; both must read.
  const Case cases[] = {
      {"tide CSV", "Date Time, Prediction, Type\n2025-06-10 00:00,1.000,H\n2025-06-10 23:59,-0.500,L\n", true},
      {"tide JSON",
       "{\"predictions\":[{\"t\":\"2025-06-10 00:00\",\"v\":\"1.000\",\"type\":\"H\"},"
       "{\"t\":\"2025-06-10 23:59\",\"v\":\"-0.500\",\"type\":\"L\"}]}",
       true},
      {"current CSV",
       "Time, Depth, Type, Velocity_Major, meanFloodDir, meanEbbDir, Bin\n2025-06-10 00:00, , flood, 1.000, 210, 40, 1\n"
       "2025-06-10 23:59, 12, ebb, -0.500, 210, 40, 1\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const auto read = console::read_prediction_file(c.text, "file");
    ASSERT_TRUE(std::holds_alternative<console::PredictionFile>(read)) << std::get<console::Refusal>(read).message;
    const console::PredictionFile& file = std::get<console::PredictionFile>(read);
    EXPECT_EQ(file.tides, c.tides);
    EXPECT_EQ(file.kind, console::FileKind::data_service);
    // These files state neither unit, clock nor station. The reader marks them as not known rather
    // than assume them, and the request's flags supply them later in complete_and_check.
    EXPECT_EQ(file.unit, console::ValueUnit::unstated);
    EXPECT_EQ(file.clock, console::FileClock::unknown);
    EXPECT_EQ(file.station, "");
    ASSERT_EQ(file.rows.size(), 2u);
    EXPECT_EQ(file.rows[0].minutes, 0);
    EXPECT_EQ(file.rows[1].minutes, 1439);
    EXPECT_EQ(file.rows[0].date, (CivilDate{2025, 6, 10}));
    EXPECT_EQ(file.rows[0].value, "1.000");
    EXPECT_EQ(file.rows[1].value, "-0.500");
    EXPECT_EQ(file.rows[0].kind, c.tides ? console::EventKind::high : console::EventKind::flood);
    EXPECT_EQ(file.rows[1].kind, c.tides ? console::EventKind::low : console::EventKind::ebb);
    EXPECT_EQ(file.rows[1].where, c.tides && c.text.front() == '{' ? "prediction 2" : "line 3");
  }
}

// The hostile files that the readers of the tide text file and the current JSON refuse, in
// each of the other formats: the same refusal from every reader, naming the row.
TEST(ImportHostileFiles, EveryReaderRefusesThemAlike) {
  const std::string tide_csv = "Date Time, Prediction, Type\n", current_csv =
      "Time, Depth, Type, Velocity_Major, meanFloodDir, meanEbbDir, Bin\n";
  auto many = [](const std::string& head, const std::string& row, std::size_t count) {
    std::string text = head;
    for (std::size_t n = 0; n < count; ++n) text += row;
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
    std::string refusal;
  };
  // A number is quoted as it was written, 1e39 and not a converted value. Text from the file is
  // shown with its control bytes written out and is cut at 60 characters: the row with too many
  // fields has 42 characters before the added commas, so 18 commas follow and then the dots. The
  // nested JSON opens five brackets, one more than the four levels allowed.
  const Case cases[] = {
      {"a tide CSV height past 100 feet", tide_csv + "2025-06-10 03:12,1e39,H\n",
       "file line 2: a height of 1e39, outside the -100 to 100 feet that a tide can reach"},
      {"a tide JSON height past 100 feet", "{\"predictions\":[{\"t\":\"2025-06-10 03:12\",\"v\":\"-101\",\"type\":\"L\"}]}",
       "file prediction 1: a height of -101, outside the -100 to 100 feet that a tide can reach"},
      {"a current CSV velocity past 100 knots", current_csv + "2025-06-10 03:12, 12, flood, 3.4e38, 210, 40, 1\n",
       "file line 2: a velocity (Velocity_Major) of 3.4e38, more than the 100 knots that a current can reach"},
      {"a current CSV direction off the compass", current_csv + "2025-06-10 03:12, 12, flood, 2, 361, 40, 1\n",
       "file line 2: a direction (meanFloodDir) of 361, outside 0 to 360 degrees true"},
      {"a tide CSV row of terminal controls", tide_csv + "2025-06-10 03:12,1,\x1b]0;x\x07\n",
       "file line 2: a row that does not read as Date Time, Prediction, Type: \"2025-06-10 03:12,1,\\x1b]0;x\\x07\""},
      {"a current CSV Type of terminal controls", current_csv + "2025-06-10 03:12, 12, \x1b[2J, 2, 210, 40, 1\n",
       "file line 2: a Type that is not slack, flood or ebb: \"\\x1b[2J\""},
      {"tide JSON nested deeper than the service's", "{\"predictions\":[{\"t\":{\"v\":[1]}}]}",
       "file: nests its JSON deeper than the four levels of the service's files"},
      {"a tide CSV of more rows than years hold", many(tide_csv, "2025-06-10 03:12,1,H\n", 20001),
       "file line 20002: more than 20000 rows, years of predictions: download the days around the one to import"},
      {"a current CSV of more rows than years hold", many(current_csv, "2025-06-10 03:12, 12, slack, 0, 210, 40, 1\n", 20001),
       "file line 20002: more than 20000 rows, years of predictions: download the days around the one to import"},
      {"a current CSV row of too few fields", current_csv + "2025-06-10 03:12, 12, slack\n",
       "file line 2: a row of 3 fields under the 7 columns: \"2025-06-10 03:12, 12, slack\""},
      {"a current CSV row of too many fields", current_csv + "2025-06-10 03:12, 12, slack, 0, 210, 40, 1" +
                                                   std::string(100000, ',') + "\n",
       "file line 2: a row of more fields than the 7 columns: \"2025-06-10 03:12, 12, slack, 0, 210, 40, 1" +
           std::string(18, ',') + "...\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The request supplies what a data service's file leaves out, so that the only thing left to
    // refuse is the row under test.
    console::ImportRequest request;
    request.file = "file";
    request.station = "Kelp Harbor";
    request.time_zone = "lst";
    request.datum = "MLLW";
    auto read = console::read_prediction_file(c.text, request.file);
    // Some files are refused while they are read, and others read and are refused by
    // complete_and_check. get_if gives null for the first kind, which then goes straight to the
    // checks below; both kinds end up in `read`, so the expectation need not know which step
    // refused.
    if (auto* file = std::get_if<console::PredictionFile>(&read)) {
      // Has to wait until the file is read, since whether it holds tides or currents decides which
      // unit fits.
      request.units = file->tides ? "feet" : "knots";
      // The assignment replaces the PredictionFile that `file` points into, so `file` must not be
      // used after it.
      if (std::optional<console::Refusal> refused = console::complete_and_check(*file, request)) read = *refused;
    }
    ASSERT_TRUE(std::holds_alternative<console::Refusal>(read));
    EXPECT_EQ(std::get<console::Refusal>(read).message, c.refusal);
  }
  // A name longer than option 1 takes, from --station, whatever the format.
  console::ImportRequest request;
  request.file = "file";
  // The row itself is sound, so the reading succeeds and the refusal comes from
  // complete_and_check. The message gives the full length, 300, but shows only the first 60
  // characters of the name.
  request.station = std::string(300, 'N');
  request.units = "feet";
  request.time_zone = "lst";
  request.datum = "MLLW";
  auto read = console::read_prediction_file(tide_csv + "2025-06-10 03:12,1,H\n", request.file);
  ASSERT_TRUE(std::holds_alternative<console::PredictionFile>(read));
  const std::optional<console::Refusal> refused = console::complete_and_check(std::get<console::PredictionFile>(read), request);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->message, "file: a station name of 300 characters, \"" + std::string(60, 'N') + "...\": the day takes 255 at most");
}

TEST(ImportArguments, TheFlagsOfAnImportAndTheirUsageMessages) {
  const console::ProgramAbout about{"skylevel", "3.0", "help\n", nullptr, console::tide_import_flags};
  struct Case {
    // Without the program's name, which the loop puts in front as argv[0].
    std::vector<const char*> arguments;
    // Empty when the arguments are in order and the program is to go on with the import; 2 for a
    // usage error.
    std::optional<int> status;
    std::string error;  // the start of the usage line
    // The values stand in the order file, date, station, daylight saving, time zone, units, datum,
    // and an empty string means that the flag was not given.
    console::ImportRequest request;
  };
  // LST_LDT and METRES come out in small letters, whereas the datum stays as typed and
  // --daylight-saving takes capitals only. A date is checked for its form alone: 2025-02-30 passes
  // here and is left for find_tables_day to refuse. --help takes no flags beside it, so the
  // --import after it is the unknown argument.
  const Case cases[] = {
      {{"--import", "kelp.txt"}, std::nullopt, "", {"kelp.txt", "", "", "", "", "", ""}},
      {{"--time-zone", "LST_LDT", "--station", "Race Passage", "--import", "race.json", "--date", "2025-06-10",
        "--daylight-saving", "Y"},
       std::nullopt,
       "",
       {"race.json", "2025-06-10", "Race Passage", "Y", "lst_ldt", "", ""}},
      {{"--import"}, 2, "skylevel: --import needs a value; usage: skylevel [--help", {}},
      {{"--date", "2025-06-10"}, 2, "skylevel: the flags name no file: --import FILE; usage:", {}},
      {{"--import", "a", "--import", "b"}, 2, "skylevel: --import is given twice; usage:", {}},
      {{"--import", "a", "--date", "10/06/2025"},
       2,
       "skylevel: --date takes a date written YYYY-MM-DD, not \"10/06/2025\"; usage:",
       {}},
      {{"--import", "a", "--daylight-saving", "y"}, 2, "skylevel: --daylight-saving takes Y or N, not \"y\"; usage:", {}},
      {{"--import", "a", "--time-zone", "est"}, 2, "skylevel: --time-zone takes lst or lst_ldt, not \"est\"; usage:", {}},
      {{"--import", "a", "--station", " "}, 2, "skylevel: --station needs a name; usage:", {}},
      {{"--import", "kelp.csv", "--units", "METRES", "--datum", "mllw", "--date", "2025-02-30"},
       std::nullopt,
       "",
       {"kelp.csv", "2025-02-30", "", "", "", "metres", "mllw"}},
      {{"--import", "a", "--units", "knots"}, 2, "skylevel: --units takes feet or metres, not \"knots\"; usage:", {}},
      {{"--import", "a", "--datum", ""}, 2, "skylevel: --datum needs a name; usage:", {}},
      {{"--import", "a", "--days", "2"}, 2, "skylevel: unknown argument \"--days\"; usage:", {}},
      {{"--import", "a", "extra"}, 2, "skylevel: unknown argument \"extra\"; usage:", {}},
      {{"--help", "--import"}, 2, "skylevel: unknown argument \"--import\"; usage:", {}},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"skylevel"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(c.arguments.front());
    std::optional<console::ImportRequest> import;
    ::testing::internal::CaptureStderr();
    const std::optional<int> status = console::answer_arguments(static_cast<int>(argv.size()), argv.data(), about, &import);
    // Ends the capture begun just before the call. GoogleTest allows one capture of stderr at a
    // time, so nothing that could leave the loop may come between the two.
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status);
    // Only the start is compared, because the rest of the usage line is the same for every error
    // and is checked once after the loop. For a case without an error this compares two empty
    // strings and proves nothing; the count of line ends below does that work.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), c.error.empty() ? 0 : 1);
    if (c.status) {
      // A usage error must leave the caller's request empty, so that no half-read import can be
      // acted on.
      EXPECT_FALSE(import.has_value());
      continue;
    }
    ASSERT_TRUE(import.has_value());
    EXPECT_EQ(import->file, c.request.file);
    EXPECT_EQ(import->date, c.request.date);
    EXPECT_EQ(import->station, c.request.station);
    EXPECT_EQ(import->daylight_saving, c.request.daylight_saving);
    EXPECT_EQ(import->time_zone, c.request.time_zone);
    EXPECT_EQ(import->units, c.request.units);
    EXPECT_EQ(import->datum, c.request.datum);
  }
  // The usage line shows the program's flags, each with the form of its value.
  EXPECT_EQ(console::usage_line(about, "wrong"),
            "skylevel: wrong; usage: skylevel [--help | --version | --stations] or skylevel --import FILE [--date "
            "YYYY-MM-DD] [--station NAME] [--daylight-saving Y|N] [--time-zone lst|lst_ldt] [--units feet|metres] "
            "[--datum MLLW] or skylevel --sheet [--import FILE [its flags] [--days N]] [--every MINUTES] "
            "[--above X] [--below X] [--secondary NAME] [--csv] [--svg FILE]");
}

}  // namespace
