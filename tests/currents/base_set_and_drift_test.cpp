// Option 5: the set and drift at the base station, as whole sessions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "currents_session.hpp"

namespace {

using currents_test::at;
using currents_test::expect_screen;
using currents_test::quit;
using currents_test::run_setdrift;
using currents_test::start;

// One answer of option 5 for the day `record` as BASECURR.DAT: the time asked once, "N" to
// another, and the way out; in a scratch directory of its own.
test_support::SessionResult one_base_answer(std::string_view record, std::string_view time) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASECURR.DAT", record);
  return run_setdrift(std::string(start) + "5\r" + std::string(time) + "\r N\r" + std::string(quit));
}

TEST(BaseSetAndDrift, WorkedExampleOnScreenAndPaper) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASECURR.DAT", currents_test::admiralty_day);
  const auto result =
      run_setdrift(std::string(start) + "5\r11,30\r Y\r10,45\r Y\r12,15\r Y\r10,00\r N\r" + std::string(quit));
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);

  const std::vector<std::string> answered{
      "",
      at(30, "JUN 3, 1991"),
      at(30, "ADMIRALTY"),
      "",
      at(15, "Enter time desired for current at Base Station."),
      at(10, "Use 24 hr. time w comma between hr. and min. e.g. 10,43"),
      "? 11,30",
      "",
      at(30, "ADMIRALTY"),
      at(20, "Set at 1130 is 065 True, 1.41 kn."),
      "",
      at(25, " Press any key to continue."),
  };
  expect_screen(test_support::find_wait(result, 7, "? 11,30"), answered);
  // After the key, the question for another below the answer.
  std::vector<std::string> another = answered;
  another.insert(another.end(), {"", at(10, "Do you want another for this BASE on JUN 3, 1991 (Y/N) ?"), "?"});
  expect_screen(test_support::find_wait(result, 14, at(10, "Do you want another for this BASE on JUN 3, 1991 (Y/N) ?")),
                another);

  // "Y" clears the screen and asks again from the date, without the empty first line.
  expect_screen(test_support::find_wait(result, 6, "? 10,00"), {
      at(30, "JUN 3, 1991"),
      at(30, "ADMIRALTY"),
      "",
      at(15, "Enter time desired for current at Base Station."),
      at(10, "Use 24 hr. time w comma between hr. and min. e.g. 10,43"),
      "? 10,00",
      "",
      at(30, "ADMIRALTY"),
      at(20, "At 1000 Current is less than 0.25 kn."),
      "",
      at(25, " Press any key to continue."),
  });

  const std::vector<std::string> printed{
      at(35, "ADMIRALTY"), at(27, "Set at 1130 is 065 True, 1.41 kn."),
      at(35, "ADMIRALTY"), at(27, "Set at 1045 is 065 True, 0.77 kn."),
      at(35, "ADMIRALTY"), at(27, "Set at 1215 is 065 True, 1.85 kn."),
      at(35, "ADMIRALTY"), at(23, "At 1000 Current is less than 0.25 kn."),
  };
  EXPECT_EQ(currents_test::printout_between(result), printed);
}

