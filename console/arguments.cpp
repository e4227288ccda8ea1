// --help, --version, --stations and the usage message.
#include "console/arguments.hpp"

#include <cstdio>
#include <exception>
#include <new>
#include <string>

namespace console {
namespace {

// --stations: the listing's own status, or 1 with a line on standard error when it cannot go
// on (no memory left for a line that never ends, say): no exception leaves the program.
int answer_stations(const ProgramAbout& about) {
  const auto cut_short = [&](const char* why) {
    std::fflush(stdout);
    std::fprintf(stderr, "%.*s: the station file could not be listed to its end: %s\n",
                 static_cast<int>(about.name.size()), about.name.data(), why);
    return 1;
  };
  try {
    return about.stations(stdout, stderr);
  } catch (const std::bad_alloc&) {
    return cut_short("out of memory");
  } catch (const std::exception& fault) {
    return cut_short(fault.what());
  } catch (...) {
    return cut_short("an unknown fault");
  }
}

}  // namespace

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
  if (argc == 2 && argument == "--stations" && about.stations) return answer_stations(about);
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
