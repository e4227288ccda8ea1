// The answer splitter: numbers and texts from one answer line.
#include "console/core/answer_split.hpp"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include <locale.h>

namespace console {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Numbers are read with the C locale's decimal point whatever locale the program runs in:
// under a decimal comma, 2.4 would read as 2 and .5 as 0.
locale_t c_numbers() {
  // Made on the first call and kept for the rest of the run, since every later reading uses the
  // same handle. The program's own locale is left as it is.
  static const locale_t c_locale = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return c_locale;
}

std::size_t skip_blanks(std::string_view text, std::size_t i) {
  while (i < text.size() && is_blank(text[i])) ++i;
  return i;
}

}  // namespace

NumberReading read_number(std::string_view text, std::size_t start) {
  // The characters of the number, blanks left out, gathered for strtof_l, which rounds the
  // decimal value to the nearest single once.
  std::string clean;
  std::size_t i = skip_blanks(text, start);
  // Steps over blanks before it looks, so i rests on the character returned and the text[i++]
  // after a successful test takes that one. The '\0' given at the end matches no test, which ends
  // each loop there.
  auto peek = [&]() -> char {
    i = skip_blanks(text, i);
    return i < text.size() ? text[i] : '\0';
  };

  if (peek() == '+' || peek() == '-') clean += text[i++];
  bool any_digit = false;
  while (is_digit(peek())) {
    clean += text[i++];
    any_digit = true;
  }
  if (peek() == '.') {
    ++i;
    clean += '.';
    while (is_digit(peek())) {
      clean += text[i++];
      any_digit = true;
    }
  }
  // A lone sign or point is already passed here, so "-" gives 0 with the end at 1 and can still be
  // followed by a comma.
  if (!any_digit) return {0.0f, i, false};

  const char marker = peek();
  // strtof_l knows no D exponent, so either letter is gathered as E. The letter is passed even
  // when no digits follow: "5E" reads as 5 and ends at 2.
  if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
    ++i;
    std::string exponent = "E";
    if (peek() == '+' || peek() == '-') exponent += text[i++];
    bool exponent_digit = false;
    while (is_digit(peek())) {
      exponent += text[i++];
      exponent_digit = true;
    }
    if (exponent_digit) clean += exponent;
  }
  if (peek() == '!' || peek() == '#') ++i;

  errno = 0;
  const float value = ::strtof_l(clean.c_str(), nullptr, c_numbers());
  return {value, i, std::isinf(value)};
}

std::variant<std::vector<float>, SplitFailure> split_numbers(std::string_view line, int count) {
  std::vector<float> values;
  std::size_t i = 0;
  for (int n = 1; n <= count; ++n) {
    const NumberReading number = read_number(line, i);
    // Tested before the separator, so a number too large is reported as overflow even when the
    // text after it is wrong too.
    if (number.overflow) return SplitFailure::overflow;
    values.push_back(number.value);
    i = skip_blanks(line, number.end);
    if (n < count) {
      // In "5," the comma is passed here and the second reading starts at the end of the line,
      // finds no digits and gives 0.
      if (i >= line.size() || line[i] != ',') return SplitFailure::redo;
      ++i;
    } else if (i != line.size()) {
      return SplitFailure::redo;
    }
  }
  return values;
}

std::optional<std::string> split_text(std::string_view line) {
  std::size_t i = skip_blanks(line, 0);
  std::string value;
  if (i < line.size() && line[i] == '"') {
    const std::size_t closing = line.find('"', i + 1);
    // Without a closing quote the rest of the line is the value, commas and trailing blanks
    // included.
    if (closing == std::string_view::npos) return std::string(line.substr(i + 1));
    value = line.substr(i + 1, closing - i - 1);
    i = skip_blanks(line, closing + 1);
    if (i != line.size()) return std::nullopt;
    return value;
  }
  // Only a quote at the start protects commas; one further on is an ordinary character of the
  // value.
  if (line.find(',', i) != std::string_view::npos) return std::nullopt;
  value = line.substr(i);
  while (!value.empty() && is_blank(value.back())) value.pop_back();
  return value;
}

}  // namespace console
