// Options 5 and 6: the range test, the rule of cosine and the dialogues around them.
#include <gtest/gtest.h>

#include <cmath>

#include "console/core/format_using.hpp"
#include "tides/tide_height.hpp"
#include "tides_session.hpp"

namespace {

using tides::PairWhenUnbracketed;
using tides_test::at;
using tides_test::leave;
using tides_test::run_skylevel;
using tides_test::to_menu;

// A day of up to four stands; a stand given no time does not occur.
tides::TideStands day_of(std::initializer_list<std::pair<float, float>> stands) {
  // Stands 3 and 4 start as absent: -60 is the typed -1,0 in minutes, and the mark no_stand goes
  // with it. A stand in the list then overwrites both. Times are minutes after midnight.
  tides::TideStands day;
  day.stand_time[3] = day.stand_time[4] = -60;
  day.stand_mark[3] = day.stand_mark[4] = tides::no_stand;
  // Stands are numbered from 1, so element 0 of the arrays is not filled here.
  std::size_t n = 1;
  for (const auto& [time, height] : stands) {
    day.stand_time[n] = time;
    day.stand_height[n] = height;
    // Stands 1 and 2 have no mark to set because they occur on every day.
    if (n >= 3) day.stand_mark[n] = " ";
    ++n;
  }
  return day;
}

TEST(RangeTest, FromTheFirstStandToTheLastThatOccurs) {
  struct Case {
    const char* name;
    tides::TideStands day;
    float time;
    bool in_range;
  };
  const auto two_stands = day_of({{190, 9.8f}, {585, 1.2f}});
  auto fourth_without_third = day_of({{190, 9.8f}, {585, 1.2f}, {930, 10.6f}, {1300, 0.4f}});
  // Just the mark is changed; the time 930 and the height stay. The case thus shows that the mark,
  // not the time, makes a stand absent, and that the fourth stand cannot extend the day past the
  // gap.
  fourth_without_third.stand_mark[3] = tides::no_stand;
  const auto three_stands = day_of({{190, 9.8f}, {585, 1.2f}, {930, 10.6f}});
  const auto four_stands = day_of({{190, 9.8f}, {585, 1.2f}, {930, 10.6f}, {1300, 0.4f}});
  // Both ends belong to the range: each closing stand is tried at its own minute and, apart from
  // the day without a third stand, also one minute later.
  const Case cases[] = {
      {"two stands: before the first", two_stands, 189, false},
      {"two stands: the first", two_stands, 190, true},
      {"two stands: the second", two_stands, 585, true},
      {"two stands: after the second", two_stands, 586, false},
      {"no third stand ends the day at the second", fourth_without_third, 600, false},
      {"no third stand, at the second", fourth_without_third, 585, true},
      {"three stands: the third", three_stands, 930, true},
      {"three stands: after the third", three_stands, 931, false},
      {"four stands: the fourth", four_stands, 1300, true},
      {"four stands: after the fourth", four_stands, 1301, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tides::time_in_range(c.time, c.day), c.in_range);
  }
}

TEST(TideHeightAt, HalfACosineFromLowToHighWater) {
  struct Case {
    const char* name;
    tides::TideStands day;
    float time;
    float feet;
  };
  // The height is the mean of the two stands less half their range times a cosine, the angle
  // running from 0 degrees at low water to 180 at high water. At 600 the low water at 720 is 120
  // of 360 minutes away, which is 60 degrees: 5 - 3 * 0.5 = 3.5.
  const auto example = day_of({{360, 8.0f}, {720, 2.0f}});
  // In the last two cases the stands have unequal ranges, so that taking the wrong interval gives
  // a different height. At 540 the second interval gives the mean of 9 and 3, which is 6, where
  // the first could give no more than its own curve between 1 and 9.
  const Case cases[] = {
      {"the worked example at 1000", example, 600, 3.5f},
      {"at the high water", example, 360, 8.0f},
      {"at the low water", example, 720, 2.0f},
      {"half way gives the mean", example, 540, 5.0f},
      {"equal heights hold all the interval", day_of({{100, 4}, {500, 4}}), 300, 4.0f},
      {"a low water below the datum", day_of({{0, 7}, {400, -1}}), 200, 3.0f},
      {"the third interval", day_of({{0, 1}, {360, 9}, {720, 1}, {1080, 9}}), 900, 5.0f},
      {"the second interval, between its own stands", day_of({{0, 1}, {360, 9}, {720, 3}, {1080, 7}}), 540, 6.0f},
      // A quarter of the way from the low water: cos 45 degrees.
      {"the third interval, between its own stands", day_of({{0, 1}, {360, 9}, {720, 3}, {1080, 7}}), 810,
       5.0f - 2.0f * std::sqrt(0.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every time here lies between two stands, so the choice of pair for unbracketed times has no
    // effect.
    const std::optional<float> feet = tides::tide_height_at(c.time, c.day, PairWhenUnbracketed::first_pair);
    ASSERT_TRUE(feet.has_value());
    // The rule works in singles, so the last digits may differ from the exact cosine.
    EXPECT_NEAR(*feet, c.feet, 2e-5f);
  }
}

TEST(TideHeightAt, HeightsOnTheEdgeOfATenthShowTheRulesOwnDegreesPerRadian) {
  // Heights a hair from a twentieth of a foot, decided by the digits of 57.2958: 57.295 or
  // the currents' 57.295776 would print 0.7 in the first row, 57.296 0.7 in the second.
  struct Case {
    const char* name;
    tides::TideStands day;
    float time;
    const char* shown;
  };
  // Both sums land beside a twentieth. The first is 2.1 - 2.9 * cos 60 degrees, about 0.65, and
  // must print as 0.6. The second is 97 of 345 minutes from low water, about 50.6 degrees: 2.4 -
  // 2.6 * 0.6346, about 0.75, and must print as 0.8.
  const Case cases[] = {
      {"low water -0.8 at 0600, high water 5.0 at 1200, at 0800", day_of({{360, -0.8f}, {720, 5.0f}}), 480, " 0.6 ft."},
      {"low water -0.2 at 0600, high water 5.0 at 1145, at 0737", day_of({{360, -0.2f}, {705, 5.0f}}), 457, " 0.8 ft."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<float> feet = tides::tide_height_at(c.time, c.day, PairWhenUnbracketed::first_pair);
    ASSERT_TRUE(feet.has_value());
    // The printed text is compared, not the number, because the difference between the constants
    // shows only once the height is rounded to a tenth.
    EXPECT_EQ(console::format_using("##.# ft.", {*feet}), c.shown);
  }
}

TEST(TideHeightAt, TwoStandsAtOneTimeGiveNoHeight) {
  struct Case {
    const char* name;
    tides::TideStands day;
    float time;
  };
  // An interval of no length would mean dividing by zero, so the answer is an empty optional. In
  // the first case 360 also begins the interval from stand 2 to stand 3, yet the earlier interval
  // is the one taken.
  const Case cases[] = {
      {"at the shared time", day_of({{360, 8}, {360, 2}, {720, 8}}), 360},
      {"past them, taking the first pair", day_of({{360, 8}, {360, 2}}), 361},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(tides::tide_height_at(c.time, c.day, PairWhenUnbracketed::first_pair).has_value());
  }
}

TEST(TideHeightAt, StepsPastTheLargestSingleEndTheRunWithOverflow) {
  struct Case {
    const char* name;
    tides::TideStands day;
    float time;
  };
  // The largest single is about 3.4E+38. Each input fits by itself; the difference or sum of two
  // of them does not. In the third case even the difference, 1E+37, still fits, and it is a later
  // step scaling it up that passes the limit.
  const Case cases[] = {
      {"a range of 6E+38 ft.", day_of({{360, 3e38f}, {720, -3e38f}}), 480},
      {"high and low waters whose sum passes it", day_of({{360, 3e38f}, {720, 3e38f}}), 480},
      {"two stands 1E+37 minutes apart", day_of({{0, 2}, {1e37f, 8}}), 720},
      {"stands 6E+38 minutes apart", day_of({{-3e38f, 2}, {3e38f, 8}}), 720},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Overflow ends the run with a message, unlike two stands at one time, which the caller learns
    // of from the empty optional and can answer in the dialogue.
    EXPECT_EQ(test_support::fatal_message([&] { tides::tide_height_at(c.time, c.day, PairWhenUnbracketed::first_pair); }),
              "Overflow");
  }
}

TEST(TideHeightAt, UnbracketedTimesTakeTheOptionsOwnPair) {
  // Stands out of order hold 600 in no interval: the base option takes stands 1 and 2
  // (heights 1 to 9), the secondary option stands 3 and 4 (heights 10 to 20).
  const auto day = day_of({{500, 9}, {400, 1}, {300, 20}, {200, 10}});
  const std::optional<float> base = tides::tide_height_at(600, day, PairWhenUnbracketed::first_pair);
  const std::optional<float> secondary = tides::tide_height_at(600, day, PairWhenUnbracketed::by_third_stand);
  ASSERT_TRUE(base && secondary);
  // A cosine cannot leave the range between its two heights, even for a time outside the pair. A
  // result of at most 9 therefore points to stands 1 and 2, and one of at least 10 to stands 3 and
  // 4, without fixing the exact heights.
  EXPECT_LE(*base, 9.0f);
  EXPECT_GE(*secondary, 10.0f);
}

// The fields are the date, the daylight saving answer, the station, four pairs of minutes and
// feet, and the marks of stands 3 and 4, where NIL means absent. High water is 8 ft. at 0600 and
// low water 2 ft. at 1200, the same day as the worked example above.
constexpr std::string_view two_stand_day = "\"DAY 1\",\"N\",\"BASE\",360,8,720,2,-60,0,-60,0,\"NIL\",\"NIL\"\r\n";

TEST(BaseHeight, HeightOnScreenAndPaperThenARefusedTime) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", two_stand_day);
  const auto result = run_skylevel(to_menu + "5\r10,00\ry\r13,00\rx\rN\r" + leave);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.ran_out);

  const test_support::Rows first_answer = {
      at(25, "-=| BASE height at hh,mm |=-"),
      "",
      at(20, "For what time do you want the height of tide?"),
      at(25, "Enter 24 hr clock time e.g. 14,35."),
      "",
      "? 10,00",
      at(25, "Ht. at 1000 = 3.5 ft."),
      "",
      at(14, "Do you want height another time at this station(Y/N) ?"),
      "",
      "?",
  };
  // find_wait counts screen rows from 1 and the arrays from 0, so row 6 is element 5 of the
  // expected screen.
  EXPECT_EQ(test_support::find_wait(result, 6, "? 10,00"), first_answer) << test_support::show_rows(test_support::find_wait(result, 6, "? 10,00"));

  // "y" asks for another time below, without clearing; 13,00 is past the last stand.
  const test_support::Rows& refused = test_support::find_wait(result, 15, "? 13,00");
  EXPECT_EQ(refused[10], "? y");
  EXPECT_EQ(refused[11], at(20, "For what time do you want the height of tide?"));
  EXPECT_EQ(refused[14], "? 13,00");
  // The refusal names the day by the date field of the record, not by the station.
  EXPECT_EQ(refused[15], at(15, "SORRY! That time is outside the range for DAY 1"));
  EXPECT_EQ(refused[16], "");
  EXPECT_EQ(refused[17], "");
  EXPECT_EQ(refused[18], at(14, "Do you want height another time at this station(Y/N) ?"));
  EXPECT_EQ(refused[19], "");
  EXPECT_EQ(refused[20], "?");
  // One beep for the whole run: the refused time sounds, the unknown answer "x" does not.
  EXPECT_EQ(result.sounds, std::vector<std::string>{"beep"});
  // "x" only asks "?" again.
  const std::size_t asked_again = test_support::wait_number(result, 21, "? x");
  EXPECT_EQ(test_support::find_wait(result, 21, "? x")[21], "?");
  // "N" goes back to the menu.
  EXPECT_EQ(test_support::wait_after(result, asked_again)[0], at(28, "-={  MAIN MENU  }=-"));

  const std::vector<std::string> paper = tides_test::after_header(result);
  ASSERT_GE(paper.size(), 2u);
  EXPECT_EQ(paper[0], at(35, "BASE"));
  EXPECT_EQ(paper[1], at(32, "Ht. at 1000 = 3.5 ft."));
  // The refused time leaves nothing on the paper.
  EXPECT_EQ(paper.size(), 4u);  // the name, the height and the two farewell lines
}

TEST(HeightDialogues, StandsAtOneTimeGiveAMessageInsteadOfAHeight) {
  struct Case {
    const char* option;
    const char* file;
    const char* day;
    std::string question;  // the row after the message and an empty row
  };
  // The time typed, 360 minutes, equals the first stand and so passes the range test; the message
  // comes from the height that could not be worked out. Option 6 has no BASESTAT.DAT here and must
  // manage without a date.
  const Case cases[] = {
      {"5", "BASESTAT.DAT", "\"DAY 2\",\"N\",\"BASE\",360,8,360,2,-60,0,-60,0,\"NIL\",\"NIL\"\r\n",
       at(14, "Do you want height another time at this station(Y/N) ?")},
      {"6", "SECSTAT.DAT", "\"PORT BRAVO\",360,8,360,2,-60,0,-60,0,\"NIL\",\"NIL\"\r\n",
       at(14, "Do you want height another time at this station (Y/N) ?")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    test_support::ScratchDirectory scratch;
    scratch.write_file(c.file, c.day);
    const auto result = run_skylevel(to_menu + c.option + "\r6,00\rn\r" + leave);
    EXPECT_EQ(result.status, 0);
    const test_support::Rows& told = test_support::find_wait(result, 6, "? 6,00");
    EXPECT_EQ(told[6], at(15, "SORRY! Two stands of this day are at the same time there,")) << test_support::show_rows(told);
    EXPECT_EQ(told[7], at(15, "so no height of tide can be worked out between them."));
    EXPECT_EQ(told[8], "");
    EXPECT_EQ(told[9], c.question);
    EXPECT_EQ(result.sounds, std::vector<std::string>{"beep"});
    // What remains is the two farewell lines; the station's name is not printed either when there
    // is no height to go under it.
    EXPECT_EQ(tides_test::after_header(result).size(), 2u);  // no height on the paper
  }
}

TEST(SecondaryHeight, AcrossMidnightThenARefusedTime) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  // The fourth stand was moved past midnight and is stored as 0030.
  const std::string stored = "\"PORT BRAVO\",146,8.4,641,1.1,886,9.1,30,.4,\" \",\" \"\r\n";
  scratch.write_file("SECSTAT.DAT", stored);

  // Option 2 first, so that the base date is known to option 6's refusal.
  const auto result = run_skylevel(to_menu + "2\r " + "6\r23,50\r\rY\r2,00\ry\r" + leave);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.ran_out);

  // The stored 30 counts as 1470, so 2350, or 1430, lies 40 of 584 minutes before that low water,
  // about 12.3 degrees: 4.75 - 4.35 * 0.977 = 0.5.
  const test_support::Rows first_answer = {
      at(20, "-=* 2ndary Station height at time hh,mm *=-"),
      "",
      at(20, "For what time do you want the height of tide?"),
      at(25, "Enter 24 hr clock time e.g., 14,35."),
      "",
      "? 23,50",
      at(25, "Ht. at 2350 = 0.5 ft."),
      "",
      at(14, "Do you want height another time at this station (Y/N) ?"),
      "?",
  };
  EXPECT_EQ(test_support::find_wait(result, 6, "? 23,50"), first_answer) << test_support::show_rows(test_support::find_wait(result, 6, "? 23,50"));
  // An empty answer asks again.
  const test_support::Rows& asked_again =
      test_support::find_wait(result, 12, at(14, "Do you want height another time at this station (Y/N) ?"));
  EXPECT_EQ(asked_again[10], "") << test_support::show_rows(asked_again);
  EXPECT_EQ(asked_again[11], at(14, "Do you want height another time at this station (Y/N) ?"));

  // "Y" starts afresh from a cleared screen; 02,00 is before the first stand.
  const test_support::Rows refused = {
      at(20, "-=* 2ndary Station height at time hh,mm *=-"),
      "",
      at(20, "For what time do you want the height of tide?"),
      at(25, "Enter 24 hr clock time e.g., 14,35."),
      "",
      "? 2,00",
      "",
      at(25, "SORRY! That     does not compute!"),
      at(19, " Choose a time within the range for   JULY 4, 1991"),
      "",
      "",
      at(14, "Do you want height another time at this station (Y/N) ?"),
      "?",
  };
  // SECSTAT.DAT has no date field, so JULY 4, 1991 in this message can come only from the base
  // day.
  EXPECT_EQ(test_support::find_wait(result, 6, "? 2,00"), refused) << test_support::show_rows(test_support::find_wait(result, 6, "? 2,00"));
  EXPECT_EQ(result.sounds, std::vector<std::string>{"beep"});
  // "y" goes back to the menu.
  EXPECT_EQ(test_support::wait_after(result, test_support::wait_number(result, 6, "? 2,00"))[0],
            at(28, "-={  MAIN MENU  }=-"));

  const std::vector<std::string> paper = tides_test::after_header(result);
  ASSERT_GE(paper.size(), 10u);
  // Option 2's printout fills elements 0 to 7: an empty line, the station, the date, the heading
  // and four stands.
  EXPECT_EQ(paper[8], at(35, "PORT BRAVO"));
  EXPECT_EQ(paper[9], at(32, "Ht. at 2350 = 0.5 ft."));
  EXPECT_FALSE(scratch.exists("SECSTAT.DAT"));  // scrubbed at the exit, never rewritten before
}

// A run that begins with option 6 on the day files of an earlier run takes the date from
// BASESTAT.DAT for the message of a time out of range.
TEST(SecondaryHeight, TheDateOfTheStoredDayInARunThatBeginsWithIt) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT",
                     "\"MAY 3, 1991\",\"N\",\"SEATTLE\",190,9.8,585,1.2,930,10.6,1300,.4,\" \",\" \"\r\n");
  scratch.write_file("SECSTAT.DAT", "\"EAST BAY\",146,8.428,641,1.08,886,9.116,1356,.36,\" \",\" \"\r\n");
  // Option 6 is the first choice made, so no earlier option has loaded the base day. The typed
  // 1,00 is 60 minutes, before the first stand at 146, which forces the message with the date.
  const auto result = run_skylevel("N\rx6\r1,00\rN\r" + leave);
  ASSERT_FALSE(result.ran_out);
  const test_support::Rows& refused = test_support::find_wait(result, 6, "? 1,00");
  EXPECT_EQ(refused[8], at(19, " Choose a time within the range for   MAY 3, 1991")) << test_support::show_rows(refused);
}

