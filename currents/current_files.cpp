// Record lines of BASECURR.DAT, CURRSTAT.DAT and SECCURR.DAT, written and read field by field.
#include "currents/current_files.hpp"

#include "console/overflow.hpp"
#include "console/station_corrections.hpp"

namespace currents {

namespace {

// The four slacks, each its time and marker: eight fields, in the same place of the base day's
// line and the secondary day's.
void add_slacks(console::RecordLine& line, const CurrentEvents& day) {
  for (std::size_t n = 1; n <= 4; ++n) line.number(day.slack_time[n]).text(day.slack_mark[n]);
}

void read_slacks(console::RecordFile& file, CurrentEvents& day) {
  for (std::size_t n = 1; n <= 4; ++n) {
    day.slack_time[n] = file.read_number();
    day.slack_mark[n] = file.read_text();
  }
}

// Maxima 2 to 4 and the two directions, the last ten fields of either day's line. Maximum 2
// always occurs, so it has no marker.
void add_later_maxima(console::RecordLine& line, const CurrentEvents& day) {
  line.number(day.max_time[2]).number(day.max_knots[2]);
  for (std::size_t n = 3; n <= 4; ++n) line.number(day.max_time[n]).text(day.max_mark[n]).number(day.max_knots[n]);
  line.number(day.flood_direction).number(day.ebb_direction);
}

void read_later_maxima(console::RecordFile& file, CurrentEvents& day) {
  day.max_time[2] = file.read_number();
  day.max_knots[2] = file.read_number();
  for (std::size_t n = 3; n <= 4; ++n) {
    day.max_time[n] = file.read_number();
    day.max_mark[n] = file.read_text();
    day.max_knots[n] = file.read_number();
  }
  day.flood_direction = file.read_number();
  day.ebb_direction = file.read_number();
}

}  // namespace

console::RecordLine base_day_record(const CurrentBaseDay& day) {
  console::RecordLine line;
  line.text(day.date_text).text(day.dst_answer).text(day.station_name);
  add_slacks(line, day);
  line.number(day.max_time[1]).text(day.first_max_sense).number(day.max_knots[1]);
  add_later_maxima(line, day);
  return line;
}

void write_base_day(console::RecordFile& file, const CurrentBaseDay& day) {
  file.write(base_day_record(day));
  file.close();
}

void read_base_day(CurrentBaseDay& day) {
  console::RecordFile file(base_day_file, console::RecordFile::Mode::input, console::Links::refused);
  while (!file.at_end()) {
    day.date_text = file.read_text();
    day.dst_answer = file.read_text();
    day.station_name = file.read_text();
    read_slacks(file, day);
    day.max_time[1] = file.read_number();
    day.first_max_sense = file.read_text();
    day.max_knots[1] = file.read_number();
    read_later_maxima(file, day);
  }
  file.close();
}

console::RecordLine station_record(const CurrentStationCorrection& station) {
  console::RecordLine line;
  line.text(station.station_name);
  line.text(station.before_flood_sign).number(station.before_flood_minutes);
  line.text(station.max_flood_sign).number(station.max_flood_minutes);
  line.text(station.before_ebb_sign).number(station.before_ebb_minutes);
  line.text(station.max_ebb_sign).number(station.max_ebb_minutes);
  line.number(station.flood_factor).number(station.flood_max_knots);
  line.number(station.ebb_factor).number(station.ebb_max_knots);
  line.number(station.flood_direction).number(station.ebb_direction);
  return line;
}

namespace {

void read_station(console::RecordFile& file, CurrentStationCorrection& station) {
  station.station_name = file.read_text();
  station.before_flood_sign = file.read_text();
  station.before_flood_minutes = file.read_number();
  station.max_flood_sign = file.read_text();
  station.max_flood_minutes = file.read_number();
  station.before_ebb_sign = file.read_text();
  station.before_ebb_minutes = file.read_number();
  station.max_ebb_sign = file.read_text();
  station.max_ebb_minutes = file.read_number();
  station.flood_factor = file.read_number();
  station.flood_max_knots = file.read_number();
  station.ebb_factor = file.read_number();
  station.ebb_max_knots = file.read_number();
  station.flood_direction = file.read_number();
  station.ebb_direction = file.read_number();
}

}  // namespace

bool find_station_correction(std::string_view wanted, CurrentStationCorrection& station) {
  console::RecordFile file(station_file, console::RecordFile::Mode::input);
  while (!file.at_end()) {
    read_station(file, station);
    if (console::station_name_matches(station.station_name, wanted)) {
      file.close();
      return true;
    }
  }
  file.close();
  return false;
}

console::RecordLine secondary_day_record(const SecondaryCurrentDay& day) {
  console::RecordLine line;
  line.text(day.station_name).text(day.first_max_sense);
  add_slacks(line, day);
  line.number(day.max_time[1]).number(day.max_knots[1]);
  add_later_maxima(line, day);
  return line;
}

void write_secondary_day(const SecondaryCurrentDay& day) {
  // The line is made first: a value that cannot be written leaves the old file as it was.
  const console::RecordLine line = secondary_day_record(day);
  console::RecordFile file(secondary_day_file, console::RecordFile::Mode::output);
  file.write(line);
  file.close();
}

void read_secondary_day(SecondaryCurrentDay& day) {
  console::RecordFile file(secondary_day_file, console::RecordFile::Mode::input, console::Links::refused);
  while (!file.at_end()) {
    day.station_name = file.read_text();
    day.first_max_sense = file.read_text();
    read_slacks(file, day);
    day.max_time[1] = file.read_number();
    day.max_knots[1] = file.read_number();
    read_later_maxima(file, day);
  }
  file.close();
}

}  // namespace currents
