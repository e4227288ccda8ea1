// The picture of a day or of several as the text of one SVG file: a panel a day, the tide's
// height or the current's drift as a curve across the day's clock, its events marked and
// labelled, the windows above or below a level shaded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/shared/day_minutes.hpp"

namespace console {

// Every coordinate of the picture is written rounded to this many decimals of the drawing's
// unit, so that a point read back from the file lies within half of the last decimal of where
// it was drawn.
inline constexpr int picture_decimals = 1;

// What a panel's curve shows: the height of the tide in feet, which may fall below the datum,
// or the drift of the current in knots, signed: flood above the zero line, ebb below it.
enum class DayFigure { height, drift };

// A figure of the curve: a minute on the day's clock and the height or drift there.
struct CurvePoint {
  float minute = 0;
  float value = 0;
};

// An event of the day, within the day's span, marked on the curve and labelled as the paper
// prints it: "0612 -1.0 ft", "1340 ebb 2.4". The label's first word, its time, stands on a
// line of its own above the rest; the label stands above a high or a flood's strongest, below
// a low or an ebb's, to the right of a slack, and further out, tied to its point by a thin
// line, where it would stand on the label of an event close before it.
struct PictureEvent {
  float minute = 0;
  float value = 0;
  std::string label;
};

// A stretch of the day from its first to its last minute, both in it.
struct MinuteStretch {
  float first = 0;
  float last = 0;
};

// A level and the windows of the day above or below it, as the navigator asked for them: the
// level drawn as a dashed line with its label ("above 5.0 ft", "below 0.5 kn"), each window
// shaded across the panel (above: grey; below: hatched). The level of a drift is a speed: its
// line is drawn on both sides of the zero line, flood and ebb.
struct LevelWindows {
  float level = 0;
  bool above = true;
  std::string label;
  std::vector<MinuteStretch> windows;
};

// One day's panel, in plain data. Its texts are PC characters, as the programs hold them.
struct DayPanel {
  std::string title;  // the station ("NAME on BASE" for a secondary), the date, the clock
  DayFigure figure = DayFigure::height;
  std::string unit = "ft";  // of the scale: "ft" or "kn"
  // The tables' day on the day's clock: 0 to 1440 on standard time, 60 to 1500 on daylight
  // time (as the paper writes 2435 for 0035 of the next date).
  float first_minute = 0;
  float last_minute = minutes_per_day;
  // The curve in stretches, each drawn as one line through its points in the order of their
  // minutes; between two stretches the day has no figure and the curve a gap.
  std::vector<std::vector<CurvePoint>> curve;
  std::vector<PictureEvent> events;
  std::vector<LevelWindows> levels;
};

// Adds the figure at `minute`, the next of the caller's samples in the order of the day, to
// the panel's curve: a value carries on the last stretch, none (a minute without a figure)
// ends it, so that the next value begins a new one.
void add_curve_sample(DayPanel& panel, float minute, std::optional<float> value);

// Where a panel's figures fall in its drawing, whose origin is the panel's top left corner,
// x to the right and y down. The day's first minute is at x 48 and its last at x 576; the
// values from `low` to `high` fill y 182 up to 70, leaving room above and below for labels.
// The scale is marked every `step`.
struct PanelScale {
  double first_minute = 0;
  double last_minute = minutes_per_day;
  double low = 0;
  double high = 1;
  double step = 1;

  // 0 -> 48, 720 -> 312, 1440 -> 576 on a standard day.
  double x_of(double minute) const;
  // low -> 182, high -> 70.
  double y_of(double value) const;
  // The value at `y`, the inverse of y_of.
  double value_at(double y) const;
};

// The scale of a panel: from the lowest to the highest of its curve, events and levels and
// the zero line (a drift's level on both sides of it), a drift's the same way up as down, at
// least one unit high; marked every 0.2, 0.5, 1, 2, 5, 10, ... the first that gives at most
// five steps between the lowest and the highest.
//   heights -0.8 to 6.3 -> low -0.8, high 6.3, step 2;
//   drifts -2.1 to 2.4  -> low -2.4, high 2.4, step 1;   no figures -> -0.5 to 0.5, step 0.2.
PanelScale panel_scale(const DayPanel& panel);

// A number of the drawing as it is written, rounded to picture_decimals, with a point
// whatever the locale: 12.345 -> "12.3"; 0.05 -> "0.1"; -0.04 -> "0.0"; 590 -> "590.0".
std::string coordinate_text(double value);

// PC text as the text of an XML element or attribute: each character in UTF-8, and the five
// that XML gives a meaning written as references. "A<B & \"C\"" -> "A&lt;B &amp; &quot;C&quot;";
// control bytes are the PC set's signs ("\x1B" -> "←"), and 0 a blank.
std::string xml_text(std::string_view pc_text);

// The whole SVG file of `panels`, a panel a day stacked from the top: 600 wide and 240 high
// a panel, sized by its viewBox alone so that it fills the width of whatever shows it, black
// on white, in the generic sans-serif font, with no script and nothing outside itself.
std::string day_picture_svg(const std::vector<DayPanel>& panels);

}  // namespace console
