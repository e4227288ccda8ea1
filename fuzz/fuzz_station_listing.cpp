// Any bytes as a station file, listed and checked: never a crash, and every line the check
// calls a whole station reads back through the record reader as that very station.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "console/core/fatal_error.hpp"
#include "console/edges/record_file.hpp"
#include "console/edges/station_listing.hpp"
#include "currents/station_listing.hpp"
#include "tides/station_listing.hpp"

namespace {

using console::FieldKind;

constexpr console::FieldRule rules[] = {
    {FieldKind::text, "station"}, {FieldKind::sign, "time sign", "+-"},   {FieldKind::number, "minutes"},
    {FieldKind::sign, "height sign", "+-*"}, {FieldKind::number, "height"},
};

// The record reader must read a line the check passed as the check read it.
void read_back(const std::string& line, const std::vector<console::FieldValue>& values) {
  console::RecordReader reader(line + "\r\n");
  for (std::size_t n = 0; n < values.size(); ++n) {
    if (rules[n].kind == FieldKind::number) {
      const float number = reader.read_number();
      if (std::memcmp(&number, &values[n].number, sizeof number) != 0) std::abort();
    } else if (reader.read_text() != values[n].text) {
      std::abort();
    }
  }
  if (!reader.at_end()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string contents(reinterpret_cast<const char*>(data + 1), size - 1);

  std::size_t start = 0;
  while (start <= contents.size()) {
    std::size_t end = contents.find_first_of("\r\n", start);
    if (end == std::string::npos) end = contents.size();
    const std::string line = contents.substr(start, end - start);
    std::vector<console::FieldValue> values;
    if (console::check_station_line(line, rules, values).empty() && !values.empty() &&
        line.find('\x1a') == std::string::npos) {
      try {
        read_back(line, values);
      } catch (const console::FatalError&) {
        std::abort();
      }
    }
    start = end + 1;
  }

  std::FILE* sink = std::fopen("/dev/null", "w");
  if (data[0] % 2 == 0) {
    std::ofstream("CURRSTAT.DAT", std::ios::binary) << contents;
    (void)currents::list_stations(sink, sink);
  } else {
    std::ofstream("TIDESTAT.DAT", std::ios::binary) << contents;
    (void)tides::list_stations(sink, sink);
  }
  std::fclose(sink);
  return 0;
}
