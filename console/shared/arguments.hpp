// The arguments the programs take: --help, --version, --stations, and --import with the
// flags that complete a file of published predictions.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace console {

struct ProgramAbout {
  std::string_view name;     // "setdrift"
  std::string_view version;  // "4.0"
  std::string_view help;     // the --help text, ending with a line end
  int (*stations)(std::FILE* out, std::FILE* errors) = nullptr;  // --stations: lists the station file
};

// What the navigator says on the command line with --import FILE.
struct ImportRequest {
  std::string file;             // the file's name as given
  std::string date;             // --date YYYY-MM-DD, or ""
  std::string station;          // --station NAME, or ""
  std::string daylight_saving;  // --daylight-saving "Y" or "N", or ""
  std::string time_zone;        // --time-zone "lst", "lst_ldt" or "gmt", or ""
};

// Started without arguments: nothing (the program runs). "--help" prints the help text and
// "--version" the name and version on standard output: 0. "--stations" lists the station file
// and gives its status. Anything else prints a one-line usage message on standard error that
// names the wrong argument: 2. With `import` given, "--import FILE" and its flags (--date,
// --station, --daylight-saving Y|N, --time-zone lst|lst_ldt|gmt, each once, in any order)
// fill it and the program runs: nothing; a flag without its value, a value that does not
// fit, a flag twice or a flag without --import gets the usage message: 2.
std::optional<int> answer_arguments(int argc, const char* const* argv, const ProgramAbout& about,
                                    std::optional<ImportRequest>* import = nullptr);

}  // namespace console
