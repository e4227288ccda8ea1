// Bytes from a pipe or a script turned into keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "console/core/keys.hpp"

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

// What each family of terminals sends for the keys, in this order: F1 to F12, Up, Down,
// Right, Left, Home, End, Insert, Delete, Page Up, Page Down. Every one is known to the real
// terminal besides terminfo, and the decoder reads it as the same key.
TEST(KeyDecoder, EveryTerminalFamilysKeys) {
  const std::uint8_t keys[] = {codes::f1,     codes::f1 + 1, codes::f1 + 2, codes::f1 + 3, codes::f1 + 4,
                               codes::f1 + 5, codes::f1 + 6, codes::f1 + 7, codes::f1 + 8, codes::f1 + 9,
                               codes::f11,    codes::f12,    codes::up,     codes::down,   codes::right,
                               codes::left,   codes::home,   codes::end,    codes::insert, codes::del,
                               codes::page_up, codes::page_down};
  struct Family {
    const char* name;
    std::string_view bytes[std::size(keys)];
  };
  // clang-format off
  const Family families[] = {
      {"xterm", {"\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~",
                 "\x1b[21~", "\x1b[23~", "\x1b[24~", "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1b[H", "\x1b[F",
                 "\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~"}},
      {"xterm, application cursor keys",
                {"\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~",
                 "\x1b[21~", "\x1b[23~", "\x1b[24~", "\x1bOA", "\x1bOB", "\x1bOC", "\x1bOD", "\x1bOH", "\x1bOF",
                 "\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~"}},
      {"VT220", {"\x1b[11~", "\x1b[12~", "\x1b[13~", "\x1b[14~", "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~",
                 "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~", "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1b[1~",
                 "\x1b[4~", "\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~"}},
      {"Linux console",
                {"\x1b[[A", "\x1b[[B", "\x1b[[C", "\x1b[[D", "\x1b[[E", "\x1b[17~", "\x1b[18~", "\x1b[19~",
                 "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~", "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1b[1~",
                 "\x1b[4~", "\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~"}},
      {"rxvt",  {"\x1b[11~", "\x1b[12~", "\x1b[13~", "\x1b[14~", "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~",
                 "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~", "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1b[7~",
                 "\x1b[8~", "\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~"}},
      {"tmux",  {"\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~",
                 "\x1b[21~", "\x1b[23~", "\x1b[24~", "\x1bOA", "\x1bOB", "\x1bOC", "\x1bOD", "\x1b[1~", "\x1b[4~",
                 "\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~"}},
      {"screen", {"\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~",
                 "\x1b[21~", "\x1b[23~", "\x1b[24~", "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1b[1~", "\x1b[4~",
                 "\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~"}},
  };
  // clang-format on
  const auto known = console::known_key_sequences();
  for (const Family& family : families) {
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      SCOPED_TRACE(std::string(family.name) + ", key " + std::to_string(i + 1) + ": " + std::string(family.bytes[i]).substr(1));
      EXPECT_EQ(decode(std::string(family.bytes[i]) + "q"), (std::vector<Key>{Key::extended(keys[i]), Key::character('q')}));
      const auto found = std::find_if(known.begin(), known.end(),
                                      [&](const console::KeySequence& k) { return k.bytes == family.bytes[i]; });
      ASSERT_NE(found, known.end());
      EXPECT_EQ(found->scan, keys[i]);
    }
  }
}

// Shift, Ctrl or Alt held: one key at most, and none of its bytes typed into an answer.
TEST(KeyDecoder, KeysWithModifiersLeaveNoCharacters) {
  for (const std::string& bytes : console::modified_key_sequences()) {
    SCOPED_TRACE(bytes.substr(1));
    const std::vector<Key> keys = decode(bytes + "q");
    ASSERT_FALSE(keys.empty());
    EXPECT_LE(keys.size(), 2u);
    EXPECT_EQ(keys.back(), Key::character('q'));
    if (keys.size() == 2) EXPECT_EQ(keys.front().kind, Key::Kind::extended);
  }
  // rxvt's Shift and Ctrl forms are their keys, like xterm's.
  EXPECT_EQ(decode("\x1b[7$\x1b[2^\x1b[3@\x1b[1;5H"), (std::vector<Key>{Key::extended(codes::home), Key::extended(codes::insert),
                                                                    Key::extended(codes::del), Key::extended(codes::home)}));
}

TEST(KeyDecoder, ManyUnknownSequencesDoNotDeepenTheStack) {
  std::string bytes;
  for (int i = 0; i < 200000; ++i) bytes += "\x1b[99X";
  EXPECT_EQ(decode(bytes + "a"), std::vector<Key>{Key::character('a')});
}

}  // namespace
