// setdrift --stations: CURRSTAT.DAT as a table, and every line that would not read as a whole
// station named with its line number; the file is only read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "currents/current_files.hpp"
#include "currents/station_listing.hpp"
#include "currents_session.hpp"
#include "support/session.hpp"

namespace {

using test_support::ScratchDirectory;

// A dozen stations as hands and machines leave them: CR LF, LF alone, CR alone, signs without
// quotes, a name without quotes, a name that fills its 17 columns, blanks and a comma at a
// line's end, an MS-DOS end mark.
const std::string dozen_stations =
    "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n"
    "\"KELPSIDE\",\"+\",0,\"+\",5,\"-\",120,\"-\",45,.8,1.9,.6,0,10,190\r\n"
    "\"KELPAN REACH\",\"-\",750,\"-\",65,\"+\",5,\"+\",0,1,0,1,0,0,180\r\n"
    "\"ADMIRALTY INLET NORTH END\",\"+\",10,\"+\",20,\"+\",30,\"+\",40,2,3.5,2,3.5,355,175\r\n"
    "\"BAY\",\"-\",-40,\"+\",1.5,\"-\",15,\"+\",40,1.25,0,1.5,2.5,95,280\r\n"
    "\"OLD REACH\",\"+\",5,\"+\",5,\"+\",5,\"+\",5,1,0,1,0,10,190\r\n"
    "  PLAIN NAME ,\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n"
    "\"NARROWS\",\"-\",60,\"+\",90,\"-\",30,\"+\",75,.55,4,.45,3.2,120,300\n"
    "\"DEEP COVE\",\"+\",1439,\"-\",1,\"+\",59,\"-\",61,10,12.5,.05,.1,1,359\r"
    "\"SOUND NORTH SHORE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280  \r\n"
    "\"PASS\",-,25,+,70,-,15,+,40,1.2,0,1.5,2.5,95,280\r\n"
    "\"ENTRANCE\",\"+\",25,\"-\",70,\"+\",15,\"-\",40,1.2,0,1.5,2.5,95,280,\r\n"
    "\x1a";

// The table turns stored minutes into hours and minutes: 750 becomes 12,30 and 1439 becomes 23,59.
// What does not fit that form stays in minutes, as BAY's "--40 min" and "+1.5 min". A maximum of 0
// shows as "none". SOUND NORTH SHORE has 17 characters and just fits its column; ADMIRALTY INLET
// NORTH END has 25 and gets a row of its own, with its figures beneath.
TEST(CurrentStationListing, ADozenStationsAsATable) {
  ScratchDirectory scratch;
  scratch.write_file("CURRSTAT.DAT", dozen_stations);
  const auto result = test_support::run_listing(currents::list_stations);
  // clang-format off
  EXPECT_EQ(result.out,
      "                     time differences, h,mm   ratios and maxima, kn.  direction\n"
      "                   slack    max  slack    max flood        ebb       true  true\n"
      "station            flood  flood    ebb    ebb ratio  max ratio  max flood   ebb\n"
      "GULL PASSAGE       -0,25  +1,10  -0,15  +0,40   1.2 none   1.5  2.5    95   280\n"
      "KELPSIDE           +0,00  +0,05  -2,00  -0,45   0.8  1.9   0.6 none    10   190\n"
      "KELPAN REACH      -12,30  -1,05  +0,05  +0,00     1 none     1 none     0   180\n"
      "ADMIRALTY INLET NORTH END\n"
      "                   +0,10  +0,20  +0,30  +0,40     2  3.5     2  3.5   355   175\n"
      "BAY               --40 min +1.5 min  -0,15  +0,40  1.25 none   1.5  2.5    95   280\n"
      "OLD REACH          +0,05  +0,05  +0,05  +0,05     1 none     1 none    10   190\n"
      "PLAIN NAME         -0,25  +1,10  -0,15  +0,40   1.2 none   1.5  2.5    95   280\n"
      "NARROWS            -1,00  +1,30  -0,30  +1,15  0.55    4  0.45  3.2   120   300\n"
      "DEEP COVE         +23,59  -0,01  +0,59  -1,01    10 12.5  0.05  0.1     1   359\n"
      "SOUND NORTH SHORE  -0,25  +1,10  -0,15  +0,40   1.2 none   1.5  2.5    95   280\n"
      "PASS               -0,25  +1,10  -0,15  +0,40   1.2 none   1.5  2.5    95   280\n"
      "ENTRANCE           +0,25  -1,10  +0,15  -0,40   1.2 none   1.5  2.5    95   280\n"
      "12 stations in CURRSTAT.DAT\n");
  // clang-format on
  // A time difference stored below 0 (KELPAN REACH's -40) still reads, with a note.
  EXPECT_EQ(result.errors,
            "setdrift: CURRSTAT.DAT line 5: note: field 3 (minutes before flood): '-40' is below 0: read as it "
            "stands, the sign before it turning it once more\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(scratch.read_file("CURRSTAT.DAT"), dozen_stations);

  // What the listing calls a whole station the look-up reads as that station.
  for (const char* name : {"GULL PASSAGE", "KELPSIDE", "KELPAN REACH", "ADMIRALTY INLET NORTH END", "BAY", "OLD REACH",
                           "PLAIN NAME", "NARROWS", "DEEP COVE", "SOUND NORTH SHORE", "PASS", "ENTRANCE"}) {
    // Names are looked up as the table prints them, so PLAIN NAME has to be found without the
    // blanks that surround it in the file.
    SCOPED_TRACE(name);
    const auto found = currents::find_station_correction(name);
    // An ASSERT, because found.station is dereferenced on the next line.
    ASSERT_TRUE(found);
    EXPECT_EQ(found.station->station_name, name);
  }
}

// One file holds a sample of each kind of damage between good lines. This shows that a bad line
// costs no more than itself: the lines after it keep their numbers and still read, up to the end
// mark.
TEST(CurrentStationListing, EachKindOfBrokenLineNamedWithItsNumber) {
  ScratchDirectory scratch;
  // Everything after the name: a leading comma, the 14 remaining fields and the line end. A quoted
  // name put in front makes a whole line of 15 fields.
  const std::string good = ",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n";
  const std::string file =
      "\"GULL PASSAGE\"" + good +                                                     // 1
      "\"SHORT\",\"-\",25,\"+\",70\r\n" +                                             // 2
      "\"KELPSIDE\"" + good +                                                         // 3
      "\"LONG\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280,7\r\n" +     // 4
      "\"OPEN REACH," + good +                                                        // 5
      "\"NEVER CLOSED,-,25,+,70,-,15,+,40,1.2,0,1.5,2.5,95,280\r\n" +                 // 6
      "\"MISTYPED\",\"-\",2x5,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n" +  // 7
      "\"HUGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1E+39,0,1.5,2.5,95,280\r\n" +     // 8
      "\"EMPTY\",\"-\",25,\"+\",,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,\"280\"\r\n" +    // 9
      "\"SIGNS\",\"x\",25,\"+\",70,\"\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n" +       // 10
      "\"SAM\"S COVE\"" + good +                                                      // 11
      "\"GULL\"X" + good +                                                            // 12
      "   \r\n" +                                                                     // 13
      "\"KELPAN REACH\"" + good +                                                     // 14
      "\"ESCAPED\",\"-\",\x1b]0;x\x07" + good.substr(7) +                               // 15
      "\"WIDE\",\"-\"," + std::string(100, '9') + "x" + good.substr(7) +                // 16
      "\x1a\r\n" +                                                                    // 17
      "\"AFTER THE MARK\"" + good;
  scratch.write_file("CURRSTAT.DAT", file);
  const auto result = test_support::run_listing(currents::list_stations);
  EXPECT_EQ(result.errors,
            "setdrift: CURRSTAT.DAT line 2: too few fields: 5, a station has 15\n"
            "setdrift: CURRSTAT.DAT line 4: too many fields: 16, a station has 15\n"
            "setdrift: CURRSTAT.DAT line 5: field 1 (station): a double quote is not closed or one too many: it "
            "reads as 'OPEN REACH,,' and '-\"' is passed over\n"
            "setdrift: CURRSTAT.DAT line 6: field 1 (station): the double quote is not closed\n"
            "setdrift: CURRSTAT.DAT line 7: field 3 (minutes before flood): '2x5' is not a number\n"
            "setdrift: CURRSTAT.DAT line 8: field 10 (flood velocity ratio): '1E+39' is too large\n"
            "setdrift: CURRSTAT.DAT line 9: field 5 (minutes of maximum flood): no number\n"
            "setdrift: CURRSTAT.DAT line 9: field 15 (ebb direction): '\"280\"' is not a number\n"
            "setdrift: CURRSTAT.DAT line 10: note: field 2 (sign before flood): 'x' is not + or -; it counts as +\n"
            "setdrift: CURRSTAT.DAT line 10: note: field 6 (sign before ebb): '' is not + or -; it counts as +\n"
            "setdrift: CURRSTAT.DAT line 11: field 1 (station): a double quote is not closed or one too many: it "
            "reads as 'SAM' and 'S COVE\"' is passed over\n"
            "setdrift: CURRSTAT.DAT line 12: field 1 (station): 'X' after the closing quote is passed over\n"
            "setdrift: CURRSTAT.DAT line 15: field 3 (minutes before flood): '\\x1b]0;x\\x07' is not a number\n"
            "setdrift: CURRSTAT.DAT line 16: field 3 (minutes before flood): '" + std::string(60, '9') +
            "...' is not a number\n"
            "setdrift: CURRSTAT.DAT line 17: an end-of-file mark (Ctrl-Z) ends the file here; what follows it is "
            "never read\n");
  // The last of the three heading lines is the first text with "station " in it. Cutting there and
  // then after its line end leaves the rows and the closing count.
  const std::string rows = result.out.substr(result.out.find("station "));
  EXPECT_EQ(rows.substr(rows.find('\n') + 1),
            "GULL PASSAGE       -0,25  +1,10  -0,15  +0,40   1.2 none   1.5  2.5    95   280\n"
            "KELPSIDE           -0,25  +1,10  -0,15  +0,40   1.2 none   1.5  2.5    95   280\n"
            "SIGNS              x0,25  +1,10   0,15  +0,40   1.2 none   1.5  2.5    95   280\n"
            "KELPAN REACH       -0,25  +1,10  -0,15  +0,40   1.2 none   1.5  2.5    95   280\n"
            "4 stations in CURRSTAT.DAT\n");
  // Lines with an error are left out of the table and set the status to 1. SIGNS has notes alone,
  // so it keeps its row, with the "x" printed as it stands and the empty sign as a blank.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(scratch.read_file("CURRSTAT.DAT"), file);
}

// Three states of the same name in turn: absent, a directory, an empty file. The first two are
// failures with status 1; the third is a valid list of no stations.
TEST(CurrentStationListing, AFileThatIsMissingOrCannotBeRead) {
  ScratchDirectory scratch;
  auto result = test_support::run_listing(currents::list_stations);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  // rfind with position 0 tests for a beginning. What stands after the bracket is left out of the
  // comparison.
  EXPECT_EQ(result.errors.rfind("setdrift: there is no CURRSTAT.DAT in this folder (", 0), 0u) << result.errors;
  // Asking for the listing must not leave an empty file behind.
  EXPECT_FALSE(scratch.exists("CURRSTAT.DAT"));

  // A directory of that name exists but cannot be read as a file, which must give the system's own
  // reason and not the message for a missing file.
  ASSERT_EQ(::mkdir("CURRSTAT.DAT", 0755), 0);
  result = test_support::run_listing(currents::list_stations);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "setdrift: CURRSTAT.DAT: Is a directory\n");
  ::rmdir("CURRSTAT.DAT");

  // This can be written because the directory of the same name has just been removed.
  scratch.write_file("CURRSTAT.DAT", "");
  result = test_support::run_listing(currents::list_stations);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.ends_with("\n0 stations in CURRSTAT.DAT\n")) << result.out;
}

