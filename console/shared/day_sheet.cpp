// The day sheet's samples, windows, curve and pages.
#include "console/shared/day_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/core/number_text.hpp"
#include "console/core/printer.hpp"
#include "console/core/text_grid.hpp"
#include "console/shared/day_minutes.hpp"

namespace console {

namespace {

// clang-format off
constexpr std::string_view none_found      = "none";
constexpr std::string_view from_day_before = " (from the day before)";
constexpr std::string_view into_next_day   = " (into the next day)";
constexpr std::string_view figures_begin   = " (where the figures begin)";
constexpr std::string_view figures_end     = " (where the figures end)";
// clang-format on

constexpr int column_gap = 3;           // blanks between two columns of samples
constexpr int curve_rows = 15;
constexpr int scale_width = 7;          // "  10.0|"
constexpr int minutes_per_column = 20;  // 72 columns across the day, one more for its end
constexpr int curve_columns = static_cast<int>(minutes_per_day) / minutes_per_column + 1;
constexpr int bisection_steps = 40;     // a crossing to well within a millionth of a minute

float day_start(const SheetDay& day) { return day.clock_offset; }
float day_end(const SheetDay& day) { return day.clock_offset + minutes_per_day; }

// "%5.1f" written with a point whatever the locale: 10.04 -> " 10.0"; -1.5 -> " -1.5".
std::string scale_text(float value) {
  const long tenths = std::lround(static_cast<double>(value) * 10);
  const long whole = std::labs(tenths) / 10;
  std::string text = (tenths < 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(std::labs(tenths) % 10);
  if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
  return text;
}

// The level of the mark with one decimal: 5 -> "5.0"; 0.25 -> "0.3".
std::string level_text(float level) {
  std::string text = scale_text(level);
  return text.substr(text.find_first_not_of(' '));
}

}  // namespace

std::vector<Sample> sample_day(const SheetDay& day, int every) {
  std::vector<Sample> samples;
  if (every <= 0) return samples;
  for (int minute = 0; minute <= static_cast<int>(minutes_per_day); minute += every) {
    const float t = day_start(day) + static_cast<float>(minute);
    samples.push_back({t, day.figure_at(t)});
  }
  return samples;
}

namespace {

enum class Side { inside, outside, no_figure };

Side side_at(const SheetDay& day, float t, float level, bool above) {
  const std::optional<SheetFigure> figure = day.figure_at(t);
  if (!figure) return Side::no_figure;
  return (above ? figure->level > level : figure->level < level) ? Side::inside : Side::outside;
}

// The crossing between `from` and `to`, whose sides differ and where the rule neither
// rises and falls again: the time on the inside side of it, so that rounding it toward
// the outside side can only step further in.
float crossing(const SheetDay& day, float from, float to, float level, bool above) {
  const bool inside_first = side_at(day, from, level, above) == Side::inside;
  float inside = inside_first ? from : to;
  float outside = inside_first ? to : from;
  for (int step = 0; step < bisection_steps; ++step) {
    const float middle = (inside + outside) / 2;
    if (middle == inside || middle == outside) break;
    (side_at(day, middle, level, above) == Side::inside ? inside : outside) = middle;
  }
  return inside;
}

// Where the figures begin or end between `from` and `to`, one of which has a figure: the
// time on the side that has one.
float figures_edge(const SheetDay& day, float from, float to, bool figure_first) {
  float figured = figure_first ? from : to;
  float bare = figure_first ? to : from;
  for (int step = 0; step < bisection_steps; ++step) {
    const float middle = (figured + bare) / 2;
    if (middle == figured || middle == bare) break;
    (day.figure_at(middle) ? figured : bare) = middle;
  }
  return figured;
}

}  // namespace

std::vector<Window> find_windows(const SheetDay& day, float level, bool above) {
  const float start = day_start(day);
  const float end = day_end(day);
  std::vector<float> points{start, end};
  for (float turn : day.turns)
    if (turn > start && turn < end) points.push_back(turn);
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());

