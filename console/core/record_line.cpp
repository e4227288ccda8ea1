// Record lines built from their values.
#include "console/core/record_line.hpp"

#include <cmath>

#include "console/core/fatal_error.hpp"
#include "console/core/number_text.hpp"

namespace console {

void RecordLine::separate() {
  if (!line_.empty()) line_ += ',';
}

RecordLine& RecordLine::text(std::string_view value) {
  separate();
  line_ += '"';
  line_ += value;
  line_ += '"';
  return *this;
}

RecordLine& RecordLine::number(float value) {
  // An infinite or undefined result would be written "Inf" or "NaN" and read back as 0: the
  // record would not hold what was typed. It ends the run as an overflow instead.
  if (!std::isfinite(value)) throw FatalError(messages::overflow);
  separate();
  std::string text = number_text(value);
  if (text.front() == ' ') text.erase(0, 1);
  line_ += text;
  return *this;
}

std::string record_safe_text(std::string_view text) {
  std::string safe(text);
  for (char& c : safe)
    if (c == '"') c = '\'';
  return safe;
}

}  // namespace console
