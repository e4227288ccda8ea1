// Option 1: the base station's day copied from the current tables (date, daylight saving,
// name, four slacks, four maxima, the flood and ebb directions), each section confirmed,
// then written to BASECURR.DAT in one step, the earlier day kept until then.
#include <array>
#include <string>
#include <vector>

#include "console/edges/record_file.hpp"
#include "console/shared/checked_numbers.hpp"
#include "console/shared/day_order.hpp"
#include "console/shared/time_answer.hpp"
#include "currents/options.hpp"
#include "currents/typed_times.hpp"

namespace currents {

namespace {

// clang-format off
constexpr std::array<console::PlacedLine, 4> slack_heading{{
    {0, ""},
    {30, "SLACK WATER"},
    {0, ""},
    {10, "For Canadian tables, use time of 'turn' or 'renverse'."},
}};
// The '-1,0' offered for a missing slack reaches enter_event_time as hour -1 and minute 0, so this
// wording and the limit passed to set_typed_event have to agree.
constexpr std::array<console::PlacedLine, 4> first_slack_question{{
    {0, ""},
    {15, "Enter time of first SLACK as hours, min., i.e. with"},
    {15, " comma separating hours from minutes. (1215 as: 12,15)"},
    {14, " If there was no 1st slack, then enter '-1,0'."},
}};
constexpr std::array<console::PlacedLine, 2> second_slack_question{{
    {15, "Enter time of 2nd SLACK as hours, min. (0930 as 9,30)"},
    {15, "If there was no second slack, then enter '-1,0'"},
}};
constexpr std::array<console::PlacedLine, 2> third_slack_question{{
    {15, "Enter time of 3rd SLACK as hours, min. (1425 as 14,25)"},
    {15, "If there was no 3rd slack, then enter '-1,0'"},
}};
constexpr std::array<console::PlacedLine, 2> fourth_slack_question{{
    {15, "Enter time of 4th SLACK as hours, min. (2144 as 21,44)"},
    {15, "If there was no 4th slack, then enter '-1,0'."},
}};

constexpr std::array<console::PlacedLine, 2> maximum_heading{{
    {30, "MAXIMUM CURRENTS"},
    {0, ""},
}};
// Maxima 1 and 2 offer no '-1,0', as their times are taken without an absence test and have no
// marker to set.
constexpr console::PlacedLine first_max_question{15, " Enter time of 1st Max. Current. (hours, minutes)"};
constexpr console::PlacedLine first_max_velocity_question{15, " Enter velocity of 1st Max. (Kn.)"};
constexpr console::PlacedLine first_max_sense_question{15, " Is this a FLOOD or EBB? Enter 'F' or 'E'."};
constexpr console::PlacedLine second_max_question{15, " Enter time of 2nd Max. current. (hours, minutes)"};
constexpr console::PlacedLine second_max_velocity_question{15, " Enter velocity of 2nd Max. (Kn.)"};
constexpr std::array<console::PlacedLine, 2> third_max_question{{
    {15, " Enter time of 3rd Max. current. (hours, minutes)"},
    {15, " If there was no 3rd Max. current, then enter '-1,0'."},
}};
// The velocity is asked for even when the time said there was no such maximum; the 0 typed here is
// stored, but it is the marker that tells absence.
constexpr std::array<console::PlacedLine, 2> third_max_velocity_question{{
    {15, " Enter velocity of 3rd Max. current (Kn.)"},
    {15, "If there was no 3rd Max. current, then enter '0'"},
}};
constexpr std::array<console::PlacedLine, 2> fourth_max_question{{
    {15, " Enter time of 4th Max. current. (hours, minutes)"},
    {15, " If there was no 4th Max. current, then enter '-1,0'."},
}};
constexpr std::array<console::PlacedLine, 2> fourth_max_velocity_question{{
    {15, "Enter velocity of 4th Max. current.  If there was"},  // two blanks after "current."
    {15, "no fourth current, enter '0'."},
}};

constexpr std::array<console::PlacedLine, 2> direction_heading{{
    {30, " DIRECTIONS OF SET"},
    {0, ""},
}};
// The direction is stored as the number typed, with no range check in this section.
constexpr console::PlacedLine flood_direction_question{15, " Enter true direction of FLOOD current (nnn) degrees."};
constexpr console::PlacedLine ebb_direction_question{15, " Enter true direction of EBB current (nnn) degrees."};

// Under a flood or ebb answer other than F or E (f and e are taken as the capitals).
constexpr std::string_view not_a_sense = "Type F for a flood or E for an ebb.";

// The confirmation after each section, at column 20.
constexpr std::string_view slacks_confirmation = "ARE THESE DATA CORRECT? (Y/N)";
constexpr std::string_view maxima_confirmation = "Are these data correct? (Y/N)";
constexpr std::string_view directions_confirmation = "Are these directions correct? (Y/N)";
// clang-format on

class BaseDayEntry {
 public:
  // Works directly on the state's own day, not on a copy: answers change it as they are typed,
  // even those of a section that is then rejected. The state must outlive this object, which holds
  // references into it.
  explicit BaseDayEntry(CurrentsState& state) : screen_(state.screen), day_(state.base_day) {}

