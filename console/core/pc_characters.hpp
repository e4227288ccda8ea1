// The PC character set (code page 437) that the screen, the answers and the data files use,
// and its Unicode equivalents for the real terminal and for text written to standard output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// The Unicode code point that shows PC character `code`: 223 -> U+2580 (upper half block),
// 27 -> U+2190 (left arrow), 65 -> U+0041. Code 0 shows as a blank.
char32_t unicode_of_pc_character(std::uint8_t code);

// The PC character that shows `code_point`, or '?' when the set has none.
std::uint8_t pc_character_of_unicode(char32_t code_point);

// Appends the UTF-8 form of `code_point` to `out`.
void append_utf8(std::string& out, char32_t code_point);

// A text of PC characters in UTF-8: "\xDF" -> "▀".
std::string utf8_of_pc_text(const std::string& pc_text);

// The PC characters of a text that a modern editor wrote in UTF-8: when it holds a character
// beyond ASCII, is UTF-8 throughout and every character is one the PC set has.
//   "CAF\xC3\x89 COVE" (CAFÉ COVE) -> "CAF\x90 COVE"; "GULL" -> none (nothing to change);
//   "CAF\x90" -> none (PC characters already); "\xE2\x82\xAC" (the euro sign) -> none.
std::optional<std::string> pc_text_of_utf8(std::string_view text);

}  // namespace console
