// The text forms: plain numbers, templates, zero-padded fields and clock times.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "console/core/format_using.hpp"
#include "console/core/number_text.hpp"
#include "console/core/quoted_bytes.hpp"

namespace {

using console::format_using;
using console::hhmm_text;
using console::number_text;
using console::pad2;
using console::pad3;

struct NumberCase {
  float value;
  const char* text;
};

TEST(NumberText, FixedAndExponentForms) {
  const NumberCase cases[] = {
      {0.0f, " 0"},           {5.0f, " 5"},
      {-2.0f, "-2"},          {0.5f, " .5"},
      {-0.25f, "-.25"},       {12.5f, " 12.5"},
      {100.0f, " 100"},       {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"}, {0.03333333f, " 3.333333E-02"},
      // The single nearest 1/30 is 0.0333333350718...: its eighth digit is a 5, so it reads one more.
      {1.0f / 30.0f, " 3.333334E-02"},
      {1e7f, " 1E+07"},       {0.00001f, " .00001"},
      {754.0f, " 754"},       {-60.0f, "-60"},
      {9999999.0f, " 9999999"}, {12345675.0f, " 1.234568E+07"},  // the eighth digit rounds up
      {0.1f, " .1"},          {57.295776f, " 57.29578"},
      {1e-8f, " 1E-08"},      {123456.7f, " 123456.7"},
      {-1e20f, "-1E+20"},     {1.5e-7f, " 1.5E-07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(number_text(c.value), c.text);
  }
}

// The digits as the float's whole exact expansion gives them, cut after the eighth.
console::DecimalDigits exact_seven_digits(float value) {
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "%.130e", std::fabs(static_cast<double>(value)));
  std::string all;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p != '.') all += *p;
  int exponent = std::atoi(p + 1);
  std::string kept = all.substr(0, 7);
  if (all[7] >= '5') {
    int i = 6;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      kept = "1000000";
      ++exponent;
    }
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  return {kept, exponent - static_cast<int>(kept.size()) + 1};
}

TEST(NumberText, SevenDigitsAgreeWithTheExactExpansion) {
  // The quick reading takes seventeen rounded digits; a carry into the eighth must send it to
  // the whole expansion. Floats of every size, and the hundredths a day's values are made of.
  std::mt19937 random(1990);
  std::vector<float> values;
  for (int i = 0; i < 200000; ++i) {
    const std::uint32_t bits = random();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value) && value != 0) values.push_back(value);
  }
  for (int i = 1; i < 200000; ++i) values.push_back(static_cast<float>(i) * 0.01f);
  for (int i = 1; i < 100000; ++i) values.push_back(static_cast<float>(i));  // times and degrees
  values.push_back(12345675.0f);
  values.push_back(std::nextafter(1.0f, 2.0f));
  for (const float value : values) {
    const auto quick = console::seven_digits(value);
    const auto exact = exact_seven_digits(value);
    ASSERT_EQ(quick.digits, exact.digits) << value;
    ASSERT_EQ(quick.exponent, exact.exponent) << value;
  }
}

struct TemplateCase {
  const char* picture;
  float first;
  float second;
  const char* text;
};