TEST(BaseSetAndDrift, TimesOutsideTheDayGetTheirMessagesAndNoResult) {
  // Slacks 0200, 0800, 1400, 2000; flood maxima 0500, 1700 and ebb 1100, 2300; the given
  // slack 1, slack 4 and maximum 4 fields.
  auto sound = [](const char* slack_1, const char* slack_4, const char* max_4) {
    return std::string("\"MAY 5\",\"N\",\"SOUND\",") + slack_1 + ",480,\"\",840,\"\"," + slack_4 +
           ",300,\"F\",2,660,2,1020,\"\",2," + max_4 + ",40,220\r\n";
  };
  const std::string full_day = sound("120,\"\"", "1200,\"\"", "1380,\"\",2");
  const std::vector<std::string> day_before{at(15, "You must use the last currents of the day before and"),
                                            at(15, "the first currents of MAY 5 for solution.")};
  const std::vector<std::string> next_day{at(15, "You must use the last currents of MAY 5 and"),
                                          at(15, "the first currents of the next day for solution.")};
  struct Case {
    const char* what;
    std::string record;
    const char* time;
    std::vector<std::string> message;
  };
  const Case cases[] = {
      {"before the first slack and maximum", full_day, "1,00", day_before},
      {"after the fourth slack and maximum", full_day, "23,30", next_day},
      // An absent fourth event lets the time past the test of the fourth slack and maximum, but
      // no slack and maximum of the day bracket it: the cosine rule between slack 1 and
      // maximum 1 would give a drift that is not the current's.
      {"fourth slack absent, after its filled time 2000", sound("120,\"\"", "0,\"NIL\"", "1380,\"\",2"), "23,30",
       next_day},
      {"fourth maximum absent, after the fourth slack", sound("120,\"\"", "1200,\"\"", "0,\"NIL\",0"), "21,00",
       next_day},
      // After the third slack of a day without a third maximum, the absent maximum at 0000
      // would bracket the time with the filled fourth slack and give a drift of 0.
      {"third and fourth maxima and fourth slack absent, after the third slack",
       "\"MAY 5\",\"N\",\"SOUND\",120,\"\",480,\"\",840,\"\",0,\"NIL\",300,\"F\",2,660,2,0,\"NIL\",0,0,\"NIL\",0,40,"
       "220\r\n",
       "16,00", next_day},
      {"a time of 99999 hours after a day without a fourth maximum", sound("120,\"\"", "1200,\"\"", "0,\"NIL\",0"),
       "99999,0", next_day},
      {"a time of 3E+38 minutes after a day without a fourth slack", sound("120,\"\"", "0,\"NIL\"", "1380,\"\",2"),
       "5e36,0", next_day},
      {"first slack absent, before its filled time 0200", sound("0,\"NIL\"", "1200,\"\"", "1380,\"\",2"), "1,00",
       day_before},
      // Without the test of the first slack and maximum, the absent third maximum at 0000
      // would bracket this time with the fourth slack.
      {"before the first slack and maximum of a day without a third and fourth maximum",
       "\"MAY 5\",\"N\",\"SOUND\",120,\"\",480,\"\",840,\"\",1200,\"\",300,\"F\",2,660,2,0,\"NIL\",0,0,\"NIL\",0,40,"
       "220\r\n",
       "1,00", day_before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = one_base_answer(c.record, c.time);
    ASSERT_FALSE(result.ran_out);
    std::vector<std::string> screen{
        "",
        at(30, "MAY 5"),
        at(30, "SOUND"),
        "",
        at(15, "Enter time desired for current at Base Station."),
        at(10, "Use 24 hr. time w comma between hr. and min. e.g. 10,43"),
        std::string("? ") + c.time,
        "",
    };
    screen.insert(screen.end(), c.message.begin(), c.message.end());  // two rows
    screen.insert(screen.end(), {
        "",
        at(20, "When ready to proceed, press any key."),
        at(10, "Do you want another for this BASE on MAY 5 (Y/N) ?"),
        "?",
    });
    expect_screen(test_support::find_wait(result, 13, at(10, "Do you want another for this BASE on MAY 5 (Y/N) ?")),
                  screen);
    EXPECT_TRUE(currents_test::printout_between(result).empty());
  }
}

TEST(BaseSetAndDrift, ALongDateGoesToTheNextRowAloneInEachMessage) {
  // The literals and the date are items of their own: a date that no longer fits after a
  // literal begins the next row, and the literal after it follows it there.
  const std::string date = "SATURDAY THE FIFTH OF MAY 1990, PACIFIC DAYLIGHT";  // 48 characters
  const std::string full_day = "\"" + date +
                               "\",\"N\",\"SOUND\",120,\"\",480,\"\",840,\"\",1200,\"\",300,\"F\",2,660,2,1020,\"\",2,1380,"
                               "\"\",2,40,220\r\n";
  struct Case {
    const char* time;
    std::vector<std::string> message;
  };
  const Case cases[] = {
      {"1,00", {at(15, "the first currents of"), date + " for solution."}},
      {"23,30", {at(15, "You must use the last currents of"), date + " and"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    const auto result = one_base_answer(full_day, c.time);
    ASSERT_FALSE(result.ran_out);
    const test_support::Rows& rows = test_support::find_wait(result, 14, at(10, "Do you want another for this BASE on"));
    const std::vector<std::string> shown(rows.begin(), rows.end());
    for (const std::vector<std::string>& wanted :
         {c.message, std::vector<std::string>{at(10, "Do you want another for this BASE on"), date + " (Y/N) ?"}})
      EXPECT_NE(std::search(shown.begin(), shown.end(), wanted.begin(), wanted.end()), shown.end())
          << wanted[0] << "\n" << test_support::show_rows(rows);
  }
}

TEST(BaseSetAndDrift, ThresholdAndWideDriftAndNoFigureForASlackAtItsMaximum) {
  // Slack 1 at 1000 and maximum 1 at 1300 of the given knots; the time 13,00 gives them whole.
  auto day_with_knots = [](const char* knots) {
    return std::string("\"D\",\"N\",\"ST\",600,\"\",960,\"\",1320,\"\",0,\"NIL\",780,\"F\",") + knots +
           ",1140,2,0,\"NIL\",0,0,\"NIL\",0,65,245\r\n";
  };
  // Slack 1 at 1000 and maximum 1 at the given minutes of the day and knots.
  auto day_with_maximum = [](const char* max_time, const char* knots) {
    return std::string("\"D\",\"N\",\"ST\",600,\"\",960,\"\",1320,\"\",0,\"NIL\",") + max_time + ",\"F\"," + knots +
           ",1140,2,0,\"NIL\",0,0,\"NIL\",0,65,245\r\n";
  };
  struct Case {
    const char* what;
    std::string record;
    const char* time;
    std::string screen_line;   // the row after the station's name
    std::string printer_line;  // "" when nothing is printed
  };
  const Case cases[] = {
      {"exactly 0.25 knots is a result", day_with_knots(".25"), "13,00", at(20, "Set at 1300 is 065 True, 0.25 kn."),
       at(27, "Set at 1300 is 065 True, 0.25 kn.")},
      {"0.2499 knots is less than 0.25", day_with_knots(".2499"), "13,00", at(20, "At 1300 Current is less than 0.25 kn."),
       at(23, "At 1300 Current is less than 0.25 kn.")},
      {"12.5 knots is too wide for its template", day_with_knots("12.5"), "13,00",
       at(20, "Set at 1300 is 065 True, %12.50 kn."), at(27, "Set at 1300 is 065 True, %12.50 kn.")},
      {"slack and maximum both at 1000: no figure, nothing printed",
       "\"D\",\"N\",\"ST\",600,\"\",960,\"\",1320,\"\",0,\"NIL\",600,\"F\",2,1140,2,0,\"NIL\",0,0,\"NIL\",0,65,245\r\n",
       "10,00", at(15, "Slack and Max. current both at 1000 in the day:"), ""},
      {"first slack absent: a time between its filled time 0200 and the first maximum is answered",
       "\"D\",\"N\",\"ST\",0,\"NIL\",480,\"\",840,\"\",1200,\"\",300,\"F\",2,660,2,1020,\"\",2,1380,\"\",2,65,245\r\n",
       "3,00", at(20, "Set at 0300 is 065 True, 1.00 kn."), at(27, "Set at 0300 is 065 True, 1.00 kn.")},
      {"on the fourth maximum after the fourth slack: its velocity and no message",
       "\"D\",\"N\",\"ST\",120,\"\",480,\"\",840,\"\",1200,\"\",300,\"F\",2,660,2,1020,\"\",2,1380,\"\",2,65,245\r\n",
       "23,00", at(20, "Set at 2300 is 245 True, 2.00 kn."), at(27, "Set at 2300 is 245 True, 2.00 kn.")},
      {"a sense stored as f reads as F",
       "\"D\",\"N\",\"ST\",600,\"\",960,\"\",1320,\"\",0,\"NIL\",780,\"f\",2,1140,2,0,\"NIL\",0,0,\"NIL\",0,65,245\r\n",
       "11,30", at(20, "Set at 1130 is 065 True, 1.41 kn."), at(27, "Set at 1130 is 065 True, 1.41 kn.")},
      {"on the first maximum of a day that begins with one: its velocity whole",
       "\"D\",\"N\",\"ST\",320,\"\",700,\"\",1075,\"\",1450,\"\",130,\"F\",2,510,2,885,\"\",2,1265,\"\",2,65,245\r\n",
       "2,10", at(20, "Set at 0210 is 065 True, 2.00 kn."), at(27, "Set at 0210 is 065 True, 2.00 kn.")},
      // Drifts a ten-millionth from a half hundredth, decided by the last digit of 57.295776.
      {"0.965 knots shows 0.97", day_with_maximum("725", "2.8"), "10,28", at(20, "Set at 1028 is 065 True, 0.97 kn."),
       at(27, "Set at 1028 is 065 True, 0.97 kn.")},
      {"0.405 knots shows 0.40", day_with_maximum("890", "3"), "10,25", at(20, "Set at 1025 is 065 True, 0.40 kn."),
       at(27, "Set at 1025 is 065 True, 0.40 kn.")},
      {"fourth slack absent: a time before its filled time 2000 is answered from it",
       "\"D\",\"N\",\"ST\",120,\"\",480,\"\",840,\"\",0,\"NIL\",300,\"F\",2,660,2,1020,\"\",2,1380,\"\",2,65,245\r\n",
       "19,00", at(20, "Set at 1900 is 065 True, 1.00 kn."), at(27, "Set at 1900 is 065 True, 1.00 kn.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = one_base_answer(c.record, c.time);
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(result.status, 0);
    // The answer's screen: the station's name above the answer.
    const test_support::Rows& shown = test_support::find_wait(result, 9, at(30, "ST"));
    EXPECT_EQ(shown[8], at(30, "ST")) << test_support::show_rows(shown);
    EXPECT_EQ(shown[9], c.screen_line);
    if (c.printer_line.empty()) {
      EXPECT_EQ(shown[10], at(15, "no drift can be figured.  Check the day entered."));
      EXPECT_TRUE(currents_test::printout_between(result).empty());
    } else {
      EXPECT_EQ(currents_test::printout_between(result), (std::vector<std::string>{at(35, "ST"), c.printer_line}));
    }
  }
}

}  // namespace
