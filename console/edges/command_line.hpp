// The programs' answer to their command line: the help, the version, the station listing or
// the usage line written out, or the run (with an import) to go on with.
#pragma once

#include <optional>

#include "console/shared/arguments.hpp"
#include "console/shared/sheet_arguments.hpp"

namespace console {

// Started without arguments: nothing (the program runs). "--help" prints the help text and
// "--version" the name and version on standard output: 0. "--stations" lists the station file
// and gives its status. A usage line goes to standard error: 2. "--import FILE" with its flags
// fills `import` and the program runs: nothing.
std::optional<int> answer_arguments(int argc, const char* const* argv, const ProgramAbout& about,
                                    std::optional<ImportRequest>* import = nullptr);

// With --sheet among the arguments: the sheet's request in `sheet` and nothing, or the usage
// line on standard error: 2.
std::optional<int> answer_sheet_arguments(int argc, const char* const* argv, const ProgramAbout& about,
                                          std::optional<SheetRequest>& sheet);

}  // namespace console