// What a crash or a runaway file leaves is named: a line that begins with NUL bytes, and one
// past the longest a record line may be, which is read in flat memory.
TEST(CurrentStationListing, NulBytesAndALinePastTheLongestAreNamed) {
  ScratchDirectory scratch;
  const std::string good = ",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n";
  // The NUL bytes are built by count, since a plain literal converted to a string would end at the
  // first of them. The second name alone, 70000 characters, passes the limit of 65536. The third
  // line is whole and must still be read after the two bad ones.
  const std::string file = std::string(4, '\0') + "\"GULL PASSAGE\"" + good + "\"" + std::string(70000, 'G') + "\"" +
                           good + "\"KELPSIDE\"" + good;
  scratch.write_file("CURRSTAT.DAT", file);
  const auto result = test_support::run_listing(currents::list_stations);
  EXPECT_EQ(result.errors,
            "setdrift: CURRSTAT.DAT line 1: the line begins with 4 NUL bytes, as a write cut short leaves it\n"
            "setdrift: CURRSTAT.DAT line 2: the line is longer than 65536 characters\n");
  // The closing count covers the stations in the table, not the lines of the file, and one station
  // is written in the singular.
  EXPECT_TRUE(result.out.ends_with("\nKELPSIDE           -0,25  +1,10  -0,15  +0,40   1.2 none   1.5  2.5    95   280\n"
                                   "1 station in CURRSTAT.DAT\n"))
      << result.out;
  // Both damaged lines count as errors, so the status is 1 although a station was listed.
  EXPECT_EQ(result.status, 1);
}

