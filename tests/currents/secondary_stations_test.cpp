// Options 4, 3, 6 and 8: the station file, the secondary day, set and drift there, and the
// display of a station's corrections, as whole sessions.
#include <gtest/gtest.h>

#include <algorithm>

#include "currents/current_corrections.hpp"
#include "currents/current_records.hpp"
#include "currents/set_and_drift.hpp"
#include "currents_session.hpp"

namespace {

using currents_test::at;
using currents_test::expect_screen;
using currents_test::quit;
using currents_test::run_setdrift;
using currents_test::start;
using currents_test::stop;

const std::string gull_passage = "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n";

// No daylight saving: slack 0400, flood maximum 0710 of 2 knots, slack 1030, maximum 1340 of
// 2.4, slack 1640, maximum 2000 of 1.5, slack 2320, no fourth maximum.
const std::string august_day =
    "\"AUG 12\",\"N\",\"BASE\",240,\"\",630,\"\",1000,\"\",1400,\"\",430,\"F\",2,820,2.4,1200,\"\",1.5,0,\"NIL\",0,65,245\r\n";

TEST(EnterStationCorrections, AppendsOneRecordPerCompletedStation) {
  test_support::ScratchDirectory scratch;
  // A record already in the file must stay in front of the new ones, which shows that option 4
  // appends and does not write the file anew.
  const std::string earlier = "\"OLD REACH\",\"+\",5,\"+\",5,\"+\",5,\"+\",5,1,0,1,0,10,190\r\n";
  scratch.write_file("CURRSTAT.DAT", earlier);
  // The second station carries the odd answers. Double quotes in its name and sign are stored as
  // apostrophes, since a double quote marks the end of a field; an empty sign stays empty; 1,00
  // becomes 60 minutes and 2,00 becomes 120. The answer no counts as N and skips the question for
  // the limit, which leaves 0, and y counts as Y. The name 0 ends the option.
  const std::string keys =
      "4\r"
      "GULL PASSAGE\r-\r0,25\r+\r1,10\r-\r0,15\r+\r0,40\r1.2\rN\r1.5\rY\r2.5\r95\r280\r"
      "KELP \"NORTH\"\rx\"\r1,00\r\r0,5\r+\r2,00\r\r0,0\r.8\ry\r3\r.9\rno\r10\r190\r"
      "0\r";
  const auto result = run_setdrift(start + keys + quit);
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(scratch.read_file("CURRSTAT.DAT"),
            earlier + gull_passage + "\"KELP 'NORTH'\",\"x'\",60,\"\",5,\"+\",120,\"\",0,.8,3,.9,0,10,190\r\n");

  // The velocity questions start at row 6: the cursor was put at row 5, column 25.
  const test_support::Rows& velocities = test_support::find_wait(result, 6, at(20, "Enter velocity factor for FLOOD current."));
  EXPECT_EQ(velocities[6], "?") << test_support::show_rows(velocities);

  // The first station's questions as they stand at its last answer of each screen.
  const std::vector<std::string> time_corrections{
      at(25, "2ndary Station correction data"),
      "",
      at(18, "Enter name of 2ndary Station in CAPS (0 to END)"),
      "? GULL PASSAGE",
      "",
      at(15, "Enter Sign (+ or -) of correction for Min. BEFORE FLOOD"),
      "? -",
      "",
      at(18, "Enter hr., min. for Min. Curr. BEFORE FLOOD."),
      at(24, "Use comma between hr. and min."),
      "? 0,25",
      "",
      at(18, "Enter Sign (+ or -) of Max. FLOOD time Corr."),
      "? +",
      "",
      at(12, "Enter hours and minutes of Max. FLOOD time Corr. e.g. 1,03"),
      "? 1,10",
      "",
      at(16, "Enter Sign (+ or -) of correction for Min. BEFORE EBB"),
      "? -",
      "",
      at(20, " Enter hr.,min. of Min. Curr. BEFORE EBB."),
      at(20, "Use comma between hr, min."),
      "? 0,15",
      "",
      at(14, "Enter Sign (+ or -) of Max. EBB time correction."),
      "? +",
      "",
      at(12, "Enter hrs, min. for Max EBB time correction, e.g. 1,15"),
      "?",
  };
  // The 30 lines are five more than the screen's 25 rows, so the first five have scrolled off and
  // the question at index 28 stands on row 29 - 5 = 24.
  expect_screen(test_support::find_wait(result, 24, time_corrections[28]), time_corrections);
  // Its first question, before the later ones have come.
  std::vector<std::string> first_sign(time_corrections.begin(), time_corrections.begin() + 6);
  // These lines fit without scrolling, so the sign question is still on row 6, with the cursor on
  // the row below.
  first_sign.push_back("?");
  expect_screen(test_support::find_wait(result, 6, time_corrections[5]), first_sign);
  // These 25 lines fill the screen exactly, so nothing has scrolled. After N no flood limit is
  // asked for, whereas Y brings the question for the ebb limit.
  expect_screen(test_support::find_wait(result, 24, at(23, "Enter TRUE direction of EBB current.")), {
      "",
      "",
      "",
      "",
      "",
      at(20, "Enter velocity factor for FLOOD current."),
      "? 1.2",
      "",
      at(18, "Do the tables show a max. FLOOD current? (Y/N)"),
      "? N",
      "",
      at(20, "Enter velocity factor for EBB current."),
      "? 1.5",
      "",
      at(18, "Do the tables show a max. EBB current? (Y/N)"),
      "? Y",
      "",
      at(20, "Enter the max. EBB current for this station"),
      "? 2.5",
      "",
      at(23, "Enter TRUE direction of FLOOD current."),
      "? 95",
      "",
      at(23, "Enter TRUE direction of EBB current."),
      "?",
  });
  // The heading stands only above the first name.
  const test_support::Rows& first_name = test_support::find_wait(result, 3, at(18, "Enter name of 2ndary Station in CAPS (0 to END)"));
  EXPECT_EQ(first_name[0], at(25, "2ndary Station correction data")) << test_support::show_rows(first_name);
  EXPECT_EQ(first_name[2], at(18, "Enter name of 2ndary Station in CAPS (0 to END)"));
  std::size_t names_on_a_cleared_screen = 0;
  // Counts the waits whose first row is the name question and whose second is still an empty
  // prompt. The first name does not count, as the heading holds row 1 there; the questions after
  // each of the two finished stations do, the last of them being answered with 0.
  for (const auto& wait : result.waits)
    names_on_a_cleared_screen += wait[0] == at(18, "Enter name of 2ndary Station in CAPS (0 to END)") && wait[1] == "?";
  EXPECT_EQ(names_on_a_cleared_screen, 2u);
}

// Two rules of the station file: a station cut short leaves nothing in it, and option 4 makes the
// file even when the first name is 0.
TEST(EnterStationCorrections, BrokenDialogueLeavesNoPartOfItsRecordAndZeroCreatesTheFile) {
  {
    test_support::ScratchDirectory scratch;
    scratch.write_file("CURRSTAT.DAT", gull_passage);
    const auto result = run_setdrift(start + "4\rKELPSIDE\r-\r0,25\r+\r1,10\r\x03 ");
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(result.status, currents_test::stopped_status);
    EXPECT_EQ(scratch.read_file("CURRSTAT.DAT"), gull_passage);
  }
  {
    test_support::ScratchDirectory scratch;
    // Option 8 then searches the empty file: it reports the name as not on file and asks again,
    // and 0 ends it.
    const auto result = run_setdrift(start + "4\r0\r8\rGULL\r0\r" + quit);
    ASSERT_FALSE(result.ran_out);
    EXPECT_TRUE(scratch.exists("CURRSTAT.DAT"));
    EXPECT_EQ(scratch.read_file("CURRSTAT.DAT"), "");
    EXPECT_EQ(test_support::find_wait(result, 1, at(23, "THAT ONE'S NOT ON FILE!"))[5], "?");
  }
}

// The look-up through option 8: a typed name finds its own station, the same name wherever it
// stands, else the first whose name it begins when it has five characters or more.
TEST(FindStationCorrection, TheSameNameOrTheStartOfOneOfFiveCharactersOrMore) {
  // Only the name differs between these records, so names and line order alone decide which
  // station is found.
  auto record = [](const char* name) {
    return std::string("\"") + name + "\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n";
  };
  struct Case {
    std::string file;
    const char* wanted;
    const char* found;  // nullptr: not on file
    bool short_name = false;  // not on file, and told that a short name must be typed whole
  };
  // The order of preference shows where two records compete. The same name beats an earlier record
  // that merely begins with it, and a beginning as typed beats the same name in other letters, so
  // GULL PASSAGE finds GULL PASSAGE NORTH before Gull Passage. GULL has four characters and gets
  // the hint, while BAY, typed whole, is found in spite of its length; an empty name gets no hint.
  // A double quote typed in a name matches the apostrophe stored for it.
  const Case cases[] = {
      {gull_passage, "GULL P", "GULL PASSAGE"},
      {gull_passage, "GULL", nullptr, true},
      {gull_passage, "GULL PASSAGE NORTH", nullptr},
      {gull_passage, "GULL PASSAGE", "GULL PASSAGE"},
      {record("KELPSIDE") + record("KELPAN REACH"), "KELPA", "KELPAN REACH"},
      {record("ALPHA") + record("BRAVO") + record("CHARLIE"), "CHARLIE", "CHARLIE"},
      {"", "GULL P", nullptr},
      {record("PORT BRAVO"), "PORT ANGELES", nullptr},
      {record("PORT BRAVO"), "PORT ALBA", nullptr},
      {record("GULL PASSAGE NORTH") + gull_passage, "GULL PASSAGE", "GULL PASSAGE"},
      {record("GULL PASSAGE NORTH") + gull_passage, "GULL P", "GULL PASSAGE NORTH"},
      {gull_passage, "", nullptr},
      {record("SAM'S COVE"), "SAM\"S COVE", "SAM'S COVE"},
      // Letter case ignored only where the name as typed finds nothing.
      {record("Gull Passage"), "GULL PASSAGE", "Gull Passage"},
      {record("Gull Passage"), "GULL P", "Gull Passage"},
      {record("Gull Passage") + gull_passage, "GULL P", "GULL PASSAGE"},
      {record("GULL PASSAGE NORTH") + record("Gull Passage"), "GULL PASSAGE", "GULL PASSAGE NORTH"},
      {record("Gull Passage") + record("GULL PASSAGE"), "gull passage", "Gull Passage"},
      {record("Gull Passage"), "gull", nullptr, true},
      {record("BAY"), "bay", "BAY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted);
    test_support::ScratchDirectory scratch;
    scratch.write_file("CURRSTAT.DAT", c.file);
    // A found station shows its corrections and waits for a key, hence the extra blank. After a
    // miss the name is asked for at once, so a blank there would become part of the next answer.
    // The 0 ends the option in both cases.
    const auto result = run_setdrift(start + "8\r" + c.wanted + "\r" + (c.found ? " " : "") + "0\r" + quit);
    ASSERT_FALSE(result.ran_out);
    // The screen right after the name: the station's corrections, or the question again.
    const test_support::Rows& answer = test_support::wait_after(
        result, test_support::wait_number(result, 5, at(15, "Enter the NAME of 2ndary Station. (0 to End).")));
    // Row 5 holds the station's name after a hit. After a miss the same row holds the question
    // again, below the notice on row 1 and, for a short name, the hint on row 2.
    if (c.found) {
      EXPECT_EQ(answer[4], at(25, c.found)) << test_support::show_rows(answer);
    } else {
      EXPECT_EQ(answer[0], at(23, "THAT ONE'S NOT ON FILE!")) << test_support::show_rows(answer);
      EXPECT_EQ(answer[1], c.short_name ? at(15, "A name of fewer than five characters must be typed whole.") : "");
      EXPECT_EQ(answer[4], at(15, "Enter the NAME of 2ndary Station. (0 to End)."));
    }
  }
}

TEST(ShowStationCorrections, ShowsTheStoredCorrectionsAndAsksAgain) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("CURRSTAT.DAT", gull_passage);
  // The blank answers the pause after the corrections, and the 0 at the next name question returns
  // to the menu.
  const auto result = run_setdrift(start + "8\rGULL P\r 0\r" + quit);
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);
  // Minutes come back as a sign with two digits each of hours and minutes: 70 shows as +01 10 and
  // 25 with a minus as -00 25, where the sign must appear although the hours are 0. The flood
  // limit shows as the stored 0, and directions are filled to three digits.
  expect_screen(test_support::find_wait(result, 15, at(20, "Press any key to continue.")), {
      "",
      "",
      "",
      "",
      at(25, "GULL PASSAGE"),
      at(15, "Corr. for min. before FLOOD time -00 25"),
      at(15, "Corr. for max. FLOOD time +01 10"),
      at(15, "Flood velocity corr. = 1.2"),
      at(15, "Corr. for min. before EBB time -00 15"),
      at(15, "Corr for max. EBB time +00 40"),
      at(15, "EBB velocity corr. =  1.5"),
      at(15, "Maximum FLOOD current  0 kn., Maximum EBB current  2.5 kn."),
      at(15, "Flood Dir. 095 T.,  Ebb Dir. 280 T."),
      "",
      at(20, "Press any key to continue."),
  });
  // The key after the corrections asks for a name again.
  const std::size_t corrections = test_support::wait_number(result, 15, at(20, "Press any key to continue."));
  expect_screen(test_support::wait_after(result, corrections), {
      "",
      "",
      "",
      "",
      at(15, "Enter the NAME of 2ndary Station. (0 to End)."),
      "?",
  });
  EXPECT_TRUE(currents_test::printout_between(result).empty());
}

