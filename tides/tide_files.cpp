// Record lines of the three data files, written and read field by field.
#include "tides/tide_files.hpp"

#include <array>

namespace tides {

namespace {

using console::FieldKind;

// The nine fields of a station line, in file order. A height correction is a difference in
// feet ("+" or "-") or a ratio ("*"); the high water's sign decides which for both.
constexpr std::string_view adds = "it counts as +";
constexpr std::array<console::FieldRule, 9> station_line_fields{{
    {FieldKind::name, "station"},
    {FieldKind::sign, "sign of the high water time", "+-", adds},
    {FieldKind::number, "minutes of the high water time"},
    {FieldKind::sign, "sign of the high water height", "+-*", "option 3 cannot work out its heights"},
    {FieldKind::number, "high water height"},
    {FieldKind::sign, "sign of the low water time", "+-", adds},
    {FieldKind::number, "minutes of the low water time"},
    {FieldKind::sign, "sign of the low water height", "+-*", adds},
    {FieldKind::number, "low water height"},
}};

// clang-format off
// The 13 fields of BASESTAT.DAT's line and the 11 of SECSTAT.DAT's, in file order.
constexpr std::array<console::FieldRule, 13> base_day_fields{{
    {FieldKind::text, "date"}, {FieldKind::text, "daylight saving"}, {FieldKind::text, "station"},
    {FieldKind::number, "stand 1 time"}, {FieldKind::number, "stand 1 height"},
    {FieldKind::number, "stand 2 time"}, {FieldKind::number, "stand 2 height"},
    {FieldKind::number, "stand 3 time"}, {FieldKind::number, "stand 3 height"},
    {FieldKind::number, "stand 4 time"}, {FieldKind::number, "stand 4 height"},
    {FieldKind::text, "stand 3 mark"}, {FieldKind::text, "stand 4 mark"},
}};
constexpr std::array<console::FieldRule, 11> secondary_day_fields{{
    {FieldKind::text, "station"},
    {FieldKind::number, "stand 1 time"}, {FieldKind::number, "stand 1 height"},
    {FieldKind::number, "stand 2 time"}, {FieldKind::number, "stand 2 height"},
    {FieldKind::number, "stand 3 time"}, {FieldKind::number, "stand 3 height"},
    {FieldKind::number, "stand 4 time"}, {FieldKind::number, "stand 4 height"},
    {FieldKind::text, "stand 3 mark"}, {FieldKind::text, "stand 4 mark"},
}};
// clang-format on

void add_stands(console::RecordLine& line, const TideStands& stands) {
  for (std::size_t n = 1; n <= 4; ++n) line.number(stands.stand_time[n]).number(stands.stand_height[n]);
  line.text(stands.stand_mark[3]).text(stands.stand_mark[4]);
}

void read_stands(console::RecordFields& file, TideStands& stands) {
  for (std::size_t n = 1; n <= 4; ++n) {
    stands.stand_time[n] = file.read_number();
    stands.stand_height[n] = file.read_number();
  }
  stands.stand_mark[3] = file.read_text();
  stands.stand_mark[4] = file.read_text();
}

}  // namespace

console::RecordLine tide_day_record(const TideBaseDay& day) {
  console::RecordLine line;
  line.text(day.date_text).text(day.dst_answer).text(day.station_name);
  add_stands(line, day);
  return line;
}

void write_tide_day(console::RecordFile& file, const TideBaseDay& day) {
  file.write(tide_day_record(day));
  file.close();
}

console::RecordSearch read_tide_day(TideBaseDay& day) {
  console::RecordSearch search = console::read_day_record(base_day_file, base_day_fields);
  if (!search) return search;
  console::RecordFields& file = *search.fields;
  day.date_text = file.read_text();
  day.dst_answer = file.read_text();
  day.station_name = file.read_text();
  read_stands(file, day);
  return search;
}

console::RecordLine station_record(const TideStationCorrection& station) {
  console::RecordLine line;
  line.text(station.station_name)
      .text(station.high_time_sign)
      .number(station.high_time_corr)
      .text(station.high_height_sign)
      .number(station.high_height_corr)
      .text(station.low_time_sign)
      .number(station.low_time_corr)
      .text(station.low_height_sign)
      .number(station.low_height_corr);
  return line;
}

TideStationCorrection read_station(console::RecordFields& file) {
  TideStationCorrection station;
  station.station_name = file.read_text();
  station.high_time_sign = file.read_text();
  station.high_time_corr = file.read_number();
  station.high_height_sign = file.read_text();
  station.high_height_corr = file.read_number();
  station.low_time_sign = file.read_text();
  station.low_time_corr = file.read_number();
  station.low_height_sign = file.read_text();
  station.low_height_corr = file.read_number();
  return station;
}

void write_secondary_tide_day(const SecondaryTideDay& day) {
  // The line is made first: a value that cannot be written leaves the old file as it was.
  console::RecordLine line;
  line.text(day.station_name);
  add_stands(line, day);
  console::RecordFile file(secondary_day_file, console::RecordFile::Mode::output);
  file.write(line);
  file.close();
}

console::RecordSearch read_secondary_tide_day(SecondaryTideDay& day) {
  console::RecordSearch search = console::read_day_record(secondary_day_file, secondary_day_fields);
  if (!search) return search;
  console::RecordFields& file = *search.fields;
  day.station_name = file.read_text();
  read_stands(file, day);
  return search;
}

std::span<const console::FieldRule> station_fields() { return station_line_fields; }

TideStationSearch find_tide_station(const std::string& asked) {
  console::RecordSearch search = console::find_station_record(station_file, station_line_fields, asked);
  TideStationSearch found;
  if (search) found.station = read_station(*search.fields);
  found.fault = std::move(search.fault);
  return found;
}

}  // namespace tides
