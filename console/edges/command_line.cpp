// The command line answered: what read_arguments asks, written to standard output or error.
#include "console/edges/command_line.hpp"

#include <cstdio>
#include <exception>
#include <new>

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

std::optional<int> answer_arguments(int argc, const char* const* argv, const ProgramAbout& about,
                                    std::optional<ImportRequest>* import) {
  ArgumentsAnswer answer = read_arguments(argc, argv, about);
  using Action = ArgumentsAnswer::Action;
  switch (answer.action) {
    case Action::run: return std::nullopt;
    case Action::help: std::fwrite(about.help.data(), 1, about.help.size(), stdout); return 0;
    case Action::version:
      std::printf("%.*s %.*s\n", static_cast<int>(about.name.size()), about.name.data(),
                  static_cast<int>(about.version.size()), about.version.data());
      return 0;
    case Action::stations: return answer_stations(about);
    case Action::import:
      if (import) {
        *import = std::move(answer.import);
        return std::nullopt;
      }
      answer.usage = usage_line(about, "unknown argument \"--import\"");
      break;
    case Action::usage: break;
  }
  std::fprintf(stderr, "%s\n", answer.usage.c_str());
  return 2;
}

std::optional<int> answer_sheet_arguments(int argc, const char* const* argv, const ProgramAbout& about,
                                          std::optional<SheetRequest>& sheet) {
  SheetArgumentsAnswer answer = read_sheet_arguments(argc, argv, about);
  if (!answer.sheet) {
    std::fprintf(stderr, "%s\n", answer.usage.c_str());
    return 2;
  }
  sheet = std::move(answer.sheet);
  return std::nullopt;
}

}  // namespace console
