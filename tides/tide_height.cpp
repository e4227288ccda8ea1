// The range test and the rule of cosine for the height of tide.
#include "tides/tide_height.hpp"

#include <cmath>

#include "console/shared/overflow.hpp"

namespace tides {

bool time_in_range(float time, const TideStands& day) {
  if (time < day.stand_time[1]) return false;
  if (!day.stand_exists(3)) return time <= day.stand_time[2];
  if (!day.stand_exists(4)) return time <= day.stand_time[3];
  return time <= day.stand_time[4];
}

std::optional<float> tide_height_at(float time, const TideStands& day, PairWhenUnbracketed unbracketed) {
  std::size_t a = 0;
  for (std::size_t n = 1; n <= 3 && a == 0; ++n)
    if (time >= day.stand_time[n] && time <= day.stand_time[n + 1]) a = n;
  if (a == 0) a = unbracketed == PairWhenUnbracketed::by_third_stand && time >= day.stand_time[3] ? 3 : 1;
  const std::size_t b = a + 1;

  const bool a_is_high = day.stand_height[a] > day.stand_height[b];
  const std::size_t high = a_is_high ? a : b;
  const std::size_t low = a_is_high ? b : a;
  const float high_height = day.stand_height[high];
  const float low_height = day.stand_height[low];
  const float high_time = day.stand_time[high];
  const float low_time = day.stand_time[low];

  // Each step past the largest single (heights of 3E+38 and -3E+38, stands 1E+37 minutes
  // apart) ends the run with "Overflow" there, rather than giving an angle or height of NaN.
  using console::finite_or_overflow;
  // Two stands at one time leave no interval to spread the rise over.
  const float interval = finite_or_overflow(std::fabs(high_time - low_time));
  if (interval == 0) return std::nullopt;

  const float range = finite_or_overflow(high_height - low_height);
  const float from_low_water = finite_or_overflow(std::fabs(time - low_time));
  const float angle = finite_or_overflow(from_low_water / finite_or_overflow(interval * degrees_per_radian) * 180.0f);
  const float mean = finite_or_overflow(high_height + low_height) / 2.0f;
  return finite_or_overflow(mean - finite_or_overflow(range * std::cos(angle)) / 2.0f);
}

}  // namespace tides
