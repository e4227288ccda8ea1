// Any file contents through the record reader, read as texts and numbers in turn until the
// end: a value, or the fatal error report's reason, never a crash or a read past the data.
#include <cstdint>
#include <string>

#include "console/core/fatal_error.hpp"
#include "console/edges/record_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the shape: which fields are texts and which numbers.
  const unsigned shape = data[0];
  console::RecordReader reader(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  try {
    for (int field = 0; !reader.at_end() && field < 10000; ++field) {
      if ((shape >> (field % 8)) & 1u) {
        (void)reader.read_text();
      } else {
        (void)reader.read_number();
      }
    }
  } catch (const console::FatalError&) {
  }
  return 0;
}
