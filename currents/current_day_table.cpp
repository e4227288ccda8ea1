// Rows of the day's table at the columns of the screen and of the printer.
#include "currents/current_day_table.hpp"

#include <optional>

#include "console/core/format_using.hpp"
#include "console/core/number_text.hpp"

namespace currents {

namespace {

// The row printers take one of these sets along with the device, so one piece of row code serves
// both the screen and the paper.
struct TableColumns {
  int slack;
  int max_time;
  int direction;
  int velocity;
};

constexpr TableColumns screen_columns{.slack = 35, .max_time = 41, .direction = 48, .velocity = 54};
// The same columns as the first row of paper_heading (31, 38, 45, 51); a change to one alone moves
// the figures out from under their names.
constexpr TableColumns printer_columns{.slack = 31, .max_time = 38, .direction = 45, .velocity = 51};

// Flood for a maximum of the flood sense, ebb for the other; none for a sense that is
// neither "F" nor "E".
std::optional<float> max_direction(const CurrentEvents& day, std::size_t n) {
  const bool flood_first = day.first_max_sense == "F";
  // Must come before the comparison below: there a false flood_first means ebb first, so an
  // unknown sense would get a direction as if it were "E".
  if (!flood_first && day.first_max_sense != "E") return std::nullopt;
  // With first sense "E", maximum 1 gives true == false, the ebb direction, and maximum 2 gives
  // false == false, the flood direction.
  return day.has_first_sense(n) == flood_first ? day.flood_direction : day.ebb_direction;
}

void print_slack_row(console::LineDevice& device, const TableColumns& columns, const CurrentEvents& day,
                     std::size_t n) {
  if (day.slack_absent(n)) {
    device.end_line();
    return;
  }
  console::print_at(device, columns.slack, console::hhmm_text(day.slack_time[n]));
}

void print_max_row(console::LineDevice& device, const TableColumns& columns, const CurrentEvents& day, std::size_t n,
                   VelocityForm velocity_form) {
  // Only maxima 3 and 4 are tested, because 1 and 2 occur on every day and carry no marker.
  if (n == 3 && day.max_absent(3)) {
    device.end_line();
    return;
  }
  if (n == 4 && day.max_absent(4)) return;
  device.print_tab(columns.max_time);
  device.print(console::hhmm_text(day.max_time[n]));
  const std::optional<float> direction = max_direction(day, n);
  if (!direction) return;
  device.print_tab(columns.direction);
  device.print(console::pad3(*direction));
  device.print_tab(columns.velocity);
  if (velocity_form == VelocityForm::plain)
    device.print(day.max_knots[n]);
  else
    device.print(console::format_using("##.#", {day.max_knots[n]}));
  device.end_line();
}

}  // namespace

void print_table_heading(console::LineDevice& device, const TableHeading& heading) {
  for (const auto& row : heading) console::print_placed_items(device, row);
}

namespace {

// The slack and maximum rows of each number, the maximum first when the day begins with one.
template <typename SlackRow, typename MaxRow>
void in_day_order(bool begins_with_maximum, SlackRow slack_row, MaxRow max_row) {
  // Slacks and maxima simply alternate by number and no times are compared here: with the flag set
  // the order is maximum 1, slack 1, maximum 2, and so on to slack 4.
  for (std::size_t n = 1; n <= 4; ++n) {
    if (begins_with_maximum) {
      max_row(n);
      slack_row(n);
    } else {
      slack_row(n);
      max_row(n);
    }
  }
}

}  // namespace

void print_day_rows(console::Console& screen, console::Printer& printer, const CurrentEvents& day,
                    bool begins_with_maximum, VelocityForm velocity_form) {
  in_day_order(
      begins_with_maximum,
      [&](std::size_t n) {
        // Both devices get the same row before the next one starts, each at its own columns.
        print_slack_row(screen, screen_columns, day, n);
        print_slack_row(printer, printer_columns, day, n);
      },
      [&](std::size_t n) {
        print_max_row(screen, screen_columns, day, n, velocity_form);
        print_max_row(printer, printer_columns, day, n, velocity_form);
      });
}

// The order is the caller's to give and is not worked out from `day`: current_sheet_day passes the
// base day's order even when the rows are a secondary station's.
void print_paper_rows(console::LineDevice& paper, const CurrentEvents& day, bool begins_with_maximum,
                      VelocityForm velocity_form) {
  in_day_order(
      begins_with_maximum, [&](std::size_t n) { print_slack_row(paper, printer_columns, day, n); },
      [&](std::size_t n) { print_max_row(paper, printer_columns, day, n, velocity_form); });
}

}  // namespace currents
