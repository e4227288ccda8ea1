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
};

// True when "--sheet" is among the arguments.
bool asks_for_sheet(int argc, const char* const* argv);

// Reads the sheet's flags into `sheet` and hands the rest to the import's own reading
// (answer_arguments): nothing when all of them read. A flag twice, without its value or with
// one that does not fit, --days or --date without --import, or a flag neither knows, gets a
// usage line on standard error that names the flag: 2.
//   --every 0 -> "setdrift: --every takes whole minutes from 5 to 120, not \"0\"; usage: ..."
std::optional<int> answer_sheet_arguments(int argc, const char* const* argv, const ProgramAbout& about,
                                          std::optional<SheetRequest>& sheet);

}  // namespace console
