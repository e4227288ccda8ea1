// The day sheet of the tides program: the day read or imported, the heights by the rule of
// options 5 and 6, the pages or the rows written out.
#include "tides/tide_sheet.hpp"

#include <string_view>
#include <variant>

#include "console/edges/program.hpp"
#include "console/edges/sheet_days.hpp"
#include "console/shared/day_minutes.hpp"
#include "tides/height_figure.hpp"
#include "tides/import_tide_day.hpp"
#include "tides/stand_columns.hpp"
#include "tides/tide_corrections.hpp"
#include "tides/tide_day_table.hpp"
#include "tides/tide_files.hpp"

namespace tides {

// clang-format off
const console::SheetForm tide_sheet_form{
    .samples_title = "Height of tide, ft.",
    .cell_width    = 8,   // " 9.8 ft."
    .curve_title   = "Height of tide, ft.",
    .level_unit    = "ft",
    .csv_header    = "date,time,height_ft",
};

// The two ranges go with the clock_offset set in tide_sheet_day: 0 for this one, 60 minutes for
// the next, which moves both ends on by an hour.
constexpr std::string_view day_on_standard_time = "Standard time, the day from 0000 to 2400";
constexpr std::string_view day_on_daylight_time = "Daylight saving time, the day from 0100 to 2500";
constexpr std::string_view no_folder_day =
    "BASESTAT.DAT: no day in this folder: enter one with option 1, or take one from a file with --import";
constexpr std::string_view no_folder_neighbours = "No height before the first stand or after the last: BASESTAT.DAT holds one day.";
constexpr std::string_view no_file_neighbours   = "No height before the first stand or after the last: no day beside in the file.";
// TIME starts at paper_stand_columns.time, and the height heading one column before
// paper_stand_columns.height. Moving those columns means moving both headings too.
constexpr console::PlacedLine base_events_heading[]      = {{35, "TIME"}, {42, "Ht. ft."}};
constexpr console::PlacedLine secondary_events_heading[] = {{35, "TIME"}, {42, "HT. FT."}};
// clang-format on

namespace {

const char* const program = "skylevel";

// The last stand that the day's range reaches: the second when the third is absent.
std::size_t last_stand(const TideStands& day) {
  // The third stand is tested first because its absence ends the day even when a fourth is given.
  // time_in_range uses the same order, and the two must agree, or the sheet would look for a
  // neighbouring day's pair from the wrong stand.
  if (!day.stand_exists(3)) return 2;
  return day.stand_exists(4) ? 4 : 3;
}

// The day of two stands, from `first` to `second`, that the rule works between.
TideStands two_stands(float first_time, float first_height, float second_time, float second_height) {
  TideStands pair;
  pair.stand_time[1] = first_time;
  pair.stand_height[1] = first_height;
  pair.stand_time[2] = second_time;
  pair.stand_height[2] = second_height;
  // An empty mark counts as a stand that occurs, so without these two marks time_in_range would
  // take the pair's range to end at the unset fourth stand.
  pair.stand_mark[3] = no_stand;
  pair.stand_mark[4] = no_stand;
  return pair;
}

// The figure for the sheet: the cell as the answer line writes the height, the same digits
// for a spreadsheet ("##.#" without its blanks).
console::SheetFigure sheet_figure(float height) {
  const std::string feet = feet_text(height);
  // This relies on feet_text ending in " ft.": " 9.8 ft." loses those four characters and then its
  // leading blank, leaving "9.8".
  std::string digits = feet.substr(0, feet.size() - std::string_view(" ft.").size());
  digits.erase(0, digits.find_first_not_of(' '));
  return {feet, {digits}, height, height};
}

// An answer other than a height becomes an empty figure, so callers need not tell the reasons
// apart.
std::optional<console::SheetFigure> height_if_any(const HeightFigure& figure) {
  if (figure.answer != HeightAnswer::height) return std::nullopt;
  return sheet_figure(figure.height);
}

}  // namespace

// Works from `source` alone and reads no file. The neighbouring days must already be corrected for
// the station and set on this day's clock, as on_clock_of does. Date and daylight saving come from
// the base day even for a secondary station.
console::SheetDay tide_sheet_day(const TideSheetSource& source) {
  const TideBaseDay& base = source.base;
  const bool secondary = source.secondary.has_value();
  // The cast gives both arms a common type, since the base and secondary days are unrelated apart
  // from TideStands. Only the stands are copied; names and date are taken from `source`.
  const TideStands stands = secondary ? static_cast<const TideStands&>(*source.secondary) : base;
  const PairWhenUnbracketed unbracketed =
      secondary ? PairWhenUnbracketed::by_third_stand : PairWhenUnbracketed::first_pair;

  console::SheetDay day;
  day.clock_offset = base.dst_answer == "Y" ? 60 : 0;
  const std::string station =
      secondary ? source.secondary->station_name + " on " + base.station_name : base.station_name;
  day.station = station;
  day.date_text = base.date_text;
  day.heading = {"Day sheet of " + station + ", " + base.date_text,
                 std::string(base.dst_answer == "Y" ? day_on_daylight_time : day_on_standard_time)};
  day.heading.insert(day.heading.end(), source.source.begin(), source.source.end());
  day.iso_date = source.iso_date;
  // The table runs over all four stands and leaves an empty row for an absent one, while the
  // events below stop at last_stand. With stand 3 absent and 4 given, stand 4 is printed but is no
  // event.
  day.event_lines = console::printed_lines([&](console::LineDevice& paper) {
    console::print_placed_items(paper, secondary ? secondary_events_heading : base_events_heading);
    for (std::size_t n = 1; n <= 4; ++n)
      print_stand_row(paper, stands, n, paper_stand_columns.time, paper_stand_columns.height);
  });
  for (std::size_t n = 1; n <= last_stand(stands); ++n) {
    day.events.push_back({stands.stand_time[n], stands.stand_height[n]});
    // Turns are kept in the order they are added, not by time: the previous day's last stand is
    // appended after this day's own.
    day.turns.push_back(stands.stand_time[n]);
  }
  const std::size_t last = last_stand(stands);
  std::optional<TideStands> before_first;
  std::optional<TideStands> after_last;
  if (source.day_before) {
    // The previous day may end at its second or third stand, so the pair starts from its last
    // existing one. On this day's clock that time is normally below 0: 2300 the day before is -60.
    const std::size_t n = last_stand(*source.day_before);
    before_first = two_stands(source.day_before->stand_time[n], source.day_before->stand_height[n],
                              stands.stand_time[1], stands.stand_height[1]);
    day.turns.push_back(source.day_before->stand_time[n]);
  }
  if (source.day_after) {
    after_last = two_stands(stands.stand_time[last], stands.stand_height[last], source.day_after->stand_time[1],
                            source.day_after->stand_height[1]);
    day.turns.push_back(source.day_after->stand_time[1]);
  }
  // One missing neighbour is enough for the note. A sheet from the folder has neither, as
  // BASESTAT.DAT gives a single day.
  if (!source.day_before || !source.day_after)
    day.no_figure_note = std::string(source.from_folder ? no_folder_neighbours : no_file_neighbours);

  // Everything is captured by value because the function is returned inside `day` and outlives
  // both `source` and the locals here.
  day.figure_at = [stands, unbracketed, before_first, after_last, last](float t) -> std::optional<console::SheetFigure> {
    const HeightFigure figure = height_figure_at(t, stands, unbracketed);
    // Only a time outside the day's range goes on to the neighbours. A time inside it that has no
    // height stays empty.
    if (figure.answer != HeightAnswer::outside_range) return height_if_any(figure);
    // Where the day gives no height, the rule between its stand and the neighbouring day's.
    if (before_first && t < stands.stand_time[1])
      return height_if_any(height_figure_at(t, *before_first, PairWhenUnbracketed::first_pair));
    if (after_last && t > stands.stand_time[last])
      return height_if_any(height_figure_at(t, *after_last, PairWhenUnbracketed::first_pair));
    // Reached when there is no neighbouring day on the side where the time falls.
    return std::nullopt;
  };
  return day;
}

namespace {

// The station's corrections from TIDESTAT.DAT, looked up as option 3 looks them up; a name
// not on file, a line that does not read whole and a height sign that gives no heights are
// refused with option 3's own words.
TideStationCorrection station_for_sheet(const std::string& name) {
  const TideStationSearch found = find_tide_station(name);
  if (found.station) return *found.station;
  if (!found.fault.empty()) throw console::StartRefused{found.fault};
  throw console::StartRefused{std::string(station_file) + ": " + name + ": THAT ONE NOT ON FILE!"};
}

SecondaryTideDay corrected_for_sheet(const TideBaseDay& base, const TideStationCorrection& station) {
  // The result is empty only for an unknown high-water height sign, which is why the refusal can
  // name that sign as the cause.
  const std::optional<SecondaryTideDay> corrected = correct_tide_day(base, station);
  if (!corrected)
    throw console::StartRefused{station.station_name + ": HI Tide ht. Corr. sign is \"" + station.high_height_sign +
                                "\", not + or * or -, so its heights cannot be worked out"};
  // As option 6 works: the day as SECSTAT.DAT gives it back, its fourth stand carried.
  SecondaryTideDay day = secondary_tide_day_as_stored(*corrected);
  // correct_tide_day takes 1440 off a fourth stand past 2359, so 1486 arrives as 46. Left there,
  // time_in_range would end the day at 46, usually before its first stand.
  carry_fourth_stand_past_midnight(day);
  return day;
}

// A neighbouring day's stands (corrected for the station) on the clock of `day`: `days` is
// -1 or 1.
TideStands on_clock_of(const TideBaseDay& day, const TideBaseDay& neighbour, const std::optional<TideStationCorrection>& station,
                       int days) {
  TideStands stands = neighbour;
  // The correction must come before the shift: correct_tide_day wraps the first and fourth stands
  // by the limits of a single day, and would wrap times already moved to a neighbouring day.
  if (station) stands = corrected_for_sheet(neighbour, *station);
  // With the same clock on both days, 1380 of the day before becomes -60 and 190 of the day after
  // becomes 1630. If only `day` is on daylight time, 60 more is added, giving 0 and 1690.
  const float shift = static_cast<float>(days) * console::minutes_per_day + (day.dst_answer == "Y" ? 60.0f : 0.0f) -
                      (neighbour.dst_answer == "Y" ? 60.0f : 0.0f);
  for (std::size_t n = 1; n <= 4; ++n) stands.stand_time[n] += shift;
  return stands;
}

void write_sheet(const console::SheetRequest& request, std::FILE* out) {
  std::optional<TideStationCorrection> station;
  // The station is looked up before the output is set up, so a refused name ends the run with no
  // sheet begun.
  if (!request.secondary.empty()) station = station_for_sheet(request.secondary);
  console::SheetOutput output(request, tide_sheet_form, out);

  if (!request.import) {
    TideSheetSource source;
    const console::RecordSearch reading = read_tide_day(source.base);
    // An empty fault means that the file is missing or holds no record; a record that does not
    // read whole brings its own fault text.
    if (!reading) throw console::StartRefused{reading.fault.empty() ? std::string(no_folder_day) : reading.fault};
    if (station) source.secondary = corrected_for_sheet(source.base, *station);
    source.source = {"from " + std::string(base_day_file)};
    source.from_folder = true;
    source.iso_date = console::iso_date_text(source.base.date_text);
    output.write_day(tide_sheet_day(source));
    output.write_picture();
    return;
  }

  console::for_each_sheet_day<ImportedTideDay>(
      request,
      [](console::PredictionFile& file, const console::ImportRequest& dated) { return import_tide_day(file, dated); },
      [](const ImportedTideDay& day) { return *console::read_date(console::iso_date_text(day.day.date_text), '-'); },
      [&](const console::SheetDays<ImportedTideDay>& days) {
        const TideBaseDay& base = days.today.day;
        TideSheetSource source;
        source.base = base;
        // The same corrections are applied separately to this day and to each neighbour, so that
        // the pairs across midnight join stands of one station.
        if (station) source.secondary = corrected_for_sheet(base, *station);
        if (days.day_before) source.day_before = on_clock_of(base, days.day_before->day, station, -1);
        if (days.day_after) source.day_after = on_clock_of(base, days.day_after->day, station, 1);
        source.source = console::summary_lines(days.today.summary);
        source.iso_date = days.iso_date;
        output.write_day(tide_sheet_day(source));
      });
  // The picture is written once, after the last day has been handed to `output`.
  output.write_picture();
}

}  // namespace

int write_tide_sheet(const console::SheetRequest& request, std::FILE* out, std::FILE* errors) {
  // Tested ahead of the run so that a missing TIDESTAT.DAT is reported as such, with 2 returned,
  // before station_for_sheet tries its look-up.
  if (!request.secondary.empty() && !console::data_file_exists(station_file)) {
    std::fprintf(errors, "%s: --secondary %s: there is no %s in this folder to find the station in\n", program,
                 request.secondary.c_str(), station_file);
    return 2;
  }
  // write_sheet refuses by throwing and nothing here catches it, so it has to run inside
  // run_sheet, whose result becomes the return value.
  return console::run_sheet(program, out, errors, [&] { write_sheet(request, out); });
}

}  // namespace tides
