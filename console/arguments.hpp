// The only arguments the programs take: --help and --version.
#pragma once

#include <optional>
#include <string_view>

namespace console {

struct ProgramAbout {
  std::string_view name;     // "setdrift"
  std::string_view version;  // "4.0"
  std::string_view help;     // the --help text, ending with a line end
};

// Started without arguments: nothing (the program runs). "--help" prints the help text and
// "--version" the name and version on standard output: 0. Anything else prints a one-line
// usage message on standard error that names the wrong argument: 2.
std::optional<int> answer_arguments(int argc, const char* const* argv, const ProgramAbout& about);

}  // namespace console
