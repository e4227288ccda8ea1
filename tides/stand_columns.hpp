// The columns of a day's table of stands, on the screen and on the paper: the base and the
// secondary printouts put their rows at the same columns.
#pragma once

namespace tides {

struct StandColumns {
  int time;    // the stand's HHMM
  int height;  // its height through "##.#"
};

inline constexpr StandColumns screen_stand_columns{30, 38};
inline constexpr StandColumns paper_stand_columns{35, 43};

}  // namespace tides
