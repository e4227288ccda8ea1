// The start question opening the real sun calculator, and END handing over to the tides
// program with nothing of the calculator left but its line on the paper and the key labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/core/keys.hpp"
#include "support/session.hpp"
#include "tides/tides_program.hpp"
#include "tides_session.hpp"

namespace {

using tides_test::at;
namespace key_bytes = console::key_bytes;

TEST(SunHandover, EndGoesOnWithTheTidesStartUpAndEveryValueReset) {
  test_support::ScratchDirectory scratch;
  // June 21 at the default place, computed and printed, then END; at the menu, option 7's
  // second line shows the base day's date: none, though the calculator held a place and date.
  const std::string keys = std::string("Y\r") + std::string(key_bytes::f4) + "6\r" + std::string(key_bytes::f5) +
                           "21\r" + std::string(key_bytes::f6) + std::string(key_bytes::f9) +
                           std::string(key_bytes::f10) + " 7\rN" + std::string(key_bytes::f2);
  const auto result = test_support::run_session(tides::module_name, tides::run_skylevel, keys);
  EXPECT_TRUE(result.ran_out);  // F2 now types "RUN" and a CR at the menu, and the script ends there

  const std::vector<std::string> lines = result.printer_lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], at(15, "Tesk, WA,  21 June--  Sunrise: 0413  Sunset: 2013"));
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], at(32, "----------------------"));

  // The title screen follows END, with the restored key labels on row 25.
  bool title_seen = false;
  for (const auto& rows : result.waits) {
    if (rows[0] != at(23, "---=*[   WATER LEVELS   ]*=---")) continue;
    title_seen = true;
    EXPECT_EQ(rows[24], "1LIST   2RUN\x1b   3LOAD\"  4SAVE\"  5CONT\x1b  6LPT1   7TRON\x1b  8TROFF\x1b 9KEY    10SCREE");
  }
  EXPECT_TRUE(title_seen);

  // Option 7 names no date: the base day is empty after the reset.
  bool exit_seen = false;
  for (const auto& rows : result.waits)
    for (const auto& row : rows)
      if (row == at(15, "files of Base and 2ndary tides for")) exit_seen = true;
  EXPECT_TRUE(exit_seen);
  // Back at the menu, F2 typed its restored text, "RUN" and a CR, into the choice.
  const auto& last = result.last_screen;
  const auto typed = std::find(last.begin(), last.end(), "? RUN");
  ASSERT_NE(typed, last.end()) << test_support::show_rows(last);
  EXPECT_EQ(*(typed + 1), "Redo from start");
}

TEST(SunHandover, AZoneThatDoesNotFitTheLongitudePutsNoSunTimesOnThePaper) {
  // Greenwich typed as the longitude in zone P: CALC says so, and PRTDA prints nothing and
  // says it again. A sunrise before midnight at a place that fits its zone is printed as the
  // clock time of the day before.
  test_support::ScratchDirectory scratch;
  const std::string f1(key_bytes::f1), f2(key_bytes::f2), f3(key_bytes::f3), f4(key_bytes::f4), f5(key_bytes::f5),
      f6(key_bytes::f6), f9(key_bytes::f9), f10(key_bytes::f10);
  const std::string keys = "Y\r" + f4 + "6\r" + f5 + "21\r" + f2 + "0,0\r" + f6 + f9 + f1 + "65,0\r" + f2 + "60,0\r" +
                           f3 + "M\rY\r" + f6 + f9 + f10 + " " + tides_test::leave;
  const auto result = test_support::run_session(tides::module_name, tides::run_skylevel, keys);
  EXPECT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);

  const std::string zone_word = "ZONE AND LONGITUDE DO NOT AGREE: CHECK ZONE AND WLON";
  // The word on row 18 after CALC, below the place and date; then again after PRTDA has
  // drawn the screen afresh, alone.
  const test_support::Rows& calculated = test_support::find_wait(result, 18, zone_word);
  EXPECT_EQ(calculated[11], "West Longitude:                       0: 0.0") << test_support::show_rows(calculated);
  EXPECT_EQ(calculated[12], "Time Zone description              -8");
  EXPECT_EQ(calculated[16], "Tesk, WA  21 June");
  const bool said_again = std::any_of(result.waits.begin(), result.waits.end(), [&](const test_support::Rows& rows) {
    return rows[15].empty() && rows[16].empty() && rows[17] == zone_word;
  });
  EXPECT_TRUE(said_again);
  EXPECT_NE(std::find(result.sounds.begin(), result.sounds.end(), "tone 350 440"), result.sounds.end());

  const std::vector<std::string> lines = result.printer_lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], at(15, "Tesk, WA,  21 June--  Sunrise: 2328 (day before)  Sunset: 2035"));
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], at(32, "----------------------"));
  EXPECT_FALSE(scratch.exists("BASESTAT.DAT"));
}

}  // namespace