// Screen and paper put the same table at different columns, and the gaps between their headings
// differ too, so each needs heading lines of its own.
const std::string secondary_heading_1 = "                                 Min.C. Max.C. Set   Drift";
const std::string secondary_heading_2 = "                                 time   time   True   kn.";
const std::string printer_heading_1 = "                              Min.C. Max.C. Set   Drift";
const std::string printer_heading_2 = "                              time   time  True    kn.";

// A base day of four slacks and four maxima; a maximum 4 of time 0 is absent.
currents::CurrentBaseDay current_day(const char* sense, std::array<float, 4> slacks, std::array<float, 4> maxima,
                                     std::array<float, 4> knots) {
  currents::CurrentBaseDay day;
  day.first_max_sense = sense;
  // The day's arrays are used from 1 to 4 to match the numbers of slacks and maxima, while the
  // arguments count from 0.
  for (std::size_t n = 1; n <= 4; ++n) {
    day.slack_time[n] = slacks[n - 1];
    day.max_time[n] = maxima[n - 1];
    day.max_knots[n] = knots[n - 1];
  }
  // Only maximum 4 can be marked absent here. A slack of time 0 stays a real one at 0000, which
  // the case of a slack at midnight needs.
  if (maxima[3] == 0) day.max_mark[4] = "NIL";
  return day;
}

