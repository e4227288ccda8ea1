// The secondary current stations of CURRSTAT.DAT, one a line, with each correction as typed.
#include "currents/station_listing.hpp"

#include "console/core/listing_forms.hpp"
#include "console/edges/station_listing.hpp"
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
std::string maximum(float knots) { return knots == 0 ? "none" : console::plain_number(knots); }

// One station's row of the table, without its line end.
std::string station_row(const std::vector<console::FieldValue>& values) {
  const CurrentStationCorrection s = station_fields().record(values);
  std::string row = console::name_column(s.station_name, name_width);
  row += right_aligned(console::typed_time(s.before_flood_sign, s.before_flood_minutes), 6);
  row += right_aligned(console::typed_time(s.max_flood_sign, s.max_flood_minutes), 6);
  row += right_aligned(console::typed_time(s.before_ebb_sign, s.before_ebb_minutes), 6);
  row += right_aligned(console::typed_time(s.max_ebb_sign, s.max_ebb_minutes), 6);
  row += right_aligned(console::plain_number(s.flood_factor), 5) + right_aligned(maximum(s.flood_max_knots), 4);
  row += right_aligned(console::plain_number(s.ebb_factor), 5) + right_aligned(maximum(s.ebb_max_knots), 4);
  row += right_aligned(console::plain_number(s.flood_direction), 5);
  row += right_aligned(console::plain_number(s.ebb_direction), 5);
  return row;
}

}  // namespace

int list_stations(std::FILE* out, std::FILE* errors) {
  const console::StationTable table{"setdrift", station_file, station_fields().rules(), heading, station_row};
  return console::list_stations(table, out, errors);
}

}  // namespace currents