TEST(HeightDialogues, EachHeightOnThePaperCarriesItsStationsName) {
  // One time asked at the base and at the secondary station: the screen shows the height
  // alone, as ever; on the paper each height stands under its own station's name.
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASESTAT.DAT", tides_test::four_stand_day);
  const std::string stored = "\"PORT BRAVO\",146,8.4,641,1.1,886,9.1,1256,.4,\" \",\" \"\r\n";
  scratch.write_file("SECSTAT.DAT", stored);
  const auto result = run_skylevel(to_menu + "5\r12,30\rN\r" + "6\r12,30\rN\r" + leave);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.ran_out);

  EXPECT_EQ(test_support::find_wait(result, 7, at(25, "Ht. at 1230 = 5.6 ft."))[0],
            at(25, "-=| BASE height at hh,mm |=-"));
  // 1230 is 750 minutes, 109 of the 245 from the low water at 641 to the high water at 886, about
  // 80 degrees: 5.1 - 4 * 0.172 = 4.4.
  EXPECT_EQ(test_support::find_wait(result, 7, at(25, "Ht. at 1230 = 4.4 ft."))[0],
            at(20, "-=* 2ndary Station height at time hh,mm *=-"));
  const std::vector<std::string> paper = tides_test::after_header(result);
  const std::vector<std::string> heights = {
      at(35, "SEATTLE"),
      at(32, "Ht. at 1230 = 5.6 ft."),
      at(35, "PORT BRAVO"),
      at(32, "Ht. at 1230 = 4.4 ft."),
  };
  ASSERT_GE(paper.size(), heights.size());
  EXPECT_EQ(std::vector<std::string>(paper.begin(), paper.begin() + 4), heights);
  EXPECT_EQ(paper.size(), 6u);  // and the two farewell lines
  // Leaving the program clears the base day as well as the secondary one.
  EXPECT_EQ(scratch.read_file("BASESTAT.DAT"), "");
}

