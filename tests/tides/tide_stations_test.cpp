// Option 4: secondary tide stations appended to TIDESTAT.DAT.
#include <gtest/gtest.h>

#include "tides_session.hpp"

namespace {

using tides_test::at;
using tides_test::leave;
using tides_test::run_skylevel;
using tides_test::to_menu;

// One record in the order the answers are given: name, then sign and minutes, sign and height for
// high water, then the same four for low water. Times are whole minutes and a height below 1 has
// no leading zero. The record ends in a two-character line end, which a later test cuts off.
constexpr std::string_view stored_station = "\"OLD HARBOR\",\"+\",10,\"+\",.5,\"+\",20,\"-\",.2\r\n";

// One station's nine answers.
std::string station(const char* name, const char* high_sign, const char* high_time, const char* high_height_sign,
                    const char* high_height, const char* low_sign, const char* low_time, const char* low_height_sign,
                    const char* low_height) {
  std::string keys;
  // Every answer gets its own return key. An answer may hold a return itself: "-1,20\r1,20" is a
  // refused time followed by its second try, so one argument can answer a question twice.
  for (const char* answer :
       {name, high_sign, high_time, high_height_sign, high_height, low_sign, low_time, low_height_sign, low_height})
    keys += std::string(answer) + "\r";
  return keys;
}

TEST(StationEntry, StationsAreAppendedInTheOrderTyped) {
  test_support::ScratchDirectory scratch;
  // The file starts with a record, so the comparison at the end also shows that appending leaves
  // earlier stations unchanged and in front.
  scratch.write_file("TIDESTAT.DAT", stored_station);
  // -0 hours are 0 (44 minutes); -1,20 is asked again: the sign is its own answer.
  const std::string keys = to_menu + "4\r" + station("PORT \"X\"", "-", "-0,44", "*", ".86", "+", "0,56", "*", ".9") +
                           station("COVE", "+", "-1,20\r1,20", "+", "1.5", "-", "1,5", "-", "0.3") + "0\r" + leave;
  const auto result = run_skylevel(keys);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.ran_out);
  // Hours and minutes become minutes: 0,56 is 56, 1,20 is 80 and 1,5 is 65. Double quotes in a
  // name are stored as single ones, since double quotes enclose the record's text fields, and 0.3
  // is written as .3.
  EXPECT_EQ(scratch.read_file("TIDESTAT.DAT"),
            std::string(stored_station) +
                "\"PORT 'X'\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n"
                "\"COVE\",\"+\",80,\"+\",1.5,\"-\",65,\"-\",.3\r\n");

  // The name still has its double quotes here because this row is the echo of the typed keys; the
  // next screen prints the stored name.
  const test_support::Rows high_water_screen = {
      "    Enter name of 2ndary Tide Station (0 to end) PORT \"X\"",
      "",
      at(25, "__/^-  HIGH TIDE CORRECTION  -^\\__"),
      "",
      "    Enter + or - for Time Corr. for HI tide-",
      "",
      "Enter hours, minutes of HI Tide time correction, e.g. 0,44.",
      "? -0,44",
      "",
      "  Enter sign (+ or * or -) of HI Tide ht. Corr.  *",
      "",
      "  Enter numeric value of HI Tide ht. Corr. (ft.)",
  };
  EXPECT_EQ(test_support::find_wait(result, 12, at(3, "Enter numeric value of HI Tide ht. Corr. (ft.)")), high_water_screen) << test_support::show_rows(test_support::find_wait(result, 12, at(3, "Enter numeric value of HI Tide ht. Corr. (ft.)")));
  // Low water starts on a cleared screen, so nothing of the high water questions may remain above
  // the name.
  const test_support::Rows low_water_screen = {
      at(27, "PORT 'X'"),
      at(25, "--\\__  LOW TIDE CORRECTION  __/--"),
      "",
      "   Enter sign + or - for Time Corr. for LO Tide +",
      "",
      "   Enter hours, minutes for LO Tide time Corr., e.g. 0,56",
      "? 0,56",
      "",
      "  Enter sign (+ or * or -) of LO Tide ht. Corr. *",
      "",
      "  Enter value of LO Tide ht. Corr.(ft.)",
  };
  EXPECT_EQ(test_support::find_wait(result, 11, at(3, "Enter value of LO Tide ht. Corr.(ft.)")), low_water_screen) << test_support::show_rows(test_support::find_wait(result, 11, at(3, "Enter value of LO Tide ht. Corr.(ft.)")));
  // The next station's question comes on a cleared screen.
  const test_support::Rows& next_station = test_support::wait_after(
      result, test_support::wait_number(result, 11, at(3, "Enter value of LO Tide ht. Corr.(ft.)")));
  // The wait after the last height is the first question of the next pass; the empty second row
  // shows that the low water rows are gone.
  EXPECT_EQ(next_station[0], "    Enter name of 2ndary Tide Station (0 to end)");
  EXPECT_EQ(next_station[1], "");
}

// The file is opened for appending before the name is asked, so an immediate 0 still creates an
// empty file where there was none, and adds nothing to one that exists.
TEST(StationEntry, ZeroAtOnceLeavesTheFileAsItWas) {
  struct Case {
    const char* name;
    bool file_there;
  };
  for (const Case c : {Case{"file there", true}, Case{"no file yet", false}}) {
    SCOPED_TRACE(c.name);
    test_support::ScratchDirectory scratch;
    if (c.file_there) scratch.write_file("TIDESTAT.DAT", stored_station);
    const auto result = run_skylevel(to_menu + "4\r0\r" + leave);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(scratch.exists("TIDESTAT.DAT"));
    EXPECT_EQ(scratch.read_file("TIDESTAT.DAT"), c.file_there ? stored_station : "");
  }
}

TEST(StationEntry, EachStationIsOnDiskBeforeTheNextQuestion) {
  test_support::ScratchDirectory scratch;
  // The run stops half-way through the second station: the first is kept whole.
  const auto result =
      run_skylevel(to_menu + "4\r" + station("A", "+", "0,1", "+", "1", "+", "0,2", "+", "2") + "B\r+\r");
  // The keys end at B's high water time question. A was written and closed before B's name was
  // asked, while B has no record because a station is written only after its ninth answer.
  EXPECT_TRUE(result.ran_out);
  EXPECT_EQ(scratch.read_file("TIDESTAT.DAT"), "\"A\",\"+\",1,\"+\",1,\"+\",2,\"+\",2\r\n");
}

TEST(StationEntry, AFileEditedWithoutLastLineEndKeepsItsLastRecord) {
  test_support::ScratchDirectory scratch;
  // Dropping the last two characters removes just the line end. The new record must still begin on
  // its own line, not run on from the .2 before it.
  const std::string_view without_line_end = stored_station.substr(0, stored_station.size() - 2);
  scratch.write_file("TIDESTAT.DAT", without_line_end);
  run_skylevel(to_menu + "4\r" + station("A", "+", "0,1", "+", "1", "+", "0,2", "+", "2") + "0\r" + leave);
  EXPECT_EQ(scratch.read_file("TIDESTAT.DAT"),
            std::string(stored_station) + "\"A\",\"+\",1,\"+\",1,\"+\",2,\"+\",2\r\n");
}

}  // namespace
