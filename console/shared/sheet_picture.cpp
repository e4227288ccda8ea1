// The sheet's day as a panel of the picture.
#include "console/shared/sheet_picture.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "console/core/format_using.hpp"
#include "console/core/number_text.hpp"
#include "console/shared/day_minutes.hpp"

namespace console {

namespace {

// clang-format off
constexpr std::string_view standard_clock = "standard time";
constexpr std::string_view daylight_clock = "daylight saving time";
// Compared with the form's level_unit to tell a sheet of drift from one of heights, so the two
// must be spelt alike.
constexpr std::string_view drift_unit     = "kn";
constexpr std::string_view slack_word     = " slack";
// The blanks on both sides part the time from the figure; the slack word has none after it, since
// no figure follows.
constexpr std::string_view flood_word     = " flood ";
constexpr std::string_view ebb_word       = " ebb ";
// clang-format on

// A figure with one decimal, as the paper prints a height: -1.04 -> "-1.0"; 12.25 -> "12.3".
std::string tenths_text(float value) {
  const std::string text = format_using("##.#", {value});
  return text.substr(text.find_first_not_of(' '));
}

std::string event_label(const SheetEvent& event, bool drift, std::string_view unit) {
  const std::string time = hhmm_text(event.time);
  if (!drift) return time + " " + tenths_text(event.curve) + " " + std::string(unit);
  // Only an exact zero is slack; 0.04 is still labelled a flood. Below, the word carries the sign,
  // so an ebb of -2 shows its figure as 2.0.
  if (event.curve == 0) return time + std::string(slack_word);
  const std::string_view sense = event.curve > 0 ? flood_word : ebb_word;
  return time + std::string(sense) + tenths_text(std::abs(event.curve)) + " " + std::string(unit);
}

// The level's words as the page's line of windows begins: "above 5.0 ft".
std::string level_label(bool above, float level, std::string_view unit) {
  // Made from windows_line with no windows and cut before the colon, so the picture and the page
  // cannot come to word a level differently.
  const std::string line = windows_line(above, level, unit, {});
  return line.substr(0, line.find(':'));
}

LevelWindows level_windows(const SheetDay& day, float level, bool above, std::string_view unit) {
  LevelWindows shaded{level, above, level_label(above, level, unit), {}};
  for (const Window& window : find_windows(day, level, above)) shaded.windows.push_back({window.start, window.end});
  return shaded;
}

}  // namespace

DayPanel sheet_panel(const SheetDay& day, const SheetForm& form, const SheetOptions& options) {
  // The unit alone decides between drift and height, for the figure's kind and for the event
  // labels.
  const bool drift = form.level_unit == drift_unit;
  DayPanel panel;
  panel.title = day.station + ", " + day.date_text + ", " +
                std::string(day.clock_offset != 0 ? daylight_clock : standard_clock);
  panel.figure = drift ? DayFigure::drift : DayFigure::height;
  panel.unit = std::string(form.level_unit);
  // The panel spans one day from the clock's offset, on the same scale as the events' times: an
  // offset of 60 gives minutes 60 to 1500.
  panel.first_minute = day.clock_offset;
  panel.last_minute = day.clock_offset + minutes_per_day;

  std::vector<float> minutes;
  for (int minute = 0; minute <= static_cast<int>(minutes_per_day); minute += picture_every)
    minutes.push_back(panel.first_minute + static_cast<float>(minute));
  for (const SheetEvent& event : day.events) {
    if (event.time < panel.first_minute || event.time > panel.last_minute) continue;
    // Events are sampled besides the regular steps, so a high or low between two steps still has
    // its own point on the curve.
    minutes.push_back(event.time);
    panel.events.push_back({event.time, event.curve, event_label(event, drift, form.level_unit)});
  }
  // unique drops only neighbours that are equal, so the sort must come first. An event falling
  // exactly on a step would otherwise be sampled twice.
  std::sort(minutes.begin(), minutes.end());
  minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
  for (const float minute : minutes) {
    const std::optional<SheetFigure> figure = day.figure_at(minute);
    // A minute without a figure is passed on as none, not as 0, which would read as a real height
    // or as slack.
    add_curve_sample(panel, minute, figure ? std::optional(figure->curve) : std::nullopt);
  }

  // The test is whether a level was given, not its value, so a level of 0 is shaded too.
  if (options.above) panel.levels.push_back(level_windows(day, *options.above, true, form.level_unit));
  if (options.below) panel.levels.push_back(level_windows(day, *options.below, false, form.level_unit));
  return panel;
}

}  // namespace console
