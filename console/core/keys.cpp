// Byte streams to keys.
#include "console/core/keys.hpp"

#include <string>

#include "console/core/pc_characters.hpp"

namespace console {

namespace {

namespace c = key_codes;

// clang-format off
constexpr KeySequence known_sequences[] = {
    // xterm and the terminals that copy it (VTE, Konsole, PuTTY, ...); tmux and screen send
    // F1 to F12, Insert, Delete and the pages as these too.
    {"\x1bOP", c::f1},          {"\x1bOQ", c::f1 + 1},      {"\x1bOR", c::f1 + 2},      {"\x1bOS", c::f1 + 3},
    {"\x1b[15~", c::f1 + 4},    {"\x1b[17~", c::f1 + 5},    {"\x1b[18~", c::f1 + 6},    {"\x1b[19~", c::f1 + 7},
    {"\x1b[20~", c::f1 + 8},    {"\x1b[21~", c::f1 + 9},    {"\x1b[23~", c::f11},       {"\x1b[24~", c::f12},
    {"\x1b[A", c::up},          {"\x1b[B", c::down},        {"\x1b[C", c::right},       {"\x1b[D", c::left},
    {"\x1bOA", c::up},          {"\x1bOB", c::down},        {"\x1bOC", c::right},       {"\x1bOD", c::left},
    {"\x1b[H", c::home},        {"\x1b[F", c::end},         {"\x1bOH", c::home},        {"\x1bOF", c::end},
    {"\x1b[2~", c::insert},     {"\x1b[3~", c::del},        {"\x1b[5~", c::page_up},    {"\x1b[6~", c::page_down},
    // the VT220's Find and Select, which the Linux console, tmux and screen send for Home and End
    {"\x1b[1~", c::home},       {"\x1b[4~", c::end},
    // the Linux console's F1 to F5
    {"\x1b[[A", c::f1},         {"\x1b[[B", c::f1 + 1},     {"\x1b[[C", c::f1 + 2},     {"\x1b[[D", c::f1 + 3},
    {"\x1b[[E", c::f1 + 4},
    // rxvt's F1 to F4, Home and End
    {"\x1b[11~", c::f1},        {"\x1b[12~", c::f1 + 1},    {"\x1b[13~", c::f1 + 2},    {"\x1b[14~", c::f1 + 3},
    {"\x1b[7~", c::home},       {"\x1b[8~", c::end},
};
// clang-format on

}  // namespace

std::span<const KeySequence> known_key_sequences() { return known_sequences; }

const std::vector<std::string>& modified_key_sequences() {
  static const std::vector<std::string> sequences = [] {
    std::vector<std::string> made;
    const std::string_view letter_keys = "ABCDHFPQRS";
    const std::string_view tilde_keys[] = {"2", "3", "5", "6", "15", "17", "18", "19", "20", "21", "23", "24"};
    // xterm: ESC [ 1 ; m A is the up arrow with modifier m (2 Shift ... 8 Shift+Ctrl+Alt).
    for (char modifier = '2'; modifier <= '8'; ++modifier) {
      for (const char key : letter_keys) made.push_back(std::string("\x1b[1;") + modifier + key);
      for (const std::string_view key : tilde_keys) made.push_back("\x1b[" + std::string(key) + ";" + modifier + "~");
    }
    // F13 to F20 of the VT220, which rxvt sends for Shift+F3 to Shift+F10.
    const std::string_view high_keys[] = {"25", "26", "28", "29", "31", "32", "33", "34"};
    for (const std::string_view key : high_keys) made.push_back("\x1b[" + std::string(key) + "~");
    // rxvt: "$" after the number for Shift, "^" for Ctrl, "@" for both; ESC [ a is Shift+Up,
    // ESC O a Ctrl+Up.
    const std::string_view rxvt_keys[] = {"2",  "3",  "5",  "6",  "7",  "8",  "11", "12", "13", "14", "15", "17",
                                          "18", "19", "20", "21", "23", "24", "25", "26", "28", "29", "31", "32",
                                          "33", "34"};
    for (const std::string_view key : rxvt_keys)
      for (const char modifier : std::string_view("$^@")) made.push_back("\x1b[" + std::string(key) + modifier);
    for (const char arrow : std::string_view("abcd")) {
      made.push_back(std::string("\x1b[") + arrow);
      made.push_back(std::string("\x1bO") + arrow);
    }
    return made;
  }();
  return sequences;
}

int function_key_number(Key key) {
  if (key.kind != Key::Kind::extended) return 0;
  if (key.code >= key_codes::f1 && key.code < key_codes::f1 + 10) return key.code - key_codes::f1 + 1;
  return 0;
}

int KeyDecoder::take() {
  if (held_ != -2) {
    const int byte = held_;
    held_ = -2;
    return byte;
  }
  return next_byte_();
}

Key KeyDecoder::next() {
  for (;;) {
    const int byte = take();
    const bool lf_after_cr = after_cr_ && byte == '\n';
    after_cr_ = byte == '\r';
    if (byte < 0) return Key::end();
    if (lf_after_cr) continue;
    if (byte == '\r' || byte == '\n') return Key::character(key_codes::enter);
    if (byte == 127 || byte == 8) return Key::character(key_codes::backspace);
    if (byte == 27) {
      if (const auto key = escape_sequence()) return *key;
      continue;
    }
    if (byte >= 128) return utf8_character(byte);
    return Key::character(static_cast<std::uint8_t>(byte));
  }
}

namespace {

// The key that a sequence's final letter names alike after ESC O and after ESC [:
// 'P' -> F1, 'A' -> Up, 'H' -> Home; nothing for another byte.
std::optional<std::uint8_t> final_letter_key(int final_byte) {
  switch (final_byte) {
    case 'P': return key_codes::f1;
    case 'Q': return key_codes::f1 + 1;
    case 'R': return key_codes::f1 + 2;
    case 'S': return key_codes::f1 + 3;
    case 'H': return key_codes::home;
    case 'F': return key_codes::end;
    case 'A': return key_codes::up;
    case 'B': return key_codes::down;
    case 'C': return key_codes::right;
    case 'D': return key_codes::left;
    default: return std::nullopt;
  }
}

// The keys of ESC [ <number> ~ (and of rxvt's $, ^ and @ in place of ~), by their number.
// clang-format off
constexpr struct { std::string_view number; std::uint8_t scan; } numbered_keys[] = {
    {"1", key_codes::home},     {"2", key_codes::insert},   {"3", key_codes::del},
    {"4", key_codes::end},      {"5", key_codes::page_up},  {"6", key_codes::page_down},
    {"7", key_codes::home},     {"8", key_codes::end},      {"11", key_codes::f1},
    {"12", key_codes::f1 + 1},  {"13", key_codes::f1 + 2},  {"14", key_codes::f1 + 3},
    {"15", key_codes::f1 + 4},  {"17", key_codes::f1 + 5},  {"18", key_codes::f1 + 6},
    {"19", key_codes::f1 + 7},  {"20", key_codes::f1 + 8},  {"21", key_codes::f1 + 9},
    {"23", key_codes::f11},     {"24", key_codes::f12},
};
// clang-format on

std::optional<std::uint8_t> numbered_key(std::string_view number) {
  for (const auto& key : numbered_keys)
    if (key.number == number) return key.scan;
  return std::nullopt;
}

}  // namespace

std::optional<Key> KeyDecoder::escape_sequence() {
  const int introducer = take();
  if (introducer == 'O') return ss3_sequence();
  if (introducer == '[') return csi_sequence();
  // ESC alone (or before an ordinary byte) is the Escape key.
  if (introducer >= 0) put_back(introducer);
  return Key::character(key_codes::escape);
}

std::optional<Key> KeyDecoder::ss3_sequence() {
  const int final_byte = take();
  if (final_byte < 0) return Key::end();
  if (const auto scan = final_letter_key(final_byte)) return Key::extended(*scan);
  return std::nullopt;  // an unknown ESC O x is passed over
}

// Parameter bytes, then one final byte from '@' to '~', or the "$" of rxvt's Shift.
std::optional<Key> KeyDecoder::csi_sequence() {
  int final_byte = take();
  if (final_byte == '[') {
    // The Linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
    const int letter = take();
    if (letter < 0) return Key::end();
    if (letter >= 'A' && letter <= 'E') return Key::extended(static_cast<std::uint8_t>(key_codes::f1 + letter - 'A'));
    return std::nullopt;
  }
  std::string parameters;
  while (final_byte >= 0 && (final_byte < 0x40 || final_byte > 0x7E) && final_byte != '$' && parameters.size() < 16) {
    parameters += static_cast<char>(final_byte);
    final_byte = take();
  }
  if (final_byte < 0) return Key::end();
  if (final_byte == 'Z') return Key::extended(key_codes::shift_tab);
  if (const auto scan = final_letter_key(final_byte)) return Key::extended(*scan);
  if (final_byte == '~' || final_byte == '$' || final_byte == '^' || final_byte == '@') {
    // With Shift, Ctrl or Alt held the key's number is followed by ";" and the modifier:
    // ESC [ 5 ; 5 ~ is Ctrl+Page Up. The key is the same key. rxvt ends the number with $
    // for Shift, ^ for Ctrl and @ for both.
    const std::string_view key_number = std::string_view(parameters).substr(0, parameters.find(';'));
    if (const auto scan = numbered_key(key_number)) return Key::extended(*scan);
  }
  return std::nullopt;  // an unknown sequence is passed over
}

Key KeyDecoder::utf8_character(int first) {
  int length = 0;
  char32_t code_point = 0;
  if ((first & 0xE0) == 0xC0) {
    length = 1;
    code_point = first & 0x1F;
  } else if ((first & 0xF0) == 0xE0) {
    length = 2;
    code_point = first & 0x0F;
  } else if ((first & 0xF8) == 0xF0) {
    length = 3;
    code_point = first & 0x07;
  } else {
    return Key::character('?');
  }
  for (int i = 0; i < length; ++i) {
    const int byte = take();
    if (byte < 0 || (byte & 0xC0) != 0x80) {
      if (byte >= 0) put_back(byte);
      return Key::character('?');
    }
    code_point = (code_point << 6) | static_cast<char32_t>(byte & 0x3F);
  }
  return Key::character(pc_character_of_unicode(code_point));
}

}  // namespace console