// A station's corrections in minutes, signed by text as stored: before flood, max flood,
// before ebb, max ebb; then the flood factor and limit, the ebb factor and limit.
currents::CurrentStationCorrection current_station(std::array<const char*, 4> signs, std::array<float, 4> minutes,
                                                   std::array<float, 4> factors_and_limits) {
  // Filled by position, so the values must follow the order of the struct's fields. The name and
  // the directions are the same for each case and are checked at the end of the test's loop.
  return {"ST",         signs[0],   minutes[0], signs[1],   minutes[1], signs[2], minutes[2], signs[3], minutes[3],
          factors_and_limits[0], factors_and_limits[1], factors_and_limits[2], factors_and_limits[3], 95, 280};
}

TEST(CorrectSecondaryDay, EachSlackAndMaximumGetsTheCorrectionOfItsSense) {
  struct Case {
    const char* what;
    currents::CurrentBaseDay base;
    currents::CurrentStationCorrection station;
    std::array<float, 4> slacks;
    std::array<float, 4> maxima;
    std::array<float, 4> knots;
  };
  const auto august = current_day("F", {240, 630, 1000, 1400}, {430, 820, 1200, 0}, {2, 2.4f, 1.5f, 0});
  // Traced for the first case: slack 1 comes before the flood, 240 - 25 = 215, and slack 2 before
  // the ebb, 630 - 15 = 615. Maximum 1 becomes 430 + 70 = 500 with 2 x 1.2 = 2.4 knots; maximum 2
  // becomes 820 + 40 = 860, where 2.4 x 1.5 = 3.6 is cut to the limit of 2.5. The absent maximum 4
  // is corrected like the others, 0 + 40 = 40.
  const auto gull = current_station({"-", "+", "-", "+"}, {25, 70, 15, 40}, {1.2f, 0, 1.5f, 2.5f});
  const auto none = current_station({"+", "+", "+", "+"}, {0, 0, 0, 0}, {1, 0, 1, 0});
  // Ebb at 100, slack at 300, flood at 400: when the first maximum is earlier than the first
  // slack, that slack leads to the other sense. With a before-flood correction of -10 slack 1
  // becomes 290, and with the before-ebb +30 slack 2 becomes 630.
  const auto ebb_first = current_day("E", {300, 600, 900, 1200}, {100, 400, 700, 1000}, {1, 1, 1, 1});
  // A slack's correction depends on the first maximum's sense and on whether that maximum is
  // earlier than slack 1; at equal times slacks 1 and 3 take the before-ebb one for either sense.
  // Only three values are brought round by 1440: slack 1 below 0, as 10 - 30 = -20 gives 1420, and
  // slack 4 and maximum 4 above 1439, as 1430 + 20 = 1450 gives 10. Slack 2 at 1450 and maximum 1
  // at -40 stay as they are, so readers of the day must accept such times.
  const Case cases[] = {
      {"the worked example: the ebb held to its limit, the flood unlimited", august, gull,
       {215, 615, 975, 1385}, {500, 860, 1270, 40}, {2.4f, 2.5f, 1.8f, 0}},
      {"an ebb maximum before the first slack: slacks 1 and 3 come before a flood", ebb_first,
       current_station({"-", "+", "+", "+"}, {10, 20, 30, 40}, {2, 0, 3, 0}), {290, 630, 890, 1230},
       {140, 420, 740, 1020}, {3, 2, 3, 2}},
      {"a flood maximum before the first slack: slacks 1 and 3 come before an ebb",
       current_day("F", {300, 600, 900, 1200}, {100, 400, 700, 1000}, {1, 1, 1, 1}),
       current_station({"-", "+", "+", "+"}, {10, 20, 30, 40}, {2, 0, 3, 0}), {330, 590, 930, 1190},
       {120, 440, 720, 1040}, {2, 3, 2, 3}},
      {"an ebb maximum after the first slack: slacks 1 and 3 come before the ebb",
       current_day("E", {100, 400, 700, 1000}, {300, 600, 900, 1200}, {1, 1, 1, 1}),
       current_station({"-", "+", "+", "+"}, {10, 20, 30, 40}, {2, 0, 3, 0}), {130, 390, 730, 990},
       {340, 620, 940, 1220}, {3, 2, 3, 2}},
      {"an ebb maximum at the first slack's time: slacks 1 and 3 come before the ebb",
       current_day("E", {300, 600, 900, 1200}, {300, 700, 1000, 1300}, {1, 1, 1, 1}),
       current_station({"+", "+", "+", "+"}, {10, 0, 30, 0}, {1, 0, 1, 0}), {330, 610, 930, 1210},
       {300, 700, 1000, 1300}, {1, 1, 1, 1}},
      {"the first slack and maximum at one time count as before an ebb",
       current_day("F", {300, 600, 900, 1200}, {300, 700, 1000, 1300}, {1, 1, 1, 1}),
       current_station({"+", "+", "+", "+"}, {10, 0, 30, 0}, {1, 0, 1, 0}), {330, 610, 930, 1210},
       {300, 700, 1000, 1300}, {1, 1, 1, 1}},
      {"a flood limit below the product holds it; one above leaves it", august,
       current_station({"+", "+", "+", "+"}, {0, 0, 0, 0}, {2, 3.5f, 1, 3}), {240, 630, 1000, 1400},
       {430, 820, 1200, 0}, {3.5f, 2.4f, 3, 0}},
      {"a sense neither F nor E: maxima 1 and 3 the ebb's, 2 and 4 the flood's, no limit",
       current_day("X", {300, 600, 900, 1200}, {400, 700, 1000, 1300}, {2, 2, 2, 2}),
       current_station({"+", "+", "+", "+"}, {10, 20, 30, 40}, {2, 1, 3, 1}), {330, 610, 930, 1210},
       {440, 720, 1040, 1320}, {6, 4, 6, 4}},
      {"only \"-\" subtracts", august, current_station({"", "x", "+", "--"}, {10, 10, 10, 10}, {1, 0, 1, 0}),
       {250, 640, 1010, 1410}, {440, 830, 1210, 10}, {2, 2.4f, 1.5f, 0}},
      {"slack 1 below 0000 and slack 4 and maximum 4 past 2359 come round; maximum 1 and slack 2 do not",
       current_day("F", {10, 1430, 1000, 1430}, {20, 700, 1200, 1430}, {1, 1, 1, 1}),
       current_station({"-", "-", "+", "+"}, {30, 60, 20, 20}, {1, 0, 1, 0}), {1420, 1450, 970, 10},
       {-40, 720, 1140, 10}, {1, 1, 1, 1}},
      {"slack 1 at 0000 and slack 4 and maximum 4 at 2359 stay",
       current_day("F", {0, 400, 1000, 1439}, {100, 700, 1200, 1439}, {1, 1, 1, 1}), none, {0, 400, 1000, 1439},
       {100, 700, 1200, 1439}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const currents::SecondaryCurrentDay day = currents::correct_secondary_day(c.base, c.station);
    for (std::size_t n = 1; n <= 4; ++n) {
      EXPECT_FLOAT_EQ(day.slack_time[n], c.slacks[n - 1]) << "slack " << n;
      EXPECT_FLOAT_EQ(day.max_time[n], c.maxima[n - 1]) << "maximum " << n;
      EXPECT_FLOAT_EQ(day.max_knots[n], c.knots[n - 1]) << "maximum " << n;
      // Absence travels by the mark and not by the time: maximum 4 of the worked example has the
      // time 40 and is still NIL, so code that reads the day must look at the mark.
      EXPECT_EQ(day.slack_mark[n], c.base.slack_mark[n]) << "slack " << n;
      EXPECT_EQ(day.max_mark[n], c.base.max_mark[n]) << "maximum " << n;
    }
    EXPECT_EQ(day.station_name, "ST");
    EXPECT_EQ(day.first_max_sense, c.base.first_max_sense);
    EXPECT_EQ(day.flood_direction, 95);
    EXPECT_EQ(day.ebb_direction, 280);
  }
}

// Option 3's question for a station's name, alone on a cleared screen.
const std::vector<std::string> option_3_name_question{
    "",
    "",
    "",
    "",
    at(20, "Enter the NAME of 2ndary Station in CAPS."),
    "?",
};

TEST(PrintSecondaryDay, WorkedExampleOnScreenPaperAndSeccurr) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("CURRSTAT.DAT", gull_passage);
  scratch.write_file("BASECURR.DAT", august_day);
  const auto result = run_setdrift(start + "3\rGULL P\rY\r " + stop);
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, currents_test::stopped_status);

  // The absent maximum is stored with its corrected time and its mark, as 40, NIL and 0 knots, yet
  // has no row in the tables below: eight events give seven rows.
  EXPECT_EQ(scratch.read_file("SECCURR.DAT"),
            "\"GULL PASSAGE\",\"F\",215,\"\",615,\"\",975,\"\",1385,\"\",500,2.4,860,2.5,1270,\"\",1.8,40,\"NIL\",0,95,"
            "280\r\n");
  expect_screen(test_support::find_wait(result, 5, at(20, "Enter the NAME of 2ndary Station in CAPS.")), option_3_name_question);
  using currents_test::TableRow;
  // clang-format off
  const std::vector<TableRow> rows = {
      {"                                  0335",                       "                              0335"},
      {"                                        0820   095    2.4",   "                                     0820   095    2.4"},
      {"                                  1015",                       "                              1015"},
      {"                                        1420   280    2.5",   "                                     1420   280    2.5"},
      {"                                  1615",                       "                              1615"},
      {"                                        2110   095    1.8",   "                                     2110   095    1.8"},
      {"                                  2305",                       "                              2305"},
  };
  // Six heading lines, seven rows and one empty line put the prompt on row 15, where the wait is
  // looked up.
  std::vector<std::string> screen = currents_test::with_rows({
      "",
      "",
      "                                       GULL PASSAGE",
      "                                       AUG 12",
      secondary_heading_1,
      secondary_heading_2,
  }, rows, &TableRow::screen);
  screen.insert(screen.end(), {
      "",
      "                        When ready to continue, press any key.",
  });
  const std::vector<std::string> printed = currents_test::with_rows({
      "",
      "                                   GULL PASSAGE",
      "                                   AUG 12",
      printer_heading_1,
      printer_heading_2,
  }, rows, &TableRow::paper);
  // clang-format on
  expect_screen(test_support::find_wait(result, 15, at(25, "When ready to continue, press any key.")), screen);
  std::vector<std::string> lines = result.printer_lines();
  // The first nine lines are the start-up printout. A run ended by Ctrl+C prints no farewell, so
  // the table must reach to the last line.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.end()), printed);
}

