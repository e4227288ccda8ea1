// Plain number text and the zero-padded fields.
#include "console/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace console {

// Turns floats into short decimal text. seven_digits rounds the magnitude to seven significant
// digits and returns them with a power of ten; number_text adds the sign and lays them out; pad2
// and pad3 cut fixed-width fields from the end of that layout, and hhmm_text joins two of them.
// seven_digits gives "0" for NaN and infinities, so number_text deals with those first.
DecimalDigits seven_digits(float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  if (magnitude == 0.0 || !std::isfinite(magnitude)) return {"0", 0};

  // Thirty places of the float's exact expansion: no rounding that far out can reach back to
  // the eighth digit, which alone decides the seventh.
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 30);
  *written.ptr = '\0';
  std::string all_digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p != '.') all_digits += *p;
  int point_exponent = std::atoi(p + 1);  // value = d.ddd x 10^point_exponent

  std::string kept = all_digits.substr(0, 7);
  // A half rounds up and 9s carry to the left; seven 9s become 1000000 with the exponent one
  // higher.
  if (all_digits[7] >= '5') {
    int i = 6;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept = "1000000";
      ++point_exponent;
    }
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  const int n = static_cast<int>(kept.size());
  // The exponent belongs to the last kept digit: 2.5 keeps "25" with point_exponent 0, so it is 25
  // x 10^-1.
  return {kept, point_exponent - n + 1};
}

std::string number_text(float value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";

  std::string text = value < 0 ? "-" : " ";
  const DecimalDigits d = seven_digits(value);
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;

  if (e >= -7 && n + e <= 7) {
    // n + e counts the digits before the point: 1234.5 has 5 - 1 = 4. For 0.05 it is -1, which
    // puts one zero after the point: " .05".
    if (n + e > 0) {
      if (e >= 0) {
        text.append(d.digits).append(e, '0');
      } else {
        text.append(d.digits, 0, n + e).append(1, '.').append(d.digits, n + e);
      }
    } else {
      text.append(1, '.').append(-(n + e), '0').append(d.digits);
    }
    return text;
  }

  // Exponent form: <first digit>[.<other digits>]E<sign><two or more digits>
  text.append(d.digits, 0, 1);
  if (n > 1) text.append(1, '.').append(d.digits, 1);
  const int shown_exponent = e + n - 1;
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", shown_exponent < 0 ? '-' : '+', std::abs(shown_exponent));
  return text + exponent;
}

std::string pad2(float value) {
  // The added 100 keeps the leading zero: 7 gives " 107", then "07". This holds for whole values
  // from 0 to 99.
  const float widened = 100.0f + value;
  const std::string text = number_text(widened);
  return text.substr(text.size() - 2);
}

std::string pad3(float value) {
  const float widened = 1000.0f + value;
  const std::string text = number_text(widened);
  return text.substr(text.size() - 3);
}

float round_half_even(float value) { return std::nearbyint(value); }

std::string hhmm_text(float minutes_of_day) {
  const float hours = std::floor(minutes_of_day / 60.0f);
  const float minutes = std::fmod(round_half_even(minutes_of_day), 60.0f);
  return pad2(hours) + pad2(minutes);
}

}  // namespace console
