// A station file listed as a table and checked line by line: what --stations shows. The file
// is only read.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/record_syntax.hpp"

namespace console {

// A program's station file and how its table looks.
struct StationTable {
  std::string_view program;    // "setdrift", before the messages on standard error
  std::string_view file_name;  // "CURRSTAT.DAT"
  std::span<const FieldRule> rules;
  std::string_view heading;  // the lines above the stations, each ended by "\n"
  std::string (*row)(const std::vector<FieldValue>& values);  // one station's line, without its "\n"
};

// Lists the station file of the current folder on `out`: the heading, one line a station that
// reads whole, and the number of stations. Each line that does not read as one whole station
// goes to `errors` as "<file> line <n>: <what is wrong>", and so does an end-of-file mark
// (Ctrl-Z) with more lines after it, which are never read; one at the very end is the file's
// end. A line that reads, but with a note, gets "<file> line <n>: note: <the note>". Returns 0
// when every line reads, else 1; a file that is missing or cannot be read is named on `errors`,
// with 1.
int list_stations(const StationTable& table, std::FILE* out, std::FILE* errors);

// The text forms of the table.
// A number as record lines write it, with a 0 before a leading point: 0.86 -> "0.86";
// -0.25 -> "-0.25"; 25 -> "25"; 1e7 -> "1E+07".
std::string plain_number(float value);
// A time difference as it was typed: its sign, then the hours and minutes with a comma;
// ("-", 25) -> "-0,25"; ("+", 70) -> "+1,10"; a size that is not a whole number of minutes
// from 0 up, or too large, in minutes: ("+", -40) -> "+-40 min".
std::string typed_time(std::string_view sign, float minutes);
// A row begins with the station's name in `width` columns; a longer name stands on a line of
// its own and the figures go on under the column: ("GULL", 6) -> "GULL  ";
// ("KELPAN REACH", 6) -> "KELPAN REACH\n      ".
std::string name_column(std::string_view name, std::size_t width);
// The text right-aligned in `width` columns after one blank; a longer one takes what it needs:
// ("25", 4) -> "   25"; ("-12,30", 4) -> " -12,30".
std::string right_aligned(std::string_view text, std::size_t width);

}  // namespace console