// A name mended in a UTF-8 editor reads as its PC characters, in the listing (with a note that
// leaves the status 0) and in the look-up, where the name typed at the keyboard finds it.
TEST(CurrentStationListing, ANameWrittenInUtf8ReadsAsItsPcCharacters) {
  // The same letter takes two forms here: the bytes C3 89 in UTF-8, and the single byte 90 in the
  // PC set that the program works in.
  ScratchDirectory scratch;
  scratch.write_file("CURRSTAT.DAT",
                     "\"CAF\xC3\x89 COVE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n");
  const auto listing = test_support::run_listing(currents::list_stations);
  EXPECT_EQ(listing.errors,
            "setdrift: CURRSTAT.DAT line 1: note: field 1 (station): read as UTF-8: 'CAF\xC3\x89 COVE'\n");
  // The name is padded by characters and not by bytes: 9 characters and 10 blanks reach the same
  // column 19 as the other tables, although the name takes 10 bytes.
  EXPECT_TRUE(listing.out.find("\nCAF\xC3\x89 COVE          -0,25") != std::string::npos) << listing.out;
  EXPECT_EQ(listing.status, 0);

  // The look-up is given the PC byte and must match a line that holds the UTF-8 bytes, so the
  // conversion has to come before the names are compared.
  const auto found = currents::find_station_correction("CAF\x90 COVE");  // É in the PC set
  ASSERT_TRUE(found);
  EXPECT_EQ(found.station->station_name, "CAF\x90 COVE");
  // The keys carry the letter in UTF-8, so this run converts both sides: the name typed and the
  // name in the file.
  const auto result =
      currents_test::run_setdrift(currents_test::start + "8\rCAF\xC3\x89 COVE\r 0\r" + currents_test::quit);
  ASSERT_FALSE(result.ran_out);
  // Option 8 shows the station found under its PC name (find_wait fails the test otherwise).
  test_support::find_wait(result, 5, std::string(24, ' ') + "CAF\x90 COVE");

  // Option 4 still writes the PC characters.
  const std::string cafe_bay = "4\rCAF\xC3\x89 BAY\r-\r0,25\r+\r1,10\r-\r0,15\r+\r0,40\r1.2\rN\r1.5\rN\r95\r280\r0\r";
  ASSERT_FALSE(currents_test::run_setdrift(currents_test::start + cafe_bay + currents_test::quit).ran_out);
  // Times are stored in minutes, 1,10 as 70, and each N as a 0. The line end at the front of the
  // expected text shows that the new station was added after the existing line, not over it.
  EXPECT_TRUE(scratch.read_file("CURRSTAT.DAT").ends_with("\r\n\"CAF\x90 BAY\",\"-\",25,"
                                                          "\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,0,95,280\r\n"))
      << scratch.read_file("CURRSTAT.DAT");
}

