// The table of a current day, base or secondary: the heading and the rows of its slacks and
// maxima, shown on the screen and printed row by row.
#pragma once

#include <array>

#include "console/core/dialogue.hpp"
#include "console/core/printer.hpp"
#include "currents/current_records.hpp"

namespace currents {

// The two rows of a table's heading: the column names, then their second words.
using TableHeading = std::array<std::array<console::PlacedLine, 4>, 2>;

// The heading on the paper, the same for the base and the secondary table.
// clang-format off
inline constexpr TableHeading paper_heading{{
    {{{31, "Min.C."}, {38, "Max.C."}, {45, "Set"},  {51, "Drift"}}},
    {{{31, "time"},   {38, "time"},   {44, "True"}, {52, "kn."}}},
}};
// clang-format on

// Both rows of the heading.
void print_table_heading(console::LineDevice& device, const TableHeading& heading);

// How a maximum's velocity is written: the plain number form (" 2.5 ") on the base table,
// the "##.#" template (" 2.5") on the secondary table.
enum class VelocityForm { plain, tenths };

// The eight rows in time order, each on the screen and then on the printer: maximum 1 first
// when `begins_with_maximum`, else slack 1 first. An absent slack or third maximum is an empty
// line, an absent fourth maximum nothing. When first_max_sense is neither "F" nor "E" a maximum
// has no direction: its row holds only the time and stays open, so the next row starts a line
// of its own and an empty row only ends the open one.
void print_day_rows(console::Console& screen, console::Printer& printer, const CurrentEvents& day,
                    bool begins_with_maximum, VelocityForm velocity_form);

// The same rows on the paper alone, at the paper's columns.
void print_paper_rows(console::LineDevice& paper, const CurrentEvents& day, bool begins_with_maximum,
                      VelocityForm velocity_form);

}  // namespace currents
