// Long dates and names after a literal: the literal and the typed text are two items, so
// the text that no longer fits on the row goes to the next row alone, on the screen and on
// the paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tides_session.hpp"

namespace {

using tides_test::at;
using tides_test::leave;
using tides_test::run_skylevel;
using tides_test::to_menu;

// True when `lines` hold `wanted` one after another.
bool holds_in_a_row(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
  // Whole rows are compared, so a literal and a name left together on one row match neither entry.
  // An empty `wanted` is found at the start of any non-empty `lines`.
  return std::search(lines.begin(), lines.end(), wanted.begin(), wanted.end()) != lines.end();
}

// `stands` goes in unquoted and must bring its own commas and quotes: four time and height pairs
// and two marks, ten fields that make 13 with the three before them.
std::string day_file(const std::string& date, const std::string& station, const std::string& stands) {
  return "\"" + date + "\",\"N\",\"" + station + "\"," + stands + "\r\n";
}

TEST(LongTexts, ALiteralAndTheTextAfterItAreTwoItems) {
  struct Case {
    const char* what;
    std::string base_day;
    std::string other_file;  // TIDESTAT.DAT or SECSTAT.DAT, by its contents
    std::string keys;        // from the menu on
    std::vector<std::string> screen_rows;
    // Left empty, the paper is not checked at all; it does not mean that nothing was printed.
    std::vector<std::string> paper_lines;
  };
  // Long enough for the refusal of option 5: its 41-character literal starting at 15 and these 30
  // would need a row of at least 85.
  const std::string date_30 = "THURSDAY THE FOURTH OF JULY 91";  // 30 characters
  const std::string date_40 = date_30 + ", PDT ZONE";            // 40
  const std::string station_52 = "SEATTLE, ELLIOTT BAY, PIER 53, BY THE FERRY TERMINAL";
  const std::string station_60 = "PORT BRAVO OUTER HARBOUR NORTH SIDE OF THE BREAKWATER LIGHTS";
  // Times count minutes from midnight: 190 is 0310, so the typed 1,00 (minute 60) falls before the
  // first stand and is refused.
  const std::string two_stands = "190,9.8,585,1.2,-60,0,-60,0,\"NIL\",\"NIL\"";
  const std::string four_stands = "190,9.8,585,1.2,930,10.6,1300,.4,\" \",\" \"";
  // 1E+36 ft. is too wide for "##.#": "%" and 37 digits.
  const std::string huge_feet = "%1" + std::string(36, '0') + ".0 ft.";
  const std::string secondary_day = "\"PORT BRAVO\",146,8.4,641,1.1,886,9.1,1356,.4,\" \",\" \"\r\n";
  // clang-format off
  const Case cases[] = {
      {"the exit dialogue's date", day_file(date_40, "SEATTLE", two_stands), "",
       "2\r 7\rN",
       {at(15, "files of Base and 2ndary tides for"), date_40}, {}},
      {"option 3's \"On \" and the base station", day_file("JULY 4", station_52, four_stands),
       "\"PORT BRAVO\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n", "3\rPORT BRAVO\r ",
       {at(28, "On"), station_52, at(33, "PORT BRAVO")}, {at(33, "On "), station_52, at(35, "PORT BRAVO")}},
      {"option 3's station with a mistyped height sign", day_file("JULY 4", "SEATTLE", four_stands),
       "\"" + station_60 + "\",\"-\",44,\"x\",.86,\"+\",56,\"*\",.9\r\n", "3\r" + station_60 + "\rM\r",
       {at(10, station_60), ": HI Tide ht. Corr. sign is \"x\","}, {}},
      {"option 5's date of a time outside the day", day_file(date_30, "SEATTLE", two_stands), "",
       "5\r1,00\rN\r",
       {at(15, "SORRY! That time is outside the range for"), date_30}, {}},
      {"option 6's date of a time outside the day", day_file(date_30, "SEATTLE", two_stands), secondary_day,
       "2\r 6\r1,00\rN\r",
       {at(19, " Choose a time within the range for"), date_30}, {}},
      {"a height too wide for its template", day_file("JULY 4", "SEATTLE", "190,1E+36,585,1E+36,-60,0,-60,0,\"NIL\",\"NIL\""),
       "", "5\r3,10\rN\r",
       {at(25, "Ht. at 0310 ="), huge_feet}, {at(32, "Ht. at 0310 ="), huge_feet}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchDirectory scratch;
    scratch.write_file("BASESTAT.DAT", c.base_day);
    // The character after the name tells the files apart: a secondary day goes on with its first
    // time, here 146, a station record with a quoted sign. A new secondary day must keep this name
    // and a first time beginning with 1, or it lands in TIDESTAT.DAT.
    if (!c.other_file.empty())
      scratch.write_file(c.other_file.starts_with("\"PORT BRAVO\",1") ? "SECSTAT.DAT" : "TIDESTAT.DAT", c.other_file);
    // `keys` must end back at the menu, where `leave` takes over; a dialogue still open would
    // swallow its keys.
    const auto result = run_skylevel(to_menu + c.keys + leave);
    EXPECT_EQ(result.status, 0) << result.last_words;
    EXPECT_FALSE(result.ran_out);
    // The rows may stand on the screen of any wait, since the text in question is gone again by
    // the time the run ends.
    const bool shown = std::any_of(result.waits.begin(), result.waits.end(), [&](const test_support::Rows& rows) {
      return holds_in_a_row({rows.begin(), rows.end()}, c.screen_rows);
    });
    if (!shown) {
      for (const auto& rows : result.waits) ADD_FAILURE() << test_support::show_rows(rows);
    }
    if (!c.paper_lines.empty()) {
      EXPECT_TRUE(holds_in_a_row(result.printer_lines(), c.paper_lines)) << result.printout;
    }
  }
}

}  // namespace
