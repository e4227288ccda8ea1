// The syntax of a record line, read by one set of rules wherever a line is read: a field as
// it stands in the line, and a whole line checked against the fields of its record.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/answer_split.hpp"

namespace console {

// The longest line a record file may hold: far above any station's (option 4 writes lines of
// some 1,400 characters with its longest answers). A longer line is not a record; only its
// beginning is kept, so that memory stays flat however long it runs.
inline constexpr std::size_t longest_record_line = 64 * 1024;

// How a field is taken from the line: a text honours its double quotes, a number does not.
enum class FieldSyntax { text, number };

// One field of a record line as it stands, from its first character that is not a blank.
struct WrittenField {
  // What the field reads as: a text in double quotes runs to the closing quote, or to the end
  // of the line when none closes it; any other text runs to the next comma, without the
  // blanks at its ends; a number runs to the next blank or comma.
  std::string_view value;
  // All of the field up to the next comma, without the blanks at its ends: "8 junk" of the
  // number 8. For a quoted text, what stands between its closing quote and the comma.
  std::string_view rest;
  bool quoted = false;
  bool closed = true;  // a quoted text's closing quote stands on the line
  // Where the next field begins, after the comma; npos when the line ends with this field.
  std::size_t next = std::string_view::npos;
};

// The field of `line` (without its line end) that begins at `at`, blanks before it passed over.
//   ("\"GULL\",25", 0, text) -> value "GULL", rest "", next 7
//   (" KELP REACH ,40", 0, text) -> value "KELP REACH", rest "KELP REACH", next 13
//   ("8 junk,9", 0, number) -> value "8", rest "8 junk", next 7
//   ("\"OPEN,5", 0, text) -> value "OPEN,5", not closed, next npos
WrittenField read_written_field(std::string_view line, std::size_t at, FieldSyntax syntax);

// The value of a number field as the reader takes it: the answer's reading of numbers
// (answer_split), on a short path for the plain forms that record lines write ("25", "-60",
// ".86"), which gives the very same single. `end` says how much of the text it took.
NumberReading read_record_number(std::string_view text);

// What a field of a record line must hold, and so what is wrong with it at two levels: a fault
// makes the line unreadable (the look-up passes it over, a day file holds no day, the listing
// names the line and leaves it out); a note leaves it readable as it stands.
//   unreadable: a number field that is not one number alone, a double quote left open or
//               followed by more than blanks, too few or too many fields;
//   noted:      a sign that is none of its field's signs, a name read as UTF-8.
enum class FieldKind {
  text,    // any text, in double quotes or not
  name,    // a station's name: any text; one a modern editor wrote in UTF-8 reads as PC characters
  sign,    // a text, noted when it is not one of the field's signs
  sense,   // a flood or ebb: "F" or "E", either case, read as the capital; any other a fault
  number,  // a number as record lines write them
};

// What a number field may hold besides a number.
enum class NumberRange {
  any,
  direction,     // degrees true, 0 to 360; any other a fault
  ratio,         // 0 or more: below 0 a fault, 0 a note (every figure it corrects is 0)
  not_negative,  // 0 or more: below 0 a fault (a station's maximum in knots)
  difference,    // a time difference typed without its sign: below 0 a note, read as it stands
};

struct FieldRule {
  FieldKind kind;
  std::string_view label;       // named in the messages: "sign before flood"
  std::string_view signs = "";  // for a sign: the signs it is meant to be, one character each ("+-")
  std::string_view otherwise = "";  // for a sign: what any other sign does ("it counts as +")
  NumberRange range = NumberRange::any;  // for a number
  // For a number: the field (counted from 1, before this one) whose "*" makes it a ratio, so
  // that below 0 it is a fault; 0 for none. A tide station's heights are ratios when the high
  // water's sign is "*".
  std::size_t ratio_when_star_in = 0;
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

}  // namespace console
