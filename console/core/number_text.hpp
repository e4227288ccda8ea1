// The plain text of a number and the fixed-width fields built from it: pad2, pad3, hhmm_text.
#pragma once

#include <string>

namespace console {

// A positive decimal value held as `digits` x 10^`exponent`, the digits without leading or
// trailing zeros (zero itself is "0" x 10^0).
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// |value| rounded to 7 significant digits, a 5 in the eighth digit rounding up in magnitude:
// 12.5 -> {"125", -1}; 1/3 -> {"3333333", -7}; 1e7 -> {"1", 7}.
DecimalDigits seven_digits(float value);

// The plain text of a number: a sign ("-" or one blank), then the digits in fixed form, or in
// exponent form when they would not fit in 7 places. No zero stands before the point.
// 0 -> " 0"; -0.25 -> "-.25"; 12.5 -> " 12.5"; 1/30 -> " 3.333333E-02"; 1e7 -> " 1E+07".
std::string number_text(float value);
// A number as an item of a line prints it: its number_text and one blank. 5 -> " 5 ";
// -0.25 -> "-.25 ".
std::string number_item(float value);

// The last two characters of number_text(100 + v): 5 -> "05"; 123 -> "23"; -1 -> "99";
// -100 -> " 0"; 5.5 -> ".5".
std::string pad2(float value);

// The last three characters of number_text(1000 + v): 45 -> "045"; 5 -> "005"; when that text
// is shorter, all of it: -1000 -> " 0"; -995 -> " 5"; -1005 -> "-5".
std::string pad3(float value);

// Four characters HHMM for a time in minutes of the day: 570 -> "0930"; 1470 -> "2430";
// 1500 -> "2500"; -30 -> "9970". The hours are floor(T / 60); the minutes are T rounded
// (a half to even) modulo 60, keeping the sign of T.
std::string hhmm_text(float minutes_of_day);

// Rounds to the nearest whole number, an exact half to the even neighbour: 1.5 -> 2; 2.5 -> 2.
float round_half_even(float value);

}  // namespace console
