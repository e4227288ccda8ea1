// The figures of a day or a station that no current or tide can have, asked again with the
// line that says why: a direction outside the compass, a velocity or ratio below 0.
#pragma once

#include <string_view>

#include "console/core/dialogue.hpp"

namespace console {

// clang-format off
// The line shown under a figure that is asked again, saying why.
namespace figure_faults {
inline constexpr std::string_view direction = "A direction runs from 0 to 360 degrees true: type it again.";
inline constexpr std::string_view velocity  = "A velocity is 0 or more: type it again.";
inline constexpr std::string_view ratio     = "A ratio is 0 or more: type it again.";
}  // namespace figure_faults
// clang-format on

// What is wrong with each kind of figure, or "" when nothing is:
//   direction_fault(360) -> ""; direction_fault(2800) and direction_fault(-5) -> direction;
//   velocity_fault(0) -> ""; velocity_fault(-1.2) -> velocity; ratio_fault(-1.2) -> ratio.
inline std::string_view direction_fault(float degrees) {
  return degrees < 0 || degrees > 360 ? figure_faults::direction : "";
}
inline std::string_view velocity_fault(float knots) { return knots < 0 ? figure_faults::velocity : ""; }
inline std::string_view ratio_fault(float ratio) { return ratio < 0 ? figure_faults::ratio : ""; }

// Asks for one number after `prompt` until `fault_of` finds nothing wrong with it.
template <typename FaultOf>
float ask_checked_number(Console& screen, std::string_view prompt, FaultOf fault_of,
                         QuestionMark mark = QuestionMark::shown) {
  return ask_until_sound(screen, [&] { return screen.ask_number(prompt, mark); }, fault_of);
}

}  // namespace console
