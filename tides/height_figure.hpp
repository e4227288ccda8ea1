// What options 5 and 6 answer to a time, as a figure that the dialogue shows and the day
// sheet writes: one rule, so the two can never differ.
#pragma once

#include <string>

#include "tides/tide_height.hpp"

namespace tides {

enum class HeightAnswer {
  outside_range,       // the time lies before the first stand or after the last
  stands_at_one_time,  // the bracketing stands share a time: no height can be worked out
  height,
};

struct HeightFigure {
  HeightAnswer answer = HeightAnswer::outside_range;
  float height = 0;  // feet, for HeightAnswer::height
};

// The answer at `time` (minutes of the day's clock): outside the day's range, no height
// between two stands at one time, or the height by the rule of cosine.
HeightFigure height_figure_at(float time, const TideStands& day, PairWhenUnbracketed unbracketed);

// A fourth secondary stand before 0300 is one the correction moved past midnight: counted
// as the next day's (30 -> 1470), the last interval reaches across midnight. Only in memory.
void carry_fourth_stand_past_midnight(SecondaryTideDay& day);

// The height as the answer line writes it: 3.5 -> " 3.5 ft."; 10.5 -> "10.5 ft.".
std::string feet_text(float height);

}  // namespace tides
