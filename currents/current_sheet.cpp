// The day sheet of the currents program: the day read or imported, the set and drift by the
// rule of options 5 and 6, the pages or the rows written out.
#include "currents/current_sheet.hpp"

#include <algorithm>
#include <string_view>

#include "console/edges/program.hpp"
#include "console/edges/sheet_days.hpp"
#include "console/shared/day_minutes.hpp"
#include "currents/current_corrections.hpp"
#include "currents/current_day_table.hpp"
#include "currents/current_files.hpp"
#include "currents/drift_figure.hpp"
#include "currents/import_current_day.hpp"

namespace currents {

// clang-format off
const console::SheetForm current_sheet_form{
    .samples_title = "Set true and drift, kn.",
    .cell_width    = 14,  // "245 1.14 kn.", "less than 0.25"
    .curve_title   = "Drift, kn.: flood above the line, ebb below",
    .level_unit    = "kn",
    .csv_header    = "date,time,set_true,drift_kn",
};

constexpr std::string_view day_on_standard_time = "Standard time, the day from 0000 to 2400";
constexpr std::string_view day_on_daylight_time = "Daylight saving time, the day from 0100 to 2500";
constexpr std::string_view less_than_least_drift = "less than 0.25";
constexpr std::string_view no_folder_day =
    "BASECURR.DAT: no day in this folder: enter one with option 1, or take one from a file with --import";
constexpr std::string_view no_folder_neighbours = "No drift before the first event or after the last: BASECURR.DAT holds one day.";
constexpr std::string_view no_file_neighbours   = "No drift before the first event or after the last: no day beside in the file.";
// clang-format on

namespace {

const char* const program = "setdrift";

// The sense of a maximum of the day: flood, unless the day's first sense says ebb for it. A
// day whose sense is neither "F" nor "E" draws its maxima above the line.
bool flood_maximum(const CurrentEvents& day, std::size_t max_number) {
  if (day.first_max_sense != "F" && day.first_max_sense != "E") return true;
  return day.has_first_sense(max_number) == (day.first_max_sense == "F");
}

// The figure for the sheet, from the answer of option 5 or 6: the cell and the spreadsheet's
// fields as the answer line writes the set and the drift, the drift drawn up for a flood.
std::optional<console::SheetFigure> sheet_figure(const DriftFigure& figure, bool flood) {
  if (!figure.drift_knots) return std::nullopt;
  const float drift = *figure.drift_knots;
  const float curve = flood ? drift : -drift;
  if (figure.below_least_drift())
    return console::SheetFigure{std::string(less_than_least_drift), {"", std::string(less_than_least_drift)}, drift, curve};
  const std::string set = set_text(figure.set_degrees);
  const std::string knots = knots_text(drift);
  return console::SheetFigure{set + " " + knots, {set, knots.substr(0, knots.size() - std::string_view(" kn.").size())},
                              drift, curve};
}

// The figure between two events of the file's neighbouring days and the day's own, by the
// same rule as within the day: the slack and the maximum that bracket the time.
std::optional<console::SheetFigure> between_days(const std::vector<CurrentEvent>& timeline, float t) {
  for (std::size_t i = 0; i + 1 < timeline.size(); ++i) {
    const CurrentEvent& earlier = timeline[i];
    const CurrentEvent& later = timeline[i + 1];
    if (t < earlier.time || t > later.time) continue;
    if (earlier.slack == later.slack) return std::nullopt;
    const CurrentEvent& slack = earlier.slack ? earlier : later;
    const CurrentEvent& maximum = earlier.slack ? later : earlier;
    DriftFigure figure;
    figure.bracket = Bracket{1, 1, slack.time, maximum.time, maximum.knots};
    figure.drift_knots = drift_at(t, *figure.bracket);
    figure.set_degrees = maximum.set_degrees;
    return sheet_figure(figure, maximum.flood);
  }
  return std::nullopt;
}

}  // namespace

std::vector<CurrentEvent> current_events(const CurrentEvents& day, float shift) {
  std::vector<CurrentEvent> events;
  for (std::size_t n = 1; n <= 4; ++n) {
    if (!day.slack_absent(n)) events.push_back({day.slack_time[n] + shift, true, 0, true, 0});
    if (n <= 2 || !day.max_absent(n)) {
      const bool flood = flood_maximum(day, n);
      events.push_back({day.max_time[n] + shift, false, day.max_knots[n], flood,
                        flood ? day.flood_direction : day.ebb_direction});
    }
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const CurrentEvent& a, const CurrentEvent& b) { return a.time < b.time; });
  return events;
}

