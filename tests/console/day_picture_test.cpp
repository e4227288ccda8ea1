// The picture of the days: its scale, numbers and quoting in tables, and whole pictures of a
// tide day, a current day and a week rendered by a real SVG renderer and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/core/number_text.hpp"
#include "console/core/pc_characters.hpp"
#include "console/shared/day_picture.hpp"
#include "support/picture_reading.hpp"
#include "support/session.hpp"

namespace {

using console::CurvePoint;
using console::DayFigure;
using console::DayPanel;
using console::LevelWindows;
using console::PictureEvent;
using test_support::Element;
using test_support::curve_read_back;
using test_support::expect_rendered;
using test_support::marks_of;
using test_support::panels_of;
using test_support::ReadScale;
using test_support::text_at_y;
using test_support::with_class;

// A turn of the tide or the current: a high or low water, a slack or a strongest flood or ebb.
struct Turn {
  float minute;
  float value;
};

// The figure at `minute` on the half cosine from each turn to the next, the shape of a tide
// between its high and low waters.
float between_turns(const std::vector<Turn>& turns, float minute) {
  for (std::size_t i = 1; i < turns.size(); ++i) {
    if (minute > turns[i].minute) continue;
    const Turn& before = turns[i - 1];
    const Turn& after = turns[i];
    const double share = (1 - std::cos(M_PI * (minute - before.minute) / (after.minute - before.minute))) / 2;
    return static_cast<float>(before.value + share * (after.value - before.value));
  }
  return turns.back().value;
}

// A height's label as the paper prints it: 612, -1.0 -> "0612 -1.0 ft".
std::string height_label(const Turn& turn) {
  char value[16];
  std::snprintf(value, sizeof value, "%.1f", turn.value);
  return console::hhmm_text(turn.minute) + " " + value + " ft";
}

// A day's panel from its turns: the curve sampled every 5 minutes over the day's clock, but
// in `without` (a stretch the caller has no figure for), and the turns within the day as its
// events, labelled with `labels` or else as heights.
DayPanel panel_of(std::string title, DayFigure figure, float first_minute, const std::vector<Turn>& turns,
                  const std::vector<std::string>& labels = {}, std::optional<console::MinuteStretch> without = {}) {
  DayPanel panel;
  panel.title = std::move(title);
  panel.figure = figure;
  panel.unit = figure == DayFigure::height ? "ft" : "kn";
  panel.first_minute = first_minute;
  panel.last_minute = first_minute + console::minutes_per_day;
  for (float minute = panel.first_minute; minute <= panel.last_minute; minute += 5) {
    const bool missing = without && minute >= without->first && minute <= without->last;
    console::add_curve_sample(panel, minute, missing ? std::nullopt : std::optional(between_turns(turns, minute)));
  }
  for (const Turn& turn : turns)
    if (turn.minute >= panel.first_minute && turn.minute <= panel.last_minute) {
      const std::size_t next = panel.events.size();
      panel.events.push_back(PictureEvent{turn.minute, turn.value, labels.empty() ? height_label(turn) : labels.at(next)});
    }
  return panel;
}

// Four tides at the Narrows on standard time: 0350 high 5.9, 1010 low -1.0, 1640 high 6.3,
// 2310 low 0.4, between the last low of the day before and the first high of the day after.
// `shift` moves the day's tides later, as the days of a week go.
DayPanel tide_day(std::string title, float shift = 0) {
  const std::vector<Turn> turns{{-160 + shift, 0.6f}, {230 + shift, 5.9f}, {610 + shift, -1.0f},
                                {1000 + shift, 6.3f}, {1390 + shift, 0.4f}, {1780 + shift, 5.8f}};
  DayPanel panel = panel_of(std::move(title), DayFigure::height, 0, turns);
  panel.levels.push_back(
      LevelWindows{5.0f, true, "above 5.0 ft", {{138 + shift, 322 + shift}, {898 + shift, 1102 + shift}}});
  return panel;
}

// The Race on daylight time (0100 to 2500 on its clock), the slacks and the strongest floods
// and ebbs, with an hour in the afternoon the caller has no figure for.
DayPanel current_day() {
  const std::vector<Turn> turns{{0, -1.8f},   {160, 0},    {400, 2.4f},  {620, 0},
                                {860, -2.1f}, {1100, 0},   {1330, 1.9f}, {1560, 0}};
  DayPanel panel = panel_of("THE RACE  AUG 12, 1990  daylight time", DayFigure::drift, 60, turns,
                            std::vector<std::string>{"0240 slack", "0640 flood 2.4", "1020 slack", "1420 ebb 2.1", "1820 slack",
                             "2210 flood 1.9"},
                            console::MinuteStretch{940, 1000});
  panel.levels.push_back(
      LevelWindows{0.5f, false, "below 0.5 kn", {{60, 70}, {144, 176}, {604, 636}, {1084, 1116}, {1480, 1520}}});
  // A window of the next morning, past the day's end, which the panel leaves out.
  panel.levels.back().windows.push_back({1540, 1580});
  return panel;
}

bool near(const CurvePoint& read, float minute, float value, const ReadScale& scale) {
  return std::abs(read.minute - minute) <= scale.minute_slack() && std::abs(read.value - value) <= scale.value_slack();
}

// Every point of the curve read back lies on a figure the caller gave or on an event, the
// stretches stand apart as the caller's do, and the curve passes through every event.
void expect_curve_as_given(const std::vector<Element>& panel, const DayPanel& given) {
  const ReadScale scale(panel);
  const auto curve = curve_read_back(panel, scale);
  std::vector<std::vector<CurvePoint>> stretches;
  for (const auto& stretch : given.curve)
    if (!stretch.empty()) stretches.push_back(stretch);
  ASSERT_EQ(curve.size(), stretches.size());
  for (std::size_t s = 0; s < curve.size(); ++s) {
    SCOPED_TRACE("stretch " + std::to_string(s));
    EXPECT_NEAR(curve[s].front().minute, stretches[s].front().minute, scale.minute_slack());
    EXPECT_NEAR(curve[s].back().minute, stretches[s].back().minute, scale.minute_slack());
    for (const CurvePoint& read : curve[s]) {
      bool on_figure = false;
      for (const CurvePoint& point : stretches[s]) on_figure = on_figure || near(read, point.minute, point.value, scale);
      for (const PictureEvent& event : given.events) on_figure = on_figure || near(read, event.minute, event.value, scale);
      EXPECT_TRUE(on_figure) << "a point at minute " << read.minute << " value " << read.value;
    }
  }
  for (const PictureEvent& event : given.events) {
    SCOPED_TRACE(event.label);
    bool passed = false;
    for (const auto& stretch : curve)
      for (const CurvePoint& read : stretch) passed = passed || near(read, event.minute, event.value, scale);
    EXPECT_TRUE(passed);
  }
}


TEST(DayPicture, ScaleFromTheDaysFigures) {
  const struct {
    const char* day;
    DayFigure figure;
    std::vector<float> values;  // of the curve
    std::vector<float> levels;
    double low, high, step;
  } cases[] = {
      {"a tide below the datum", DayFigure::height, {-0.8f, 5.9f, 6.3f}, {}, -0.8, 6.3, 2},
      {"a tide above the datum", DayFigure::height, {1.2f, 5.8f}, {}, 0, 5.8, 2},
      {"a level above the tide", DayFigure::height, {0.4f, 5.2f}, {8}, 0, 8, 2},
      {"a tide that hardly moves", DayFigure::height, {0.2f, 0.6f}, {}, -0.2, 0.8, 0.2},
      {"a small range", DayFigure::height, {0, 1.5f}, {}, 0, 1.5, 0.5},
      {"a tide below the datum all day", DayFigure::height, {-3, -1}, {}, -3, 0, 1},
      {"a great range", DayFigure::height, {-2, 12}, {}, -2, 12, 5},
      {"the Bay of Fundy", DayFigure::height, {-1, 48}, {}, -1, 48, 10},
      {"five steps exactly", DayFigure::drift, {-2.5f, 2.5f}, {}, -2.5, 2.5, 1},
      {"a current", DayFigure::drift, {-2.1f, 0, 2.4f}, {}, -2.4, 2.4, 1},
      {"a strong stream asked for", DayFigure::drift, {-2.1f, 2.4f}, {3}, -3, 3, 2},
      {"no figures", DayFigure::drift, {}, {}, -0.5, 0.5, 0.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    DayPanel panel;
    panel.figure = c.figure;
    for (const float value : c.values) console::add_curve_sample(panel, 0, value);
    for (const float level : c.levels) panel.levels.push_back(LevelWindows{level, true, "", {}});
    const console::PanelScale scale = console::panel_scale(panel);
    EXPECT_NEAR(scale.low, c.low, 1e-6);
    EXPECT_NEAR(scale.high, c.high, 1e-6);
    EXPECT_NEAR(scale.step, c.step, 1e-9);
  }
}

TEST(DayPicture, MinutesAcrossAndValuesUp) {
  const struct {
    float first_minute;
    double minute, x;
  } across[] = {
      {0, 0, 48}, {0, 720, 312}, {0, 1440, 576}, {0, 60, 70},
      {60, 60, 48}, {60, 780, 312}, {60, 1500, 576},  // a daylight day, 0100 to 2500
  };
  for (const auto& c : across) {
    SCOPED_TRACE(c.minute);
    const console::PanelScale scale{c.first_minute, c.first_minute + 1440, -1, 6, 2};
    EXPECT_DOUBLE_EQ(scale.x_of(c.minute), c.x);
  }
  const struct {
    double value, y;
  } up[] = {{-1, 182}, {6, 70}, {2.5, 126}, {0, 166}};
  const console::PanelScale scale{0, 1440, -1, 6, 2};
  for (const auto& c : up) {
    SCOPED_TRACE(c.value);
    EXPECT_NEAR(scale.y_of(c.value), c.y, 1e-6);
    EXPECT_NEAR(scale.value_at(c.y), c.value, 1e-6);
  }
}

// The scale's marks run across the plot, the zero line (the datum, slack water) black and
// the others grey; the hours' lines run up it.
TEST(DayPicture, ScaleMarkedAcrossThePlot) {
  const struct {
    const char* day;
    DayFigure figure;
    std::vector<float> values;
    std::vector<std::string> marks;
  } cases[] = {
      {"a tide below the datum", DayFigure::height, {-0.8f, 6.3f}, {"-2", "0", "2", "4", "6", "8"}},
      {"a current", DayFigure::drift, {-2.1f, 2.4f}, {"-3", "-2", "-1", "0", "1", "2", "3"}},
      {"slack all day", DayFigure::drift, {0}, {"-0.8", "-0.6", "-0.4", "-0.2", "0.0", "0.2", "0.4", "0.6", "0.8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    DayPanel panel;
    panel.figure = c.figure;
    for (const float value : c.values) console::add_curve_sample(panel, 720, value);
    const auto drawn = panels_of(console::day_picture_svg({panel}));
    std::vector<std::string> marks;
    for (const auto& [line, text] : marks_of(drawn.at(0), "mark")) {
      marks.push_back(text->text);
      EXPECT_EQ(line->number("x1"), 48);
      EXPECT_EQ(line->number("x2"), 576);
      EXPECT_EQ(line->number("y1"), line->number("y2"));
      EXPECT_EQ(line->attributes.at("stroke") == "#000", std::stod(text->text) == 0) << text->text;
    }
    EXPECT_EQ(marks, c.marks);
    for (const auto& [line, text] : marks_of(drawn.at(0), "hour")) {
      EXPECT_EQ(line->number("y1"), 36);
      EXPECT_EQ(line->number("y2"), 216);
      EXPECT_EQ(line->number("x1"), line->number("x2"));
    }
  }
}

TEST(DayPicture, NumbersWrittenWithAPointToOneDecimal) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{12.345, "12.3"}, {12.35, "12.4"}, {0.05, "0.1"}, {-0.04, "0.0"},
               {590, "590.0"}, {-12.36, "-12.4"}, {1e6 / 3, "333333.3"}};
  ASSERT_EQ(console::picture_decimals, 1) << "the rows below are written for one decimal";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(console::coordinate_text(c.value), c.text);
  }
}

TEST(DayPicture, TextsQuotedAsXmlNeeds) {
  const struct {
    std::string pc_text;
    const char* xml;
  } cases[] = {
      {"GULL PASSAGE", "GULL PASSAGE"},
      {"A<B>C", "A&lt;B&gt;C"},
      {"SAND & SHINGLE", "SAND &amp; SHINGLE"},
      {"\"NORTH\" 'SOUTH'", "&quot;NORTH&quot; &apos;SOUTH&apos;"},
      {"&amp;", "&amp;amp;"},
      {"CAF\x90 COVE", "CAF\xC3\x89 COVE"},                       // É as UTF-8
      {std::string("A\0B", 3), "A B"},                            // a NUL is a blank
      {"\x1b\x07\x0b\x7f", "\xE2\x86\x90\xE2\x80\xA2\xE2\x99\x82\xE2\x8C\x82"},  // the PC set's signs
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    EXPECT_EQ(console::xml_text(c.pc_text), c.xml);
  }
}

TEST(DayPicture, CurveSamplesGapsAndEventsOnTheLine) {
  DayPanel panel;
  for (const auto& [minute, value] : std::vector<std::pair<float, std::optional<float>>>{
           {0, std::nullopt}, {5, 1.0f}, {10, 1.5f}, {15, std::nullopt}, {20, std::nullopt}, {25, 2.0f}, {30, 2.5f}})
    console::add_curve_sample(panel, minute, value);
  ASSERT_EQ(panel.curve.size(), 2u);
  EXPECT_EQ(panel.curve[0].size(), 2u);
  EXPECT_EQ(panel.curve[1].size(), 2u);
  EXPECT_EQ(panel.curve[1][0].minute, 25);
  // An event between two samples is a point of the line; one in the gap is not.
  panel.events = {{7, 1.3f, "0007 1.3 ft"}, {17, 1.8f, "0017 1.8 ft"}, {30, 2.5f, "0030 2.5 ft"}};
  const auto drawn = panels_of(console::day_picture_svg({panel}));
  ASSERT_EQ(drawn.size(), 1u);
  const auto curve = with_class(drawn[0], "curve");
  ASSERT_EQ(curve.size(), 2u);
  const console::PanelScale scale = console::panel_scale(panel);
  const auto point = [&](float minute, float value) {
    return console::coordinate_text(scale.x_of(minute)) + "," + console::coordinate_text(scale.y_of(value));
  };
  EXPECT_EQ(curve[0]->attributes.at("points"), point(5, 1.0f) + " " + point(7, 1.3f) + " " + point(10, 1.5f));
  EXPECT_EQ(curve[1]->attributes.at("points"), point(25, 2.0f) + " " + point(30, 2.5f));
  EXPECT_EQ(with_class(drawn[0], "event").size(), 3u);
}

TEST(DayPicture, HoursOfTheDaysClock) {
  const struct {
    const char* day;
    float first_minute;
    std::vector<std::string> hours;
  } cases[] = {
      {"standard time", 0, {"0000", "0300", "0600", "0900", "1200", "1500", "1800", "2100", "2400"}},
      {"daylight time", 60, {"0300", "0600", "0900", "1200", "1500", "1800", "2100", "2400"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    DayPanel panel;
    panel.first_minute = c.first_minute;
    panel.last_minute = c.first_minute + 1440;
    const auto drawn = panels_of(console::day_picture_svg({panel}));
    std::vector<std::string> hours;
    for (const auto& [line, text] : marks_of(drawn.at(0), "hour")) hours.push_back(text->text);
    EXPECT_EQ(hours, c.hours);
  }
}

// A label stands clear of the curve: above a high water or the strongest flood, below a low
// water or the strongest ebb, to the right of a slack or a figure on a slope, on the side the
// curve leaves free; and always inside the plot.
TEST(DayPicture, LabelsBesideTheirEvents) {
  enum Side { above, below, right_above, right_below };
  DayPanel tides = tide_day("THE NARROWS");
  const Turn rising{2, between_turns({{-160, 0.6f}, {230, 5.9f}}, 2)};
  tides.events.insert(tides.events.begin(), PictureEvent{rising.minute, rising.value, height_label(rising)});
  const struct {
    DayPanel day;
    std::vector<Side> sides;
  } cases[] = {
      {tides, {right_below, above, below, above, below}},
      {current_day(), {right_below, above, right_above, below, right_below, above}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day.title);
    const auto drawn = panels_of(console::day_picture_svg({c.day}));
    const auto events = with_class(drawn.at(0), "event");
    const auto labels = with_class(drawn.at(0), "label");
    ASSERT_EQ(events.size(), c.sides.size());
    ASSERT_EQ(labels.size(), 2 * c.sides.size());
    for (std::size_t i = 0; i < c.sides.size(); ++i) {
      SCOPED_TRACE(c.day.events[i].label);
      const Element& time = *labels[2 * i];
      const Element& rest = *labels[2 * i + 1];
      EXPECT_EQ(time.text + " " + rest.text, c.day.events[i].label);
      EXPECT_LT(time.number("y"), rest.number("y")) << "the time over the rest";
      const double x = events[i]->number("cx");
      const double y = events[i]->number("cy");
      // Above: the last line's baseline over the point; below: the first line's top under it.
      if (c.sides[i] == above || c.sides[i] == right_above) { EXPECT_LT(rest.number("y"), y); }
      if (c.sides[i] == below || c.sides[i] == right_below) { EXPECT_GT(time.number("y") - 12, y); }
      if (c.sides[i] == right_above || c.sides[i] == right_below) { EXPECT_GT(time.number("x"), x); }
      const double half_width = 0.6 * 12 * static_cast<double>(std::max(time.text.size(), rest.text.size())) / 2;
      if (c.sides[i] == above || c.sides[i] == below) { EXPECT_LE(std::abs(time.number("x") - x), half_width); }
      EXPECT_GE(time.number("x") - half_width, 48);
      EXPECT_LE(time.number("x") + half_width, 576);
    }
  }
}

// Labels of events close together, a weak ebb between two slacks, stand apart.
TEST(DayPicture, LabelsOfCloseEventsApart) {
  const std::vector<Turn> turns{{-100, 0},   {200, 2.0f}, {440, 0},     {480, -0.3f}, {520, 0},
                                {570, 0.4f}, {620, 0},    {1000, -2.2f}, {1300, 0},    {1600, 1}};
  const DayPanel day = panel_of("WEAK PASS", DayFigure::drift, 0, turns,
                                {"0320 flood 2.0", "0720 slack", "0800 ebb 0.3", "0840 slack", "0930 flood 0.4",
                                 "1020 slack", "1640 ebb 2.2", "2140 slack"});
  const auto drawn = panels_of(console::day_picture_svg({day}));
  const auto labels = with_class(drawn.at(0), "label");
  ASSERT_EQ(labels.size(), 2 * day.events.size());
  // Each label's two lines as a box: as wide as 0.6 of the letters' size a letter, from the
  // top of the first line's capitals to the foot of the second's descenders.
  struct Box {
    double left, right, top, bottom;
  };
  std::vector<Box> boxes;
  for (std::size_t i = 0; i < labels.size(); i += 2) {
    const double half = 0.6 * 12 * static_cast<double>(std::max(labels[i]->text.size(), labels[i + 1]->text.size())) / 2;
    boxes.push_back({labels[i]->number("x") - half, labels[i]->number("x") + half, labels[i]->number("y") - 9,
                     labels[i + 1]->number("y") + 3});
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      SCOPED_TRACE(day.events[i].label + " and " + day.events[j].label);
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom);
    }
  // A label moved out from its point is tied to it by a line; one beside its point is not.
  const auto events = with_class(drawn.at(0), "event");
  const auto leaders = with_class(drawn.at(0), "leader");
  EXPECT_FALSE(leaders.empty());
  for (const Element* leader : leaders) {
    std::size_t tied = 0;
    for (std::size_t i = 0; i < events.size(); ++i)
      if (leader->number("x1") == events[i]->number("cx") && leader->number("x2") == labels[2 * i]->number("x")) ++tied;
    EXPECT_EQ(tied, 1u) << "a line from an event's point to its label";
  }
  for (const DayPanel& spread : {tide_day("THE NARROWS"), current_day()})
    EXPECT_TRUE(with_class(panels_of(console::day_picture_svg({spread})).at(0), "leader").empty()) << spread.title;
}

// Nothing outside the file itself, nothing that runs, no fixed size: the picture opens offline
// in any browser and fills its width.
TEST(DayPicture, StandsAloneAndFitsTheWidthOfWhatShowsIt) {
  const std::string svg = console::day_picture_svg({tide_day("THE NARROWS"), current_day()});
  EXPECT_EQ(svg.find("<script"), std::string::npos);
  EXPECT_EQ(svg.find("href"), std::string::npos);
  EXPECT_EQ(svg.find("@import"), std::string::npos);
  EXPECT_FALSE(std::regex_search(svg, std::regex(R"(\son[a-z]+=)"))) << "an event handler";
  for (std::size_t at = svg.find("url("); at != std::string::npos; at = svg.find("url(", at + 1))
    EXPECT_EQ(svg.compare(at, 5, "url(#"), 0) << svg.substr(at, 20);
  std::smatch root;
  ASSERT_TRUE(std::regex_search(svg, root, std::regex("<svg [^>]*>")));
  EXPECT_NE(root.str().find("viewBox=\"0 0 600.0 480.0\""), std::string::npos) << root.str();
  EXPECT_EQ(root.str().find("width="), std::string::npos) << root.str();
  EXPECT_EQ(root.str().find("height="), std::string::npos) << root.str();
  EXPECT_NE(root.str().find("font-family=\"sans-serif\""), std::string::npos) << root.str();
  std::smatch family;
  for (auto at = svg.cbegin(); std::regex_search(at, svg.cend(), family, std::regex("font-family=\"([^\"]*)\""));
       at = family.suffix().first)
    EXPECT_EQ(family[1], "sans-serif");
}

TEST(DayPictureRendered, ATideDayAndACurrentDay) {
  test_support::ScratchDirectory scratch;
  const std::vector<DayPanel> days{tide_day("THE NARROWS  AUG 12, 1990  standard time"), current_day()};
  const std::string svg = console::day_picture_svg(days);
  expect_rendered(svg, 2);
  const auto drawn = panels_of(svg);
  ASSERT_EQ(drawn.size(), 2u);
  for (std::size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE(days[i].title);
    expect_curve_as_given(drawn[i], days[i]);
    EXPECT_EQ(with_class(drawn[i], "title").at(0)->text, days[i].title);
    EXPECT_EQ(with_class(drawn[i], "unit").at(0)->text, days[i].unit);
    // Each window shaded up the whole plot over its minutes, one that runs over the day's end
    // to the end, and one past the end not at all.
    const ReadScale scale(drawn[i]);
    const auto windows = with_class(drawn[i], "window");
    std::vector<console::MinuteStretch> given;
    for (const auto& window : days[i].levels.at(0).windows)
      if (window.first <= days[i].last_minute) given.push_back(window);
    ASSERT_EQ(windows.size(), given.size());
    for (std::size_t w = 0; w < given.size(); ++w) {
      const double x = windows[w]->number("x");
      EXPECT_NEAR(scale.minute_at(x), given[w].first, scale.minute_slack());
      EXPECT_NEAR(scale.minute_at(x + windows[w]->number("width")), std::min(given[w].last, days[i].last_minute),
                  2 * scale.minute_slack());
      EXPECT_EQ(windows[w]->number("y"), 36);
      EXPECT_EQ(windows[w]->number("height"), 180);
    }
    EXPECT_TRUE(text_at_y(drawn[i], days[i].levels.at(0).label)) << "the level's label";
  }
  // The drift's level is a speed: its line on the flood side and on the ebb side.
  EXPECT_EQ(with_class(drawn[0], "level").size(), 1u);
  EXPECT_EQ(with_class(drawn[1], "level").size(), 2u);
  // The sides of a current's zero line are named inside the plot, flood above and ebb below;
  // a tide's are not.
  const double slack_line = ReadScale(drawn[1]).y_at(0);
  const double flood = text_at_y(drawn[1], "flood").value_or(1e9);
  const double ebb = text_at_y(drawn[1], "ebb").value_or(-1e9);
  EXPECT_GT(flood, 36);
  EXPECT_LT(flood, slack_line);
  EXPECT_GT(ebb, slack_line);
  EXPECT_LT(ebb, 216);
  EXPECT_FALSE(text_at_y(drawn[0], "flood"));
  EXPECT_FALSE(text_at_y(drawn[0], "ebb"));
}

TEST(DayPictureRendered, AWeekInSevenPanels) {
  test_support::ScratchDirectory scratch;
  std::vector<DayPanel> week;
  for (int day = 0; day < 7; ++day)
    week.push_back(tide_day("THE NARROWS  AUG " + std::to_string(12 + day) + ", 1990  standard time", 50.0f * day));
  const std::string svg = console::day_picture_svg(week);
  expect_rendered(svg, 7);
  const auto drawn = panels_of(svg);
  ASSERT_EQ(drawn.size(), 7u);
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(with_class(drawn[day], "title").at(0)->text, week[day].title);
    EXPECT_EQ(drawn[day].at(0).attributes.at("transform"), "translate(0 " + std::to_string(240 * day) + ".0)")
        << "a panel under the one before";
    expect_curve_as_given(drawn[day], week[day]);
  }
}

// Whatever a station's name holds, the file stays well formed: the renderer reads it without
// a word, and the title reads back as the name.
TEST(DayPictureRendered, AStationNameOfAnyCharacters) {
  test_support::ScratchDirectory scratch;
  std::string every_byte;
  for (int code = 0; code < 256; ++code) every_byte += static_cast<char>(code);
  for (const std::string& name : {std::string("GULL <NORTH> & \"SOUTH\" PASS'"), std::string("]]> <!-- <?x?>"),
                                  std::string("CAF\x90 \x1b\x01\x0c COVE"), every_byte}) {
    SCOPED_TRACE(name);
    DayPanel panel = tide_day(name + " on THE NARROWS");
    panel.events.front().label = name;
    panel.levels.front().label = name;
    const std::string svg = console::day_picture_svg({panel});
    expect_rendered(svg, 1);
    const auto drawn = panels_of(svg);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(with_class(drawn[0], "title").at(0)->text, console::utf8_of_pc_text(name + " on THE NARROWS"));
  }
}

}  // namespace
