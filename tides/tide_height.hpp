// The height of the tide at a time between two stands, by the rule of cosine.
#pragma once

#include <optional>

#include "tides/tide_records.hpp"

namespace tides {

// Degrees in one radian as the rule of cosine holds it: 57.2958 as a float is
// 57.295799255371094, neither the currents' 57.295776 nor the sun calculator's 57.29578.
// Heights a hair from a twentieth of a foot print by its last digit.
inline constexpr float degrees_per_radian = 57.2958f;

// True when `time` lies from the first stand to the last stand that exists, both ends
// included. With the third stand absent the day ends at the second, even when a fourth is
// given; with only the fourth absent it ends at the third.
//   stands 190, 585 (3 and 4 absent): 190 and 585 in, 189 and 586 out.
bool time_in_range(float time, const TideStands& day);

// Which pair of stands a time takes when it lies in none of the three intervals (stands
// not in increasing order): the base option takes stands 1 and 2; the secondary option
// takes 3 and 4 from the third stand's time on.
enum class PairWhenUnbracketed { first_pair, by_third_stand };

// The height in feet at `time`, which has passed time_in_range: the first of the intervals
// [1, 2], [2, 3], [3, 4] that holds the time gives the low water L at tL and the high water
// H at tH (the second stand is the high water when the heights are equal), and
//   height = (H + L) / 2 - (H - L) * cos(|t - tL| / (|tH - tL| * degrees_per_radian) * 180) / 2.
// High water 8.0 at 360, low water 2.0 at 720: at 600 -> 3.5.
// None when the two stands are at the same time, where the rule would divide by zero. A
// difference, product or height past the largest single ends the run with "Overflow".
std::optional<float> tide_height_at(float time, const TideStands& day, PairWhenUnbracketed unbracketed);

}  // namespace tides
