// Option 4: secondary stations' corrections appended to CURRSTAT.DAT, one record for each
// completed dialogue, until the name "0". The file is the navigator's work of seasons: it is
// only appended to, and a dialogue broken off leaves no part of its record behind.
#include <array>
#include <vector>

#include "console/shared/checked_numbers.hpp"
#include "console/shared/time_answer.hpp"
#include "console/edges/record_file.hpp"
#include "currents/options.hpp"

namespace currents {

namespace {

// clang-format off
constexpr std::array<console::PlacedLine, 2> heading{{
    {25, "2ndary Station correction data"},
    {0, ""},
}};
constexpr console::PlacedLine name_question{18, "Enter name of 2ndary Station in CAPS (0 to END)"};
constexpr console::PlacedLine before_flood_sign_question{15, "Enter Sign (+ or -) of correction for Min. BEFORE FLOOD"};
constexpr std::array<console::PlacedLine, 2> before_flood_time_question{{
    {18, "Enter hr., min. for Min. Curr. BEFORE FLOOD."},
    {24, "Use comma between hr. and min."},
}};
constexpr console::PlacedLine max_flood_sign_question{18, "Enter Sign (+ or -) of Max. FLOOD time Corr."};
constexpr console::PlacedLine max_flood_time_question{12, "Enter hours and minutes of Max. FLOOD time Corr. e.g. 1,03"};
constexpr console::PlacedLine before_ebb_sign_question{16, "Enter Sign (+ or -) of correction for Min. BEFORE EBB"};
constexpr std::array<console::PlacedLine, 2> before_ebb_time_question{{
    {20, " Enter hr.,min. of Min. Curr. BEFORE EBB."},
    {20, "Use comma between hr, min."},
}};
constexpr console::PlacedLine max_ebb_sign_question{14, "Enter Sign (+ or -) of Max. EBB time correction."};
constexpr console::PlacedLine max_ebb_time_question{12, "Enter hrs, min. for Max EBB time correction, e.g. 1,15 "};  // one trailing blank
constexpr console::PlacedLine flood_factor_question{20, "Enter velocity factor for FLOOD current."};
constexpr console::PlacedLine ebb_factor_question{20, "Enter velocity factor for EBB current."};
constexpr console::PlacedLine flood_direction_question{23, "Enter TRUE direction of FLOOD current."};
constexpr console::PlacedLine ebb_direction_question{23, "Enter TRUE direction of EBB current."};

// A station's own maximum: the question (at 18), then the maximum (at 20) unless it is no.
constexpr std::string_view flood_maximum_question = "Do the tables show a max. FLOOD current? (Y/N)";
constexpr std::string_view flood_maximum = "Enter the max. FLOOD current for this station";
constexpr std::string_view ebb_maximum_question = "Do the tables show a max. EBB current? (Y/N)";
constexpr std::string_view ebb_maximum = "Enter the max. EBB current for this station";
// clang-format on

class StationEntry {
 public:
  explicit StationEntry(CurrentsState& state) : screen_(state.screen), station_(state.station_correction) {}

  void run() {
    screen_.clear_screen();
    console::print_lines(screen_, heading);
    console::RecordFile file(station_file, console::RecordFile::Mode::append);
    for (;;) {
      console::print_at(screen_, name_question);
      station_.station_name = typed_text();
      screen_.end_line();
      if (station_.station_name == "0") break;
      enter_corrections();
      file.write(station_record(station_));
      screen_.clear_screen();
    }
    file.close();
    screen_.clear_screen();
  }

 private:
  void enter_corrections() {
    console::print_at(screen_, before_flood_sign_question);
    station_.before_flood_sign = typed_text();
    screen_.end_line();
    console::print_lines(screen_, before_flood_time_question);
    station_.before_flood_minutes = typed_minutes();
    screen_.end_line();
    console::print_at(screen_, max_flood_sign_question);
    station_.max_flood_sign = typed_text();
    screen_.end_line();
    console::print_at(screen_, max_flood_time_question);
    station_.max_flood_minutes = typed_minutes();
    screen_.end_line();
    console::print_at(screen_, before_ebb_sign_question);
    station_.before_ebb_sign = typed_text();
    screen_.end_line();
    console::print_lines(screen_, before_ebb_time_question);
    station_.before_ebb_minutes = typed_minutes();
    screen_.end_line();
    console::print_at(screen_, max_ebb_sign_question);
    station_.max_ebb_sign = typed_text();
    screen_.end_line();
    console::print_at(screen_, max_ebb_time_question);
    station_.max_ebb_minutes = typed_minutes();

    // The cursor stands past column 20, so the next line begins on row 6.
    screen_.clear_screen();
    screen_.move_cursor(5, 25);
    console::print_at(screen_, flood_factor_question);
    station_.flood_factor = console::ask_checked_number(screen_, "", console::ratio_fault);
    screen_.end_line();
    station_.flood_max_knots = station_maximum(flood_maximum_question, flood_maximum);
    console::print_at(screen_, ebb_factor_question);
    station_.ebb_factor = console::ask_checked_number(screen_, "", console::ratio_fault);
    screen_.end_line();
    station_.ebb_max_knots = station_maximum(ebb_maximum_question, ebb_maximum);
    console::print_at(screen_, flood_direction_question);
    station_.flood_direction = console::ask_checked_number(screen_, "", console::direction_fault);
    screen_.end_line();
    console::print_at(screen_, ebb_direction_question);
    station_.ebb_direction = console::ask_checked_number(screen_, "", console::direction_fault);
  }

  // 0 knots for an answer beginning with N or n (the station has no maximum of its own); any
  // other, an empty one included, asks for the maximum.
  float station_maximum(std::string_view question, std::string_view maximum_question) {
    console::print_at(screen_, 18, question);
    const bool none = console::answers_no(screen_.ask_text(""));
    screen_.end_line();
    if (none) return 0;
    console::print_at(screen_, 20, maximum_question);
    const float knots = console::ask_checked_number(screen_, "", console::velocity_fault);
    screen_.end_line();
    return knots;
  }

  // A double quote cannot stand inside a record's text, so it is kept as an apostrophe.
  std::string typed_text() { return console::record_safe_text(screen_.ask_text("")); }

  // A time difference, hours x 60 + minutes: 0,25 -> 25; 1,10 -> 70. Both are typed
  // positive, whole and minutes below 60, since the sign's own answer gives the direction;
  // else asked again. 1E+38,0 ends the run with "Overflow".
  float typed_minutes() {
    const console::ClockTime typed = console::ask_checked_time(screen_, console::HoursAllowed::any);
    return console::minutes_of(typed.hours, typed.minutes);
  }

  console::Console& screen_;
  CurrentStationCorrection& station_;
};

}  // namespace

void enter_station_corrections(CurrentsState& state) { StationEntry(state).run(); }

}  // namespace currents
