// What the station files of both programs share: how a typed name finds a stored station,
// and how a sign and a size make one correction.
#pragma once

#include <string_view>

namespace console {

// A stored station answers a typed name when their first five characters agree and the
// stored name is not less than the typed one, in the order of the character codes from the
// left (where one name starts the other, the shorter is the smaller); a name shorter than
// five characters counts whole. GULL P finds GULL PASSAGE; GULL does not ("GULL" against
// "GULL "); GULL PASSAGE NORTH does not (GULL PASSAGE sorts before it).
//   ("PORT BRAVO", "PORT ALBA") -> true; ("PORT ALBA", "PORT BRAVO") -> false;
//   ("ABCD", "ABC") -> false (a short name must match exactly); ("bay", "BAY") -> false.
inline bool station_name_matches(std::string_view stored, std::string_view asked) {
  return stored.substr(0, 5) == asked.substr(0, 5) && stored >= asked;
}

// A correction's size with its sign, negative exactly when the sign is "-":
// ("-", 25) -> -25; ("+", 25), ("", 25) and ("x", 25) -> 25.
inline float signed_correction(std::string_view sign, float size) { return sign == "-" ? -size : size; }

}  // namespace console
