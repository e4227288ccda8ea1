// Record lines of BASECURR.DAT, CURRSTAT.DAT and SECCURR.DAT, each written and read through its layout.
#include "currents/current_files.hpp"


namespace currents {

namespace {

using console::name_field;
using console::NumberRange;
using console::sense_field;
using console::number_field;
using console::sign_field;
using console::text_field;
using Station = CurrentStationCorrection;
using Base = CurrentBaseDay;
using Secondary = SecondaryCurrentDay;

// clang-format off
// The fifteen fields of a station line, in file order. A sign is "-" or anything else, which
// adds; option 4 stores what was typed, and an empty sign when Enter alone was pressed. A
// direction outside 0 to 360 and a ratio or maximum below 0 are no station's: the line does
// not read whole. A time difference below 0 or a ratio of 0 reads, with a note.
constexpr std::string_view adds = "it counts as +";
constexpr console::RecordLayout<Station, 15> station_layout{{
    {name_field("station"),                                             &Station::station_name},
    {sign_field("sign before flood", "+-", adds),                       &Station::before_flood_sign},
    {number_field("minutes before flood", NumberRange::difference),     &Station::before_flood_minutes},
    {sign_field("sign of maximum flood", "+-", adds),                   &Station::max_flood_sign},
    {number_field("minutes of maximum flood", NumberRange::difference), &Station::max_flood_minutes},
    {sign_field("sign before ebb", "+-", adds),                         &Station::before_ebb_sign},
    {number_field("minutes before ebb", NumberRange::difference),       &Station::before_ebb_minutes},
    {sign_field("sign of maximum ebb", "+-", adds),                     &Station::max_ebb_sign},
    {number_field("minutes of maximum ebb", NumberRange::difference),   &Station::max_ebb_minutes},
    {number_field("flood velocity ratio", NumberRange::ratio),          &Station::flood_factor},
    {number_field("maximum flood knots", NumberRange::not_negative),    &Station::flood_max_knots},
    {number_field("ebb velocity ratio", NumberRange::ratio),            &Station::ebb_factor},
    {number_field("maximum ebb knots", NumberRange::not_negative),      &Station::ebb_max_knots},
    {number_field("flood direction", NumberRange::direction),           &Station::flood_direction},
    {number_field("ebb direction", NumberRange::direction),             &Station::ebb_direction},
}};

// The 24 fields of BASECURR.DAT's line and the 22 of SECCURR.DAT's, in file order: the four
// slacks, each its time and marker, stand in the same place of both, as do maxima 2 to 4 and
// the two directions. Maxima 1 and 2 always occur, so they have no marker. The first maximum's
// sense is F or E (f and e read as the capitals); a day of any other does not read whole.
constexpr console::RecordLayout<Base, 24> base_day_layout{{
    {text_field("date"),                  &Base::date_text},
    {text_field("daylight saving"),       &Base::dst_answer},
    {text_field("station"),               &Base::station_name},
    {number_field("slack 1 time"),        &Base::slack_time, 1},
    {text_field("slack 1 mark"),          &Base::slack_mark, 1},
    {number_field("slack 2 time"),        &Base::slack_time, 2},
    {text_field("slack 2 mark"),          &Base::slack_mark, 2},
    {number_field("slack 3 time"),        &Base::slack_time, 3},
    {text_field("slack 3 mark"),          &Base::slack_mark, 3},
    {number_field("slack 4 time"),        &Base::slack_time, 4},
    {text_field("slack 4 mark"),          &Base::slack_mark, 4},
    {number_field("maximum 1 time"),      &Base::max_time, 1},
    {sense_field("first maximum's sense"), &Base::first_max_sense},
    {number_field("maximum 1 knots"),     &Base::max_knots, 1},
    {number_field("maximum 2 time"),      &Base::max_time, 2},
    {number_field("maximum 2 knots"),     &Base::max_knots, 2},
    {number_field("maximum 3 time"),      &Base::max_time, 3},
    {text_field("maximum 3 mark"),        &Base::max_mark, 3},
    {number_field("maximum 3 knots"),     &Base::max_knots, 3},
    {number_field("maximum 4 time"),      &Base::max_time, 4},
    {text_field("maximum 4 mark"),        &Base::max_mark, 4},
    {number_field("maximum 4 knots"),     &Base::max_knots, 4},
    {number_field("flood direction"),     &Base::flood_direction},
    {number_field("ebb direction"),       &Base::ebb_direction},
}};
constexpr console::RecordLayout<Secondary, 22> secondary_day_layout{{
    {text_field("station"),               &Secondary::station_name},
    {sense_field("first maximum's sense"), &Secondary::first_max_sense},
    {number_field("slack 1 time"),        &Secondary::slack_time, 1},
    {text_field("slack 1 mark"),          &Secondary::slack_mark, 1},
    {number_field("slack 2 time"),        &Secondary::slack_time, 2},
    {text_field("slack 2 mark"),          &Secondary::slack_mark, 2},
    {number_field("slack 3 time"),        &Secondary::slack_time, 3},
    {text_field("slack 3 mark"),          &Secondary::slack_mark, 3},
    {number_field("slack 4 time"),        &Secondary::slack_time, 4},
    {text_field("slack 4 mark"),          &Secondary::slack_mark, 4},
    {number_field("maximum 1 time"),      &Secondary::max_time, 1},
    {number_field("maximum 1 knots"),     &Secondary::max_knots, 1},
    {number_field("maximum 2 time"),      &Secondary::max_time, 2},
    {number_field("maximum 2 knots"),     &Secondary::max_knots, 2},
    {number_field("maximum 3 time"),      &Secondary::max_time, 3},
    {text_field("maximum 3 mark"),        &Secondary::max_mark, 3},
    {number_field("maximum 3 knots"),     &Secondary::max_knots, 3},
    {number_field("maximum 4 time"),      &Secondary::max_time, 4},
    {text_field("maximum 4 mark"),        &Secondary::max_mark, 4},
    {number_field("maximum 4 knots"),     &Secondary::max_knots, 4},
    {number_field("flood direction"),     &Secondary::flood_direction},
    {number_field("ebb direction"),       &Secondary::ebb_direction},
}};
// clang-format on

}  // namespace

// Only builds the line and touches no file, so the text of a base day can be had without storing
// it.
console::RecordLine base_day_record(const CurrentBaseDay& day) { return base_day_layout.line(day); }

// The result has to be looked at before `day` is used: base_set_and_drift() hands it to
// told_first_step() and leaves when that returns true, before it copies the day and fills the
// absent slacks.
console::RecordSearch read_base_day(CurrentBaseDay& day) {
  return console::read_day_record(base_day_file, base_day_layout, day);
}

console::RecordLine station_record(const CurrentStationCorrection& station) { return station_layout.line(station); }

// Hands out the layout itself, not a copy. It is a constant of this namespace that lasts as long
// as the program, so a caller may keep the reference.
const console::RecordLayout<CurrentStationCorrection, 15>& station_fields() { return station_layout; }

// Uses the layout station_record() writes with, so a station stored by the one is read back field
// for field by the other.
CurrentStationSearch find_station_correction(std::string_view wanted) {
  return console::find_station_record(station_file, station_layout, wanted);
}

console::RecordLine secondary_day_record(const SecondaryCurrentDay& day) { return secondary_day_layout.line(day); }

SecondaryCurrentDay secondary_day_as_stored(const SecondaryCurrentDay& day) { return secondary_day_layout.read_back(day); }

// Names its file itself, where write_base_day() is given one by its caller; the line comes from
// secondary_day_record(), so both give the same text.
void write_secondary_day(const SecondaryCurrentDay& day) {
  console::write_record_file(secondary_day_file, secondary_day_record(day));
}

// Only the 22 fields of the layout can come from the file. The marks of maxima 1 and 2 are not
// among them, so nothing read here tells about those two. As with read_base_day(), the outcome is
// in the returned value and the fields are in `day`.
console::RecordSearch read_secondary_day(SecondaryCurrentDay& day) {
  return console::read_day_record(secondary_day_file, secondary_day_layout, day);
}

}  // namespace currents
