// skylevel --sheet: the day at a glance, the heights of the whole day on a page, from the
// folder's day or from a file of published predictions, at the base station or a secondary.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "console/shared/day_sheet.hpp"
#include "console/shared/sheet_arguments.hpp"
#include "tides/tide_records.hpp"

namespace tides {

// What one day's sheet is made from: the base day and, for a secondary station, its
// corrected day, each as the day files give them back; the neighbouring days where the file
// holds them, for the times before the first stand and after the last.
struct TideSheetSource {
  TideBaseDay base;
  std::optional<SecondaryTideDay> secondary;
  // Their stands on this day's clock, corrected for a secondary station: the day before's
  // 2335 as -25, the next day's 0020 as 1460.
  std::optional<TideStands> day_before;
  std::optional<TideStands> day_after;
  std::vector<std::string> source;  // "from BASESTAT.DAT", or the import's summary and its notes
  bool from_folder = false;  // the folder's day, which has no neighbouring days
  std::string iso_date;  // "2025-06-10"
};

// The sheet of that day: the heights by the rule of options 5 and 6, to the character.
console::SheetDay tide_sheet_day(const TideSheetSource& source);

extern const console::SheetForm tide_sheet_form;

// Writes the sheet (or its rows for a spreadsheet) to `out` and returns the status: 0; 1 when
// a day is refused (the pages before it written), with the reason on `errors`.
int write_tide_sheet(const console::SheetRequest& request, std::FILE* out, std::FILE* errors);

}  // namespace tides
