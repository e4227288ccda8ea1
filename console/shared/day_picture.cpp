// The SVG picture of the days: the scale of each panel, the panel drawn, the file's text.
#include "console/shared/day_picture.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "console/core/number_text.hpp"
#include "console/core/pc_characters.hpp"

namespace console {

namespace {

// The words a panel writes of its own: the two sides of a current's zero line.
constexpr const char* flood_word = "flood";
constexpr const char* ebb_word = "ebb";

// The drawing, in its own units: a panel 600 wide, as a page is, and 240 high; the plot
// inside its frame, the curve's room within that, labels above and below.
constexpr double panel_width = 600;
constexpr double panel_height = 240;
constexpr double plot_left = 48;
constexpr double plot_right = 576;
constexpr double plot_top = 36;
constexpr double plot_bottom = 216;
// Room inside the plot above the highest figure and below the lowest, for an event's label
// of two lines there.
constexpr double label_room = 34;
constexpr double curve_top = plot_top + label_room;
constexpr double curve_bottom = plot_bottom - label_room;

// The title's baseline, from the panel's top left corner.
constexpr double title_x = 8;
constexpr double title_y = 20;
constexpr double title_size = 15;
constexpr double text_size = 12;
constexpr double small_size = 10;
// Where the words "flood" and "ebb" stand, up the left edge, left of the scale's marks.
constexpr double side_word_x = 11;
// A character of the sans-serif font is taken as this share of its size in width, more than
// most are, so that a label kept inside the panel by it is kept inside.
constexpr double character_width = 0.6;
// A white rim drawn under the letters of a label, so that it reads clear of the lines it
// stands on.
constexpr const char* halo = " stroke=\"#fff\" stroke-width=\"5\" stroke-linejoin=\"round\" paint-order=\"stroke\"";
// The hours labelled along the time line: every third.
constexpr int labelled_hours = 3;
// How far before and after an event the curve is looked at to tell a high from a low.
constexpr float event_neighbourhood = 45;

// The step of a scale: the first of 0.2, 0.5, 1, 2, 5, 10, 20, ... that gives at most five
// steps over `range`, which is at least 1. Heights and drifts are a few feet or knots; should
// one be beyond any power of ten a float holds, the range is one step.
double scale_step(double range) {
  for (const double step : {0.2, 0.5})
    if (range / step <= 5) return step;
  for (double power = 1; power < 1e39; power *= 10)
    for (const double digit : {1.0, 2.0, 5.0})
      if (range / (digit * power) <= 5) return digit * power;
  return range;
}

// A mark of the scale: whole numbers for steps of 1 and more, one decimal for finer ones.
// 4 -> "4"; -0.5 -> "-0.5"; 0 -> "0".
std::string mark_text(double value, double step) {
  char text[32];
  const int decimals = step < 1 ? 1 : 0;
  const double shown = std::round(value * std::pow(10, decimals)) / std::pow(10, decimals);
  const auto written =
      std::to_chars(text, text + sizeof text, shown == 0 ? 0.0 : shown, std::chars_format::fixed, decimals);
  return std::string(text, written.ptr);
}

// The width that `characters` of `size` take at most.
double text_width(std::size_t characters, double size) {
  return static_cast<double>(characters) * size * character_width;
}

// Writes ` name="value"` with a coordinate.
void coordinate(std::string& out, const char* name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  out += coordinate_text(value);
  out += '"';
}

// Writes <text x=.. y=.. (attributes)>text</text>.
void text_at(std::string& out, double x, double y, std::string_view attributes, std::string_view pc_text) {
  out += "<text";
  coordinate(out, "x", x);
  coordinate(out, "y", y);
  out += attributes;
  out += '>';
  out += xml_text(pc_text);
  out += "</text>\n";
}

void line(std::string& out, double x1, double y1, double x2, double y2, std::string_view attributes) {
  out += "<line";
  coordinate(out, "x1", x1);
  coordinate(out, "y1", y1);
  coordinate(out, "x2", x2);
  coordinate(out, "y2", y2);
  out += attributes;
  out += "/>\n";
}

// The curve's stretches with each event's point put in the stretch that holds its minute,
// so that the line drawn passes through every event. An event in a gap stands alone.
std::vector<std::vector<CurvePoint>> curve_through_events(const DayPanel& panel) {
  std::vector<std::vector<CurvePoint>> curve;
  for (const auto& stretch : panel.curve)
    if (!stretch.empty()) curve.push_back(stretch);
  for (const PictureEvent& event : panel.events)
    for (auto& stretch : curve) {
      if (event.minute < stretch.front().minute || event.minute > stretch.back().minute) continue;
      const auto at = std::lower_bound(stretch.begin(), stretch.end(), event.minute,
                                       [](const CurvePoint& point, float minute) { return point.minute < minute; });
      if (at->minute != event.minute) stretch.insert(at, CurvePoint{event.minute, event.value});
      break;
    }
  return curve;
}

// The curve's value at `minute`, along the line between its points; none in a gap.
std::optional<double> curve_value_at(const std::vector<std::vector<CurvePoint>>& curve, double minute) {
  for (const auto& stretch : curve) {
    if (minute < stretch.front().minute || minute > stretch.back().minute) continue;
    for (std::size_t i = 1; i < stretch.size(); ++i) {
      const CurvePoint& before = stretch[i - 1];
      const CurvePoint& after = stretch[i];
      if (minute > after.minute) continue;
      if (after.minute == before.minute) return after.value;
      const double share = (minute - before.minute) / (after.minute - before.minute);
      return before.value + share * (after.value - before.value);
    }
    return stretch.front().value;
  }
  return std::nullopt;
}

// Where an event's label stands: above a high (or a flood's strongest), below a low, and on a
// slope beside the point on the side the curve leaves free.
enum class LabelSide { above, below, above_right, below_right };

LabelSide label_side(const std::vector<std::vector<CurvePoint>>& curve, const PictureEvent& event) {
  const auto before = curve_value_at(curve, event.minute - event_neighbourhood);
  const auto after = curve_value_at(curve, event.minute + event_neighbourhood);
  const double earlier = before.value_or(after.value_or(event.value));
  const double later = after.value_or(before.value_or(event.value));
  if (event.value >= earlier && event.value >= later) return LabelSide::above;
  if (event.value <= earlier && event.value <= later) return LabelSide::below;
  // A falling curve leaves the upper right free, a rising one the lower right.
  return later < earlier ? LabelSide::above_right : LabelSide::below_right;
}

// The label's lines: its first word, then the rest. "0612 -1.0 ft" -> {"0612", "-1.0 ft"}.
std::vector<std::string_view> label_lines(std::string_view label) {
  const std::size_t blank = label.find(' ');
  if (blank == std::string_view::npos) return {label};
  std::string_view rest = label.substr(blank + 1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.empty()) return {label.substr(0, blank)};
  return {label.substr(0, blank), rest};
}

// Where a label stands: the box its lines take, by the widest guess of its letters.
struct LabelBox {
  double left, right, top, bottom;
  bool overlaps(const LabelBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// The event's mark and its label. A label that would stand on one placed before it (a weak
// flood just after a slack, say) is moved further out from its point, a block's height at a
// time, as far as the plot has room; `placed` gets its box.
void draw_event(std::string& out, const PanelScale& scale, const std::vector<std::vector<CurvePoint>>& curve,
                const PictureEvent& event, std::vector<LabelBox>& placed) {
  const double x = scale.x_of(event.minute);
  const double y = scale.y_of(event.value);
  out += "<circle class=\"event\"";
  coordinate(out, "cx", x);
  coordinate(out, "cy", y);
  out += " r=\"3\" fill=\"#000\" stroke=\"#fff\" stroke-width=\"1\"/>\n";

  const std::vector<std::string_view> lines = label_lines(event.label);
  std::size_t longest = 0;
  for (const auto text : lines) longest = std::max(longest, text.size());
  const double width = text_width(longest, text_size);
  const double line_height = text_size + 1;
  const LabelSide side = label_side(curve, event);
  const bool above = side == LabelSide::above || side == LabelSide::above_right;
  double centre = x;
  if (side == LabelSide::above_right || side == LabelSide::below_right) centre = x + 6 + width / 2;
  // Kept inside the plot, so that a label of the day's first or last minute is not cut off.
  centre = std::clamp(centre, plot_left + width / 2, std::max(plot_left + width / 2, plot_right - width / 2));
  // The baseline of the first line: above the point, the lines end 6 over it; below, they
  // begin 6 under it.
  const double count = static_cast<double>(lines.size());
  double baseline = above ? y - 6 - (count - 1) * line_height : y + 6 + text_size - 2;
  const double block = (count - 1) * line_height + text_size + 3;
  const auto box_at = [&](double first_baseline) {
    const double top = first_baseline - text_size;
    return LabelBox{centre - width / 2, centre + width / 2, top, top + block};
  };
  const auto taken = [&](const LabelBox& box) {
    return std::any_of(placed.begin(), placed.end(), [&](const LabelBox& other) { return box.overlaps(other); });
  };
  bool moved = false;
  for (int move = 0; move < 2 && taken(box_at(baseline)); ++move) {
    const double further = baseline + (above ? -block : block);
    const LabelBox box = box_at(further);
    if (box.top < plot_top || box.bottom > plot_bottom) break;
    baseline = further;
    moved = true;
  }
  const LabelBox box = box_at(baseline);
  placed.push_back(box);
  // A label moved out is tied to its point by a thin line to the near edge of its lines.
  if (moved)
    line(out, x, above ? y - 4 : y + 4, centre, above ? box.bottom : box.top,
         " class=\"leader\" stroke=\"#000\" stroke-width=\"0.5\"");
  for (const auto text : lines) {
    text_at(out, centre, baseline, std::string(" class=\"label\" text-anchor=\"middle\"") + halo, text);
    baseline += line_height;
  }
}

// The level's dashed lines, on both sides of the zero line for a drift, and its label at the
// right end of the upper one: above it for an above, under it for a below.
void draw_level(std::string& out, const DayPanel& panel, const PanelScale& scale, const LevelWindows& level) {
  std::vector<double> values{level.level};
  if (panel.figure == DayFigure::drift && level.level != 0) values.push_back(-level.level);
  for (const double value : values)
    line(out, plot_left, scale.y_of(value), plot_right, scale.y_of(value),
         " class=\"level\" stroke=\"#000\" stroke-width=\"1\" stroke-dasharray=\"6 3\"");
  const double y = scale.y_of(values.front());
  const std::string attributes = std::string(" text-anchor=\"end\" font-size=\"10\"") + halo;
  text_at(out, plot_right - 3, level.above ? y - 3 : y + small_size, attributes, level.label);
}

void draw_windows(std::string& out, const DayPanel& panel, const PanelScale& scale, const LevelWindows& level) {
  for (const MinuteStretch& window : level.windows) {
    const double first = std::max<double>(window.first, panel.first_minute);
    const double last = std::min<double>(window.last, panel.last_minute);
    if (last < first) continue;
    out += "<rect class=\"window\"";
    coordinate(out, "x", scale.x_of(first));
    coordinate(out, "y", plot_top);
    coordinate(out, "width", scale.x_of(last) - scale.x_of(first));
    coordinate(out, "height", plot_bottom - plot_top);
    out += level.above ? " fill=\"#000\" fill-opacity=\"0.14\"/>\n" : " fill=\"url(#below)\"/>\n";
  }
}

// The time line: a tick every hour, and every third hour a line up the plot and its time.
void draw_hours(std::string& out, const PanelScale& scale) {
  const int first_hour = static_cast<int>(std::ceil(scale.first_minute / 60));
  const int last_hour = static_cast<int>(std::floor(scale.last_minute / 60));
  for (int hour = first_hour; hour <= last_hour; ++hour) {
    const double x = scale.x_of(hour * 60.0);
    line(out, x, plot_bottom, x, plot_bottom + 4, " stroke=\"#000\" stroke-width=\"1\"");
    if (hour % labelled_hours != 0) continue;
    out += "<g class=\"hour\">\n";
    line(out, x, plot_top, x, plot_bottom, " stroke=\"#bbb\" stroke-width=\"0.5\"");
    text_at(out, x, plot_bottom + 15, " text-anchor=\"middle\"", hhmm_text(static_cast<float>(hour * 60)));
    out += "</g>\n";
  }
}

// A word written up the panel's left edge, centred on `y`.
void side_word(std::string& out, double y, std::string_view word) {
  const std::string x = coordinate_text(side_word_x);
  const std::string at = coordinate_text(y);
  std::string attributes = " text-anchor=\"middle\" font-size=\"10\" font-style=\"italic\" transform=\"rotate(-90 ";
  attributes += x + " " + at + ")\"";
  text_at(out, side_word_x, y, attributes, word);
}

// The scale of values: a line across the plot and the value at each mark, the zero line (the
// datum, or slack water) drawn black, the unit at the top.
void draw_scale(std::string& out, const DayPanel& panel, const PanelScale& scale) {
  const double step = scale.step;
  const long lowest = static_cast<long>(std::ceil(scale.value_at(plot_bottom) / step - 1e-9));
  const long highest = static_cast<long>(std::floor(scale.value_at(plot_top) / step + 1e-9));
  for (long mark = lowest; mark <= highest; ++mark) {
    const double value = static_cast<double>(mark) * step;
    const double y = scale.y_of(value);
    out += "<g class=\"mark\">\n";
    line(out, plot_left, y, plot_right, y,
         mark == 0 ? " stroke=\"#000\" stroke-width=\"1\"" : " stroke=\"#bbb\" stroke-width=\"0.5\"");
    text_at(out, plot_left - 5, y + 4, " text-anchor=\"end\"", mark_text(value, step));
    out += "</g>\n";
  }
  text_at(out, plot_left - 5, plot_top - 5, " class=\"unit\" text-anchor=\"end\" font-weight=\"bold\"", panel.unit);
  if (panel.figure != DayFigure::drift) return;
  // The two sides of the zero line named up the left edge, clear of the curve.
  const double zero = scale.y_of(0);
  side_word(out, (plot_top + zero) / 2, flood_word);
  side_word(out, (zero + plot_bottom) / 2, ebb_word);
}

void draw_curve(std::string& out, const PanelScale& scale, const std::vector<std::vector<CurvePoint>>& curve) {
  for (const auto& stretch : curve) {
    out += "<polyline class=\"curve\" points=\"";
    for (std::size_t i = 0; i < stretch.size(); ++i) {
      if (i > 0) out += ' ';
      out += coordinate_text(scale.x_of(stretch[i].minute));
      out += ',';
      out += coordinate_text(scale.y_of(stretch[i].value));
    }
    out += "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.75\" stroke-linejoin=\"round\"/>\n";
  }
}

// The title, in a smaller size when a long one would not fit the panel at the full size.
void draw_title(std::string& out, std::string_view title) {
  const double room = panel_width - 2 * title_x;
  const double size = std::max(8.0, std::min(title_size, room / (static_cast<double>(title.size()) * character_width)));
  std::string attributes = " class=\"title\" font-weight=\"bold\" font-size=\"";
  attributes += coordinate_text(size);
  attributes += '"';
  text_at(out, title_x, title_y, attributes, title);
}

void draw_panel(std::string& out, const DayPanel& panel) {
  const PanelScale scale = panel_scale(panel);
  const auto curve = curve_through_events(panel);
  draw_title(out, panel.title);
  for (const LevelWindows& level : panel.levels) draw_windows(out, panel, scale, level);
  draw_scale(out, panel, scale);
  draw_hours(out, scale);
  out += "<rect";
  coordinate(out, "x", plot_left);
  coordinate(out, "y", plot_top);
  coordinate(out, "width", plot_right - plot_left);
  coordinate(out, "height", plot_bottom - plot_top);
  out += " fill=\"none\" stroke=\"#000\" stroke-width=\"1\"/>\n";
  for (const LevelWindows& level : panel.levels) draw_level(out, panel, scale, level);
  draw_curve(out, scale, curve);
  std::vector<LabelBox> labels;
  for (const PictureEvent& event : panel.events) draw_event(out, scale, curve, event, labels);
}

}  // namespace

void add_curve_sample(DayPanel& panel, float minute, std::optional<float> value) {
  if (!value) {
    if (!panel.curve.empty() && !panel.curve.back().empty()) panel.curve.emplace_back();
    return;
  }
  if (panel.curve.empty()) panel.curve.emplace_back();
  panel.curve.back().push_back(CurvePoint{minute, *value});
}

double PanelScale::x_of(double minute) const {
  return plot_left + (minute - first_minute) / (last_minute - first_minute) * (plot_right - plot_left);
}

double PanelScale::y_of(double value) const {
  return curve_bottom - (value - low) / (high - low) * (curve_bottom - curve_top);
}

double PanelScale::value_at(double y) const {
  return low + (curve_bottom - y) / (curve_bottom - curve_top) * (high - low);
}

PanelScale panel_scale(const DayPanel& panel) {
  PanelScale scale;
  scale.first_minute = panel.first_minute;
  scale.last_minute = panel.last_minute;
  double low = 0;
  double high = 0;
  const auto take = [&](double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  };
  for (const auto& stretch : panel.curve)
    for (const CurvePoint& point : stretch) take(point.value);
  for (const PictureEvent& event : panel.events) take(event.value);
  for (const LevelWindows& level : panel.levels) {
    take(level.level);
    if (panel.figure == DayFigure::drift) take(-level.level);
  }
  if (panel.figure == DayFigure::drift) {
    high = std::max(high, -low);
    low = -high;
  }
  // A day that hardly moves still gets a scale a unit high, about its middle.
  if (high - low < 1) {
    const double middle = (low + high) / 2;
    low = middle - 0.5;
    high = middle + 0.5;
  }
  scale.low = low;
  scale.high = high;
  scale.step = scale_step(high - low);
  return scale;
}

std::string coordinate_text(double value) {
  const double scale = std::pow(10, picture_decimals);
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0) rounded = 0;  // never "-0.0"
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, picture_decimals);
  return std::string(text, written.ptr);
}

std::string xml_text(std::string_view pc_text) {
  std::string out;
  out.reserve(pc_text.size());
  for (const char c : pc_text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: append_utf8(out, unicode_of_pc_character(static_cast<std::uint8_t>(c)));
    }
  }
  return out;
}

std::string day_picture_svg(const std::vector<DayPanel>& panels) {
  const double height = panel_height * static_cast<double>(panels.size());
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
  out += coordinate_text(panel_width);
  out += ' ';
  out += coordinate_text(height);
  out += "\" font-family=\"sans-serif\" font-size=\"";
  out += coordinate_text(text_size);
  // Blanks in a text stand as they are: "THE NARROWS  AUG 12" keeps its two.
  out += "\" xml:space=\"preserve\">\n";
  // The hatching of a window below a level, told apart from the grey of one above.
  out += "<defs><pattern id=\"below\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\" "
         "patternTransform=\"rotate(45)\"><rect width=\"1.5\" height=\"6\" fill=\"#000\" fill-opacity=\"0.4\"/>"
         "</pattern></defs>\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  for (std::size_t i = 0; i < panels.size(); ++i) {
    out += "<g class=\"panel\" transform=\"translate(0 ";
    out += coordinate_text(panel_height * static_cast<double>(i));
    out += ")\">\n";
    draw_panel(out, panels[i]);
    out += "</g>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace console
