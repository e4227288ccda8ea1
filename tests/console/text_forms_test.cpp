#include <gtest/gtest.h>
#include "console/number_text.hpp"
TEST(Smoke, Builds) { EXPECT_EQ(console::number_text(5), " 5"); }
