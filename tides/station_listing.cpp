// The secondary tide stations of TIDESTAT.DAT, one a line, with each correction as typed.
#include "tides/station_listing.hpp"

#include "console/core/listing_forms.hpp"
#include "console/edges/station_listing.hpp"
#include "tides/tide_corrections.hpp"
#include "tides/tide_files.hpp"

namespace tides {

namespace {

using console::right_aligned;

// clang-format off
// The name in 24 columns, then the high water's time and height and the low water's.
constexpr const char* heading =
    "                          high water          low water\n"
    "station                    time   height      time   height\n";
// clang-format on

constexpr std::size_t name_width = 24;

// One station's row of the table, without its line end.
std::string station_row(const std::vector<console::FieldValue>& values) {
  const TideStationCorrection s = station_fields().record(values);
  std::string row = console::name_column(s.station_name, name_width);
  row += right_aligned(console::typed_time(s.high_time_sign, s.high_time_corr), 6);
  row += right_aligned(s.high_height_sign + console::plain_number(s.high_height_corr), 8);
  row += " " + right_aligned(console::typed_time(s.low_time_sign, s.low_time_corr), 8);
  row += right_aligned(s.low_height_sign + console::plain_number(s.low_height_corr), 8);
  return row;
}

// Two height corrections of different kinds, read by the high water's sign.
std::string station_note(const std::vector<console::FieldValue>& values) {
  return mixed_heights_note(station_fields().record(values));
}

}  // namespace

int list_stations(std::FILE* out, std::FILE* errors) {
  const console::StationTable table{"skylevel", station_file, station_fields().rules(), heading, station_row,
                                    station_note};
  return console::list_stations(table, out, errors);
}

}  // namespace tides