TEST(PrintSecondaryDay, NotOnFileAsksAgainAndMReturnsToTheMenu) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("CURRSTAT.DAT", gull_passage);
  scratch.write_file("BASECURR.DAT", august_day);
  // The name is confirmed before it is looked up, so GULLS, which is on no line of the file, can
  // be turned down twice without a notice. Enter alone accepts GULL, which is then too short to be
  // found. M at the last question leaves although GULL P would have matched.
  const auto result = run_setdrift(start + "3\rGULL\r\rGULLS\rN\rGULLS\rno\rGULL P\rM\r" + quit);
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);
  const test_support::Rows& not_on_file = test_support::find_wait(result, 1, at(26, "THAT ONE'S NOT ON FILE!"));
  EXPECT_EQ(not_on_file[0], at(25, " THAT ONE'S NOT ON FILE!")) << test_support::show_rows(not_on_file);
  EXPECT_EQ(not_on_file[4], at(20, "Enter the NAME of 2ndary Station in CAPS."));
  // "N" (and "no") asks for the name again on a cleared screen, without looking for the one
  // refused.
  expect_screen(test_support::wait_after(result, test_support::wait_number(result, 6, "? GULLS")), option_3_name_question);
  const test_support::Rows& confirm = test_support::find_wait(result, 6, "? GULLS");
  EXPECT_EQ(confirm[6], at(25, "Is this OK (Y/N)?")) << test_support::show_rows(confirm);
  EXPECT_EQ(confirm[7], at(20, "Type 'M' to return to menu."));
  // M leaves before a day is worked out, so there is neither file nor print.
  EXPECT_FALSE(scratch.exists("SECCURR.DAT"));
  EXPECT_TRUE(currents_test::printout_between(result).empty());
}

// A hand-mended line that does not read whole is never used: the name it answers gets its
// file, line and fault on the screen, nothing on the paper and no SECCURR.DAT; the whole
// stations on other lines are found as ever, and the file is not changed.
TEST(PrintSecondaryDay, ALineThatDoesNotReadWholeIsNamedAndNeverUsed) {
  struct Case {
    const char* what;
    std::string broken_line;
    const char* fault;
  };
  // Each line spoils one field of the Gull Passage record or the count of its fields, and the
  // fault names the field by number and meaning. The control character appears in the message as
  // its code in plain characters, so the screen shows what is in the file.
  const Case cases[] = {
      {"a field too few", "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95\r\n",
       "CURRSTAT.DAT line 1: too few fields: 14, a station has 15"},
      {"a field too many", "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280,7\r\n",
       "CURRSTAT.DAT line 1: too many fields: 16, a station has 15"},
      {"a letter O for a nought", "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,28O\r\n",
       "CURRSTAT.DAT line 1: field 15 (ebb direction): '28O' is not a number"},
      {"terminal controls for a direction", "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,\x1b\r\n",
       "CURRSTAT.DAT line 1: field 15 (ebb direction): '\\x1b' is not a number"},
      // Figures no station can have.
      {"a direction of 2800", "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,2800\r\n",
       "CURRSTAT.DAT line 1: field 15 (ebb direction): '2800' is not 0 to 360"},
      {"a ratio of -1.2", "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,-1.2,2.5,95,280\r\n",
       "CURRSTAT.DAT line 1: field 12 (ebb velocity ratio): '-1.2' is below 0"},
      {"a maximum of -2.5", "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,-2.5,95,280\r\n",
       "CURRSTAT.DAT line 1: field 13 (maximum ebb knots): '-2.5' is below 0"},
  };
  const std::string kelpside = "\"KELPSIDE\",\"+\",0,\"+\",5,\"-\",120,\"-\",45,.8,1.9,.6,0,10,190\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    const std::string stations = c.broken_line + kelpside;
    scratch.write_file("CURRSTAT.DAT", stations);
    scratch.write_file("BASECURR.DAT", august_day);
    // The refused station does not end option 3: the name question comes again at once and takes
    // KELPSIDE, whose Y and blank print it as usual.
    const auto result = run_setdrift(start + "3\rGULL PASSAGE\rY\r" + "KELPSIDE\rY\r " + stop);
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(result.status, currents_test::stopped_status);
    expect_screen(test_support::find_wait(result, 1, at(10, c.fault)), {
        at(10, c.fault),
        at(10, "That station's line cannot be read whole: mend it in the file."),
        "",
        "",
        at(20, "Enter the NAME of 2ndary Station in CAPS."),
        "?",
    });
    const std::vector<std::string> paper = result.printer_lines();
    // Guards the index below: the table starts with an empty line after the start-up lines, and
    // its second line is the station's name.
    ASSERT_GE(paper.size(), currents_test::start_up_printout().size() + 2);
    EXPECT_EQ(paper[currents_test::start_up_printout().size() + 1], at(36, "KELPSIDE"));  // the only station printed
    EXPECT_TRUE(scratch.read_file("SECCURR.DAT").starts_with("\"KELPSIDE\","));
    EXPECT_EQ(scratch.read_file("CURRSTAT.DAT"), stations);
  }
}

