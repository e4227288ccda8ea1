// What the screen says when an option is chosen before the files it works from exist or
// read whole, and when the station a name finds has a line that does not read whole.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "console/core/dialogue.hpp"

namespace console {

// The steps, each a line of its own, that an option names before it can run.
namespace first_steps {
inline constexpr std::string_view enter_base_day = "Enter the BASE station data with option 1 first.";
inline constexpr std::string_view print_secondary = "Print a SECONDARY station with option 3 first.";
inline constexpr std::string_view enter_station = "Enter a SECONDARY station with option 4 first.";
}  // namespace first_steps

// What must come before an option, on a cleared screen: each line from column 15, broken
// between words to fit the screen's width (the fault
// of a day file that does not read whole, "BASECURR.DAT line 1: too few fields: 6, a day has
// 24", then the steps to take; empty lines are left out), then "Press any key to continue."
// and its key wait. Nothing is asked; the option then goes back to the menu.
void tell_first_steps(Console& screen, std::span<const std::string> lines);

// An option's start on the file it works from: when `reading` found nothing (a day file
// missing, or whose record does not read whole, its fault said first), tells `step` as
// above and gives true, and the option goes back to the menu; else gives false at once.
template <typename Reading>
bool told_first_step(Console& screen, const Reading& reading, std::string_view step) {
  if (reading) return false;
  const std::string lines[] = {reading.fault, std::string(step)};
  tell_first_steps(screen, lines);
  return true;
}

// Under the not-on-file message, when a name of fewer than five characters begins a stored one.
inline constexpr std::string_view short_name_typed_whole = "A name of fewer than five characters must be typed whole.";

// A station whose line does not read whole, in place of the station: the fault from column
// 10 ("CURRSTAT.DAT line 3: too few fields: 5, a station has 15"), broken between words as the
// steps are, then what to do about it.
void tell_unreadable_station(Console& screen, const std::string& fault);

}  // namespace console
