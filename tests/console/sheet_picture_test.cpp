// A day of the sheet as a panel of the picture: its events' labels, the events of the day's
// span only, and the curve sampled through the events where the figures begin and end.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/shared/sheet_picture.hpp"

namespace {

const console::SheetForm tide_form{"", 8, "", "ft", "date,time,height_ft"};
const console::SheetForm current_form{"", 14, "", "kn", "date,time,set_true,drift_kn"};

// A day whose figure rises a foot (a knot) every 100 minutes from 0312 to 2140 of its clock,
// and is none outside them.
console::SheetDay rising_day(std::vector<console::SheetEvent> events, float offset = 0) {
  console::SheetDay day;
  day.station = "GULL PASSAGE";
  day.date_text = "JUN 10, 2025";
  day.clock_offset = offset;
  day.events = std::move(events);
  day.figure_at = [offset](float t) -> std::optional<console::SheetFigure> {
    if (t < offset + 192 || t > offset + 1300) return std::nullopt;
    const float value = (t - offset) / 100;
    return console::SheetFigure{"", {}, value, value};
  };
  return day;
}

TEST(SheetPicture, EventsLabelledAsThePaperWritesThem) {
  const struct {
    const console::SheetForm* form;
    console::SheetEvent event;  // minutes of the day
    const char* label;
  } cases[] = {
      {&tide_form, {372, -1.04f}, "0612 -1.0 ft"},  {&tide_form, {785, 7.86f}, "1305 7.9 ft"},
      {&tide_form, {1440, 0}, "2400 0.0 ft"},       {&current_form, {240, 0}, "0400 slack"},
      {&current_form, {430, 2.0f}, "0710 flood 2.0 kn"}, {&current_form, {820, -2.4f}, "1340 ebb 2.4 kn"},
      {&current_form, {540, 0.4f}, "0900 flood 0.4 kn"}, {&current_form, {600, -0.4f}, "1000 ebb 0.4 kn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const console::DayPanel panel = console::sheet_panel(rising_day({c.event}), *c.form, {});
    ASSERT_EQ(panel.events.size(), 1u);
    EXPECT_EQ(panel.events[0].label, c.label);
    EXPECT_EQ(panel.events[0].value, c.event.curve);
    EXPECT_EQ(panel.figure, c.form == &tide_form ? console::DayFigure::height : console::DayFigure::drift);
    EXPECT_EQ(panel.unit, c.form->level_unit);
  }
}

// The day's span on its clock holds the events drawn, its ends included: a corrected
// secondary's event before 0000 or after 2400 (0100 and 2500 on daylight time) is not drawn.
TEST(SheetPicture, OnlyTheEventsOfTheDaysSpan) {
  const struct {
    float offset;
    std::vector<float> times;
    std::vector<float> drawn;
  } cases[] = {
      {0, {-30, 0, 700, 1440, 1460}, {0, 700, 1440}},
      {60, {0, 59, 60, 1500, 1501}, {60, 1500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    std::vector<console::SheetEvent> events;
    for (const float t : c.times) events.push_back({t, 1});
    const console::DayPanel panel = console::sheet_panel(rising_day(events, c.offset), tide_form, {});
    EXPECT_EQ(panel.first_minute, c.offset);
    EXPECT_EQ(panel.last_minute, c.offset + 1440);
    std::vector<float> drawn;
    for (const console::PictureEvent& event : panel.events) drawn.push_back(event.minute);
    EXPECT_EQ(drawn, c.drawn);
  }
}

// Where the figures begin and end at an event between two samples, the curve begins and ends
// at it; an event on a sample's minute is one point, not two.
TEST(SheetPicture, TheCurveSampledEveryFiveMinutesAndAtEachEvent) {
  const console::DayPanel panel = console::sheet_panel(rising_day({{192, 1.92f}, {700, 7}, {1300, 13}}), tide_form, {});
  std::vector<std::vector<console::CurvePoint>> stretches;
  for (const auto& stretch : panel.curve)
    if (!stretch.empty()) stretches.push_back(stretch);
  ASSERT_EQ(stretches.size(), 1u);
  const std::vector<console::CurvePoint>& curve = stretches[0];
  EXPECT_EQ(curve.front().minute, 192);
  EXPECT_EQ(curve.back().minute, 1300);
  for (std::size_t i = 1; i < curve.size(); ++i) {
    EXPECT_LT(curve[i - 1].minute, curve[i].minute);
    EXPECT_LE(curve[i].minute - curve[i - 1].minute, console::picture_every);
    EXPECT_FLOAT_EQ(curve[i].value, curve[i].minute / 100);
  }
  // 0315 to 2140 every 5 minutes, and 0312.
  EXPECT_EQ(curve.size(), 1u + (1300 - 195) / 5 + 1);
}

}  // namespace
