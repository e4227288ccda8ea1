// Record lines of the three data files, written and read field by field.
#include "tides/tide_files.hpp"

#include "console/station_corrections.hpp"

namespace tides {

namespace {

void add_stands(console::RecordLine& line, const TideStands& stands) {
  for (std::size_t n = 1; n <= 4; ++n) line.number(stands.stand_time[n]).number(stands.stand_height[n]);
  line.text(stands.stand_mark[3]).text(stands.stand_mark[4]);
}

void read_stands(console::RecordFile& file, TideStands& stands) {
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

void read_tide_day(TideBaseDay& day) {
  console::RecordFile file(base_day_file, console::RecordFile::Mode::input);
  while (!file.at_end()) {
    day.date_text = file.read_text();
    day.dst_answer = file.read_text();
    day.station_name = file.read_text();
    read_stands(file, day);
  }
  file.close();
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

TideStationCorrection read_station(console::RecordFile& file) {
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

void read_secondary_tide_day(SecondaryTideDay& day) {
  console::RecordFile file(secondary_day_file, console::RecordFile::Mode::input);
  while (!file.at_end()) {
    day.station_name = file.read_text();
    read_stands(file, day);
  }
  file.close();
}

std::optional<TideStationCorrection> find_tide_station(const std::string& asked) {
  console::RecordFile file(station_file, console::RecordFile::Mode::input);
  while (!file.at_end()) {
    TideStationCorrection station = read_station(file);
    if (console::station_name_matches(station.station_name, asked)) return station;
  }
  return std::nullopt;
}

}  // namespace tides