TEST(PrintSecondaryDay, TimesBroughtIntoTheDayAndTheTableWhenSlackAndMaximumCoincide) {
  struct Case {
    const char* what;
    const char* wanted;
    std::string base;
    // The fields have the order of gull_passage. In the case with a flood limit of .5, maximum 1
    // goes from 2 to 0.5 knots while maximum 3 stays at .4, so a limit only ever lowers a figure.
    std::string station;
    // Holds the corrected figures before the table prepares them for show. In the first case
    // maximum 1 is stored as 20 - 60 = -40 and slack 2 as 1430 + 20 = 1450, while slack 1, 10 - 30
    // = -20, has already been brought round to 1420.
    std::string seccurr;
    // Times below 0 gain a day in the table and times past 2359 do not lose one: -40 shows as 2320
    // and -1 as 2359, while 1450 shows as 2410. Rows keep the order of events, slack and maximum
    // in turn, even when the corrections have put a maximum earlier than the slack above it.
    std::vector<std::string> rows;  // the printer's event rows
    int pause_row = 16;  // a maximum row without its sense leaves its line open for the next row
  };
  // clang-format off
  const Case cases[] = {
      {"slack 1 before midnight, maximum 1 negative in the file, maximum 4 past midnight, slack 2 left at 2410", "WRAP",
       "\"D\",\"N\",\"B\",10,\"\",1430,\"\",1000,\"\",1300,\"\",20,\"F\",2,700,2,1200,\"\",2,1430,\"\",2,65,245\r\n",
       "\"WRAP\",\"-\",30,\"-\",60,\"+\",20,\"+\",20,1,0,1,0,90,270\r\n",
       "\"WRAP\",\"F\",1420,\"\",1450,\"\",970,\"\",1320,\"\",-40,2,720,2,1140,\"\",2,10,\"\",2,90,270\r\n",
       {"                              2340",
        "                                     2320   090    2.0",
        "                              2410",
        "                                     1200   270    2.0",
        "                              1610",
        "                                     1900   090    2.0",
        "                              2200",
        "                                     0010   270    2.0"}},
      {"signs other than \"-\" count as positive; an ebb first maximum", "SIGNS",
       "\"D\",\"N\",\"B\",300,\"\",600,\"\",900,\"\",1200,\"\",100,\"E\",1,400,1,700,\"\",1,1000,\"\",1,65,245\r\n",
       "\"SIGNS\",\"+\",10,\"\",20,\"x\",30,\"-\",40,2,0,3,0,90,270\r\n",
       "\"SIGNS\",\"E\",310,\"\",630,\"\",910,\"\",1230,\"\",60,3,420,2,660,\"\",3,1020,\"\",2,90,270\r\n",
       {"                                     0100   270    3.0",
        "                              0510",
        "                                     0700   090    2.0",
        "                              1030",
        "                                     1100   270    3.0",
        "                              1510",
        "                                     1700   090    2.0",
        "                              2030"}},
      {"first slack and first maximum at one time: the whole table, slack first", "SAME",
       "\"D\",\"N\",\"B\",300,\"\",600,\"\",900,\"\",1200,\"\",300,\"F\",1,700,1,1000,\"\",1,1300,\"\",1,65,245\r\n",
       "\"SAME\",\"+\",0,\"+\",0,\"+\",0,\"+\",0,1,0,1,0,90,270\r\n",
       "\"SAME\",\"F\",300,\"\",600,\"\",900,\"\",1200,\"\",300,1,700,1,1000,\"\",1,1300,\"\",1,90,270\r\n",
       {"                              0500",
        "                                     0500   090    1.0",
        "                              1000",
        "                                     1140   270    1.0",
        "                              1500",
        "                                     1640   090    1.0",
        "                              2000",
        "                                     2140   270    1.0"}},
      {"at the edges of the day: slack 1 at 0000 stays, maximum 1 at -1 shows 2359, slack 4 past 2359 comes "
       "round, maximum 4 at 2359 stays; a flood maximum of 0.5 knots holds", "EDGE",
       "\"D\",\"N\",\"B\",30,\"\",400,\"\",1000,\"\",1400,\"\",40,\"F\",2,500,2,800,\"\",.4,1389,\"\",2,65,245\r\n",
       "\"EDGE\",\"-\",30,\"-\",41,\"+\",50,\"+\",50,1,.5,1,0,90,270\r\n",
       "\"EDGE\",\"F\",0,\"\",450,\"\",970,\"\",10,\"\",-1,.5,550,2,759,\"\",.4,1439,\"\",2,90,270\r\n",
       {"                              0000",
        "                                     2359   090    0.5",
        "                              0730",
        "                                     0910   270    2.0",
        "                              1610",
        "                                     1239   090    0.4",
        "                              0010",
        "                                     2359   270    2.0"}},
      {"slack 1 a minute before midnight comes round to 2359", "MINUTE",
       "\"D\",\"N\",\"B\",10,\"\",600,\"\",900,\"\",1200,\"\",300,\"F\",1,700,1,1000,\"\",1,1300,\"\",1,65,245\r\n",
       "\"MINUTE\",\"-\",11,\"+\",0,\"+\",0,\"+\",0,1,0,1,0,90,270\r\n",
       "\"MINUTE\",\"F\",1439,\"\",600,\"\",889,\"\",1200,\"\",300,1,700,1,1000,\"\",1,1300,\"\",1,90,270\r\n",
       {"                              2359",
        "                                     0500   090    1.0",
        "                              1000",
        "                                     1140   270    1.0",
        "                              1449",
        "                                     1640   090    1.0",
        "                              2000",
        "                                     2140   270    1.0"}},
      {"first slack and a flood maximum at one time: slacks 1 and 3 take the before-ebb correction", "EVEN",
       "\"D\",\"N\",\"B\",300,\"\",600,\"\",900,\"\",1200,\"\",300,\"F\",1,700,1,1000,\"\",1,1300,\"\",1,65,245\r\n",
       "\"EVEN\",\"+\",10,\"+\",0,\"+\",30,\"+\",0,1,0,1,0,90,270\r\n",
       "\"EVEN\",\"F\",330,\"\",610,\"\",930,\"\",1210,\"\",300,1,700,1,1000,\"\",1,1300,\"\",1,90,270\r\n",
       {"                              0530",
        "                                     0500   090    1.0",
        "                              1010",
        "                                     1140   270    1.0",
        "                              1530",
        "                                     1640   090    1.0",
        "                              2010",
        "                                     2140   270    1.0"}},
      {"a flood first maximum before the first slack: slacks 1 and 3 take the before-ebb correction", "FLOOD",
       "\"D\",\"N\",\"B\",300,\"\",600,\"\",900,\"\",1200,\"\",100,\"F\",1,400,1,700,\"\",1,1000,\"\",1,65,245\r\n",
       "\"FLOOD\",\"+\",10,\"+\",0,\"+\",30,\"+\",0,1,0,1,0,90,270\r\n",
       "\"FLOOD\",\"F\",330,\"\",610,\"\",930,\"\",1210,\"\",100,1,400,1,700,\"\",1,1000,\"\",1,90,270\r\n",
       {"                                     0140   090    1.0",
        "                              0530",
        "                                     0640   270    1.0",
        "                              1010",
        "                                     1140   090    1.0",
        "                              1530",
        "                                     1640   270    1.0",
        "                              2010"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("CURRSTAT.DAT", c.station);
    scratch.write_file("BASECURR.DAT", c.base);
    const auto result = run_setdrift(start + "3\r" + c.wanted + "\r\r " + stop);
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(scratch.read_file("SECCURR.DAT"), c.seccurr);
    const std::vector<std::string> lines = result.printer_lines();
    // Nine start-up lines, five heading lines and one line for each event. None of these days has
    // an absent event, so there are eight rows.
    ASSERT_EQ(lines.size(), 9u + 5u + c.rows.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 14, lines.end()), c.rows);
    // The closing pause follows the table.
    test_support::find_wait(result, c.pause_row, at(25, "When ready to continue, press any key."));
  }
}

TEST(SecondarySetAndDrift, WorkedExampleAndItsLinesOnScreenAndPaper) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("CURRSTAT.DAT", gull_passage);
  scratch.write_file("BASECURR.DAT", august_day);
  // Asks option 6 three times about the day option 3 has just made: between a slack and a maximum,
  // on a slack, and before the first slack. Each reply needs a key, then Y for another or N to go
  // back.
  const auto result = run_setdrift(start + "3\rGULL P\rY\r 6\r6,00\r Y\r3,35\r Y\r2,00\r N\r" + quit);
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);

  // The drift follows a sine from slack to maximum. 0600 is 360 minutes, between slack 1 at 215
  // and maximum 1 at 500: 145 / 285 of 90 degrees is 45.8 degrees, and 2.4 x sin 45.8 = 1.72
  // knots. The flood follows slack 1, so the set is 095.
  expect_screen(test_support::find_wait(result, 12, at(10, "Do you want another for the secondary station? (Y/N)")), {
      "",
      at(30, "GULL PASSAGE"),
      at(15, "Enter time desired for Current at 2ndary Station."),
      at(15, "Use 24 hr. time w comma between hr. and min. e.g. 11,34"),
      "? 6,00",
      "",
      at(30, "GULL PASSAGE"),
      at(22, "Set at 0600 is 095 True, 1.72 kn."),
      "",
      at(25, " Press any key to continue."),
      "",
      at(10, "Do you want another for the secondary station? (Y/N)"),
      "?",
  });

  // From the second question on, the screen starts without the empty first row, so the typed time
  // is on row 4 instead of 5.
  const test_support::Rows& at_slack = test_support::find_wait(result, 4, "? 3,35");
  // 0335 is slack 1 itself, so the drift is 0 and the line gives no set.
  EXPECT_EQ(at_slack[6], "              At 0335   Current is less than 0.25 kn.") << test_support::show_rows(at_slack);

  // 0200 is 120 minutes, before slack 1 at 215, so this day has no earlier event to reckon from.
  const test_support::Rows& before_day = test_support::find_wait(result, 4, "? 2,00");
  EXPECT_EQ(before_day[5], at(20, "You must use the last currents of the day before and")) << test_support::show_rows(before_day);
  EXPECT_EQ(before_day[6], at(20, "the first currents of AUG 12 for solution."));
  EXPECT_EQ(before_day[8], at(20, "When ready to proceed, press any key."));

  const std::vector<std::string> lines = currents_test::printout_between(result);
  // Option 3's table comes first on the paper; the last four lines are two answers of two lines
  // each. The question about 0200 adds nothing, or the tail would not begin with the answer for
  // 0600.
  const std::vector<std::string> tail(lines.end() - 4, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
      at(35, "GULL PASSAGE"),
      at(27, "Set at 0600 is 095 True, 1.72 kn."),
      at(35, "GULL PASSAGE"),
      at(23, "At 0335 Current is less than 0.25 kn."),
  }));
}

