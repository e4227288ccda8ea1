// What the station files of both programs share: how a typed name finds a stored station,
// and how a sign and a size make one correction.
#pragma once

#include <string_view>

namespace console {

// How a stored station's name answers a typed one.
enum class NameMatch {
  none,
  start,  // the typed name, of five characters or more, begins the stored one
  exact,  // the two are the same
};

// A typed name finds its own station: the same name, or, when it has five characters or more,
// the start of a stored name (GULL P finds GULL PASSAGE). A shorter name must be the same
// (GULL does not find GULL PASSAGE); an empty one finds nothing; case counts.
//   ("PORT BRAVO", "PORT BRAVO") -> exact; ("GULL PASSAGE", "GULL P") -> start;
//   ("PORT BRAVO", "PORT ALBA") -> none; ("GULL PASSAGE", "GULL PASSAGE NORTH") -> none;
//   ("GULL PASSAGE", "GULL") -> none; ("bay", "BAY") -> none; ("", "") -> none.
inline NameMatch station_name_match(std::string_view stored, std::string_view asked) {
  if (asked.empty()) return NameMatch::none;
  if (stored == asked) return NameMatch::exact;
  if (asked.size() >= 5 && stored.starts_with(asked)) return NameMatch::start;
  return NameMatch::none;
}

// A correction's size with its sign, negative exactly when the sign is "-":
// ("-", 25) -> -25; ("+", 25), ("", 25) and ("x", 25) -> 25.
inline float signed_correction(std::string_view sign, float size) { return sign == "-" ? -size : size; }

}  // namespace console
