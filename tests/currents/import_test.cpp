// setdrift --import: the base day from the data service's current predictions (JSON), stored
// and printed exactly as the same day typed through option 1, and every refusal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "console/shared/arguments.hpp"
#include "currents/currents_program.hpp"
#include "currents_session.hpp"

namespace {

using currents_test::start;
using currents_test::stop;

// One event of the service's list: its type, its time and its signed velocity.
struct Event {
  const char* type;
  const char* time;
  const char* velocity;
  // The lists leave this out, so a file holds predictions for one depth unless a case changes it;
  // the refusal for several depths depends on that.
  const char* bin = "1";
};

std::string current_file(const std::vector<Event>& events, const std::string& units = "feet, knots") {
  std::string text = "{\"current_predictions\":{\"units\":\"" + units + "\",\"cp\":[\n";
  for (std::size_t n = 0; n < events.size(); ++n) {
    const Event& e = events[n];
    // The comma goes before each event but the first, which keeps the list valid JSON at any
    // length. The velocity is unquoted, so it is read as a JSON number, and text such as -0 or
    // 87.5 reaches the import exactly as the case wrote it.
    text += std::string(n ? ",\n" : "") + "{\"Type\":\"" + e.type + "\",\"meanFloodDir\":210,\"Bin\":\"" + e.bin +
            "\",\"meanEbbDir\":40,\"Time\":\"" + e.time + "\",\"Depth\":\"12\",\"Velocity_Major\":" + e.velocity + "}";
  }
  return text + "\n]}}\n";
}

// A day of June with daylight saving: the flood at 0025 daylight time is the 9th's, the one at
// 0048 of the 11th is the 10th's last maximum (2348 standard time).
const std::vector<Event> june_events{
    {"flood", "2025-06-10 00:25", "2.1"},   {"slack", "2025-06-10 02:05", "0"},
    {"ebb", "2025-06-10 05:42", "-2.72"},   {"slack", "2025-06-10 08:51", "-0"},
    {"flood", "2025-06-10 11:37", "2.54"},  {"slack", "2025-06-10 14:40", "0.01"},
    {"ebb", "2025-06-10 18:03", "-3.05"},   {"slack", "2025-06-10 21:20", "0"},
    {"flood", "2025-06-11 00:48", "1.98"},  {"slack", "2025-06-11 03:30", "0"},
};

// A winter day on standard time with three slacks and three maxima.
const std::vector<Event> january_events{
    {"slack", "2025-01-04 03:10", "0"},   {"flood", "2025-01-04 06:20", "2.1"}, {"slack", "2025-01-04 09:40", "0"},
    {"ebb", "2025-01-04 12:55", "-2.6"},  {"slack", "2025-01-04 16:30", "0"},  {"flood", "2025-01-04 19:45", "1.7"},
};

// The defaults fit the June events; the January cases pass lst and an empty State, since standard
// time leaves no doubt to settle. The station is in small letters while the expected record and
// summary hold RACE PASSAGE, so the cases cover the change to capitals as well.
console::ImportRequest request_for(const std::string& file, const std::string& time_zone = "lst_ldt",
                                   const std::string& daylight_saving = "Y") {
  console::ImportRequest request;
  request.file = file;
  request.station = "race passage";
  request.time_zone = time_zone;
  request.daylight_saving = daylight_saving;
  return request;
}

// Uses the same session driver and module name as run_setdrift, so the two results can be compared
// directly. The lambda refers to the caller's request without copying it, so that object must live
// until the session ends.
test_support::SessionResult run_import(const console::ImportRequest& request, std::string keys) {
  return test_support::run_session(
      currents::module_name,
      [&](console::Console& screen, console::Printer& printer) {
        currents::run_setdrift_importing(screen, printer, request);
      },
      std::move(keys));
}

// Takes each day in twice, by hand and by import, and compares the stored record and the paper of
// the two runs. The keys are the same apart from option 1, which leaves the way of entry as the
// only difference.
TEST(ImportCurrentDay, TheDayFileAndThePaperOfTheSameDayTypedThroughOptionOne) {
  struct Case {
    const char* what;
    std::string file_text;
    console::ImportRequest request;
    std::string typed;  // option 1's answers for the same day from the printed tables
    // Times are minutes since midnight, with 60 added under Y: the June slack at 0205 daylight
    // time is typed as 1,05 standard time and stored as 65 + 60 = 125.
    std::string record;
    std::string summary;
  };
  // June events are sorted by standard time: 0025 daylight time is 2325 of the 9th and drops out,
  // while 0048 of the 11th is 2348 of the 10th and becomes maximum 4, stored as 1428 + 60 = 1488.
  // In the metric case 108 cm/s divided by 51.44 is 2.099, rounded to 2.10. On the changeover day
  // the slack at 0120 is already in standard time, yet Y still adds 60, so it is stored as 140 and
  // shown as 0220, which the summary explains.
  const Case cases[] = {
      {"daylight saving: a maximum before 0100 daylight time is the day before's, one after 2400 the day's",
       current_file(june_events), request_for("race.json"),
       "JUN 10, 2025\rY\rRACE PASSAGE\r1,05\r7,51\r13,40\r20,20\r\r4,42\r2.72\rE\r10,37\r2.54\r17,03\r3.05\r23,48\r"
       "1.98\r\r210\r40\r\r",
       "\"JUN 10, 2025\",\"Y\",\"RACE PASSAGE\",125,\"\",531,\"\",880,\"\",1280,\"\",342,\"E\",2.72,697,2.54,1083,"
       "\"\",3.05,1488,\"\",1.98,210,40\r\n",
       "RACE PASSAGE JUN 10, 2025 daylight saving Y: 4 slacks, 4 maxima from race.json"},
      {"three slacks and three maxima on standard time, the first a flood",
       current_file(january_events), request_for("race.json", "lst", ""),
       "JAN 4, 2025\rN\rRACE PASSAGE\r3,10\r9,40\r16,30\r-1,0\r\r6,20\r2.1\rF\r12,55\r2.6\r19,45\r1.7\r-1,0\r0\r\r"
       "210\r40\r\r",
       "\"JAN 4, 2025\",\"N\",\"RACE PASSAGE\",190,\"\",580,\"\",990,\"\",0,\"NIL\",380,\"F\",2.1,775,2.6,1185,\"\","
       "1.7,0,\"NIL\",0,210,40\r\n",
       "RACE PASSAGE JAN 4, 2025 daylight saving N: 3 slacks, 3 maxima from race.json"},
      {"a metric file: cm/s made knots to two decimals; the byte order mark an editor may add",
       "\xEF\xBB\xBF" + current_file({{"slack", "2025-01-04 03:10", "0"}, {"flood", "2025-01-04 06:20", "108"},
                     {"slack", "2025-01-04 09:40", "0"}, {"ebb", "2025-01-04 12:55", "-134"},
                     {"slack", "2025-01-04 16:30", "0"}, {"flood", "2025-01-04 19:45", "87.5"}},
                    "meters, cm/s"),
       request_for("race.json", "lst", ""),
       "JAN 4, 2025\rN\rRACE PASSAGE\r3,10\r9,40\r16,30\r-1,0\r\r6,20\r2.10\rF\r12,55\r2.60\r19,45\r1.70\r-1,0\r0\r\r"
       "210\r40\r\r",
       "\"JAN 4, 2025\",\"N\",\"RACE PASSAGE\",190,\"\",580,\"\",990,\"\",0,\"NIL\",380,\"F\",2.1,775,2.6,1185,\"\","
       "1.7,0,\"NIL\",0,210,40\r\n",
       "RACE PASSAGE JAN 4, 2025 daylight saving N: 3 slacks, 3 maxima from race.json; velocities converted from cm/s "
       "to knots"},
      {"the spring changeover Sunday: Y, and the slack before 0200 is named",
       current_file({{"slack", "2025-03-09 01:20", "0"}, {"flood", "2025-03-09 04:35", "1.5"},
                     {"slack", "2025-03-09 07:50", "0"}, {"ebb", "2025-03-09 10:40", "-2.2"},
                     {"slack", "2025-03-09 14:05", "0"}, {"flood", "2025-03-09 17:30", "1.8"},
                     {"slack", "2025-03-09 20:45", "0"}, {"ebb", "2025-03-09 23:55", "-2.4"},
                     {"flood", "2025-03-10 02:40", "1.6"}}),
       request_for("race.json"),
       "MAR 9, 2025\rY\rRACE PASSAGE\r1,20\r6,50\r13,05\r19,45\r\r3,35\r1.5\rF\r9,40\r2.2\r16,30\r1.8\r22,55\r2.4\r\r"
       "210\r40\r\r",
       "\"MAR 9, 2025\",\"Y\",\"RACE PASSAGE\",140,\"\",470,\"\",845,\"\",1245,\"\",275,\"F\",1.5,640,2.2,1050,\"\","
       "1.8,1435,\"\",2.4,210,40\r\n",
       "RACE PASSAGE MAR 9, 2025 daylight saving Y: 4 slacks, 4 maxima from race.json; 0220 is 0120 standard time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string typed_record, typed_paper;
    {
      // The block ends the typed run's directory before the import gets its own, so the import
      // cannot pick up the file that typing left.
      test_support::ScratchDirectory scratch;
      // Option 2 prints the day so that there is a paper to compare. The run ends with Ctrl+C
      // because leaving through option 7 would take the day file away.
      const auto typed = currents_test::run_setdrift(start + "1\r" + c.typed + "2\r " + stop);
      ASSERT_FALSE(typed.ran_out);
      typed_record = scratch.read_file("BASECURR.DAT");
      typed_paper = typed.printout;
    }
    // Checked against the written-out record first, or the two runs could agree on the same wrong
    // day.
    EXPECT_EQ(typed_record, c.record);

    test_support::ScratchDirectory scratch;
    scratch.write_file(c.request.file, c.file_text);
    const auto imported = run_import(c.request, start + "2\r " + stop);
    ASSERT_FALSE(imported.ran_out) << imported.after_words;
    EXPECT_EQ(imported.status, currents_test::stopped_status);
    EXPECT_EQ(scratch.read_file("BASECURR.DAT"), typed_record);
    EXPECT_EQ(imported.printout, typed_paper);
    // The summary on the banner's first rows, which are empty without an import.
    ASSERT_FALSE(imported.waits.empty());
    // The two rows are joined with nothing between them: a summary longer than one row, as in the
    // metric case, has to run on into the next without a gap or a lost character.
    EXPECT_EQ(imported.waits[0][0] + imported.waits[0][1], c.summary);
    EXPECT_EQ(imported.waits[0][2], currents_test::at(29, "================"));
  }
}

// Option 6 takes the day's order from the day in memory: after an import it holds the
// imported day, as after option 1.
TEST(ImportCurrentDay, TheSecondaryStationAnswersFromTheImportedDay) {
  const std::string station =
      "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n";
  // Shared by both runs: option 3 makes and prints the secondary day for GULL P, then option 6
  // answers for 0600 and declines another. Only the way the base day got into memory differs.
  const std::string keys = "3\rGULL P\rY\r 6\r6,00\r N\r";
  std::string typed_paper;
  {
    test_support::ScratchDirectory scratch;
    scratch.write_file("CURRSTAT.DAT", station);
    typed_paper = currents_test::run_setdrift(start +
                                              "1\rJAN 4, 2025\rN\rRACE PASSAGE\r3,10\r9,40\r16,30\r-1,0\r\r6,20\r2.1\rF\r"
                                              "12,55\r2.6\r19,45\r1.7\r-1,0\r0\r\r210\r40\r\r" +
                                              keys + currents_test::quit)
                      .printout;
  }
  test_support::ScratchDirectory scratch;
  scratch.write_file("CURRSTAT.DAT", station);
  scratch.write_file("race.json", current_file(january_events));
  const auto imported = run_import(request_for("race.json", "lst", ""), start + keys + currents_test::quit);
  EXPECT_EQ(imported.status, 0);
  EXPECT_EQ(imported.printout, typed_paper);
  // Without this the comparison would also pass if neither run had given an answer.
  EXPECT_NE(typed_paper.find("Set at 0600 is "), std::string::npos) << typed_paper;
  // Leaving through option 7 removes the day file, here the imported one.
  EXPECT_FALSE(scratch.exists("BASECURR.DAT"));
}

TEST(ImportCurrentDay, EachRefusalSaysWhyAndLeavesTheDayFileAlone) {
  struct Case {
    const char* what;
    std::string file_text;
    console::ImportRequest request;
    std::string message;
  };
  // Takes the request by value and empties the one field named, so a case can drop a single answer
  // from an otherwise usable request.
  auto without = [](console::ImportRequest request, std::string console::ImportRequest::*field) {
    request.*field = "";
    return request;
  };
  std::vector<Event> two_bins = january_events;
  // Index 3 is the fourth event; with the one added below, the file holds bins 1, 2 and 3, which
  // the message lists.
  two_bins[3].bin = "2";
  two_bins.push_back({"slack", "2025-01-04 23:10", "0", "3"});
  std::vector<Event> two_floods = january_events;
  // The maximum before this one is the flood of 0620, so turning the ebb into a flood puts two
  // floods next to each other, and the message names prediction 4.
  two_floods[3].type = "flood";
  std::vector<Event> five_slacks = january_events;
  // The six January events hold three slacks, so the three added bring the fifth slack as event 9,
  // the number in the message. Times still rise and senses still alternate, so the count is the
  // only thing wrong with the day.
  five_slacks.insert(five_slacks.end(), {{"slack", "2025-01-04 21:00", "0"}, {"ebb", "2025-01-04 22:00", "-1"},
                                         {"slack", "2025-01-04 23:00", "0"}});
  const Case cases[] = {
      {"several depths", current_file(two_bins), request_for("race.json", "lst", ""),
       "race.json: holds the predictions of several depths (bins 1, 2, 3): download those of one bin"},
      {"no time zone", current_file(january_events), without(request_for("race.json"), &console::ImportRequest::time_zone),
       "race.json: does not say its time zone: say --time-zone lst or lst_ldt, as the predictions were asked for"},
      {"GMT times", current_file(january_events), request_for("race.json", "gmt", ""),
       "race.json: GMT times: the tables' day is local standard time; download the predictions in LST_LDT or LST"},
      {"no station", current_file(january_events), without(request_for("race.json", "lst", ""), &console::ImportRequest::station),
       "race.json: names no station: say --station NAME"},
      {"a day that may be on daylight time, and no State", current_file(june_events), request_for("race.json", "lst_ldt", ""),
       "race.json: does not say its State, and JUN 10, 2025 may be on daylight saving time: say --daylight-saving Y or "
       "N"},
      {"two floods in a row", current_file(two_floods), request_for("race.json", "lst", ""),
       "race.json prediction 4: two floods in a row in the tables' day of JAN 4, 2025 (the current weakens without "
       "turning), which the day's record cannot hold"},
      {"a fifth slack", current_file(five_slacks), request_for("race.json", "lst", ""),
       "race.json prediction 9: a fifth slack in the tables' day of JAN 4, 2025; the day holds four at most"},
      {"fewer than two maxima",
       current_file({{"slack", "2025-01-04 03:10", "0"}, {"flood", "2025-01-04 06:20", "2.1"},
                     {"slack", "2025-01-04 09:40", "0"}}),
       request_for("race.json", "lst", ""), "race.json: 1 maximum in the tables' day of JAN 4, 2025; the day needs two at least"},
      {"a time that does not read", current_file({{"slack", "2025-01-04 03:10", "0"}, {"flood", "2025-01-04 6:20", "2.1"}}),
       request_for("race.json", "lst", ""),
       "race.json prediction 2: a Time that does not read as YYYY-MM-DD HH:MM: \"2025-01-04 6:20\""},
      {"JSON broken off", current_file(january_events).substr(0, 200), request_for("race.json", "lst", ""),
       "race.json line 3: does not read as JSON"},
      {"a tide file",
       "NOAA/NOS/CO-OPS\nDaily Tide Predictions\nStationName: Kelp Harbor\nTime Zone: LST\nDatum: MLLW\nUnits: Feet\n\n"
       "Date Day Time Pred High/Low\n2025/01/04 Sat 06:35 -0.13 L\n",
       request_for("kelp.txt", "lst", ""), "kelp.txt: holds tide predictions, which skylevel --import reads"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    // A day is already stored, so a refusal that cleared or replaced it would show.
    scratch.write_file("BASECURR.DAT", currents_test::narrows_day);
    scratch.write_file(c.request.file, c.file_text);
    // The one key supplied has to stay unused: the refusal comes before the banner's wait, so the
    // run records no waits and prints nothing.
    const auto result = run_import(c.request, start);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.after_words, "setdrift: " + c.message + "\n");
    EXPECT_TRUE(result.waits.empty());
    EXPECT_EQ(result.printout, "");
    EXPECT_EQ(scratch.read_file("BASECURR.DAT"), currents_test::narrows_day);
  }
}

}  // namespace

// The day is written under a temporary name and renamed over BASECURR.DAT: a link planted at
// that name is taken away, not written through, and the secondary day of the old day is gone,
// so option 6 asks for a secondary station first.
TEST(ImportCurrentDay, ANewDayWritesNoOtherFileAndEndsTheOldSecondaryDay) {
  test_support::ScratchDirectory scratch;
  ASSERT_EQ(::mkdir("elsewhere", 0755), 0);
  scratch.write_file("elsewhere/precious.txt", "keep me\n");
  // The temporary name ends in the process number. The link stands in the import's way only when
  // the session runs in this same process, so that both work out the same name.
  const std::string planted = ".BASECURR.DAT.new-" + std::to_string(::getpid());
  ASSERT_EQ(::symlink("elsewhere/precious.txt", planted.c_str()), 0);
  // A complete secondary day: had it survived the import, option 6 would have had a day to answer
  // from and would not ask for option 3.
  scratch.write_file("SECCURR.DAT",
                     "\"GULL PASSAGE\",\"F\",360,\"\",615,\"\",975,\"\",1385,\"\",360,2.4,860,2.5,1270,\"\",1.8,40,"
                     "\"NIL\",0,95,280\r\n");
  scratch.write_file("race.json", current_file(january_events));
  const auto imported = run_import(request_for("race.json", "lst", ""), start + "6\r " + currents_test::quit);
  ASSERT_FALSE(imported.ran_out);
  EXPECT_EQ(imported.status, 0);
  EXPECT_EQ(scratch.read_file("elsewhere/precious.txt"), "keep me\n");
  EXPECT_FALSE(scratch.exists(planted));
  const test_support::Rows& option_6 = currents_test::first_option_screen(imported);
  EXPECT_EQ(option_6[2], currents_test::at(15, "Print a SECONDARY station with option 3 first."))
      << test_support::show_rows(option_6);
}
