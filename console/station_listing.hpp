// A station file listed as a table and checked line by line: what --stations shows. The file
// is only read.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// What a field of a station line must hold.
enum class FieldKind {
  text,    // any text, in double quotes or not
  name,    // a station's name: any text; one a modern editor wrote in UTF-8 reads as PC characters
  sign,    // a text, noted when it is not one of the field's signs
  number,  // a number as record lines write them
};

struct FieldRule {
  FieldKind kind;
  std::string_view label;       // named in the messages: "sign before flood"
  std::string_view signs = "";  // for a sign: the signs it is meant to be, one character each ("+-")
  std::string_view otherwise = "";  // for a sign: what any other sign does ("it counts as +")
};

// A field as it reads: its text (without quotes, or the number as written) and a number's value.
struct FieldValue {
  std::string text;
  float number = 0;
};

// Checks one line of a record file (its line end taken off) against the rules of the record's
// fields. Returns what is wrong with it, one message a fault, empty when the line reads as one
// whole record; `values` then holds its fields. `record` names a whole line in the count's
// message ("a station", "a day"). A line that holds nothing but blanks is not a record and has
// nothing wrong (no messages, no values). `notes`, when given, gets what reads but may not be
// what was meant: a sign that is none of its field's signs, a name read as UTF-8.
//   "\"GULL\",\"-\",25" with rules text, sign "+-", number -> {} and {"GULL", "-", "25"=25}
//   "\"GULL\",\"x\",25"  -> {} and the note "field 2 (sign before flood): 'x' is not + or -; ..."
//   "\"GULL\",\"-\""     -> {"too few fields: 2, a station has 3"}
//   "\"GULL,\"-\",25"   -> {"field 1 (station): the double quote is not closed"}
//   "\0\0\"GULL\",\"-\",25" -> {"the line begins with 2 NUL bytes, as a write cut short leaves it"}
std::vector<std::string> check_record_line(std::string_view line, std::span<const FieldRule> rules,
                                           std::string_view record, std::vector<FieldValue>& values,
                                           std::vector<std::string>* notes = nullptr);
// check_record_line for a line of a station file.
std::vector<std::string> check_station_line(std::string_view line, std::span<const FieldRule> rules,
                                            std::vector<FieldValue>& values, std::vector<std::string>* notes = nullptr);
// What is wrong with a line longer than a record line may be.
std::string too_long_fault();

// The name a station line gives, as its first field reads, even on a line that does not read
// whole: NUL bytes before it passed over, a name in UTF-8 read as PC characters.
//   "\"GULL\",\"-\",25" -> "GULL"; "\"OPEN REACH,\"-\"" -> "OPEN REACH,"; " PLAIN ,1" -> "PLAIN";
//   "\0\0\"GULL\",2" -> "GULL"
std::string station_line_name(std::string_view line);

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
