// Number templates: "##.#", "#.## kn.", "##:##.#" and the like.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace console {

// The values formatted by a picture template. A field is a run of "#" with at most one "."
// among them or right after them; every other character is copied. Each field takes the next
// value, rounded to the field's decimals (a 5 in the first dropped digit rounds up in
// magnitude) and right-aligned in the places before the point; a "0" stands before the
// point when the whole part is 0 and a place is free. A number too wide for its field is
// written whole after a "%".
//   ("##.#", 2.25) -> " 2.3"; ("##.#", 100) -> "%100.0"; ("#.## kn.", 0.5) -> "0.50 kn.";
//   ("##:##.#", 48, 5) -> "48: 5.0"; ("##", 6.5) -> " 7"
std::string format_using(std::string_view picture, std::initializer_list<float> values);

}  // namespace console
