// Record lines of BASECURR.DAT, CURRSTAT.DAT and SECCURR.DAT, and the corrected secondary day.
#include "currents/current_records.hpp"

#include "console/overflow.hpp"

namespace currents {

// The fields go out in the order in which read_base_day takes them back, and nothing in the line
// names them, so a field added, dropped or moved here needs the same change there. The count is 3
// texts, 8 for the slacks, 3 for maximum 1, 2 for maximum 2, 6 for maxima 3 and 4, and 2
// directions: 24.
console::RecordLine base_day_record(const CurrentBaseDay& day) {
  console::RecordLine line;
  line.text(day.date_text).text(day.dst_answer).text(day.station_name);
  for (std::size_t n = 1; n <= 4; ++n) line.number(day.slack_time[n]).text(day.slack_mark[n]);
  // The first maximum's sense sits between its time and its velocity. Maxima 1 and 2 have no
  // marker in the line, since they always occur; maxima 3 and 4 carry theirs below.
  line.number(day.max_time[1]).text(day.first_max_sense).number(day.max_knots[1]);
  line.number(day.max_time[2]).number(day.max_knots[2]);
  for (std::size_t n = 3; n <= 4; ++n) line.number(day.max_time[n]).text(day.max_mark[n]).number(day.max_knots[n]);
  line.number(day.flood_direction).number(day.ebb_direction);
  return line;
}

// The caller has opened the file, and it is closed here, so nothing more can be written through it
// afterwards.
void write_base_day(console::RecordFile& file, const CurrentBaseDay& day) {
  file.write(base_day_record(day));
  file.close();
}

void read_base_day(CurrentBaseDay& day) {
  console::RecordFile file(base_day_file, console::RecordFile::Mode::input);
  // Each pass overwrites the same record, so the last one in the file is the day that remains.
  // With no record the body never runs and `day` stays as it came in.
  while (!file.at_end()) {
    day.date_text = file.read_text();
    day.dst_answer = file.read_text();
    day.station_name = file.read_text();
    for (std::size_t n = 1; n <= 4; ++n) {
      day.slack_time[n] = file.read_number();
      day.slack_mark[n] = file.read_text();
    }
    // The order turns irregular here: time, sense, velocity for maximum 1, but time and velocity
    // alone for maximum 2. Reading the two in one loop would put each later field in the wrong
    // place.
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

namespace currents {

// Fifteen fields: the name, four pairs of sign and minutes, two pairs of factor and maximum, and
// two directions. read_station takes them in this same order.
console::RecordLine station_record(const CurrentStationCorrection& station) {
  console::RecordLine line;
  line.text(station.station_name);
  // The sign is a text of its own beside the minutes; signed_minutes joins the two only when a day
  // is corrected.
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

// Takes exactly the fifteen fields of one line, so that repeated calls step through the file
// record by record. One field more or less would shift all the records after it.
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

// Text order by character codes from the left, the shorter of two texts where one starts the
// other being the smaller; a text shorter than five characters counts whole.
bool matches(std::string_view name, std::string_view wanted) {
  // Both tests must hold. For "HARBOR", the name "HARBOUR" matches: the first five letters agree
  // and U sorts after R. Asking for "HARBOUR" does not find "HARBOR", which sorts before it. "BAY"
  // does not find "BAY 2", as "BAY" is compared whole with "BAY 2".
  return name >= wanted && name.substr(0, 5) == wanted.substr(0, 5);
}

}  // namespace

// Reads from the top and stops at the first match, so among names that share five letters the
// order of the file decides.
bool find_station_correction(std::string_view wanted, CurrentStationCorrection& station) {
  console::RecordFile file(station_file, console::RecordFile::Mode::input);
  while (!file.at_end()) {
    // Each record is read straight into the caller's `station`. After a result of false it
    // therefore holds the last station read, not what it held before; an empty file leaves it
    // untouched.
    read_station(file, station);
    if (matches(station.station_name, wanted)) {
      file.close();
      return true;
    }
  }
  file.close();
  return false;
}

// Differs from the base day's line: there is no date or daylight saving answer, and the first
// maximum's sense comes second. read_secondary_day follows this order.
console::RecordLine secondary_day_record(const SecondaryCurrentDay& day) {
  console::RecordLine line;
  line.text(day.station_name).text(day.first_max_sense);
  for (std::size_t n = 1; n <= 4; ++n) line.number(day.slack_time[n]).text(day.slack_mark[n]);
  // With the sense already written above, maxima 1 and 2 have the same two fields here, unlike in
  // base_day_record.
  line.number(day.max_time[1]).number(day.max_knots[1]);
  line.number(day.max_time[2]).number(day.max_knots[2]);
  for (std::size_t n = 3; n <= 4; ++n) line.number(day.max_time[n]).text(day.max_mark[n]).number(day.max_knots[n]);
  line.number(day.flood_direction).number(day.ebb_direction);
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
  console::RecordFile file(secondary_day_file, console::RecordFile::Mode::input);
  // As with the base day, a later record replaces an earlier one, and an empty file changes
  // nothing.
  while (!file.at_end()) {
    day.station_name = file.read_text();
    day.first_max_sense = file.read_text();
    for (std::size_t n = 1; n <= 4; ++n) {
      day.slack_time[n] = file.read_number();
      day.slack_mark[n] = file.read_text();
    }
    day.max_time[1] = file.read_number();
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

namespace {

// A full day is what gets added or taken away, while the test is against the last minute: 1439
// stays, and 1440 becomes 0.
constexpr float minutes_per_day = 1440;
constexpr float last_minute_of_day = 1439;

// A correction's size, negative exactly when its sign is "-": "+", "" and "x" count as positive.
float signed_minutes(std::string_view sign, float minutes) { return sign == "-" ? -minutes : minutes; }

// A velocity times its factor, held to the station's own maximum when it has one. A product
// past the largest single ends the run with "Overflow", limit or no limit.
float limited_knots(float knots, float factor, float station_max_knots) {
  // For example, 2.0 knots times 1.5 gives 3.0; a station maximum of 2.5 holds it to 2.5, and a
  // maximum of 0 lets 3.0 stand.
  const float product = console::finite_or_overflow(knots * factor);
  if (station_max_knots > 0 && product > station_max_knots) return station_max_knots;
  return product;
}

}  // namespace

// Builds a new record and leaves both arguments as they are. The signs and the first sense are
// settled first, because the slack loop and the maxima loop both choose their corrections by them.
SecondaryCurrentDay correct_secondary_day(const CurrentBaseDay& base, const CurrentStationCorrection& station) {
  const float before_flood = signed_minutes(station.before_flood_sign, station.before_flood_minutes);
  const float max_flood = signed_minutes(station.max_flood_sign, station.max_flood_minutes);
  const float before_ebb = signed_minutes(station.before_ebb_sign, station.before_ebb_minutes);
  const float max_ebb = signed_minutes(station.max_ebb_sign, station.max_ebb_minutes);
  // The match is exact. With any other text both flags are false, which is the unknown sense
  // handled separately below.
  const bool flood_first = base.first_max_sense == "F";
  const bool ebb_first = base.first_max_sense == "E";

  SecondaryCurrentDay day;
  day.station_name = station.station_name;
  day.first_max_sense = base.first_max_sense;
  // The directions are the secondary station's own; the base station's are not used.
  day.flood_direction = station.flood_direction;
  day.ebb_direction = station.ebb_direction;
  // An event absent at the base station is absent here too. Its time of 0 is still shifted by the
  // loops below, so the copied marker, not the time, tells that it is absent.
  day.slack_mark = base.slack_mark;
  day.max_mark = base.max_mark;

  // Slacks 1 and 3 come before the first maximum's sense when slack 1 precedes a flood;
  // otherwise (equal times or an unknown sense included) they come before the ebb.
  const bool first_slack_before_flood = (base.max_time[1] > base.slack_time[1] && flood_first) ||
                                        (base.max_time[1] < base.slack_time[1] && ebb_first);
  for (std::size_t n = 1; n <= 4; ++n) {
    // Odd and even slacks alternate. With slack 1 at 120, maximum 1 at 300 and "F", slacks 1 and 3
    // take the flood correction, 2 and 4 the ebb's. With "E" and the same times it is the other
    // way round.
    const bool before_flood_slack = (n % 2 == 1) == first_slack_before_flood;
    const float correction = before_flood_slack ? before_flood : before_ebb;
    day.slack_time[n] = console::finite_or_overflow(base.slack_time[n] + correction);
  }
  // A first slack at 20 corrected by -45 gives -25, which becomes 1415. A fourth at 1430 corrected
  // by 30 gives 1460, which becomes 20. The day is added or taken once, and the record does not
  // say that the date changed.
  if (day.slack_time[1] < 0) day.slack_time[1] += minutes_per_day;
  if (day.slack_time[4] > last_minute_of_day) day.slack_time[4] -= minutes_per_day;

  for (std::size_t n = 1; n <= 4; ++n) {
    if (!flood_first && !ebb_first) {
      // An unknown sense: maxima 1 and 3 take the ebb's factor and time, 2 and 4 the flood's, unlimited.
      const bool odd = base.has_first_sense(n);
      const float factor = odd ? station.ebb_factor : station.flood_factor;
      day.max_knots[n] = console::finite_or_overflow(base.max_knots[n] * factor);
      day.max_time[n] = console::finite_or_overflow(base.max_time[n] + (odd ? max_ebb : max_flood));
      continue;
    }
    // Comparing the two truths covers both senses: with "F" first, maxima 1 and 3 are floods; with
    // "E" first, false equals false for 2 and 4, so those are.
    const bool flood = base.has_first_sense(n) == flood_first;
    day.max_knots[n] = flood ? limited_knots(base.max_knots[n], station.flood_factor, station.flood_max_knots)
                             : limited_knots(base.max_knots[n], station.ebb_factor, station.ebb_max_knots);
    day.max_time[n] = console::finite_or_overflow(base.max_time[n] + (flood ? max_flood : max_ebb));
  }
  // Done after the loop, on the corrected time, in the same way as for the fourth slack.
  if (day.max_time[4] > last_minute_of_day) day.max_time[4] -= minutes_per_day;
  return day;
}

}  // namespace currents
