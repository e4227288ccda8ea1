// Menu option 1: one day of the BASE station's tide stands, copied from the tide table and
// stored as the one record of BASESTAT.DAT in one step, the earlier day kept until then.
#include <array>
#include <string_view>
#include <vector>

#include "console/core/line_device.hpp"
#include "console/edges/record_file.hpp"
#include "console/shared/day_order.hpp"
#include "console/shared/time_answer.hpp"
#include "tides/options.hpp"
#include "tides/tide_files.hpp"
#include "tides/typed_stands.hpp"

namespace tides {

namespace {

// clang-format off
// Two items with no line end between: the second does not fit after the first, so it begins
// the next line, and the "? " of the time question follows it there.
constexpr std::array<std::string_view, 2> first_stand_question{{
    "Enter TIME of 1st STAND (hours, min.).  Use comma between",  // two blanks after "min.)."
    "hours and minutes. e.g. 0230 is entered as '2,30'",
}};
constexpr console::PlacedLine second_stand_question{1, "Enter TIME of 2nd STAND (hours, min.). e.g. '6,40'."};
constexpr std::array<console::PlacedLine, 3> third_stand_question{{
    {1,  "Enter TIME of 3rd STAND (hours, min.)"},
    {18, "If there was no third stand on this date,"},
    {21, "Enter '-1,00' for time and '0' for height."},
}};
constexpr std::array<console::PlacedLine, 2> fourth_stand_question{{
    {10, "Enter time of 4th stand.  If there was no 4th stand,"},  // two blanks after "stand."
    {15, "Enter '-1,00' for time and '0' for height."},
}};
constexpr console::PlacedLine fourth_height_question{10, "Enter HEIGHT of 4th stand (ft. or '0')"};
// clang-format on

void ask_date_and_daylight_saving(console::Console& screen, TideBaseDay& day) {
  do {
    screen.clear_screen();
    console::check_day_file_replaceable(base_day_file);
    day.date_text = console::record_safe_text(screen.ask_line("                 ENTER DATE  "));
    screen.end_line();
    day.dst_answer = screen.ask_text("      Is Daylight Saving Time in use on this date? (Y/N)");
  } while (day.dst_answer != "Y" && day.dst_answer != "N");
}

// A stand's time of the tables' day, 0,00 to 23,59, asked again until it is one: as hours and
// minutes, for the stand's rules. -1,0 where the question offers it.
std::vector<float> ask_stand_time(console::Console& screen, console::AbsentOffered absent) {
  const console::ClockTime time = console::ask_checked_time(screen, console::HoursAllowed::within_day, absent);
  return {time.hours, time.minutes};
}

// The line that says which stand is out of order, or "" when the stands that occur increase.
std::string stands_out_of_order(const TideBaseDay& day) {
  std::array<console::SectionTime, 4> section;
  for (std::size_t n = 1; n <= 4; ++n)
    if (day.stand_exists(n)) section[n - 1] = day.stand_time[n];
  const auto fault = console::first_out_of_order(section);
  return fault ? console::out_of_order_line(*fault, "STAND") : std::string();
}

// The stands, after the line that says why they are asked again, where there is one.
void ask_stands(console::Console& screen, TideBaseDay& day, std::string_view order_fault) {
  const bool daylight_saving = day.dst_answer == "Y";

  screen.clear_screen();
  console::check_day_file_replaceable(base_day_file);
  if (!order_fault.empty()) console::print_at(screen, 1, order_fault);
  screen.end_line();
  for (const std::string_view item : first_stand_question) screen.print(item);
  const std::vector<float> first = ask_stand_time(screen, console::AbsentOffered::no);
  day.stand_time[1] = clock_minutes(first[0], first[1], daylight_saving);
  screen.end_line();
  day.stand_height[1] = screen.ask_number(" HEIGHT of 1st STAND (ft.) ");

  screen.end_line();
  console::print_at(screen, second_stand_question);
  const std::vector<float> second = ask_stand_time(screen, console::AbsentOffered::no);
  day.stand_time[2] = clock_minutes(second[0], second[1], daylight_saving);
  screen.end_line();
  day.stand_height[2] = screen.ask_number("HEIGHT of 2nd STAND  (ft.)");

  screen.end_line();
  console::print_lines(screen, third_stand_question);
  const std::vector<float> third = ask_stand_time(screen, console::AbsentOffered::yes);
  screen.end_line();
  day.stand_height[3] = screen.ask_number("HEIGHT of 3rd STAND (ft. or '0') ");
  set_optional_stand(day, 3, third, daylight_saving);

  screen.end_line();
  console::print_lines(screen, fourth_stand_question);
  const std::vector<float> fourth = ask_stand_time(screen, console::AbsentOffered::yes);
  screen.end_line();
  console::print_at(screen, fourth_height_question);
  day.stand_height[4] = screen.ask_number("");
  screen.end_line();
  set_optional_stand(day, 4, fourth, daylight_saving);
}

}  // namespace

void enter_tide_day(TidesState& state) {
  console::Console& screen = state.screen;
  TideBaseDay& day = state.base_day;
  screen.clear_screen();
  console::check_day_file_replaceable(base_day_file);
  ask_date_and_daylight_saving(screen, day);
  screen.end_line();
  day.station_name = console::record_safe_text(screen.ask_line("       ENTER NAME OF STATION PROVIDING BASE DATA "));

  // A yes to stands out of order is not taken: they are asked again under the line that says so.
  std::string order_fault;
  for (;;) {
    ask_stands(screen, day, order_fault);
    screen.end_line();
    const std::string answer = screen.ask_text("        ARE THESE DATA CORRECT (Y/N) ");
    if (console::answers_no(answer)) {
      order_fault.clear();
      continue;
    }
    order_fault = stands_out_of_order(day);
    if (order_fault.empty()) break;
  }

  // The earlier day stays in the file until the new one is whole; the secondary day worked
  // out from it goes as the new day replaces it: option 6 never answers for another date.
  console::replace_day_file(base_day_file, tide_day_record(day), secondary_day_file);
}

}  // namespace tides
