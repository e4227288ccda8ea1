// The guard of the arithmetic: a time, height, velocity, product or drift that comes out as
// an infinity or a NaN ends the run with "Overflow" where it is worked out, before anything
// shows it, prints it or writes it.
#pragma once

#include <cmath>

#include "console/core/fatal_error.hpp"

namespace console {

// The value itself when it is finite; otherwise throws FatalError "Overflow", with the
// address of the caller's line. 3e38f * 2 -> Overflow; 1e38f * 60 -> Overflow; 2.5 -> 2.5.
inline float finite_or_overflow(float value, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (!std::isfinite(value)) throw FatalError(messages::overflow, file, line);
  return value;
}

}  // namespace console
