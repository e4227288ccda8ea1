// A file's bytes shown as text in a message: whatever a file holds reaches the terminal only
// as visible characters, and only so much of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// The most characters of a file's bytes that a message shows; a longer text is cut there and
// ends in "...".
inline constexpr std::size_t longest_quoted = 60;

// How a file's bytes above 127 are meant: UTF-8 (the published predictions), or the PC
// characters of the station and day files, each byte one character that the screen shows.
enum class TextBytes { utf8, pc };

// The bytes as visible text: printable ASCII and whole UTF-8 characters as they are; a
// backslash doubled; NUL, TAB, CR and LF as \0, \t, \r and \n; any other control byte, DEL and
// each byte that is not part of a whole UTF-8 character as \xHH. Cut after `longest_quoted`
// characters (an escape counts as its characters and is never split), with "..." after it.
//   "Kelp Harbor" -> "Kelp Harbor"; "\x1b]0;x\x07" -> "\x1b]0;x\x07" written out;
//   "Sk\xc3\xa5l" -> "Skål"; "a\xff" -> "a\xff" written out; 70 "A" -> 60 "A" and "...".
// PC text keeps every byte above 127 as it is, one character each.
std::string visible_text(std::string_view bytes, TextBytes kind = TextBytes::utf8);

// The visible text in double quotes: "3:12" -> "\"3:12\"".
std::string quoted_text(std::string_view bytes);
// PC text in single quotes, as the record messages quote a field: "1x5" -> "'1x5'".
std::string quoted_pc_text(std::string_view bytes);

}  // namespace console