  void run() {
    screen_.clear_screen();
    console::check_day_file_replaceable(base_day_file);
    day_.date_text = console::record_safe_text(screen_.ask_line("              Enter date: "));
    screen_.end_line();
    do {
      day_.dst_answer = screen_.ask_text("       Is Daylight Saving Time in use on this date? (Y/N) ");
    } while (day_.dst_answer != "Y" && day_.dst_answer != "N");
    screen_.end_line();
    day_.station_name = console::record_safe_text(screen_.ask_text("            Enter name of BASE station providing data: "));
    console::print_lines(screen_, slack_heading);
    do enter_slacks();
    while (!confirmed(slacks_confirmation, slacks_out_of_order()));
    do enter_maxima();
    while (!confirmed(maxima_confirmation, maxima_out_of_order()));
    do enter_directions();
    while (!confirmed(directions_confirmation));
    // The earlier day stays in the file until the new one is whole; the secondary day worked
    // out from it goes as the new day replaces it, so that option 6 never answers for a
    // secondary day of another date.
    console::replace_day_file(base_day_file, base_day_record(day_), secondary_day_file);
  }

 private:
  void enter_slacks() {
    show_order_fault();
    console::print_lines(screen_, first_slack_question);
    enter_event_time(day_.slack_time[1], day_.slack_mark[1], first_slack_absent_below);
    screen_.end_line();
    console::print_lines(screen_, second_slack_question);
    enter_event_time(day_.slack_time[2], day_.slack_mark[2], later_event_absent_below);
    if (day_.slack_absent(2)) screen_.end_line();
    console::print_lines(screen_, third_slack_question);
    enter_event_time(day_.slack_time[3], day_.slack_mark[3], later_event_absent_below);
    screen_.end_line();
    console::print_lines(screen_, fourth_slack_question);
    enter_event_time(day_.slack_time[4], day_.slack_mark[4], later_event_absent_below);
    screen_.end_line();
  }

  void enter_maxima() {
    screen_.clear_screen();
    show_order_fault();
    console::print_lines(screen_, maximum_heading);
    console::print_at(screen_, first_max_question);
    day_.max_time[1] = entered_minutes(ask_day_time(console::AbsentOffered::no));
    screen_.end_line();
    console::print_at(screen_, first_max_velocity_question);
    day_.max_knots[1] = ask_velocity();
    console::print_at(screen_, first_max_sense_question);
    day_.first_max_sense = ask_sense();
    screen_.end_line();
    console::print_at(screen_, second_max_question);
    day_.max_time[2] = entered_minutes(ask_day_time(console::AbsentOffered::no));
    screen_.end_line();
    console::print_at(screen_, second_max_velocity_question);
    day_.max_knots[2] = ask_velocity();
    screen_.end_line();
    console::print_lines(screen_, third_max_question);
    enter_event_time(day_.max_time[3], day_.max_mark[3], later_event_absent_below);
    screen_.end_line();
    console::print_lines(screen_, third_max_velocity_question);
    day_.max_knots[3] = ask_velocity();
    screen_.end_line();
    console::print_lines(screen_, fourth_max_question);
    enter_event_time(day_.max_time[4], day_.max_mark[4], later_event_absent_below);
    console::print_lines(screen_, fourth_max_velocity_question);
    day_.max_knots[4] = ask_velocity();
    screen_.end_line();
  }

