// Whole days of both programs under a locale with a decimal comma give the same screens,
// paper and files as under the C locale: the locale never changes a number.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/shared/day_picture.hpp"
#include "programs.hpp"

namespace {

using namespace hardening_test;
using test_support::ScratchDirectory;

// The README's days: a secondary station stored, the base day typed with decimal velocities
// or heights, both printouts, and the answers at a time.
const std::string setdrift_day =
    "4\rGULL PASSAGE\r-\r0,25\r+\r1,10\r-\r0,15\r+\r0,40\r1.2\rN\r1.5\rY\r2.5\r95\r280\r0\r"
    "1\rAUG 12, 1990\rN\rADMIRALTY\r4,00\r10,30\r16,40\r23,20\rY\r7,10\r2.0\rF\r13,40\r2.4\r20,00\r1.5\r-1,0\r0\rY\r"
    "65\r245\rY\r2\r 3\rGULL P\rY\r 5\r11,30\r N\r6\r6,00\r N\r8\rOLD REACH\r 0\r7\rY\r";
const std::string skylevel_day =
    "4\rPORT BRAVO\r-\r0,44\r*\r0.86\r+\r0,56\r*\r0.9\r0\r"
    "1\rJUN 3, 1991\rN\rSEATTLE\r3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r21,40\r0.4\rY\r"
    "2\r 3\rPORT BRAVO\r 5\r10,00\rY\r12,30\rN\r6\r12,30\rN\r3\rOLD HARBOUR\r 6\r12,30\rN\r7\rY";

struct Day {
  test_support::SessionResult result;
  std::string stations;
};

Day run_day(const ProgramUnderTest& program, const std::string& keys, const char* station_file) {
  ScratchDirectory scratch;
  scratch.write_file("CURRSTAT.DAT", current_station);
  scratch.write_file("TIDESTAT.DAT", tide_station);  // its ratio .5 is read back from the file
  Day day{run(program, keys), scratch.read_file(station_file)};
  return day;
}

class DecimalComma : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = (std::filesystem::temp_directory_path() / ("tidetables-locale-" + std::to_string(::getpid()))).string();
    const std::string command = std::string(TIDES_LOCALE_SCRIPT) + " " + folder_;
    ASSERT_EQ(std::system(command.c_str()), 0) << "cannot make the decimal-comma locale";
    ::setenv("LOCPATH", folder_.c_str(), 1);
  }
  static void TearDownTestSuite() {
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  static std::string folder_;
};
std::string DecimalComma::folder_;

TEST_F(DecimalComma, WholeDaysReadAndWriteEveryNumberAsUnderC) {
  struct Case {
    const ProgramUnderTest& program;
    const std::string& keys;
    const char* station_file;
    std::vector<std::string> figures;  // lines of the paper that show the numbers as typed
  };
  const Case cases[] = {
      {setdrift, setdrift_day, "CURRSTAT.DAT",
       {"       1340   245    2.4 ", "Set at 1130 is 245 True, 1.14 kn.", "Set at 0600 is 095 True, 1.72 kn."}},
      {skylevel, skylevel_day, "TIDESTAT.DAT",
       {"      0945     1.2", "Ht. at 1000 = 1.2 ft.", "Ht. at 1230 = 4.4 ft.", "      2135     0.9", "Ht. at 1230 = 6.3 ft."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program.module);
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const Day in_c = run_day(c.program, c.keys, c.station_file);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const Day in_german = run_day(c.program, c.keys, c.station_file);
    std::setlocale(LC_ALL, "C");

    EXPECT_EQ(in_c.result.status, 0);
    EXPECT_EQ(in_german.result.status, 0);
    EXPECT_EQ(in_german.result.printout, in_c.result.printout);
    EXPECT_EQ(in_german.stations, in_c.stations);
    ASSERT_EQ(in_german.result.waits.size(), in_c.result.waits.size());
    for (std::size_t i = 0; i < in_c.result.waits.size(); ++i)
      EXPECT_EQ(in_german.result.waits[i], in_c.result.waits[i]) << test_support::show_rows(in_german.result.waits[i]);
    for (const auto& figure : c.figures)
      EXPECT_NE(in_german.result.printout.find(figure), std::string::npos) << figure << "\n" << in_german.result.printout;
  }
}

// The picture's coordinates, its scale and its labels keep their point under a decimal comma.
TEST_F(DecimalComma, ThePictureOfTheDaysAsUnderC) {
  console::DayPanel panel;
  panel.title = "THE RACE  AUG 12, 1990";
  panel.figure = console::DayFigure::drift;
  panel.unit = "kn";
  for (float minute = 0; minute <= 1440; minute += 5) console::add_curve_sample(panel, minute, 0.37f * (minute / 600 - 1));
  panel.events.push_back({612.5f, 0.0177f, "1012 slack"});
  panel.levels.push_back({0.25f, false, "below 0.25 kn", {{600.5f, 624.25f}}});
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  const std::string in_c = console::day_picture_svg({panel});
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  const std::string in_german = console::day_picture_svg({panel});
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(in_german, in_c);
  EXPECT_NE(in_c.find(">0.5</text>"), std::string::npos) << "a mark of the scale";
}

}  // namespace
