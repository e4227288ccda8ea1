// Any bytes as a file of published predictions, in any of the formats the readers recognise,
// imported by either program with any of the flags: a day or a refusal, never a crash or a
// read past the text.
#include <cstdint>
#include <string>

#include "currents/import_current_day.hpp"
#include "tides/import_tide_day.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  console::ImportRequest request;
  request.file = "predictions";
  // The first byte chooses the flags, the second the day.
  const unsigned flags = data[0];
  if (flags & 1) request.station = "RACE PASSAGE";
  if (flags & 2) request.daylight_saving = flags & 4 ? "Y" : "N";
  if (flags & 8) request.time_zone = flags & 16 ? "lst_ldt" : "lst";
  if (flags & 32) request.date = "2025-0" + std::to_string(1 + data[1] % 9) + "-" + std::to_string(10 + data[1] % 19);
  // The flags that complete the data service's files, which say neither units nor datum.
  if (flags & 128) request.units = flags & 64 ? "feet" : "knots", request.datum = "MLLW";
  if (flags & 64) (void)tides::import_tide_day(text, request);
  else (void)currents::import_current_day(text, request);
  return 0;
}