  void enter_directions() {
    screen_.clear_screen();
    console::print_lines(screen_, direction_heading);
    console::print_at(screen_, flood_direction_question);
    day_.flood_direction = ask_direction();
    screen_.end_line();
    console::print_at(screen_, ebb_direction_question);
    day_.ebb_direction = ask_direction();
    screen_.end_line();
  }

  // An answer that begins with N or n asks the section again; any other, an empty one
  // included, confirms it. A section whose times are out of order is not confirmed: the line
  // that says so is kept for the top of the section asked again.
  bool confirmed(std::string_view question, std::string order_fault = {}) {
    console::print_at(screen_, 20, question);
    if (console::answers_no(screen_.ask_text(""))) return false;
    order_fault_ = std::move(order_fault);
    return order_fault_.empty();
  }

  void show_order_fault() {
    if (order_fault_.empty()) return;
    console::print_at(screen_, 1, order_fault_);
    order_fault_.clear();
  }

  std::string slacks_out_of_order() const {
    return section_order_fault(day_.slack_time, day_.slack_mark, "SLACK");
  }
  // Maxima 1 and 2 always occur.
  std::string maxima_out_of_order() const { return section_order_fault(day_.max_time, day_.max_mark, "Max. current"); }

  // The line for the first present time of the four that is not later than the one before,
  // or "" when they increase.
  static std::string section_order_fault(const console::OneBased<float, 4>& times,
                                         const console::OneBased<std::string, 4>& marks, std::string_view events) {
    std::array<console::SectionTime, 4> section;
    for (std::size_t n = 1; n <= 4; ++n)
      if (marks[n] != no_event) section[n - 1] = times[n];
    const auto fault = console::first_out_of_order(section);
    return fault ? console::out_of_order_line(*fault, events) : std::string();
  }

  // Knots of 0 or more; degrees true of 0 to 360.
  float ask_velocity() { return console::ask_checked_number(screen_, "", console::velocity_fault); }
  float ask_direction() { return console::ask_checked_number(screen_, "", console::direction_fault); }

  // "F" or "E", "f" and "e" taken as the capitals; any other answer asked again.
  std::string ask_sense() {
    std::string sense = console::ask_until_sound(
        screen_, [this] { return screen_.ask_text(""); },
        [](const std::string& answer) {
          return answer == "F" || answer == "E" || answer == "f" || answer == "e" ? std::string_view() : not_a_sense;
        });
    return sense == "f" ? "F" : sense == "e" ? "E" : sense;
  }

  // A time of the tables' day, 0,00 to 23,59, asked again until it is one; -1,0 where offered.
  console::ClockTime ask_day_time(console::AbsentOffered absent) {
    return console::ask_checked_time(screen_, console::HoursAllowed::within_day, absent);
  }

  float entered_minutes(const console::ClockTime& time) const {
    return typed_minutes(time.hours, time.minutes, day_.dst_answer);
  }

  void enter_event_time(float& time, std::string& mark, float absent_below) {
    const console::ClockTime typed = ask_day_time(console::AbsentOffered::yes);
    set_typed_event(time, mark, typed.hours, typed.minutes, day_.dst_answer, absent_below);
  }

  console::Console& screen_;
  CurrentBaseDay& day_;
  std::string order_fault_;  // why the section is asked again, shown at its top
};

}  // namespace

// The entry object lives for this one call; what was typed remains in state.base_day for the other
// options.
void enter_base_day(CurrentsState& state) { BaseDayEntry(state).run(); }

}  // namespace currents
