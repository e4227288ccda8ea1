// The answer of options 5 and 6 at a time, shared with the day sheet.
#include "tides/height_figure.hpp"

#include "console/core/format_using.hpp"
#include "console/shared/day_minutes.hpp"

namespace tides {

HeightFigure height_figure_at(float time, const TideStands& day, PairWhenUnbracketed unbracketed) {
  if (!time_in_range(time, day)) return {HeightAnswer::outside_range};
  const std::optional<float> height = tide_height_at(time, day, unbracketed);
  if (!height) return {HeightAnswer::stands_at_one_time};
  return {HeightAnswer::height, *height};
}

void carry_fourth_stand_past_midnight(SecondaryTideDay& day) {
  if (day.stand_exists(4) && day.stand_time[4] < 180) day.stand_time[4] += console::minutes_per_day;
}

std::string feet_text(float height) { return console::format_using("##.# ft.", {height}); }

}  // namespace tides
