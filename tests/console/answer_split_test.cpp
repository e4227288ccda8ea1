// The answer splitter: what fits a question and what gets "Redo from start".
#include <gtest/gtest.h>

#include <variant>

#include "console/core/answer_split.hpp"

namespace {

using console::SplitFailure;
using console::split_numbers;
using console::split_text;

// An empty `values` stands for a refusal, so a row cannot expect a successful split into no
// numbers. `failure` is read for refused rows alone; it defaults to redo, and the overflow rows
// name their own.
struct NumbersCase {
  const char* line;
  int count;
  std::vector<float> values;  // empty: refused
  SplitFailure failure = SplitFailure::redo;
};

TEST(SplitNumbers, AnswersAndRefusals) {
  // Commas part the values, and the pieces must match the count: "5," has two, the second empty
  // and so 0, while "" asked for two values has one piece and is refused. Blanks inside a number
  // drop out, which makes "12 30" the single value 1230.
  const NumbersCase cases[] = {
      {"12,30", 2, {12, 30}},
      {"", 1, {0}},
      {"", 2, {}},
      {"12 30", 2, {}},               // read as 1230, and the minutes are missing
      {"12 30", 1, {1230}},
      {"5,", 2, {5, 0}},
      {",30", 2, {0, 30}},
      {"  -1 ,  0  ", 2, {-1, 0}},
      {"1,2,3", 2, {}},
      {"9.30", 2, {}},
      {"12a", 1, {}},
      {"a12", 1, {}},
      {"2.5E3", 1, {2500}},
      {"1d2", 1, {100}},
      {"-1.5e-1", 1, {-0.15f}},
      {"7!", 1, {7}},
      {"7#", 1, {7}},
      {"+4", 1, {4}},
      {"-", 1, {0}},
      {"0.99", 1, {0.99f}},
      {"1e99", 1, {}, SplitFailure::overflow},
      {"1,1e40", 2, {}, SplitFailure::overflow},
      {"\t3\t,\t4", 2, {3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto split = split_numbers(c.line, c.count);
    if (c.values.empty()) {
      ASSERT_TRUE(std::holds_alternative<SplitFailure>(split));
      EXPECT_EQ(std::get<SplitFailure>(split), c.failure);
    } else {
      ASSERT_TRUE(std::holds_alternative<std::vector<float>>(split));
      EXPECT_EQ(std::get<std::vector<float>>(split), c.values);
    }
  }
}

TEST(SplitNumbers, ValuesAreRoundedToSinglePrecision) {
  const auto split = split_numbers("57.295776", 1);
  // The expected value is the float nearest to 57.295776 written out exactly, so the comparison
  // needs no tolerance.
  EXPECT_EQ(std::get<std::vector<float>>(split)[0], 57.2957763671875f);
}

struct TextCase {
  const char* line;
  const char* text;  // nullptr: refused
};

TEST(SplitText, AnswersAndRefusals) {
  const TextCase cases[] = {
      {"  NARROWS  ", "NARROWS"},
      {"", ""},
      {"AUG 12, 1990", nullptr},
      {"\"AUG 12, 1990\"", "AUG 12, 1990"},
      {"  \"A,B\"  ", "A,B"},
      {"\"A\"B", nullptr},
      {"\"open quote", "open quote"},
      {"lower case", "lower case"},
      {"N", "N"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto text = split_text(c.line);
    if (c.text == nullptr) {
      EXPECT_FALSE(text.has_value());
    } else {
      // ASSERT rather than EXPECT: a refusal has to end the test before the optional is
      // dereferenced.
      ASSERT_TRUE(text.has_value());
      EXPECT_EQ(*text, c.text);
    }
  }
}

}  // namespace
