// Whole runs of skylevel driven by any key stream, in the current directory (the fuzz script
// gives each target a scratch one), with a small station file and, at times, a base day.
#include <unistd.h>

#include <cstdint>

#include "tides/tides_program.hpp"
#include "fuzz/fuzz_support.hpp"

using fuzz_support::write_file;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ::unlink("BASESTAT.DAT");
  ::unlink("SECSTAT.DAT");
  write_file("TIDESTAT.DAT",
             "\"PORT BRAVO\",\"-\",44,\"*\",.86,\"+\",56,\"*\",.9\r\n"
             "\"SANDY COVE\",\"+\",10,\"+\",1.5,\"-\",20,\"-\",.3\r\n"
             "\"ODD SIGN\",\"+\",10,\"x\",1.5,\"-\",20,\"-\",.3\r\n");
  if (data[0] & 1)
    write_file("BASESTAT.DAT", "\"JUN 3, 1991\",\"N\",\"SEATTLE\",190,9.8,585,1.2,930,10.6,1300,0.4,\" \",\" \"\r\n");
  fuzz_support::run_scripted(tides::module_name, tides::run_skylevel, data + 1, size - 1);
  return 0;
}
