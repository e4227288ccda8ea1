// skylevel --stations: TIDESTAT.DAT as a table, its broken lines named; the file only read.
#include <gtest/gtest.h>

#include <string>

#include "support/session.hpp"
#include "tides/station_listing.hpp"
#include "tides/tide_files.hpp"
#include "tides_session.hpp"

namespace {

// Each test gives the listing a scratch folder with a prepared TIDESTAT.DAT, or none, and compares
// its table, its error lines and its exit status. Broken lines are reported and left out of the
// table; lines that are merely odd get a note and stay in it. The last test first runs the program
// itself, so that option 4 writes the line which both the listing and the look-up then read.
TEST(TideStationListing, StationsAsATableAndTheBrokenLinesNamed) {
  test_support::ScratchDirectory scratch;
  // Line numbers in the reports count the broken lines too, so moving a line here changes the
  // numbers expected below.
  const std::string file =
      "\"PORT BRAVO\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n"
      "\"OLD HARBOUR\",\"+\",5,\"+\",1,\"-\",5,\"+\",.5\r\n"
      "\"SHORT\",\"-\",44,\"*\"\r\n"
      "\"SLASH\",\"-\",44,\"/\",.86,\"+\",56,\"*\",.9\r\n"
      "\"STARRED TIME\",\"*\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n"
      "\"TOO MANY\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9,1\r\n"
      "\"SOUTH ENTRANCE TO THE GREAT BAY\",\"+\",90,\"-\",1.5,\"-\",1000,\"-\",.25\r\n"
      "\"SECOND HEIGHT\",\"-\",44,\"*\",.86,\"+\",56,\"*\",9..8\r\n"
      "\"K\x81STE\x1b[2J\",\"+\",0,\"+\",0,\"+\",0,\"+\",0\r\n"  // PC characters, an escape byte
      "\"HALF MINUTES\",\"+\",-.5,\"+\",0,\"-\",2.5,\"+\",0\r\n"  // as a hand may have mended it
      "\x1a\r\n";  // the end mark with a line end of its own
  scratch.write_file("TIDESTAT.DAT", file);
  const auto result = test_support::run_listing(tides::list_stations);
  // Ten lines less the broken 3, 6 and 8 leave 7 stations. Whole minutes are shown as hours and
  // minutes, 1000 as 16,40, while -.5 and 2.5 are shown in minutes. A name too long for its column
  // takes a row of its own, with the figures below it.
  EXPECT_EQ(result.out,
            "                          high water          low water\n"
            "station                    time   height      time   height\n"
            "PORT BRAVO                -0,44    *0.86     +0,56     *0.9\n"
            "OLD HARBOUR               +0,05       +1     -0,05     +0.5\n"
            "SLASH                     -0,44    /0.86     +0,56     *0.9\n"
            "STARRED TIME              *0,44    *0.86     +0,56     *0.9\n"
            "SOUTH ENTRANCE TO THE GREAT BAY\n"
            "                          +1,30     -1.5    -16,40    -0.25\n"
            "K\u00fcSTE\u2190[2J                 +0,00       +0     +0,00       +0\n"
            "HALF MINUTES             +-0.5 min       +0  -2.5 min       +0\n"
            "7 stations in TIDESTAT.DAT\n");
  EXPECT_EQ(result.errors,
            "skylevel: TIDESTAT.DAT line 3: too few fields: 4, a station has 9\n"
            "skylevel: TIDESTAT.DAT line 4: note: field 4 (sign of the high water height): '/' is not +, - or *; "
            "option 3 cannot work out its heights\n"
            "skylevel: TIDESTAT.DAT line 5: note: field 2 (sign of the high water time): '*' is not + or -; it counts "
            "as +\n"
            "skylevel: TIDESTAT.DAT line 6: too many fields: 10, a station has 9\n"
            "skylevel: TIDESTAT.DAT line 8: field 9 (low water height): '9..8' is not a number\n"
            // A time difference stored below 0 still reads.
            "skylevel: TIDESTAT.DAT line 10: note: field 3 (minutes of the high water time): '-.5' is below 0: read "
            "as it stands, the sign before it turning it once more\n");
  // The three lines left out make the status 1; notes alone leave it 0, as the option 4 test
  // shows.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(scratch.read_file("TIDESTAT.DAT"), file);
}

TEST(TideStationListing, NoFileIsNamed) {
  test_support::ScratchDirectory scratch;
  const auto result = test_support::run_listing(tides::list_stations);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  // rfind from position 0 tests the beginning alone, since the text after the bracket depends on
  // the folder.
  EXPECT_EQ(result.errors.rfind("skylevel: there is no TIDESTAT.DAT in this folder (", 0), 0u) << result.errors;
}

// Option 4's every kind of answer, empty signs included, makes a line that the listing reads
// whole (its signs noted, the status 0) and the look-up finds.
TEST(TideStationListing, EveryAnswerOptionFourTakesMakesALineThatReadsWhole) {
  test_support::ScratchDirectory scratch;
  // Each \r ends an answer, so two together give an empty sign. The times are typed as hours and
  // minutes.
  const std::string empty_signs = "4\rEMPTY SIGNS\r\r0,44\r\r.86\r\r0,56\r\r.9\r0\r";
  // The run goes through to its exit before the listing starts, so this also needs TIDESTAT.DAT to
  // outlive the exit.
  const auto result = tides_test::run_skylevel(tides_test::to_menu + empty_signs + tides_test::leave);
  ASSERT_FALSE(result.ran_out);
  const auto listing = test_support::run_listing(tides::list_stations);
  EXPECT_EQ(listing.status, 0);
  EXPECT_EQ(listing.errors,
            "skylevel: TIDESTAT.DAT line 1: note: field 2 (sign of the high water time): '' is not + or -; it counts "
            "as +\n"
            "skylevel: TIDESTAT.DAT line 1: note: field 4 (sign of the high water height): '' is not +, - or *; option "
            "3 cannot work out its heights\n"
            "skylevel: TIDESTAT.DAT line 1: note: field 6 (sign of the low water time): '' is not + or -; it counts as "
            "+\n"
            "skylevel: TIDESTAT.DAT line 1: note: field 8 (sign of the low water height): '' is not +, - or *; it "
            "counts as +\n");
  const tides::TideStationSearch found = tides::find_tide_station("EMPTY SIGNS");
  ASSERT_TRUE(found.station.has_value());
  // Exact comparison works because .9 read as a single and the literal 0.9f are the same value.
  EXPECT_EQ(found.station->low_height_corr, 0.9f);
}

}  // namespace
