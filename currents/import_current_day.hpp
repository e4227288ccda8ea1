// The base day from the data service's current predictions in JSON or CSV (setdrift --import
// FILE), stored as option 1 stores the same day typed from the current tables.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "console/shared/import_request.hpp"
#include "console/shared/prediction_files.hpp"
#include "console/shared/tables_day.hpp"
#include "currents/current_records.hpp"

namespace currents {

struct ImportedCurrentDay {
  CurrentBaseDay day;
  // "RACE PASSAGE JUN 10, 2025 daylight saving Y: 4 slacks, 4 maxima from race.json" and its notes
  console::ImportSummary summary;
};

// The day of the tables in the file's text, as option 1 would have stored it: the slacks in
// order, the maxima in order with their velocities as sizes, the first maximum's flood or ebb
// sense, the file's flood and ebb directions; absent slacks and maxima as -1,0 (and 0 knots).
// Refused, besides the refusals of the file, of its flags (console::complete_and_check) and of
// the day (console::find_tables_day): a tide file, a file of several depths (bins), more than
// four slacks or maxima, two floods or two ebbs in a row, fewer than two maxima, directions
// that change within the day, a later slack before 0100 standard time (which option 1 takes
// as absent).
std::variant<ImportedCurrentDay, console::Refusal> import_current_day(std::string_view text,
                                                                      const console::ImportRequest& request);
// The same from a file already read, for the days of a file taken one after another: the file
// is completed by the flags at each call, which changes it the first time only.
std::variant<ImportedCurrentDay, console::Refusal> import_current_day(console::PredictionFile& predictions,
                                                                      const console::ImportRequest& request);

// Reads the file, checks it, writes BASECURR.DAT (through a temporary file and a rename),
// leaves the summary to be shown again in the shell after the run, and returns the day and
// its summary. A refusal throws console::StartRefused with its message,
// BASECURR.DAT as it was.
ImportedCurrentDay import_current_day_file(const console::ImportRequest& request);

}  // namespace currents
