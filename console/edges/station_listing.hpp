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
  // What a whole station's fields say together that none says alone, as notes; "" for none.
  std::string (*station_note)(const std::vector<FieldValue>& values) = nullptr;
};

// Lists the station file of the current folder on `out`: the heading, one line a station that
// reads whole, and the number of stations. Each line that does not read as one whole station
// goes to `errors` as "<file> line <n>: <what is wrong>", and so does an end-of-file mark
// (Ctrl-Z) with more lines after it, which are never read; one at the very end is the file's
// end. A line that reads, but with a note, gets "<file> line <n>: note: <the note>". Returns 0
// when every line reads, else 1; a file that is missing or cannot be read is named on `errors`,
// with 1.
int list_stations(const StationTable& table, std::FILE* out, std::FILE* errors);

}  // namespace console
