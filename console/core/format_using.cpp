// Picture templates over the seven-digit decimal form of each value.
#include "console/core/format_using.hpp"

#include <cmath>

#include "console/core/number_text.hpp"

namespace console {
namespace {

// The digits of |value| x 10^decimals rounded to a whole number, a 5 in the first dropped
// digit going up. The value is first taken to its 7 significant digits, the same digits that
// number_text shows, so 2.35 rounds to 2.4 as it reads, not as its binary form 2.3499999.
std::string scaled_digits(float value, int decimals) {
  const DecimalDigits d = seven_digits(value);
  const int n = static_cast<int>(d.digits.size());
  const int shift = d.exponent + decimals;
  if (shift >= 0) return d.digits == "0" ? "0" : d.digits + std::string(shift, '0');

  const int keep = n + shift;
  if (keep < 0) return "0";
  std::string kept = d.digits.substr(0, keep);
  if (d.digits[keep] >= '5') {
    int i = keep - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept.insert(kept.begin(), '1');
    }
  }
  return kept.empty() ? "0" : kept;
}

struct NumberField {
  int places_before_point = 0;
  bool has_point = false;
  int decimals = 0;
};

// writes [blanks][-][whole digits or 0].[decimals], or %<number> when it does not fit
std::string format_field(const NumberField& field, float value) {
  // No field holds an infinity or a NaN: it is shown as it is, never as a number it is not.
  if (!std::isfinite(value)) {
    const std::string shown = number_text(value);
    return std::string(1, '%').append(shown, value < 0 ? 0 : 1);
  }
  std::string digits = scaled_digits(value, field.decimals);
  if (static_cast<int>(digits.size()) <= field.decimals)
    digits.insert(0, field.decimals + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - field.decimals);
  const std::string fraction = digits.substr(digits.size() - field.decimals);
  const bool is_zero = digits.find_first_not_of('0') == std::string::npos;
  const bool negative = value < 0 && !is_zero;

  while (whole.size() > 1 && whole.front() == '0') whole.erase(whole.begin());
  if (whole == "0") whole.clear();

  std::string number = negative ? "-" : "";
  number += whole;
  const int needed = static_cast<int>(number.size());
  std::string text;
  if (needed > field.places_before_point) {
    text = std::string(1, '%').append(number);
    if (whole.empty()) text += '0';
  } else {
    int free_places = field.places_before_point - needed;
    if (whole.empty() && free_places > 0) {
      number += "0";
      --free_places;
    }
    text = std::string(free_places, ' ') + number;
  }
  if (field.has_point) text.append(1, '.').append(fraction);
  return text;
}

}  // namespace

std::string format_using(std::string_view picture, std::initializer_list<float> values) {
  std::string out;
  auto next_value = values.begin();
  std::size_t i = 0;
  while (i < picture.size()) {
    if (picture[i] != '#') {
      out += picture[i++];
      continue;
    }
    NumberField field;
    while (i < picture.size() && picture[i] == '#') {
      ++field.places_before_point;
      ++i;
    }
    if (i < picture.size() && picture[i] == '.') {
      field.has_point = true;
      ++i;
      while (i < picture.size() && picture[i] == '#') {
        ++field.decimals;
        ++i;
      }
    }
    if (next_value == values.end()) break;
    out += format_field(field, *next_value++);
  }
  return out;
}

}  // namespace console
