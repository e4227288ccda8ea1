// Splitting an answer line into the values of a question.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace console {

// A number read from text: an optional sign, digits, an optional point and digits, an
// optional exponent (E or D in either case, a sign, digits), blanks between its characters
// ignored, and a "!" or "#" after it passed over. No digits at all read as 0.
struct NumberReading {
  float value = 0;
  std::size_t end = 0;    // index of the first character after the number
  bool overflow = false;  // too large for a single
};

// Reads the number that starts at `start` (blanks before it skipped):
// "12,30" -> 12 ending at the comma; "1 2" -> 12; "-" -> 0; "2.5E3" -> 2500; "1e99" -> overflow.
NumberReading read_number(std::string_view text, std::size_t start);

// Why an answer was refused.
enum class SplitFailure {
  redo,      // "Redo from start"
  overflow,  // "Overflow", then "Redo from start"
};

// `count` numbers separated by commas: "12,30" -> {12, 30}; "" with one number -> {0};
// "5," -> {5, 0}; ",30" -> {0, 30}; "12 30" -> redo; "1,2,3" for two -> redo; "9.30" for two -> redo.
std::variant<std::vector<float>, SplitFailure> split_numbers(std::string_view line, int count);

// One text value: blanks around it dropped; in double quotes it may hold commas.
// "  ABC  " -> "ABC"; "\"A,B\"" -> "A,B"; "A,B" -> nothing; "\"A\"B" -> nothing; "" -> "".
std::optional<std::string> split_text(std::string_view line);

}  // namespace console
