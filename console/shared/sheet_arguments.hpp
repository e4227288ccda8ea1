// The arguments of the day sheet: --sheet with its own flags, beside the import's flags,
// which the import's own reading of the arguments reads.
#pragma once

#include <optional>
#include <string>

#include "console/shared/arguments.hpp"

namespace console {

// What the navigator asks with --sheet.
struct SheetRequest {
  std::optional<ImportRequest> import;  // --import FILE and its flags; none: the folder's day
  int days = 1;                         // --days N, 1 to 366, with --import only
  int every = 30;                       // --every MINUTES, 5 to 120
  std::optional<float> above;           // --above X: feet, or knots of drift
  std::optional<float> below;           // --below X
  std::string secondary;                // --secondary NAME, "" for the base station
  bool csv = false;                     // --csv: the sampled figures in place of the pages
  std::string svg;                      // --svg FILE: the days as one picture as well, "" for none
};

// True when "--sheet" is among the arguments.
bool asks_for_sheet(int argc, const char* const* argv);

// What the command line asks of the sheet: the request, or the usage line naming what is wrong.
struct SheetArgumentsAnswer {
  std::optional<SheetRequest> sheet;  // when every flag reads
  std::string usage;                  // else the usage line, without its line end
};

// Reads the sheet's flags and hands the rest to the import's own reading (read_arguments).
// A flag twice, without its value or with one that does not fit, --days or --date without
// --import, or a flag neither knows, gets a usage line that names the flag.
//   --every 0 -> usage "setdrift: --every takes whole minutes from 5 to 120, not \"0\"; usage: ..."
SheetArgumentsAnswer read_sheet_arguments(int argc, const char* const* argv, const ProgramAbout& about);

}  // namespace console
