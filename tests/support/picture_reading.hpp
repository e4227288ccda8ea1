// The SVG picture of the days read back as one reads a graph: its panels and their elements,
// the time line and the scale, the curve's points as minutes and values; and the picture
// rendered by a real SVG renderer, rsvg-convert, which must say nothing.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/shared/day_picture.hpp"

namespace test_support {

using console::CurvePoint;

// An element of the picture as read back from its text: its name, its attributes and the
// text up to the next element, the references in both read back as characters.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;
  double number(const std::string& attribute) const { return std::stod(attributes.at(attribute)); }
};

inline std::string unquoted(const std::string& xml) {
  static const std::pair<const char*, const char*> references[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  std::string text = xml;
  for (const auto& [reference, character] : references)
    for (std::size_t at = text.find(reference); at != std::string::npos; at = text.find(reference, at + 1))
      text.replace(at, std::string(reference).size(), character);
  return text;
}

// The panels of a picture, each the elements inside its group, in order.
inline std::vector<std::vector<Element>> panels_of(const std::string& svg) {
  static const std::regex element(R"(<([a-z]+)((?:\s+[a-zA-Z0-9:-]+="[^"]*")*)\s*/?>([^<]*))");
  static const std::regex attribute(R"re(([a-zA-Z0-9:-]+)="([^"]*)")re");
  std::vector<std::vector<Element>> panels;
  for (auto e = std::sregex_iterator(svg.begin(), svg.end(), element); e != std::sregex_iterator(); ++e) {
    Element read{(*e)[1], {}, unquoted((*e)[3])};
    const std::string attributes = (*e)[2];
    for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), attribute); a != std::sregex_iterator(); ++a)
      read.attributes[(*a)[1]] = unquoted((*a)[2]);
    if (read.name == "g" && read.attributes["class"] == "panel") panels.emplace_back();
    if (!panels.empty()) panels.back().push_back(read);
  }
  return panels;
}

inline std::vector<const Element*> with_class(const std::vector<Element>& panel, const std::string& name) {
  std::vector<const Element*> found;
  for (const Element& element : panel)
    if (element.attributes.count("class") && element.attributes.at("class") == name) found.push_back(&element);
  return found;
}

// Where the text `words` stands in a panel, up or down: its y; none when it is not there.
inline std::optional<double> text_at_y(const std::vector<Element>& panel, const std::string& words) {
  for (const Element& element : panel)
    if (element.name == "text" && element.text == words) return element.number("y");
  return std::nullopt;
}

// The marks of a group (class "hour" or "mark"): the line each draws and the text it writes.
inline std::vector<std::pair<const Element*, const Element*>> marks_of(const std::vector<Element>& panel,
                                                                const std::string& name) {
  std::vector<std::pair<const Element*, const Element*>> marks;
  for (std::size_t i = 0; i + 2 < panel.size(); ++i)
    if (panel[i].name == "g" && panel[i].attributes.count("class") && panel[i].attributes.at("class") == name)
      marks.emplace_back(&panel[i + 1], &panel[i + 2]);
  return marks;
}

// The panel's drawing read off its time line and its scale, as one reads a graph: minute and
// value from x and y, through the first and last mark of each.
struct ReadScale {
  double x0, minute0, x_per_minute;
  double y0, value0, y_per_value;

  explicit ReadScale(const std::vector<Element>& panel) {
    const auto hours = marks_of(panel, "hour");
    const auto values = marks_of(panel, "mark");
    if (hours.size() < 2 || values.size() < 2) throw std::runtime_error("a panel without its time line or scale");
    const auto minute_of = [](const Element* text) {
      return std::stoi(text->text.substr(0, 2)) * 60.0 + std::stoi(text->text.substr(2));
    };
    x0 = hours.front().first->number("x1");
    minute0 = minute_of(hours.front().second);
    x_per_minute = (hours.back().first->number("x1") - x0) / (minute_of(hours.back().second) - minute0);
    y0 = values.front().first->number("y1");
    value0 = std::stod(values.front().second->text);
    y_per_value = (values.back().first->number("y1") - y0) / (std::stod(values.back().second->text) - value0);
  }
  double minute_at(double x) const { return minute0 + (x - x0) / x_per_minute; }
  double value_at(double y) const { return value0 + (y - y0) / y_per_value; }
  double y_at(double value) const { return y0 + (value - value0) * y_per_value; }
  // How far a figure read back may lie from the one drawn: half the last decimal written, in
  // the point itself and in each of the two marks it is read through.
  double minute_slack() const { return 3 * half_decimal() / std::abs(x_per_minute); }
  double value_slack() const { return 3 * half_decimal() / std::abs(y_per_value); }
  static double half_decimal() { return 0.5 * std::pow(10, -console::picture_decimals); }
};