console::SheetDay current_sheet_day(const CurrentSheetSource& source) {
  const CurrentBaseDay& base = source.base;
  const bool secondary = source.secondary.has_value();
  console::SheetDay day;
  day.clock_offset = base.dst_answer == "Y" ? 60 : 0;
  const std::string station = secondary ? source.secondary->station_name + " on " + base.station_name : base.station_name;
  day.station = station;
  day.date_text = base.date_text;
  day.heading = {"Day sheet of " + station + ", " + base.date_text,
                 std::string(base.dst_answer == "Y" ? day_on_daylight_time : day_on_standard_time)};
  day.heading.insert(day.heading.end(), source.source.begin(), source.source.end());
  day.iso_date = source.iso_date;

  // The day's table as options 2 and 3 print it.
  CurrentEvents shown = secondary ? static_cast<const CurrentEvents&>(*source.secondary) : base;
  if (secondary && shown.max_time[1] < 0) shown.max_time[1] += console::minutes_per_day;
  day.event_lines = console::printed_lines([&](console::LineDevice& paper) {
    print_table_heading(paper, paper_heading);
    print_paper_rows(paper, shown, base.begins_with_maximum(SameTime::slack_first),
                     secondary ? VelocityForm::tenths : VelocityForm::plain);
  });

  // Options 5 and 6 work on the day with its absent slacks filled.
  CurrentEvents filled = secondary ? static_cast<const CurrentEvents&>(*source.secondary) : base;
  fill_absent_slacks(filled);
  SetRule set_rule = [filled](float, const Bracket& bracket) { return base_set_degrees(filled, bracket); };
  if (secondary) {
    const bool begins_with_maximum = begins_with_maximum_once_filled(base);
    set_rule = [filled, begins_with_maximum](float t, const Bracket& bracket) {
      return secondary_set_degrees(filled, begins_with_maximum, t, bracket);
    };
  }

  const std::vector<CurrentEvent> own = current_events(secondary ? static_cast<const CurrentEvents&>(*source.secondary) : base, 0);
  std::vector<CurrentEvent> timeline;
  if (source.day_before) timeline = *source.day_before;
  timeline.insert(timeline.end(), own.begin(), own.end());
  if (source.day_after) timeline.insert(timeline.end(), source.day_after->begin(), source.day_after->end());
  for (const CurrentEvent& event : own) day.events.push_back({event.time, event.slack ? 0 : (event.flood ? event.knots : -event.knots)});
  for (const CurrentEvent& event : timeline) day.turns.push_back(event.time);
  if (!source.day_before || !source.day_after)
    day.no_figure_note = std::string(source.from_folder ? no_folder_neighbours : no_file_neighbours);

  const bool neighbours = source.day_before || source.day_after;
  day.figure_at = [filled, set_rule, timeline, neighbours](float t) -> std::optional<console::SheetFigure> {
    const DriftFigure figure = drift_figure_at(filled, t, set_rule);
    if (figure.place == PlaceInDay::within) return sheet_figure(figure, flood_maximum(filled, figure.bracket->max_number));
    if (!neighbours) return std::nullopt;
    return between_days(timeline, t);
  };
  return day;
}

namespace {

// The station's corrections from CURRSTAT.DAT, looked up as option 3 looks them up; a name
// not on file and a line that does not read whole are refused with option 3's own words.
CurrentStationCorrection station_for_sheet(const std::string& name) {
  const CurrentStationSearch found = find_station_correction(console::record_safe_text(name));
  if (found.station) return *found.station;
  if (!found.fault.empty()) throw console::StartRefused{found.fault};
  throw console::StartRefused{std::string(station_file) + ": " + name + ": THAT ONE'S NOT ON FILE!"};
}

// As option 6 works: the corrected day as SECCURR.DAT gives it back.
SecondaryCurrentDay corrected_for_sheet(const CurrentBaseDay& base, const CurrentStationCorrection& station) {
  return secondary_day_as_stored(correct_secondary_day(base, station));
}

// A neighbouring day's events (corrected for the station) on the clock of `day`: `days` is
// -1 or 1.
std::vector<CurrentEvent> on_clock_of(const CurrentBaseDay& day, const CurrentBaseDay& neighbour,
                                      const std::optional<CurrentStationCorrection>& station, int days) {
  const float shift = static_cast<float>(days) * console::minutes_per_day + (day.dst_answer == "Y" ? 60.0f : 0.0f) -
                      (neighbour.dst_answer == "Y" ? 60.0f : 0.0f);
  if (station) return current_events(corrected_for_sheet(neighbour, *station), shift);
  return current_events(neighbour, shift);
}

void write_sheet(const console::SheetRequest& request, std::FILE* out) {
  std::optional<CurrentStationCorrection> station;
  if (!request.secondary.empty()) station = station_for_sheet(request.secondary);
  console::SheetOutput output(request, current_sheet_form, out);

  if (!request.import) {
    CurrentSheetSource source;
    const console::RecordSearch reading = read_base_day(source.base);
    if (!reading) throw console::StartRefused{reading.fault.empty() ? std::string(no_folder_day) : reading.fault};
    if (station) source.secondary = corrected_for_sheet(source.base, *station);
    source.source = {"from " + std::string(base_day_file)};
    source.from_folder = true;
    source.iso_date = console::iso_date_text(source.base.date_text);
    output.write_day(current_sheet_day(source));
    output.write_picture();
    return;
  }

  console::for_each_sheet_day<ImportedCurrentDay>(
      request,
      [](console::PredictionFile& file, const console::ImportRequest& dated) { return import_current_day(file, dated); },
      [](const ImportedCurrentDay& day) { return *console::read_date(console::iso_date_text(day.day.date_text), '-'); },
      [&](const console::SheetDays<ImportedCurrentDay>& days) {
        const CurrentBaseDay& base = days.today.day;
        CurrentSheetSource source;
        source.base = base;
        if (station) source.secondary = corrected_for_sheet(base, *station);
        if (days.day_before) source.day_before = on_clock_of(base, days.day_before->day, station, -1);
        if (days.day_after) source.day_after = on_clock_of(base, days.day_after->day, station, 1);
        source.source = console::summary_lines(days.today.summary);
        source.iso_date = days.iso_date;
        output.write_day(current_sheet_day(source));
      });
  output.write_picture();
}

}  // namespace

int write_current_sheet(const console::SheetRequest& request, std::FILE* out, std::FILE* errors) {
  if (!request.secondary.empty() && !console::data_file_exists(station_file)) {
    std::fprintf(errors, "%s: --secondary %s: there is no %s in this folder to find the station in\n", program,
                 request.secondary.c_str(), station_file);
    return 2;
  }
  return console::run_sheet(program, out, errors, [&] { write_sheet(request, out); });
}

}  // namespace currents