  // Between two turns the rule rises or falls without turning: at most one crossing, and
  // at most one place where its figures begin or end.
  std::vector<float> cuts = points;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    float from = points[i];
    float to = points[i + 1];
    Side first = side_at(day, from, level, above);
    Side last = side_at(day, to, level, above);
    if ((first == Side::no_figure) != (last == Side::no_figure)) {
      const float edge = figures_edge(day, from, to, first != Side::no_figure);
      cuts.push_back(edge);
      (first == Side::no_figure ? from : to) = edge;
      (first == Side::no_figure ? first : last) = side_at(day, edge, level, above);
    }
    if (first != Side::no_figure && last != Side::no_figure && first != last)
      cuts.push_back(crossing(day, from, to, level, above));
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  // Each stretch between two cuts lies wholly on one side, read at its middle.
  std::vector<Window> windows;
  Side before = Side::no_figure;
  bool open = false;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const Side side = side_at(day, (cuts[i] + cuts[i + 1]) / 2, level, above);
    if (side == Side::inside && !open) {
      windows.push_back({std::ceil(cuts[i]), 0, cuts[i] == start, false, cuts[i] > start && before == Side::no_figure});
      open = true;
    }
    if (side != Side::inside && open) {
      windows.back().end = std::floor(cuts[i]);
      windows.back().figures_end = side == Side::no_figure;
      open = false;
    }
    before = side;
  }
  if (open) {
    windows.back().end = end;
    windows.back().into_next_day = true;
  }
  // A window too short to hold a whole minute is no window.
  std::erase_if(windows, [](const Window& window) { return window.start > window.end; });
  return windows;
}

std::string windows_line(bool above, float level, std::string_view unit, const std::vector<Window>& windows) {
  std::string line = std::string(above ? "above " : "below ") + level_text(level) + " " + std::string(unit) + ": ";
  if (windows.empty()) return line + std::string(none_found);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const Window& window = windows[i];
    if (i > 0) line += ", ";
    line += hhmm_text(window.start);
    if (window.from_day_before) line += from_day_before;
    if (window.figures_begin) line += figures_begin;
    line += " to " + hhmm_text(window.end);
    if (window.into_next_day) line += into_next_day;
    if (window.figures_end) line += figures_end;
  }
  return line;
}

std::vector<std::string> curve_lines(const SheetDay& day, const SheetForm& form) {
  std::vector<std::optional<float>> values(curve_columns);
  float lowest = 0, highest = 0;
  bool any = false;
  auto take = [&](float value) {
    lowest = any ? std::min(lowest, value) : value;
    highest = any ? std::max(highest, value) : value;
    any = true;
  };
  for (int column = 0; column < curve_columns; ++column) {
    const std::optional<SheetFigure> figure =
        day.figure_at(day_start(day) + static_cast<float>(column * minutes_per_column));
    if (!figure) continue;
    values[static_cast<std::size_t>(column)] = figure->curve;
    take(figure->curve);
  }
  for (const SheetEvent& event : day.events) take(event.curve);
  // The line of 0 always shows: the datum of the heights, the turn of the stream.
  take(0);
  if (highest - lowest < 1) highest = lowest + 1;

  const int plot_rows = curve_rows;
  auto row_of = [&](float value) {
    return static_cast<int>(std::lround((highest - value) / (highest - lowest) * (plot_rows - 1)));
  };
  auto column_of = [&](float t) {
    return scale_width + static_cast<int>(std::lround((t - day_start(day)) / minutes_per_column));
  };

  TextGrid grid(plot_rows + 2, page_columns);
  for (int row = 0; row < plot_rows; ++row) grid.put(row, scale_width - 1, '|');
  for (float value : {highest, lowest, 0.0f}) grid.put_text(row_of(value), 0, scale_text(value));
  for (int column = scale_width; column < scale_width + curve_columns; ++column) grid.put(row_of(0), column, '-');
  // The hours below the picture, each marked, every other one named on the day's clock.
  const int axis = plot_rows;
  for (int hour = 0; hour <= 24; ++hour) {
    const float t = day_start(day) + static_cast<float>(hour * 60);
    grid.put(axis, column_of(t), '+');
    if (hour % 2 == 0) grid.put_text(axis + 1, column_of(t) - (hour == 24 ? 1 : 0), hhmm_text(t).substr(0, 2));
  }
  for (int column = 0; column < curve_columns; ++column)
    if (const auto& value = values[static_cast<std::size_t>(column)])
      grid.put(row_of(*value), scale_width + column, '*');
  // Each event's time beside its mark, above a high water or a flood, below a low water or
  // an ebb; on the far side where that runs off the picture.
  const float middle = (highest + lowest) / 2;
  for (const SheetEvent& event : day.events) {
    if (event.time < day_start(day) || event.time > day_end(day)) continue;
    const int row = row_of(event.curve);
    int label_row = event.curve >= middle ? row - 1 : row + 1;
    if (label_row < 0 || label_row >= plot_rows) label_row = event.curve >= middle ? row + 1 : row - 1;
    const int label_column = std::clamp(column_of(event.time) - 2, scale_width, page_columns - 4);
    grid.put_text(label_row, label_column, hhmm_text(event.time));
  }
  for (const SheetEvent& event : day.events)
    if (event.time >= day_start(day) && event.time <= day_end(day)) grid.put(row_of(event.curve), column_of(event.time), 'o');

  std::vector<std::string> lines{std::string(form.curve_title)};
  for (std::string& line : grid.lines()) lines.push_back(std::move(line));
  return lines;
}

