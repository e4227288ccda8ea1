// The column line of the service's CSV files.
#include "console/shared/csv_columns.hpp"

namespace console {

namespace {

// The service's files have seven columns at most; a line of more is no column line of theirs.
constexpr std::size_t most_columns = 16;

}  // namespace

CsvColumns::CsvColumns(std::string_view text) {
  prediction_text::Lines lines(text);
  std::string_view line;
  while (lines.next(line))
    if (!prediction_text::trimmed(line).empty()) {
      names_ = prediction_text::fields_of(line, most_columns);
      return;
    }
}

CsvRows::CsvRows(std::string_view text) : lines_(text) {
  std::string_view line;
  while (lines_.next(line) && prediction_text::trimmed(line).empty()) {
  }
}

bool CsvRows::next(std::string_view& row) {
  while (lines_.next(row))
    if (!prediction_text::trimmed(row).empty()) return true;
  return false;
}

std::optional<std::size_t> CsvColumns::column(std::string_view name) const {
  for (std::size_t at = 0; at < names_.size(); ++at)
    if (names_[at] == name) return at;
  return std::nullopt;
}

}  // namespace console
