// The text forms of the station listing's table.
#include "console/core/listing_forms.hpp"

#include <cmath>

#include "console/core/number_text.hpp"

namespace console {

std::string plain_number(float value) {
  std::string text = number_text(value);
  // The blank goes first, so that the test below sees the point: " .5" becomes ".5", then "0.5".
  if (text.front() == ' ') text.erase(0, 1);
  // A zero before the point, as a person writes it: .5 -> 0.5, -.05 -> -0.05.
  if (text.front() == '.') return "0" + text;
  if (text.starts_with("-.")) return "-0" + text.substr(1);
  return text;
}

std::string typed_time(std::string_view sign, float minutes) {
  std::string text(sign);
  // Whole minutes below a million become hours and minutes, 125 giving "2,05"; a fraction, a
  // negative or a NaN takes the other branch, 90.5 giving "90.5 min".
  if (minutes >= 0 && minutes < 1e6f && minutes == std::floor(minutes)) {
    const long whole = static_cast<long>(minutes);
    const long rest = whole % 60;
    text += std::to_string(whole / 60) + (rest < 10 ? ",0" : ",") + std::to_string(rest);
  } else {
    text += plain_number(minutes) + " min";
  }
  return text;
}

std::string name_column(std::string_view name, std::size_t width) {
  std::string text(name);
  // A name too long keeps its row, and the blanks after the line break bring the next column to
  // its usual place below.
  if (text.size() > width) text += "\n";
  text.resize(text.size() > width ? text.size() + width : width, ' ');
  return text;
}

std::string right_aligned(std::string_view text, std::size_t width) {
  // One blank always leads, so a text wider than the column still stands apart.
  return std::string(1 + (text.size() < width ? width - text.size() : 0), ' ') + std::string(text);
}

}  // namespace console
