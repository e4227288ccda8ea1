// The base day from a file of published tide predictions (skylevel --import FILE): the tide
// text file, or the data service's CSV or JSON, stored as option 1 stores the same day typed
// from the tide table.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "console/shared/import_request.hpp"
#include "console/shared/prediction_files.hpp"
#include "console/shared/tables_day.hpp"
#include "tides/tide_records.hpp"

namespace tides {

struct ImportedTideDay {
  TideBaseDay day;
  // "KELP HARBOR JUN 10, 2025 daylight saving Y: 4 stands from kelp-harbor.txt" and its notes
  console::ImportSummary summary;
};

// The day of the tables in the file's text, as option 1 would have stored it: the high and
// low waters of the standard-time day in time order as stands 1 to 4, an absent third or
// fourth stand as -1,00 with height 0. Refused, besides the refusals of the file, of its
// flags (console::complete_and_check) and of the day (console::find_tables_day): a current
// file, more than four stands, two highs or two lows in a row, fewer than two stands.
std::variant<ImportedTideDay, console::Refusal> import_tide_day(std::string_view text,
                                                                const console::ImportRequest& request);
// The same from a file already read, for the days of a file taken one after another: the file
// is completed by the flags at each call, which changes it the first time only.
std::variant<ImportedTideDay, console::Refusal> import_tide_day(console::PredictionFile& predictions,
                                                                const console::ImportRequest& request);

// Reads the file, checks it, writes BASESTAT.DAT (through a temporary file and a rename),
// leaves the summary to be shown again in the shell after the run, and returns the day and
// its summary. A refusal throws console::StartRefused with its message,
// BASESTAT.DAT as it was.
ImportedTideDay import_tide_day_file(const console::ImportRequest& request);

}  // namespace tides
