// Both programs as whole in-process sessions, with the keys that reach their menus and the
// small files their options read.
#pragma once

#include <string>
#include <string_view>

#include "currents/currents_program.hpp"
#include "support/session.hpp"
#include "tides/tides_program.hpp"

namespace hardening_test {

struct ProgramUnderTest {
  std::string_view module;
  test_support::Program run;
  std::string to_menu;  // the keys from the start to the menu
};

inline const ProgramUnderTest setdrift{currents::module_name, currents::run_setdrift, " "};
inline const ProgramUnderTest skylevel{tides::module_name, tides::run_skylevel, "N\r "};

inline test_support::SessionResult run(const ProgramUnderTest& program, const std::string& keys) {
  return test_support::run_session(program.module, program.run, program.to_menu + keys);
}

// One station already in each station file: the years of work that must stay whole.
inline constexpr std::string_view current_station =
    "\"OLD REACH\",\"+\",5,\"+\",5,\"+\",5,\"+\",5,1,0,1,0,10,190\r\n";
inline constexpr std::string_view tide_station = "\"OLD HARBOUR\",\"+\",5,\"+\",1,\"-\",5,\"+\",.5\r\n";

// Option 4's answers for one station, record line included, and the name that ends it.
inline const std::string current_station_keys =
    "GULL PASSAGE\r-\r0,25\r+\r1,10\r-\r0,15\r+\r0,40\r1.2\rN\r1.5\rY\r2.5\r95\r280\r";
inline const std::string tide_station_keys = "PORT BRAVO\r-\r0,44\r*\r.86\r+\r0,56\r*\r.9\r";

// Option 1's answers for a whole day.
inline const std::string current_day_keys =
    "AUG 12, 1990\rY\rNARROWS\r4,15\r10,40\r16,55\r-1,0\r\r"
    "1,20\r2.5\rE\r7,30\r3.1\r13,45\r2.8\r20,05\r1.9\r\r65\r245\r\r";
inline const std::string tide_day_keys = "D\rN\rBAY\r3,10\r9.8\r9,45\r1.2\r15,30\r10.6\r-1,0\r0\rY\r";

inline constexpr std::string_view current_day =
    "\"AUG 12, 1990\",\"Y\",\"NARROWS\",315,\"\",700,\"\",1075,\"\",0,\"NIL\",140,\"E\",2.5,510,3.1,885,\"\","
    "2.8,1265,\"\",1.9,65,245\r\n";
inline constexpr std::string_view tide_day =
    "\"JUN 3, 1991\",\"N\",\"SEATTLE\",190,9.8,585,1.2,930,10.6,1300,.4,\" \",\" \"\r\n";

// The row of the screen that begins with `text`, from 1; 0 when none does.
inline int row_beginning(const test_support::Rows& rows, std::string_view text) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].starts_with(text)) return static_cast<int>(i) + 1;
  return 0;
}

// The run ended with the fatal error report for `message`: the report line, an empty row,
// "Hit any key to return to system", the status 1 and the terminal closed with the line.
inline void expect_report(const test_support::SessionResult& result, const ProgramUnderTest& program,
                          std::string_view message) {
  const std::string line = std::string(message) + " in module " + std::string(program.module) + " at address ";
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(result.ran_out) << "the report waited for a key the script did not hold";
  EXPECT_TRUE(result.last_words.starts_with(line)) << result.last_words;
  const int row = row_beginning(result.last_screen, line);
  ASSERT_NE(row, 0) << test_support::show_rows(result.last_screen);
  ASSERT_LE(row, 23) << test_support::show_rows(result.last_screen);
  EXPECT_EQ(result.last_screen[row], "");
  EXPECT_EQ(result.last_screen[row + 1], "Hit any key to return to system");
}

}  // namespace hardening_test
