// What the station files of both programs share: how a typed name finds a stored station,
// and how a sign and a size make one correction.
#pragma once

#include <string>
#include <string_view>

namespace console {

// How a stored station's name answers a typed one.
enum class NameMatch {
  none,
  start,  // the typed name, of five characters or more, begins the stored one
  exact,  // the two are the same
};

// Whether a name's letters are compared as typed, or with the case of the ASCII letters
// ignored (a name hand-typed in the file as "Gull Passage").
enum class LetterCase { as_typed, ignored };

// `name` with its ASCII capitals made small: "Gull PASSAGE" -> "gull passage"; other
// characters, the PC ones above 127 among them, stay.
inline std::string small_letters(std::string_view name) {
  std::string small(name);
  for (char& c : small)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return small;
}

// A typed name finds its own station: the same name, or, when it has five characters or more,
// the start of a stored name (GULL P finds GULL PASSAGE). A shorter name must be the same
// (GULL does not find GULL PASSAGE); an empty one finds nothing; case counts unless ignored.
//   ("PORT BRAVO", "PORT BRAVO") -> exact; ("GULL PASSAGE", "GULL P") -> start;
//   ("PORT BRAVO", "PORT ALBA") -> none; ("GULL PASSAGE", "GULL PASSAGE NORTH") -> none;
//   ("GULL PASSAGE", "GULL") -> none; ("bay", "BAY") -> none; ("", "") -> none;
//   ("bay", "BAY", ignored) -> exact; ("Gull Passage", "GULL P", ignored) -> start.
inline NameMatch station_name_match(std::string_view stored, std::string_view asked,
                                    LetterCase letter_case = LetterCase::as_typed) {
  if (asked.empty()) return NameMatch::none;
  if (letter_case == LetterCase::ignored) {
    return station_name_match(small_letters(stored), small_letters(asked));
  }
  if (stored == asked) return NameMatch::exact;
  if (asked.size() >= 5 && stored.starts_with(asked)) return NameMatch::start;
  return NameMatch::none;
}

// True when a typed name of fewer than five characters begins the stored one (letter case
// ignored) without being all of it: a name it would find were it typed whole.
//   ("GULL PASSAGE", "GULL") and ("Gull Passage", "gull") -> true; ("BAY", "BAY") -> false;
//   ("GULL PASSAGE", "GULL P") -> false (long enough to find it); ("GULL", "") -> false.
inline bool short_start_of(std::string_view stored, std::string_view asked) {
  if (asked.empty() || asked.size() >= 5 || asked.size() >= stored.size()) return false;
  return small_letters(stored).starts_with(small_letters(asked));
}

// A correction's size with its sign, negative exactly when the sign is "-":
// ("-", 25) -> -25; ("+", 25), ("", 25) and ("x", 25) -> 25.
inline float signed_correction(std::string_view sign, float size) { return sign == "-" ? -size : size; }

}  // namespace console
