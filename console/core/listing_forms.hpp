// The text forms of the station listing's table: numbers and time differences as they were
// typed, and the columns they stand in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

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