TEST(SecondarySetAndDrift, SlackAndMaximumAtTheSameTimeGiveAMessageAndNoResult) {
  test_support::ScratchDirectory scratch;
  // The first slack and the first maximum both at 0600: no drift can be figured between them.
  scratch.write_file("BASECURR.DAT", currents_test::admiralty_day);
  // Slack 1 and maximum 1 are both at 360, so at 0600 the share of the way from slack to maximum
  // would be 0 / 0.
  scratch.write_file("SECCURR.DAT",
                     "\"GULL PASSAGE\",\"F\",360,\"\",615,\"\",975,\"\",1385,\"\",360,2.4,860,2.5,1270,\"\",1.8,40,"
                     "\"NIL\",0,95,280\r\n");
  const auto result = run_setdrift(start + "6\r6,00\r N\r" + quit);
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);
  bool shown = false;
  for (const test_support::Rows& screen : result.waits) {
    // A quotient of 0 / 0 would print as nan, so no row of any screen may hold those letters.
    for (const std::string& row : screen) EXPECT_EQ(row.find("nan"), std::string::npos) << row;
    const auto message = std::find_if(screen.begin(), screen.end(), [](const std::string& row) {
      return row.find("Slack and Max. current both at 0600 in the day:") != std::string::npos;
    });
    if (message == screen.end()) continue;
    shown = true;
    EXPECT_NE((message + 1)->find("no drift can be figured.  Check the day entered."), std::string::npos)
        << test_support::show_rows(screen);
  }
  // Fails the test when the loop met no screen with the message; without it, a run that never gave
  // the message would pass.
  EXPECT_TRUE(shown);
  EXPECT_TRUE(currents_test::printout_between(result).empty());
}