TEST(SecondaryHeight, AFourthStandBefore0300IsTheNextDays) {
  struct Case {
    const char* what;
    const char* fourth_stand;  // its stored time
    const char* typed;
    std::string answer;  // the row below the typed time
  };
  // A fourth stand stored below 180 minutes gets 1440 added: 179 becomes 1619, or 2659, and 30
  // becomes 1470, or 2430. At 180 nothing is added, so the day ends at 0300 and 2400 is out of
  // range.
  const Case cases[] = {
      {"at 0259 it ends the day at 2659", "179", "24,00", at(25, "Ht. at 2400 = 1.6 ft.")},
      {"at 0030 it ends the day at 2430", "30", "24,30", at(25, "Ht. at 2430 = 0.4 ft.")},
      {"a minute after it is refused", "30", "24,31", ""},
      {"at 0300 it stays in the morning", "180", "24,00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("SECSTAT.DAT",
                       std::string("\"PORT BRAVO\",146,8.4,641,1.1,886,9.1,") + c.fourth_stand + ",.4,\" \",\" \"\r\n");
    const auto result = run_skylevel(to_menu + "6\r" + c.typed + "\rN\r" + leave);
    EXPECT_EQ(result.status, 0);
    const test_support::Rows& shown = test_support::find_wait(result, 6, std::string("? ") + c.typed);
    EXPECT_EQ(shown[5], std::string("? ") + c.typed) << test_support::show_rows(shown);
    EXPECT_EQ(shown[6], c.answer);
    // An empty row below the typed time could also be plain spacing, so the refusal itself is
    // checked on the next row.
    if (c.answer.empty()) {
      EXPECT_EQ(shown[7], at(25, "SORRY! That     does not compute!"));
    }
  }
}

TEST(SecondaryHeight, TheStoredFourthStandKeepsItsValue) {
  test_support::ScratchDirectory scratch;
  const std::string stored = "\"PORT BRAVO\",146,8.4,641,1.1,886,9.1,30,.4,\" \",\" \"\r\n";
  scratch.write_file("SECSTAT.DAT", stored);
  // The script stops at the menu without leaving, because the exit would scrub the very file to be
  // compared.
  const auto result = run_skylevel(to_menu + "6\r23,50\rN\r");
  EXPECT_TRUE(result.ran_out);
  // The day added to the fourth stand is for the calculation alone. Were 1470 written back in
  // place of 30, the record would no longer match.
  EXPECT_EQ(scratch.read_file("SECSTAT.DAT"), stored);
}

}  // namespace
