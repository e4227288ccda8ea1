// The secondary tide stations of TIDESTAT.DAT, one a line, with each correction as typed.
#include "tides/station_listing.hpp"


#include "console/station_listing.hpp"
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
std::string station_row(const std::vector<console::FieldValue>& f) {
  std::string row = console::name_column(f[0].text, name_width);
  row += right_aligned(console::typed_time(f[1].text, f[2].number), 6);
  row += right_aligned(f[3].text + console::plain_number(f[4].number), 8);
  row += " " + right_aligned(console::typed_time(f[5].text, f[6].number), 8);
  row += right_aligned(f[7].text + console::plain_number(f[8].number), 8);
  return row;
}

}  // namespace

int list_stations(std::FILE* out, std::FILE* errors) {
  const console::StationTable table{"skylevel", station_file, station_fields(), heading, station_row};
  return console::list_stations(table, out, errors);
}

}  // namespace tides
