// The only arguments the programs take: --help, --version and --stations.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

namespace console {

struct ProgramAbout {
  std::string_view name;     // "setdrift"
  std::string_view version;  // "4.0"
  std::string_view help;     // the --help text, ending with a line end
  int (*stations)(std::FILE* out, std::FILE* errors) = nullptr;  // --stations: lists the station file
};

// Started without arguments: nothing (the program runs). "--help" prints the help text and
// "--version" the name and version on standard output: 0. "--stations" lists the station file
// and gives its status. Anything else prints a one-line usage message on standard error that
// names the wrong argument: 2.
std::optional<int> answer_arguments(int argc, const char* const* argv, const ProgramAbout& about);

}  // namespace console
