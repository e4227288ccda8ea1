// --help, --version, --stations and the usage message.
#include "console/arguments.hpp"

#include <cstdio>
#include <string>

namespace console {

std::optional<int> answer_arguments(int argc, const char* const* argv, const ProgramAbout& about) {
  if (argc <= 1) return std::nullopt;
  const std::string_view argument = argv[1];
  if (argc == 2 && argument == "--help") {
    std::fwrite(about.help.data(), 1, about.help.size(), stdout);
    return 0;
  }
  if (argc == 2 && argument == "--version") {
    std::printf("%.*s %.*s\n", static_cast<int>(about.name.size()), about.name.data(),
                static_cast<int>(about.version.size()), about.version.data());
    return 0;
  }
  if (argc == 2 && argument == "--stations" && about.stations) return about.stations(stdout, stderr);
  // The usage line names the argument that is wrong: the first one, or the one after a
  // --help, --version or --stations that takes nothing after it.
  const bool known = argument == "--help" || argument == "--version" || argument == "--stations";
  const std::string_view wrong = known ? argv[2] : argument;
  std::fprintf(stderr, "%.*s: unknown argument \"%.*s\"; usage: %.*s [--help | --version | --stations]\n",
               static_cast<int>(about.name.size()), about.name.data(), static_cast<int>(wrong.size()), wrong.data(),
               static_cast<int>(about.name.size()), about.name.data());
  return 2;
}

}  // namespace console
