// The bytes of a file made visible for a message.
#include "console/core/quoted_bytes.hpp"

namespace console {

namespace {

// The length of the whole UTF-8 character that starts `bytes`, or 0 where none does: a lead
// byte, then the continuation bytes it announces, never an overlong form, a surrogate or a
// code point beyond U+10FFFF.
std::size_t utf8_length(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, least = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, least = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, least = 0x10000;
  else return 0;
  if (bytes.size() < length) return 0;
  unsigned code = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  // The C1 controls, U+0080 to U+009F, move a terminal as the C0 ones do.
  if (code < 0xA0) return 0;
  return length;
}

// The visible form of the byte at the start of `bytes` and how many bytes it stands for.
std::string_view visible_form(std::string_view bytes, TextBytes kind, std::size_t& taken, char (&escape)[5]) {
  const unsigned char byte = static_cast<unsigned char>(bytes.front());
  taken = 1;
  switch (byte) {
    case '\0': return "\\0";
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '\\': return "\\\\";
    default: break;
  }
  if (byte >= 0x20 && byte < 0x7F) return bytes.substr(0, 1);
  if (byte >= 0x80 && kind == TextBytes::pc) return bytes.substr(0, 1);
  if (byte >= 0x80) {
    taken = utf8_length(bytes);
    if (taken > 0) return bytes.substr(0, taken);
    taken = 1;
  }
  constexpr char hex[] = "0123456789abcdef";
  escape[0] = '\\';
  escape[1] = 'x';
  escape[2] = hex[byte >> 4];
  escape[3] = hex[byte & 0xF];
  escape[4] = '\0';
  return {escape, 4};
}

}  // namespace

std::string visible_text(std::string_view bytes, TextBytes kind) {
  std::string text;
  std::size_t characters = 0;
  while (!bytes.empty()) {
    std::size_t taken = 0;
    char escape[5];
    const std::string_view form = visible_form(bytes, kind, taken, escape);
    // A UTF-8 character is one character however many bytes it has; an escape is as many
    // characters as it shows.
    const std::size_t width = form.size() == taken && taken > 1 ? 1 : form.size();
    if (characters + width > longest_quoted) return text.append("...");
    text += form;
    characters += width;
    bytes.remove_prefix(taken);
  }
  return text;
}

namespace {

std::string quoted_in(char quote, std::string_view bytes, TextBytes kind) {
  std::string quoted(1, quote);
  quoted += visible_text(bytes, kind);
  quoted += quote;
  return quoted;
}

}  // namespace

std::string quoted_text(std::string_view bytes) { return quoted_in('"', bytes, TextBytes::utf8); }

std::string quoted_pc_text(std::string_view bytes) { return quoted_in('\'', bytes, TextBytes::pc); }

}  // namespace console