namespace {

// The samples in columns, down then across, each "HHMM" and its figure.
std::vector<std::string> sample_lines(const SheetDay& day, const SheetForm& form, int every) {
  const std::vector<Sample> samples = sample_day(day, every);
  const int cell = 5 + form.cell_width;
  const int per_row = std::max(1, (page_columns + column_gap) / (cell + column_gap));
  const std::size_t rows = (samples.size() + static_cast<std::size_t>(per_row) - 1) / static_cast<std::size_t>(per_row);
  std::vector<std::string> lines{std::string(form.samples_title) + ", every " + std::to_string(every) + " minutes"};
  for (std::size_t row = 0; row < rows; ++row) {
    std::string line;
    for (std::size_t column = 0; column < static_cast<std::size_t>(per_row); ++column) {
      const std::size_t n = column * rows + row;
      if (n >= samples.size()) break;
      if (column > 0) line.resize(column * static_cast<std::size_t>(cell + column_gap), ' ');
      line += hhmm_text(samples[n].time);
      if (samples[n].figure) line += " " + samples[n].figure->cell;
    }
    lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  return lines;
}

}  // namespace

std::string sheet_pages(const SheetDay& day, const SheetForm& form, const SheetOptions& options) {
  std::vector<std::string> lines = day.heading;
  lines.emplace_back();
  for (const std::string& line : day.event_lines) lines.push_back(line);
  lines.emplace_back();
  for (std::string& line : sample_lines(day, form, options.every)) lines.push_back(std::move(line));
  if (!day.no_figure_note.empty()) lines.push_back(day.no_figure_note);
  lines.emplace_back();
  for (std::string& line : curve_lines(day, form)) lines.push_back(std::move(line));
  if (options.above || options.below) lines.emplace_back();
  if (options.above)
    lines.push_back(windows_line(true, *options.above, form.level_unit, find_windows(day, *options.above, true)));
  if (options.below)
    lines.push_back(windows_line(false, *options.below, form.level_unit, find_windows(day, *options.below, false)));

  // A line too long for the paper (a long list of windows) goes on at the next line.
  std::vector<std::string> paper;
  for (std::string_view line : lines) {
    while (line.size() > static_cast<std::size_t>(page_columns)) {
      std::size_t cut = line.rfind(' ', page_columns);
      if (cut == std::string_view::npos || cut == 0) cut = page_columns;
      paper.emplace_back(line.substr(0, cut));
      line.remove_prefix(std::min(line.size(), cut + 1));
    }
    paper.emplace_back(line);
  }
  std::string text;
  for (std::size_t n = 0; n < paper.size(); ++n) {
    if (n > 0 && n % page_lines == 0) text += '\f';
    text += paper[n] + '\n';
  }
  return text;
}

std::vector<std::string> printed_lines(const std::function<void(LineDevice&)>& print) {
  MemoryPrinterSink sink;
  Printer paper(sink);
  print(paper);
  paper.finish();
  std::vector<std::string> lines;
  std::string_view text = sink.text();
  for (std::size_t end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n")) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

std::string iso_date_text(std::string_view date_text) {
  static constexpr std::string_view months = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  unsigned month = 0, day = 0, year = 0;
  char name[4] = {};
  const std::string text(date_text);
  char rest = 0;
  if (std::sscanf(text.c_str(), "%3c %u, %u%c", name, &day, &year, &rest) != 3) return text;
  const std::size_t at = months.find(std::string_view(name, 3));
  if (at == std::string_view::npos || at % 3 != 0 || day < 1 || day > 31 || year > 9999) return text;
  month = static_cast<unsigned>(at / 3 + 1);
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04u-%02u-%02u", year, month, day);
  return iso;
}

std::string csv_rows(const SheetDay& day, const SheetForm& form, const SheetOptions& options) {
  // A row without a figure keeps its empty fields, as many as the header names after the time.
  const auto fields = static_cast<std::size_t>(std::count(form.csv_header.begin(), form.csv_header.end(), ',') - 1);
  std::string text;
  for (const Sample& sample : sample_day(day, options.every)) {
    text += day.iso_date + "," + hhmm_text(sample.time);
    if (sample.figure)
      for (const std::string& value : sample.figure->csv_values) text += "," + value;
    else
      text += std::string(fields, ',');
    text += '\n';
  }
  return text;
}

}  // namespace console