TEST(SecondarySetAndDrift, MessagesAndAnswersAtTheEdgesOfTheDay) {
  // The base day, printed first by option 2 (13 printer lines), gives option 6 its date and
  // its order. Secondary maxima 0140, 0740, 1340, 1940 of 2 knots, the
  // first a flood; slacks 0440, 1040, 1640, 2240.
  const std::string maximum_first_base =
      "\"MAY 5\",\"N\",\"SOUND\",280,\"\",640,\"\",1000,\"\",1360,\"\",100,\"F\",2,460,2,820,\"\",2,1180,\"\",2,65,"
      "245\r\n";
  // Slack 1 and maximum 1 are both at 300, the tie that decides how the day begins; the secondary
  // day used with it has them at 280 and 100.
  const std::string same_time_base =
      "\"MAY 5\",\"N\",\"SOUND\",300,\"\",640,\"\",1000,\"\",1360,\"\",300,\"F\",2,460,2,820,\"\",2,1180,\"\",2,65,"
      "245\r\n";
  // The secondary day with the given slack 1, slack 4 and maximum 4 fields.
  auto narrows = [](const char* slack_1, const char* slack_4, const char* max_4) {
    // Slacks 2 and 3 and maxima 1 to 3 stay fixed. The texts passed in fill whole groups of fields
    // with their marks, so 0 with the mark NIL makes a slack absent, and an absent maximum needs
    // its knots of 0 as well.
    return std::string("\"NARROWS\",\"F\",") + slack_1 + ",640,\"\",1000,\"\"," + slack_4 + ",100,2,460,2,820,\"\",2," +
           max_4 + ",90,270\r\n";
  };
  const std::string full_day = narrows("280,\"\"", "1360,\"\"", "1180,\"\",2");
  auto less_than = [](const char* time) {
    return "              At " + std::string(time) + "   Current is less than 0.25 kn.";  // a time of four digits
  };
  struct Case {
    const char* what;
    std::string base;
    std::string seccurr;
    const char* time;
    std::vector<std::string> shown;    // the rows after the answer's empty line
    std::vector<std::string> printed;  // option 6's printer lines
  };
  const std::vector<std::string> next_day{at(10, "You must use the last currents of MAY 5 and"),
                                          at(10, "the first currents of the next day for solution."), "",
                                          at(15, "When ready to proceed, press any key.")};
  const std::vector<std::string> day_before{at(20, "You must use the last currents of the day before and"),
                                            at(20, "the first currents of MAY 5 for solution."), "",
                                            at(20, "When ready to proceed, press any key.")};
  // An absent slack is taken six hours from its neighbour: slack 4 at 1000 + 360 = 1360, which is
  // 2240, and slack 1 at 640 - 360 = 280, which is 0440. So 2200 is 1320 minutes, 40 of the 180
  // from slack 4 back to maximum 4 at 1180: 2 x sin 20 = 0.68. In the same way 0300 gives 2 x sin
  // 50 = 1.53, and 0800, 160 of 180 minutes from slack 2, gives 2 x sin 80 = 1.97.
  const Case cases[] = {
      {"after the fourth slack and maximum: the message", maximum_first_base, full_day, "23,30", next_day, {}},
      {"on the fourth slack after the fourth maximum: drift 0 and no message", maximum_first_base, full_day, "22,40",
       {at(30, "NARROWS"), less_than("2240"), "", at(25, " Press any key to continue.")},
       {at(35, "NARROWS"), at(23, "At 2240 Current is less than 0.25 kn.")}},
      // An absent first or fourth event lets a time past the tests of the first or fourth
      // slack and maximum; one that no slack and maximum bracket gets the message all the same.
      {"fourth slack absent: a time after its filled time 2240", maximum_first_base,
       narrows("280,\"\"", "0,\"NIL\"", "1180,\"\",2"), "23,30", next_day, {}},
      {"fourth slack absent: a time before its filled time 2240 is answered from it", maximum_first_base,
       narrows("280,\"\"", "0,\"NIL\"", "1180,\"\",2"), "22,00",
       {at(30, "NARROWS"), at(22, "Set at 2200 is 270 True, 0.68 kn."), "", at(25, " Press any key to continue.")},
       {at(35, "NARROWS"), at(27, "Set at 2200 is 270 True, 0.68 kn.")}},
      {"fourth maximum absent: a time after the fourth slack", maximum_first_base,
       narrows("280,\"\"", "1360,\"\"", "0,\"NIL\",0"), "23,30", next_day, {}},
      {"first slack absent: a time before the first maximum and the filled first slack", maximum_first_base,
       narrows("0,\"NIL\"", "1360,\"\"", "1180,\"\",2"), "1,00", day_before, {}},
      {"first slack absent: a time between the first maximum and the filled first slack is answered",
       maximum_first_base, narrows("0,\"NIL\"", "1360,\"\"", "1180,\"\",2"), "3,00",
       {at(30, "NARROWS"), at(22, "Set at 0300 is 090 True, 1.53 kn."), "", at(25, " Press any key to continue.")},
       {at(35, "NARROWS"), at(27, "Set at 0300 is 090 True, 1.53 kn.")}},
      {"on the first maximum, before the first slack: its velocity whole and the first maximum's set",
       maximum_first_base, full_day, "1,40",
       {at(30, "NARROWS"), at(22, "Set at 0140 is 090 True, 2.00 kn."), "", at(25, " Press any key to continue.")},
       {at(35, "NARROWS"), at(27, "Set at 0140 is 090 True, 2.00 kn.")}},
      {"after the first maximum and before the first slack: an answer", maximum_first_base, full_day, "3,00",
       {at(30, "NARROWS"), at(22, "Set at 0300 is 090 True, 1.53 kn."), "", at(25, " Press any key to continue.")},
       {at(35, "NARROWS"), at(27, "Set at 0300 is 090 True, 1.53 kn.")}},
      {"a base day whose first slack and maximum share a time begins with the maximum", same_time_base, full_day,
       "8,00", {at(30, "NARROWS"), at(22, "Set at 0800 is 270 True, 1.97 kn."), "", at(25, " Press any key to continue.")},
       {at(35, "NARROWS"), at(27, "Set at 0800 is 270 True, 1.97 kn.")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASECURR.DAT", c.base);
    scratch.write_file("SECCURR.DAT", c.seccurr);
    // Option 2 comes first to load the base day, and its print is the reason for the 13 lines
    // skipped below; the secondary day comes from the file written above.
    const auto result = run_setdrift(start + "2\r 6\r" + c.time + "\r N\r" + quit);
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(result.status, 0);
    std::vector<std::string> screen{"",
                                    at(30, "NARROWS"),
                                    at(15, "Enter time desired for Current at 2ndary Station."),
                                    at(15, "Use 24 hr. time w comma between hr. and min. e.g. 11,34"),
                                    std::string("? ") + c.time,
                                    ""};
    screen.insert(screen.end(), c.shown.begin(), c.shown.end());
    expect_screen(test_support::find_wait(result, 5, std::string("? ") + c.time), screen);
    const std::vector<std::string> lines = currents_test::printout_between(result);
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 13, lines.end()), c.printed);
  }
}

// A station whose corrections change nothing, with its own directions.
const std::string zero_station = "\"ZERO\",\"+\",0,\"+\",0,\"+\",0,\"+\",0,1,0,1,0,90,270\r\n";

// The lines of the paper that give a set and drift, in order.
std::vector<std::string> set_lines(const test_support::SessionResult& result) {
  // Searches the whole printout, because these runs end with Ctrl+C and printout_between would cut
  // two real lines off as the farewell. Lines for a drift under 0.25 knots hold no set and are
  // left out.
  std::vector<std::string> lines;
  for (const std::string& line : result.printer_lines())
    if (line.find("Set at ") != std::string::npos) lines.push_back(line);
  return lines;
}

