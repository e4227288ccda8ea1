// Plain number text and the zero-padded fields.
#include "console/core/number_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace console {

namespace {

// The first `count` significant digits of `magnitude` in `digits`, and its decimal exponent
// (magnitude = d.ddd x 10^exponent), rounded to `count` digits.
int leading_digits(double magnitude, int count, char* digits) {
  char buffer[160];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, count - 1);
  const char* p = buffer;
  for (int i = 0; i < count; ++p)
    if (*p != '.') digits[i++] = *p;
  while (*p != 'e') ++p;
  int exponent = 0;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), written.ptr, exponent);
  return exponent;
}

// True when `magnitude` is exactly the eight digits times 10^(point_exponent - 7), as a whole
// number or a short decimal is: 600 or 2.5. Compared in whole numbers, m x 2^e against
// d x 2^k x 5^k; anything out of the range where that fits counts as not exact.
bool is_exactly(double magnitude, const char* digits, int point_exponent) {
#ifndef __SIZEOF_INT128__
  (void)magnitude, (void)digits, (void)point_exponent;
  return false;  // without 128-bit whole numbers the whole expansion decides every time
#else
  int binary_exponent = 0;
  const double fraction = std::frexp(magnitude, &binary_exponent);
  __int128 left = static_cast<__int128>(std::ldexp(fraction, 53));
  int left_twos = binary_exponent - 53;
  __int128 right = 0;
  for (int i = 0; i < 8; ++i) right = right * 10 + (digits[i] - '0');
  const int tens = point_exponent - 7;
  if (tens > 20 || tens < -20) return false;
  for (int i = 0; i < (tens < 0 ? -tens : tens); ++i) (tens < 0 ? left : right) *= 5;
  int right_twos = tens;
  const int common = left_twos < right_twos ? left_twos : right_twos;
  left_twos -= common;
  right_twos -= common;
  if (left_twos > 60 || right_twos > 60) return false;
  left <<= left_twos;
  right <<= right_twos;
  return left == right;
#endif
}

}  // namespace

DecimalDigits seven_digits(float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  if (magnitude == 0.0 || !std::isfinite(magnitude)) return {"0", 0};

  // The eighth digit of the float's exact expansion decides the seventh, whatever follows it.
  // Seventeen digits, rounded, show the first eight as they are unless the rounding carried
  // into the eighth, which leaves digits 9 to 17 all zero. Such a tail belongs either to a
  // value that is exactly its first eight digits (600, 2.5: no carry) or to one just below a
  // carry: then the whole expansion is taken (no float has more than 112 significant digits).
  char digits[120];
  int point_exponent = leading_digits(magnitude, 17, digits);
  if (std::all_of(digits + 8, digits + 17, [](char d) { return d == '0'; }) &&
      !is_exactly(magnitude, digits, point_exponent))
    point_exponent = leading_digits(magnitude, 120, digits);

  char kept[7];
  std::copy(digits, digits + 7, kept);
  if (digits[7] >= '5') {
    int i = 6;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept[0] = '1';
      ++point_exponent;
    }
  }
  int n = 7;
  while (n > 1 && kept[n - 1] == '0') --n;
  return {std::string(kept, n), point_exponent - n + 1};
}

std::string number_text(float value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";

  std::string text = value < 0 ? "-" : " ";
  const DecimalDigits d = seven_digits(value);
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;

  if (e >= -7 && n + e <= 7) {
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

namespace {

// The last `count` characters of the text, or the whole text when it is shorter.
std::string last_characters(const std::string& text, std::size_t count) {
  return text.size() <= count ? text : text.substr(text.size() - count);
}

}  // namespace

std::string number_item(float value) { return number_text(value) + " "; }

std::string pad2(float value) { return last_characters(number_text(100.0f + value), 2); }

// 1000 + v of a single digit (v from -1009 to -991) has a text of two characters only.
std::string pad3(float value) { return last_characters(number_text(1000.0f + value), 3); }

float round_half_even(float value) { return std::nearbyint(value); }

std::string hhmm_text(float minutes_of_day) {
  const float hours = std::floor(minutes_of_day / 60.0f);
  const float minutes = std::fmod(round_half_even(minutes_of_day), 60.0f);
  return pad2(hours) + pad2(minutes);
}

}  // namespace console
