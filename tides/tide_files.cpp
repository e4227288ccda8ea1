// Record lines of the three data files, each written and read through its layout.
#include "tides/tide_files.hpp"

namespace tides {

namespace {

using console::name_field;
using console::number_field;
using console::sign_field;
using console::starred_ratio_field;
using console::text_field;
constexpr auto difference = console::NumberRange::difference;
using Station = TideStationCorrection;
using Base = TideBaseDay;
using Secondary = SecondaryTideDay;

// clang-format off
// The nine fields of a station line, in file order. A height correction is a difference in
// feet ("+" or "-") or a ratio ("*"); the high water's sign decides which for both. A time
// difference below 0 reads as it stands, with a note; a ratio below 0 is no station's, and the
// line does not read whole.
constexpr std::string_view adds = "it counts as +";
// Any other sign of the high water's height leaves the station's heights unknown.
constexpr std::string_view no_heights = "option 3 cannot work out its heights";
constexpr console::RecordLayout<Station, 9> station_layout{{
    {name_field("station"),                                          &Station::station_name},
    {sign_field("sign of the high water time", "+-", adds),          &Station::high_time_sign},
    {number_field("minutes of the high water time", difference),     &Station::high_time_corr},
    {sign_field("sign of the high water height", "+-*", no_heights), &Station::high_height_sign},
    {starred_ratio_field("high water height", 4),                    &Station::high_height_corr},
    {sign_field("sign of the low water time", "+-", adds),           &Station::low_time_sign},
    {number_field("minutes of the low water time", difference),      &Station::low_time_corr},
    {sign_field("sign of the low water height", "+-*", adds),        &Station::low_height_sign},
    {starred_ratio_field("low water height", 4),                     &Station::low_height_corr},
}};

// The 13 fields of BASESTAT.DAT's line and the 11 of SECSTAT.DAT's, in file order: the four
// stands, each its time and height, then the markers of stands 3 and 4.
constexpr console::RecordLayout<Base, 13> base_day_layout{{
    {text_field("date"),             &Base::date_text},
    {text_field("daylight saving"),  &Base::dst_answer},
    {text_field("station"),          &Base::station_name},
    {number_field("stand 1 time"),   &Base::stand_time, 1},
    {number_field("stand 1 height"), &Base::stand_height, 1},
    {number_field("stand 2 time"),   &Base::stand_time, 2},
    {number_field("stand 2 height"), &Base::stand_height, 2},
    {number_field("stand 3 time"),   &Base::stand_time, 3},
    {number_field("stand 3 height"), &Base::stand_height, 3},
    {number_field("stand 4 time"),   &Base::stand_time, 4},
    {number_field("stand 4 height"), &Base::stand_height, 4},
    {text_field("stand 3 mark"),     &Base::stand_mark, 3},
    {text_field("stand 4 mark"),     &Base::stand_mark, 4},
}};
constexpr console::RecordLayout<Secondary, 11> secondary_day_layout{{
    {text_field("station"),          &Secondary::station_name},
    {number_field("stand 1 time"),   &Secondary::stand_time, 1},
    {number_field("stand 1 height"), &Secondary::stand_height, 1},
    {number_field("stand 2 time"),   &Secondary::stand_time, 2},
    {number_field("stand 2 height"), &Secondary::stand_height, 2},
    {number_field("stand 3 time"),   &Secondary::stand_time, 3},
    {number_field("stand 3 height"), &Secondary::stand_height, 3},
    {number_field("stand 4 time"),   &Secondary::stand_time, 4},
    {number_field("stand 4 height"), &Secondary::stand_height, 4},
    {text_field("stand 3 mark"),     &Secondary::stand_mark, 3},
    {text_field("stand 4 mark"),     &Secondary::stand_mark, 4},
}};
// clang-format on

}  // namespace

console::RecordLine tide_day_record(const TideBaseDay& day) { return base_day_layout.line(day); }

console::RecordSearch read_tide_day(TideBaseDay& day) {
  return console::read_day_record(base_day_file, base_day_layout, day);
}

console::RecordLine station_record(const TideStationCorrection& station) { return station_layout.line(station); }

const console::RecordLayout<TideStationCorrection, 9>& station_fields() { return station_layout; }

TideStationSearch find_tide_station(std::string_view asked) {
  return console::find_station_record(station_file, station_layout, asked);
}

void write_secondary_tide_day(const SecondaryTideDay& day) {
  console::write_record_file(secondary_day_file, secondary_day_layout.line(day));
}

SecondaryTideDay secondary_tide_day_as_stored(const SecondaryTideDay& day) { return secondary_day_layout.read_back(day); }

console::RecordSearch read_secondary_tide_day(SecondaryTideDay& day) {
  return console::read_day_record(secondary_day_file, secondary_day_layout, day);
}

}  // namespace tides
