// What the readers of the prediction files share: words, numbers, clock times and dates as
// the files write them, a walk over the lines, and the form of a refusal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/shared/prediction_files.hpp"

namespace console::prediction_text {

// " Kelp Harbor \r" -> "Kelp Harbor".
std::string_view trimmed(std::string_view text);
std::string upper(std::string_view text);
std::string lower(std::string_view text);

// The words of a line, split on runs of tabs and blanks (the service's tabs are ragged), `most`
// of them at most: a line of more holds one word too many, and the rest of the line is not
// split, so that a line of a million blanks takes no more memory than a line of a row.
//   ("a \tb  c", 9) -> {"a", "b", "c"}; ("a b c", 2) -> {"a", "b"} and a third, "c".
std::vector<std::string_view> words_of(std::string_view line, std::size_t most);
// The fields of a line of comma-separated values, each trimmed, `most` at most (the last
// then holds the rest of the line): (" a, b ,c", 9) -> {"a", "b", "c"}; ("a,b,c", 2) -> {"a", "b,c"}.
std::vector<std::string_view> fields_of(std::string_view line, std::size_t most);

// A decimal number as the files write it: "-1.02", "7", ".5", "2.5E-3". No blanks inside.
bool plain_number(std::string_view text);
// "03:12" -> 192; with the 12-hour clock "12:05" AM -> 5 and "12:05" PM -> 725. -1 when the
// text is not a time of that clock.
int clock_minutes(std::string_view text, std::string_view am_pm);

// The date and time of the data service, "2025-06-10 03:12". False when the text is not one.
bool read_service_time(std::string_view text, CivilDate& date, int& minutes);

// "kelp.txt line 14: what"; "kelp.txt: what" without a row.
Refusal refusal(std::string_view file_name, std::string_view where, std::string_view what);

// The most rows a file may hold: a year of a station's currents is some 3,000, of its tides
// some 1,400. Each row read takes several times its line, so the rows are bounded and not
// only the file.
inline constexpr std::size_t most_rows = 20000;
// The refusal of the row past `most_rows`, at `where`.
Refusal too_many_rows(std::string_view file_name, std::string_view where);

// The lines of a text one after the other, without a copy: LF or CR LF ends a line, the last
// line need not end. Each line's number counts from 1.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  // The next line; false after the last.
  bool next(std::string_view& line);
  // The number of the line `next` gave last.
  std::size_t number() const { return number_; }
  // "line 14", for the messages.
  std::string where() const { return "line " + std::to_string(number_); }

 private:
  std::string_view rest_;
  std::size_t number_ = 0;
  bool done_ = false;
};

}  // namespace console::prediction_text
