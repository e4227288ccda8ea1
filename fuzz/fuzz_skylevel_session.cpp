// Whole runs of skylevel driven by any key stream, in the current directory (the fuzz script
// gives each target a scratch one), with a small station file and, at times, a base day.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "console/dialogue.hpp"
#include "console/printer.hpp"
#include "console/program.hpp"
#include "console/scripted_terminal.hpp"
#include "tides/tides_program.hpp"

namespace {

void write_file(const char* name, const std::string& contents) {
  std::ofstream(name, std::ios::binary) << contents;
}

}  // namespace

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
  console::ScriptedTerminal terminal(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  console::Console screen(terminal);
  console::MemoryPrinterSink sink;
  console::Printer printer(sink);
  console::run_program(tides::module_name, screen, printer, [&] { tides::run_skylevel(screen, printer); });
  return 0;
}
