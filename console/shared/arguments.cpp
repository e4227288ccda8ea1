// --help, --version, --stations, --import and the usage message.
#include "console/shared/arguments.hpp"

#include <array>
#include <cctype>
#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "console/shared/daylight_saving.hpp"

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

namespace {

// The usage message, on one line: the program's name, what is wrong, how it is used.
int usage(const ProgramAbout& about, const std::string& wrong, bool with_import) {
  const std::string name(about.name);
  std::string line = name + ": " + wrong + "; usage: " + name + " [--help | --version | --stations]";
  if (with_import)
    line += " or " + name +
            " --import FILE [--date YYYY-MM-DD] [--station NAME] [--daylight-saving Y|N] [--time-zone lst|lst_ldt]";
  std::fprintf(stderr, "%s\n", line.c_str());
  return 2;
}

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// --import FILE and its flags, each once. The usage message names what is wrong.
std::optional<int> answer_import(int argc, const char* const* argv, const ProgramAbout& about,
                                 std::optional<ImportRequest>& import) {
  ImportRequest request;
  bool seen_import = false;
  std::array<bool, 4> seen{};
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    std::string* value = nullptr;
    bool* once = nullptr;
    if (flag == "--import") value = &request.file, once = &seen_import;
    else if (flag == "--date") value = &request.date, once = &seen[0];
    else if (flag == "--station") value = &request.station, once = &seen[1];
    else if (flag == "--daylight-saving") value = &request.daylight_saving, once = &seen[2];
    else if (flag == "--time-zone") value = &request.time_zone, once = &seen[3];
    else return usage(about, "unknown argument \"" + std::string(flag) + "\"", true);
    if (*once) return usage(about, std::string(flag) + " is given twice", true);
    *once = true;
    if (i + 1 >= argc) return usage(about, std::string(flag) + " needs a value", true);
    *value = argv[++i];
  }
  if (!seen_import) return usage(about, "the flags name no file: --import FILE", true);
  if (request.file.empty()) return usage(about, "--import needs the name of a file", true);
  if (seen[0] && !read_date(request.date, '-'))
    return usage(about, "--date takes a date written YYYY-MM-DD, not \"" + request.date + "\"", true);
  if (seen[1] && request.station.find_first_not_of(' ') == std::string::npos)
    return usage(about, "--station needs a name", true);
  if (seen[2] && request.daylight_saving != "Y" && request.daylight_saving != "N")
    return usage(about, "--daylight-saving takes Y or N, not \"" + request.daylight_saving + "\"", true);
  if (seen[3]) {
    const std::string zone = lower(request.time_zone);
    if (zone != "lst" && zone != "lst_ldt" && zone != "gmt")
      return usage(about, "--time-zone takes lst or lst_ldt, not \"" + request.time_zone + "\"", true);
    request.time_zone = zone;
  }
  import = request;
  return std::nullopt;
}

}  // namespace

std::optional<int> answer_arguments(int argc, const char* const* argv, const ProgramAbout& about,
                                    std::optional<ImportRequest>* import) {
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
  if (import && !known && argument.rfind("--", 0) == 0 && argument != "--") return answer_import(argc, argv, about, *import);
  const std::string_view wrong = known ? argv[2] : argument;
  return usage(about, "unknown argument \"" + std::string(wrong) + "\"", import != nullptr);
}

}  // namespace console
