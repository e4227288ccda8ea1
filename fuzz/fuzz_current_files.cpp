// Any bytes as each of the currents program's three files, read back by its own readers: a
// reading, or the fatal error report's reason, never a crash or a read past the data.
#include <cstdint>
#include <fstream>
#include <string>

#include "console/core/fatal_error.hpp"
#include "currents/current_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string contents(reinterpret_cast<const char*>(data + 1), size - 1);
  const char* names[] = {currents::base_day_file, currents::station_file, currents::secondary_day_file};
  const int shape = data[0] % 3;
  std::ofstream(names[shape], std::ios::binary) << contents;
  try {
    switch (shape) {
      case 0: {
        currents::CurrentBaseDay day;
        currents::read_base_day(day);
        break;
      }
      case 1: {
        (void)currents::find_station_correction(contents.substr(0, 6));
        break;
      }
      default: {
        currents::SecondaryCurrentDay day;
        currents::read_secondary_day(day);
        break;
      }
    }
  } catch (const console::FatalError&) {
  }
  return 0;
}
