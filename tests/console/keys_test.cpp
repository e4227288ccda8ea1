// Bytes from a pipe or a script turned into keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.hpp"

namespace {

using console::Key;
using console::KeyDecoder;
namespace codes = console::key_codes;

std::vector<Key> decode(const std::string& bytes) {
  std::size_t next = 0;
  KeyDecoder decoder([&]() -> int { return next < bytes.size() ? static_cast<unsigned char>(bytes[next++]) : -1; });
  std::vector<Key> keys;
  for (Key key = decoder.next(); key.kind != Key::Kind::end_of_input; key = decoder.next()) keys.push_back(key);
  return keys;
}

TEST(KeyDecoder, Table) {
  struct Case {
    std::string bytes;
    std::vector<Key> keys;
  };
  const auto ch = Key::character;
  const auto ext = Key::extended;
  const Case cases[] = {
      {"a\r\nb\nc\rd", {ch('a'), ch(codes::enter), ch('b'), ch(codes::enter), ch('c'), ch(codes::enter), ch('d')}},
      {"\r\r\n", {ch(codes::enter), ch(codes::enter)}},
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", {ext(59), ext(60), ext(61), ext(62)}},
      {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {ext(63), ext(64), ext(65), ext(66), ext(67), ext(68)}},
      {"\x1b[D\x1b[C\x1b[H\x1b[F\x1b[3~\x1bOH", {ext(codes::left), ext(codes::right), ext(codes::home), ext(codes::end), ext(codes::del), ext(codes::home)}},
      // the arrows and the editing keys as the PC's extended codes
      {"\x1b[A\x1b[B\x1b[D\x1b[C\x1b[H\x1b[F\x1b[2~\x1b[3~", {ext(72), ext(80), ext(75), ext(77), ext(71), ext(79), ext(82), ext(83)}},
      {"\x7f\b\x03", {ch(codes::backspace), ch(codes::backspace), ch(codes::ctrl_c)}},
      {"\x1b" "x", {ch(codes::escape), ch('x')}},
      {"\x1b[99;5Xq", {ch('q')}},  // an unknown sequence is passed over whole
      {"\x1b[5~\x1b[6~\x1b[23~\x1b[24~\x1b[Z", {ext(73), ext(81), ext(133), ext(134), ext(15)}},
      // with Shift, Ctrl or Alt: the same keys; the rxvt forms of F1 to F4
      {"\x1b[5;5~\x1b[1;2P\x1b[1;5A\x1b[24;2~", {ext(73), ext(59), ext(codes::up), ext(134)}},
      {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {ext(59), ext(60), ext(61), ext(62)}},
      {"\x1b[1;2Q\x1b[1;2R\x1b[1;2S", {ext(60), ext(61), ext(62)}},
      {"\x1bOxq", {ch('q')}},      // and so is an unknown ESC O x
      {"\xc3\xa9\xe2\x96\x80", {ch(130), ch(223)}},
      {"\xff\xc3(", {ch('?'), ch('?'), ch('(')}},
      {"\xf0\x9f\x8c\x8a!", {ch('?'), ch('!')}},  // a character of four bytes the set lacks is one key
      {std::string("\x1b\0x", 3), {ch(codes::escape), ch(0), ch('x')}},
      {"\x1b", {ch(codes::escape)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(decode(c.bytes), c.keys);
  }
}

TEST(KeyDecoder, ManyUnknownSequencesDoNotDeepenTheStack) {
  std::string bytes;
  for (int i = 0; i < 200000; ++i) bytes += "\x1b[99X";
  EXPECT_EQ(decode(bytes + "a"), std::vector<Key>{Key::character('a')});
}

}  // namespace