TEST(SecondarySetAndDrift, TheSameTimeGetsTheSameSetWhateverRanBefore) {
  // The first slack is absent and taken at 0400 (the second, 1000, less six hours), after
  // the flood maximum at 0140: the day begins with a maximum and 0640 lies in the ebb, at the
  // base station (245) as at the station of no corrections (270).
  const std::string day = "\"D\",\"N\",\"BASE\",0,\"NIL\",600,\"\",960,\"\",1320,\"\",100,\"F\",2,780,2,1140,\"\",2,1400,\"\",2,65,245\r\n";
  // 0640 is 400 minutes, between slack 1 taken at 240 and maximum 2 at 780: 160 / 540 of 90
  // degrees is 26.7 degrees, and 2 x sin 26.7 = 0.90. The station changes nothing in time or
  // strength, so only the direction tells which option answered.
  const std::string base_answer = at(27, "Set at 0640 is 245 True, 0.90 kn.");
  const std::string secondary_answer = at(27, "Set at 0640 is 270 True, 0.90 kn.");
  struct Case {
    const char* what;
    std::string keys;
    std::vector<std::string> answers;
  };
  // The filled-in time of slack 1 and the order of the day are what one option could leave altered
  // for the next. Options 5 and 2, which read the base day, are therefore put between option 3 and
  // option 6, and option 6 is also asked both before and after option 5.
  const Case cases[] = {
      {"option 6 after option 3", "3\rZERO\rY\r 6\r6,40\r N\r", {secondary_answer}},
      {"option 6 after options 3 and 5", "3\rZERO\rY\r 5\r6,40\r N\r6\r6,40\r N\r", {base_answer, secondary_answer}},
      {"option 6 before and after option 5", "3\rZERO\rY\r 6\r6,40\r N\r5\r6,40\r N\r6\r6,40\r N\r",
       {secondary_answer, base_answer, secondary_answer}},
      {"option 6 after options 3 and 2", "3\rZERO\rY\r 2\r 6\r6,40\r N\r", {secondary_answer}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASECURR.DAT", day);
    scratch.write_file("CURRSTAT.DAT", zero_station);
    const auto result = run_setdrift(start + c.keys + stop);
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(set_lines(result), c.answers);
    // Nothing of the day is changed by the options that read it.
    EXPECT_EQ(scratch.read_file("BASECURR.DAT"), day);
  }
}

// Where the place between the slacks gives no set (after the fourth slack of a day that
// begins with a maximum), the maximum whose bracket gives the drift gives it, whatever answer came before: never the base
// station's ebb of the answer before.
TEST(SecondarySetAndDrift, NoSetCarriedOverFromTheAnswerBefore) {
  // Begins with a maximum, at 60 before slack 1 at 240. For option 5, 0900 is 540 minutes, 60 of
  // the 180 from slack 2 back to the ebb at 420: 2 x sin 30 = 1.00 knot, set 245.
  const std::string base =
      "\"D\",\"N\",\"B\",240,\"\",600,\"\",960,\"\",1320,\"\",60,\"F\",2,420,2,780,\"\",2,1140,\"\",2,65,245\r\n";
  // 2050 is 1250 minutes, after slack 4 at 1200 and before maximum 4 at 1300. The expected drift
  // is that of the bracket from slack 3 at 960: 290 / 340 of 90 degrees is 76.8 degrees, and 2 x
  // sin 76.8 = 1.95. Maximum 4 is an ebb in a day whose first maximum is a flood, so its set is
  // 280.
  const std::string secondary =
      "\"SEC\",\"F\",240,\"\",600,\"\",960,\"\",1200,\"\",60,2,420,2,780,\"\",2,1300,\"\",2,95,280\r\n";
  struct Case {
    const char* what;
    std::string keys;
    std::vector<std::string> answers;
  };
  const Case cases[] = {
      {"after the fourth slack, option 5 first", "5\r9,00\r N\r6\r20,50\r N\r",
       {at(27, "Set at 0900 is 245 True, 1.00 kn."), at(27, "Set at 2050 is 280 True, 1.95 kn.")}},
      {"after the fourth slack, alone", "6\r20,50\r N\r", {at(27, "Set at 2050 is 280 True, 1.95 kn.")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASECURR.DAT", base);
    scratch.write_file("SECCURR.DAT", secondary);
    const auto result = run_setdrift(start + c.keys + stop);
    ASSERT_FALSE(result.ran_out);
    EXPECT_EQ(set_lines(result), c.answers);
  }
}

TEST(SecondarySetAndDrift, ARunThatStartsWithOption6TakesTheStoredDaysOrderAndDate) {
  // The secondary day of an earlier run, left with its base day by Ctrl+C. A day that begins
  // with a slack (1000): 1130 lies in the flood, 0900 before the day.
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASECURR.DAT", currents_test::admiralty_day);
  scratch.write_file("CURRSTAT.DAT", zero_station);
  // The first run is there only for the files it leaves: Ctrl+C keeps both the base and the
  // secondary day, which the second run needs.
  ASSERT_EQ(run_setdrift(start + "3\rZERO\rY\r " + stop).status, currents_test::stopped_status);
  ASSERT_TRUE(scratch.exists("SECCURR.DAT"));

  // No option 2 or 3 goes before option 6 in this run, so the date and the order can come only
  // from the stored files. 1130 is 690 minutes, halfway from the slack at 600 to the flood of 2
  // knots at 780: 2 x sin 45 = 1.41, with the station's own flood direction 090.
  const auto result = run_setdrift(start + "6\r11,30\r Y\r9,00\r N\r" + quit);
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, 0);
  const test_support::Rows& flood = test_support::find_wait(result, 5, "? 11,30");
  EXPECT_EQ(flood[7], at(22, "Set at 1130 is 090 True, 1.41 kn.")) << test_support::show_rows(flood);
  const test_support::Rows& before = test_support::find_wait(result, 4, "? 9,00");
  // The date shows that the base day was read too, as the record in SECCURR.DAT holds none.
  EXPECT_EQ(before[6], at(20, "the first currents of JUN 3, 1991 for solution.")) << test_support::show_rows(before);
  EXPECT_EQ(currents_test::printout_between(result),
            (std::vector<std::string>{at(35, "ZERO"), at(27, "Set at 1130 is 090 True, 1.41 kn.")}));
}

TEST(EnterBaseDay, ANewDayEndsTheSecondaryDayOfTheOldOne) {
  test_support::ScratchDirectory scratch;
  scratch.write_file("BASECURR.DAT", currents_test::admiralty_day);
  scratch.write_file("CURRSTAT.DAT", zero_station);
  // The times typed are standard and Y adds 60 minutes: 4,15 is stored as 255 + 60 = 315 and 1,20
  // as 140. The slack typed as -1,0 becomes 0 with the mark NIL. Together the answers make
  // narrows_day.
  const std::string new_day_keys =
      "1\rAUG 12, 1990\rY\rNARROWS\r"
      "4,15\r10,40\r16,55\r-1,0\r\r"
      "1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r"
      "65\r245\r\r";
  // Option 3 comes first so that there is a secondary day to remove. The run ends with Ctrl+C,
  // which keeps day files, so only the new base day can account for the missing one.
  const auto result = run_setdrift(start + "3\rZERO\rY\r " + new_day_keys + stop);
  ASSERT_FALSE(result.ran_out);
  EXPECT_EQ(result.status, currents_test::stopped_status);
  EXPECT_FALSE(scratch.exists("SECCURR.DAT"));
  EXPECT_EQ(scratch.read_file("BASECURR.DAT"), currents_test::narrows_day);
  EXPECT_EQ(scratch.read_file("CURRSTAT.DAT"), zero_station);
}

TEST(SecondarySetAndDrift, SetByThePlaceBetweenTheSlacks) {
  // Secondary slacks 0300, 0900, 1500, 2100; maxima 0600, 1200, 1800, 2350 of 2 knots.
  currents::SecondaryCurrentDay day;
  day.first_max_sense = "F";
  day.flood_direction = 90;
  day.ebb_direction = 270;
  const float slacks[] = {180, 540, 900, 1260};
  // Only the slacks are filled in: the maxima's times named above are left unset, as the set is
  // worked out from the slacks, the order of the day and the number of the bracket's maximum.
  for (std::size_t n = 1; n <= 4; ++n) day.slack_time[n] = slacks[n - 1];
  struct Case {
    // Decides which sense fills each gap. In a day that begins with a slack, the gap after slack 1
    // is flood, the next ebb, and the time after slack 4 ebb again. In one that begins with a
    // maximum, the time before slack 1 is flood and the gap after it ebb.
    bool begins_with_maximum;
    // A time exactly on a slack lies in neither gap: 900 with maximum 3 gives 90 in both kinds of
    // day, the direction of that flood.
    float t;
    std::size_t bracket_max;  // the bracket's maximum, whose sense gives the set where no rule does
    float set;
  };
  // Where no rule gives a set (on a slack, before the first, after the fourth), the bracket's
  // maximum gives it: maximum 2 (270) or 3 (90) in these rows, so that it shows.
  const Case cases[] = {
      {false, 100, 2, 270}, {false, 300, 2, 90},   {false, 540, 2, 270}, {false, 600, 3, 270}, {false, 1000, 2, 90},
      {false, 1300, 3, 270}, {false, 1260, 3, 90}, {false, 180, 2, 270}, {false, 900, 3, 90},
      {true, 100, 2, 90},    {true, 300, 3, 270},  {true, 600, 2, 90},   {true, 1000, 3, 270}, {true, 1300, 2, 270},
      {true, 1300, 3, 90},   {true, 180, 3, 90},   {true, 540, 2, 270},  {true, 900, 3, 90},   {true, 1260, 2, 270},
  };
  for (const Case& c : cases) {
    // The trace gives the time, P for a day that begins with a maximum or Q for one that does not,
    // and the bracket's maximum, without which the two P rows at 1300 could not be told apart.
    SCOPED_TRACE(std::to_string(c.t) + (c.begins_with_maximum ? " P" : " Q") + " max " + std::to_string(c.bracket_max));
    currents::Bracket bracket;
    bracket.max_number = c.bracket_max;
    EXPECT_EQ(currents::secondary_set_degrees(day, c.begins_with_maximum, c.t, bracket), c.set);
  }
}

}  // namespace
