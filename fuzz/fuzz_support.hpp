// What the whole-program fuzz targets share: the day files put in place, and one run of a
// program on the scripted terminal.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "console/core/dialogue.hpp"
#include "console/core/printer.hpp"
#include "console/edges/program.hpp"
#include "support/scripted_terminal.hpp"

namespace fuzz_support {

inline void write_file(const char* name, const std::string& contents) {
  std::ofstream(name, std::ios::binary) << contents;
}

// One whole run of `program` with `keys`, the paper kept in memory.
inline void run_scripted(const char* module, void (*program)(console::Console&, console::Printer&),
                         const std::uint8_t* keys, std::size_t size) {
  test_support::ScriptedTerminal terminal(std::string(reinterpret_cast<const char*>(keys), size));
  console::Console screen(terminal);
  console::MemoryPrinterSink sink;
  console::Printer printer(sink);
  console::run_program(module, screen, printer, [&] { program(screen, printer); });
}

}  // namespace fuzz_support