// The curve's stretches read back, each point as (minute, value).
inline std::vector<std::vector<CurvePoint>> curve_read_back(const std::vector<Element>& panel, const ReadScale& scale) {
  std::vector<std::vector<CurvePoint>> curve;
  for (const Element* line : with_class(panel, "curve")) {
    std::istringstream points(line->attributes.at("points"));
    std::vector<CurvePoint> stretch;
    double x = 0, y = 0;
    char comma = 0;
    while (points >> x >> comma >> y)
      stretch.push_back({static_cast<float>(scale.minute_at(x)), static_cast<float>(scale.value_at(y))});
    curve.push_back(stretch);
  }
  return curve;
}

// The picture rendered to PNG by rsvg-convert in the current folder: its width and height in
// pixels, or a failure that holds all the renderer said.
struct Rendering {
  int status = -1;
  std::string said;
  int width = 0;
  int height = 0;
};

inline Rendering render(const std::string& svg) {
  {
    std::ofstream("picture.svg", std::ios::binary) << svg;
  }
  Rendering rendering;
  rendering.status = std::system("rsvg-convert --format=png --output=picture.png picture.svg 2>renderer.txt");
  std::ifstream said("renderer.txt", std::ios::binary);
  rendering.said.assign(std::istreambuf_iterator<char>(said), {});
  std::ifstream png("picture.png", std::ios::binary);
  std::string head(24, '\0');
  png.read(head.data(), 24);
  // A PNG begins with its signature and the header chunk, which holds the size.
  if (png && head.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
    const auto big_endian = [&](int at) {
      int value = 0;
      for (int i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(head[at + i]);
      return value;
    };
    rendering.width = big_endian(16);
    rendering.height = big_endian(20);
  }
  return rendering;
}

inline void expect_rendered(const std::string& svg, int panels) {
  const Rendering rendering = render(svg);
  EXPECT_EQ(rendering.status, 0);
  EXPECT_EQ(rendering.said, "");
  EXPECT_EQ(rendering.width, 600);
  EXPECT_EQ(rendering.height, 240 * panels);
}

// A figure of the sheet as its row gives it: the values the rule's own figure may have, from
// `low` to `high` (a height of "5.6" from 5.55 to 5.65; a drift "less than 0.25" from -0.25
// to 0.25).
struct RowFigure {
  double low = 0;
  double high = 0;
};

// Checks a panel of a whole run against the sheet's rows of its day, by minute of the day's
// clock: every row with a figure has a point of the curve, every point lies on its row's
// figure within the drawing's rounding or else is an event's, and the curve passes through
// every event marked. Returns the events marked, as read back.
inline std::vector<CurvePoint> expect_curve_on_rows(const std::vector<Element>& panel, const std::map<int, RowFigure>& rows) {
  const ReadScale scale(panel);
  std::vector<CurvePoint> events;
  for (const Element* event : with_class(panel, "event"))
    events.push_back({static_cast<float>(scale.minute_at(event->number("cx"))),
                      static_cast<float>(scale.value_at(event->number("cy")))});
  const auto near = [&](const CurvePoint& a, const CurvePoint& b) {
    return std::abs(a.minute - b.minute) <= scale.minute_slack() && std::abs(a.value - b.value) <= scale.value_slack();
  };
  std::map<int, bool> drawn;
  std::size_t points = 0;
  for (const auto& stretch : curve_read_back(panel, scale))
    for (const CurvePoint& read : stretch) {
      ++points;
      const int minute = static_cast<int>(std::lround(read.minute));
      const auto row = rows.find(minute);
      bool on_event = false;
      for (const CurvePoint& event : events) on_event = on_event || near(read, event);
      if (row != rows.end() && std::abs(read.minute - static_cast<float>(minute)) <= scale.minute_slack()) {
        drawn[minute] = true;
        EXPECT_GE(read.value, row->second.low - scale.value_slack()) << "at minute " << minute;
        EXPECT_LE(read.value, row->second.high + scale.value_slack()) << "at minute " << minute;
      } else {
        EXPECT_TRUE(on_event) << "a point at minute " << read.minute << " on no row and no event";
      }
    }
  for (const auto& [minute, figure] : rows) EXPECT_TRUE(drawn[minute]) << "no point at minute " << minute;
  for (const CurvePoint& event : events) {
    bool passed = false;
    for (const auto& stretch : curve_read_back(panel, scale))
      for (const CurvePoint& read : stretch) passed = passed || near(read, event);
    EXPECT_TRUE(passed) << "the curve misses the event at minute " << event.minute;
  }
  EXPECT_GT(points, 0u);
  return events;
}

// The panels' labels of their events, each "time rest": {"0310 9.8 ft", ...}.
inline std::vector<std::string> event_labels(const std::vector<Element>& panel) {
  const std::vector<const Element*> labels = with_class(panel, "label");
  std::vector<std::string> joined;
  for (std::size_t i = 0; i + 1 < labels.size(); i += 2) joined.push_back(labels[i]->text + " " + labels[i + 1]->text);
  return joined;
}

}  // namespace test_support
