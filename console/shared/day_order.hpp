// The events of one section of a day (the slacks, the maxima, the stands) come in the order
// of the clock: each present one later than the present one before it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace console {

// One event of a section: its time in minutes of the day, or nothing when the tables do not
// show it for the day.
using SectionTime = std::optional<float>;

// A present event that is not later than the present event before it, by number from 1.
struct OutOfOrder {
  std::size_t event = 0;
  std::size_t earlier = 0;
};

// The first present event not later than the present one before it, absent events left out;
// nothing when the present times increase.
//   {600, 960, 1320, 1680} -> nothing; {600, 90, 960} -> 2 against 1;
//   {600, absent, 500} -> 3 against 1; {600, 600} -> 2 against 1; {absent, absent} -> nothing.
inline std::optional<OutOfOrder> first_out_of_order(std::span<const SectionTime> times) {
  std::optional<std::size_t> last_present;
  for (std::size_t n = 0; n < times.size(); ++n) {
    if (!times[n]) continue;
    if (last_present && !(*times[n] > *times[*last_present])) return OutOfOrder{n + 1, *last_present + 1};
    last_present = n;
  }
  return std::nullopt;
}

// The count of an event as the questions name it: 1 -> "1st", 2 -> "2nd", 3 -> "3rd", 4 -> "4th".
inline std::string_view event_ordinal(std::size_t n) {
  constexpr std::string_view ordinals[] = {"1st", "2nd", "3rd", "4th"};
  return ordinals[n - 1];
}

// The line that says which time is out of order, for a section of events named `events`
// ("SLACK"): "The 2nd SLACK is not later than the 1st: enter them again in their order."
inline std::string out_of_order_line(const OutOfOrder& fault, std::string_view events) {
  return "The " + std::string(event_ordinal(fault.event)) + " " + std::string(events) + " is not later than the " +
         std::string(event_ordinal(fault.earlier)) + ": enter them again in their order.";
}

}  // namespace console
