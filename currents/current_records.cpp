// Record lines of BASECURR.DAT, CURRSTAT.DAT and SECCURR.DAT, and the corrected secondary day.
#include "currents/current_records.hpp"

namespace currents {

console::RecordLine base_day_record(const CurrentBaseDay& day) {
  console::RecordLine line;
  line.text(day.date_text).text(day.dst_answer).text(day.station_name);
  for (std::size_t n = 1; n <= 4; ++n) line.number(day.slack_time[n]).text(day.slack_mark[n]);
  line.number(day.max_time[1]).text(day.first_max_sense).number(day.max_knots[1]);
  line.number(day.max_time[2]).number(day.max_knots[2]);
  for (std::size_t n = 3; n <= 4; ++n) line.number(day.max_time[n]).text(day.max_mark[n]).number(day.max_knots[n]);
  line.number(day.flood_direction).number(day.ebb_direction);
  return line;
}

void write_base_day(console::RecordFile& file, const CurrentBaseDay& day) {
  file.write(base_day_record(day));
  file.close();
}

void read_base_day(CurrentBaseDay& day) {
  console::RecordFile file(base_day_file, console::RecordFile::Mode::input);
  while (!file.at_end()) {
    day.date_text = file.read_text();
    day.dst_answer = file.read_text();
    day.station_name = file.read_text();
    for (std::size_t n = 1; n <= 4; ++n) {
      day.slack_time[n] = file.read_number();
      day.slack_mark[n] = file.read_text();
    }
    day.max_time[1] = file.read_number();
    day.first_max_sense = file.read_text();
    day.max_knots[1] = file.read_number();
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
  file.close();
}

}  // namespace currents