TEST(FormatUsing, Templates) {
  const TemplateCase cases[] = {
      {"##.#", 2.4f, 0, " 2.4"},          {"##.#", 0.5f, 0, " 0.5"},
      {"##.#", -1.5f, 0, "-1.5"},         {"##.#", 2.25f, 0, " 2.3"},
      {"##.#", 100.0f, 0, "%100.0"},      {"##.#", 0.04f, 0, " 0.0"},
      {"##.#", 99.96f, 0, "%100.0"},      {"##.#", -9.96f, 0, "%-10.0"},
      {"##.# ft.", 5.67f, 0, " 5.7 ft."}, {"#.## kn.", 0.5f, 0, "0.50 kn."},
      {"#.## kn.", 1.5f, 0, "1.50 kn."},  {"#.## kn.", 12.5f, 0, "%12.50 kn."},
      {"##:##.#", 48, 37.3f, "48:37.3"},  {"##:##.#", 48, 5, "48: 5.0"},
      {"###:##.#", 122, 50.2f, "122:50.2"}, {"##", 6, 0, " 6"},
      {"##", 15, 0, "15"},                {"##", 6.5f, 0, " 7"},
      {"##", -3, 0, "-3"},                {"##.#", -0.5f, 0, "-0.5"},
      {"#.## kn.", 1.005f, 0, "1.01 kn."},  // 1.005 as it reads, not as its binary 1.00499999
      {"##.#", -0.04f, 0, " 0.0"},        // a value that rounds to nothing has no sign
      {"##.# ft.", INFINITY, 0, "%Inf ft."},  // never shown as a number it is not
      {"##.# ft.", -INFINITY, 0, "%-Inf ft."},
      {"#.## kn.", 0.05f, 0, "0.05 kn."},   {"##:##.#", 48, 0.04f, "48: 0.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " -> " + c.text);
    EXPECT_EQ(format_using(c.picture, {c.first, c.second}), c.text);
  }
}

struct PadCase {
  float value;
  const char* two;
  const char* three;
};

TEST(ZeroPaddedFields, Pad2AndPad3) {
  const PadCase cases[] = {
      {5, "05", "005"},   {45, "45", "045"}, {0, "00", "000"},  {99, "99", "099"},
      {123, "23", "123"}, {-1, "99", "999"}, {-30, "70", "970"}, {5.5f, ".5", "5.5"},
      {65, "65", "065"},  {245, "45", "245"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(pad2(c.value), c.two);
    EXPECT_EQ(pad3(c.value), c.three);
  }
  EXPECT_EQ(pad2(-100), " 0");
  // 1000 + v of one digit: the whole of its two characters, never a fault.
  EXPECT_EQ(pad3(-1000), " 0");
  EXPECT_EQ(pad3(-991), " 9");
  EXPECT_EQ(pad3(-1009), "-9");
  EXPECT_EQ(pad3(-990), " 10");
}

TEST(ClockTime, HoursAndMinutes) {
  const NumberCase cases[] = {
      {570, "0930"},  {735, "1215"},  {0, "0000"},    {1439, "2359"},
      {1470, "2430"}, {1500, "2500"}, {-30, "9970"},  {25, "0025"},
      {60, "0100"},   {1304, "2144"},
      // A daylight day past midnight; hours past 99 keep their last two digits; an hour
      // before midnight.
      {1570, "2610"}, {6030, "0030"}, {-60, "9900"},
      // Minutes not whole: rounded, a half to the even minute, while the hours are floored,
      // so that the last half minute of an hour shows the hour before with 00.
      {630.5f, "1030"}, {659.6f, "1000"}, {1439.6f, "2300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(hhmm_text(c.value), c.text);
  }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(console::round_half_even(1.5f), 2.0f);
  EXPECT_EQ(console::round_half_even(2.5f), 2.0f);
  EXPECT_EQ(console::round_half_even(7.5f), 8.0f);
  EXPECT_EQ(console::round_half_even(-0.5f), -0.0f);
  EXPECT_EQ(console::round_half_even(6.6f), 7.0f);
}

}  // namespace

namespace {

// A file's bytes as a message shows them: nothing that moves a terminal, whole UTF-8 as it
// is, and 60 characters at most.
TEST(QuotedBytes, VisibleAndCut) {
  struct Case {
    std::string bytes;
    std::string visible;
  };
  const Case cases[] = {
      {"Kelp Harbor", "Kelp Harbor"},
      {"", ""},
      {std::string("\0\t\r\n\\", 5), "\\0\\t\\r\\n\\\\"},
      {"\x1b]0;title\x07\x1b[2J\x7f", "\\x1b]0;title\\x07\\x1b[2J\\x7f"},
      {"Sk\xc3\xa5l \xe2\x80\x94 \xf0\x9f\x8c\x8a", "Sk\xc3\xa5l \xe2\x80\x94 \xf0\x9f\x8c\x8a"},
      {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},                 // the C1 control CSI in UTF-8
      {"\xc3", "\\xc3"},                                 // a character cut short
      {"\xc0\xaf", "\\xc0\\xaf"},                        // an overlong '/'
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},               // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},      // past U+10FFFF
      {"\xff\xfe", "\\xff\\xfe"},
      {std::string(60, 'A'), std::string(60, 'A')},
      {std::string(61, 'A'), std::string(60, 'A') + "..."},
      {std::string(59, 'A') + "\x1b", std::string(59, 'A') + "..."},  // an escape is never split
      {std::string(56, 'A') + "\x1b", std::string(56, 'A') + "\\x1b"},
      {std::string(59, 'A') + "\xc3\xa5", std::string(59, 'A') + "\xc3\xa5"},  // one character, two bytes
      {std::string(7'000'000, 'u'), std::string(60, 'u') + "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visible.substr(0, 20));
    EXPECT_EQ(console::visible_text(c.bytes), c.visible);
  }
  EXPECT_EQ(console::quoted_text("3:12"), "\"3:12\"");
  // The station files' PC characters are each one character, whatever UTF-8 would make of them.
  EXPECT_EQ(console::quoted_pc_text("\x81\xff\x1b" + std::string(70, 'x')), "'\x81\xff\\x1b" + std::string(54, 'x') + "...'");
}

}  // namespace
