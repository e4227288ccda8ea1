// Any bytes as each of the tides program's three files, read back by its own readers: a
// reading, or the fatal error report's reason, never a crash or a read past the data.
#include <cstdint>
#include <fstream>
#include <string>

#include "console/core/fatal_error.hpp"
#include "tides/tide_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string contents(reinterpret_cast<const char*>(data + 1), size - 1);
  const char* names[] = {tides::base_day_file, tides::station_file, tides::secondary_day_file};
  const char* name = names[data[0] % 3];
  std::ofstream(name, std::ios::binary) << contents;
  try {
    switch (data[0] % 3) {
      case 0: {
        tides::TideBaseDay day;
        tides::read_tide_day(day);
        break;
      }
      case 1:
        (void)tides::find_tide_station(std::string(contents.substr(0, 6)));
        break;
      default: {
        tides::SecondaryTideDay day;
        tides::read_secondary_tide_day(day);
        break;
      }
    }
  } catch (const console::FatalError&) {
  }
  return 0;
}
