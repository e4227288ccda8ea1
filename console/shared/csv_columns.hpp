// The comma-separated files of the data service: a column line of names, then one row per
// event with a field under each name.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "console/shared/prediction_text.hpp"

namespace console {

// The column line of a CSV file: the names, trimmed, in their order.
class CsvColumns {
 public:
  // The first line of the text that is not blank, read as the column line.
  explicit CsvColumns(std::string_view text);
  // The column of a name, or none: ("Type") -> 2.
  std::optional<std::size_t> column(std::string_view name) const;
  bool has(std::string_view name) const { return column(name).has_value(); }
  std::size_t size() const { return names_.size(); }

 private:
  std::vector<std::string_view> names_;
};

// The rows under the column line, one line each, blank lines passed over.
class CsvRows {
 public:
  explicit CsvRows(std::string_view text);
  // The next row; false after the last.
  bool next(std::string_view& row);
  // "line 14", for the messages.
  std::string where() const { return lines_.where(); }

 private:
  prediction_text::Lines lines_;
};

}  // namespace console
