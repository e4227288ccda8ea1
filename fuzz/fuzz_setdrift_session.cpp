// Whole runs of setdrift driven by any key stream, in the current directory (the fuzz script
// gives each target a scratch one), with a small station file and, at times, a base day.
#include <unistd.h>

#include <cstdint>

#include "currents/currents_program.hpp"
#include "fuzz/fuzz_support.hpp"

using fuzz_support::write_file;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ::unlink("BASECURR.DAT");
  ::unlink("SECCURR.DAT");
  write_file("CURRSTAT.DAT",
             "\"GULL PASSAGE\",\"-\",25,\"+\",70,\"-\",15,\"+\",40,1.2,0,1.5,2.5,95,280\r\n"
             "\"KELPSIDE\",\"+\",10,\"+\",20,\"x\",30,\"\",40,.5,1,2,0,0,360\r\n");
  if (data[0] & 1)
    write_file("BASECURR.DAT",
               "\"AUG 12, 1990\",\"Y\",\"NARROWS\",315,\"\",700,\"\",1075,\"\",0,\"NIL\",140,\"E\",2.5,510,3.1,885,"
               "\"\",2.8,1265,\"\",1.9,65,245\r\n");
  fuzz_support::run_scripted(currents::module_name, currents::run_setdrift, data + 1, size - 1);
  return 0;
}
