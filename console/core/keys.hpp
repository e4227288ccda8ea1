// Keys as the dialogue sees them, and the decoding of a byte stream (batch input and test
// scripts) into keys.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console {

struct Key {
  enum class Kind : std::uint8_t { character, extended, end_of_input };
  Kind kind = Kind::end_of_input;
  std::uint8_t code = 0;  // the PC character, or the scan code of an extended key

  static constexpr Key character(std::uint8_t c) { return {Kind::character, c}; }
  static constexpr Key extended(std::uint8_t scan) { return {Kind::extended, scan}; }
  static constexpr Key end() { return {Kind::end_of_input, 0}; }
  bool operator==(const Key&) const = default;
};

// The characters and scan codes the dialogue acts on.
namespace key_codes {
inline constexpr std::uint8_t ctrl_c = 3;
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t escape = 27;
// A key of the keyboard with no scan code of its own here (a shifted function key, say):
// it ends a key wait like any other and does nothing in an answer.
inline constexpr std::uint8_t other_key = 0;
inline constexpr std::uint8_t shift_tab = 15;
inline constexpr std::uint8_t f1 = 59;  // F1 to F10 are 59 to 68
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t page_up = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t page_down = 81;
inline constexpr std::uint8_t insert = 82;
inline constexpr std::uint8_t del = 83;
inline constexpr std::uint8_t f11 = 133;
inline constexpr std::uint8_t f12 = 134;
}  // namespace key_codes

// F1 to F10 give 1 to 10; any other key 0.
int function_key_number(Key key);

// The byte sequences of the keys, as xterm sends them, for batch input and test scripts.
namespace key_bytes {
inline constexpr std::string_view f1 = "\x1bOP", f2 = "\x1bOQ", f3 = "\x1bOR", f4 = "\x1bOS";
inline constexpr std::string_view f5 = "\x1b[15~", f6 = "\x1b[17~", f7 = "\x1b[18~", f8 = "\x1b[19~";
inline constexpr std::string_view f9 = "\x1b[20~", f10 = "\x1b[21~";
inline constexpr std::string_view up = "\x1b[A", down = "\x1b[B", right = "\x1b[C", left = "\x1b[D";
inline constexpr std::string_view home = "\x1b[H", end = "\x1b[F", del = "\x1b[3~", insert = "\x1b[2~";
inline constexpr std::string_view page_up = "\x1b[5~", page_down = "\x1b[6~", f11 = "\x1b[23~", f12 = "\x1b[24~";
inline constexpr std::string_view shift_tab = "\x1b[Z";
inline constexpr std::string_view ctrl_c = "\x03";
}  // namespace key_bytes

// A key as the bytes one family of terminals sends for it.
struct KeySequence {
  std::string_view bytes;
  std::uint8_t scan;
};

// F1 to F12, the arrows, Home, End, Insert, Delete, Page Up and Page Down as xterm, the VT220,
// the Linux console, rxvt, tmux and screen send them, the cursor keys in both of their modes.
// The real terminal knows these besides the keys its description (terminfo) lists, so that
// the keys work whatever TERM says; the decoder below reads each of them as its key.
std::span<const KeySequence> known_key_sequences();

// The same keys with Shift, Ctrl or Alt held, in the xterm and rxvt forms, and F13 to F20:
// keys of no use in an answer, known so that their bytes never reach one as characters.
const std::vector<std::string>& modified_key_sequences();

// Turns bytes into keys. CR, LF and CR LF are each one Enter; DEL and BS are Backspace;
// the sequences above are their keys, and so are the xterm and rxvt forms with Shift, Ctrl or
// Alt held; Shift+Tab is ESC [ Z; an escape sequence not known here is passed over whole.
// Bytes of 128 and above are read as UTF-8 and taken to the PC character set ('?' where it
// has no such character).
class KeyDecoder {
 public:
  // `next_byte` gives the next byte, or -1 at the end of the input.
  explicit KeyDecoder(std::function<int()> next_byte) : next_byte_(std::move(next_byte)) {}
  Key next();

 private:
  int take();
  void put_back(int byte) { held_ = byte; }
  // After ESC: the key of the sequence, or nothing for a sequence passed over.
  std::optional<Key> escape_sequence();
  std::optional<Key> ss3_sequence();  // after ESC O
  std::optional<Key> csi_sequence();  // after ESC [
  Key utf8_character(int first);

  std::function<int()> next_byte_;
  int held_ = -2;  // a byte read ahead, or -2 for none
  bool after_cr_ = false;
};

}  // namespace console
