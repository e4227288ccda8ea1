// The secondary current stations of CURRSTAT.DAT, one a line, with each correction as typed.
#include "currents/station_listing.hpp"


#include "console/station_listing.hpp"
#include "currents/current_files.hpp"

namespace currents {

namespace {

using console::right_aligned;

// clang-format off
// The name in 17 columns, four time differences, the ratios and maxima, two directions.
constexpr const char* heading =
    "                     time differences, h,mm   ratios and maxima, kn.  direction\n"
    "                   slack    max  slack    max flood        ebb       true  true\n"
    "station            flood  flood    ebb    ebb ratio  max ratio  max flood   ebb\n";
// clang-format on
constexpr std::size_t name_width = 17;

// A station's maximum current, or "none" where the tables show none (0 knots).
std::string maximum(const console::FieldValue& knots) {
  return knots.number == 0 ? "none" : console::plain_number(knots.number);
}

// One station's row of the table, without its line end.
std::string station_row(const std::vector<console::FieldValue>& f) {
  std::string row = console::name_column(f[0].text, name_width);
  for (std::size_t n = 1; n <= 7; n += 2) row += right_aligned(console::typed_time(f[n].text, f[n + 1].number), 6);
  row += right_aligned(console::plain_number(f[9].number), 5) + right_aligned(maximum(f[10]), 4);
  row += right_aligned(console::plain_number(f[11].number), 5) + right_aligned(maximum(f[12]), 4);
  row += right_aligned(console::plain_number(f[13].number), 5) + right_aligned(console::plain_number(f[14].number), 5);
  return row;
}

}  // namespace

int list_stations(std::FILE* out, std::FILE* errors) {
  const console::StationTable table{"setdrift", station_file, station_fields(), heading, station_row};
  return console::list_stations(table, out, errors);
}

}  // namespace currents