// Option 4's every kind of answer, empty and odd signs included, makes a line that the
// listing reads whole (its signs noted, the status 0) and the look-up finds.
TEST(CurrentStationListing, EveryAnswerOptionFourTakesMakesALineThatReadsWhole) {
  ScratchDirectory scratch;
  // The four signs answered are empty, "x", empty and "+". They become fields 2, 4, 6 and 8, so
  // the first three must each bring a note and the last none.
  const std::string odd_signs = "4\rODD SIGNS\r\r0,25\rx\r1,10\r\r0,15\r+\r0,40\r1.2\rN\r1.5\rN\r95\r280\r0\r";
  // Entry and look-up share one session, so option 8 has to find a station that option 4 has just
  // written.
  const auto result =
      currents_test::run_setdrift(currents_test::start + odd_signs + "8\rODD SIGNS\r 0\r" + currents_test::quit);
  ASSERT_FALSE(result.ran_out);
  test_support::find_wait(result, 5, std::string(24, ' ') + "ODD SIGNS");  // option 8 finds it
  // The listing can run after the session has ended because the exit leaves CURRSTAT.DAT in place.
  const auto listing = test_support::run_listing(currents::list_stations);
  EXPECT_EQ(listing.status, 0);
  EXPECT_EQ(listing.errors,
            "setdrift: CURRSTAT.DAT line 1: note: field 2 (sign before flood): '' is not + or -; it counts as +\n"
            "setdrift: CURRSTAT.DAT line 1: note: field 4 (sign of maximum flood): 'x' is not + or -; it counts as +\n"
            "setdrift: CURRSTAT.DAT line 1: note: field 6 (sign before ebb): '' is not + or -; it counts as +\n");
}

}  // namespace
