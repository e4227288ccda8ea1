// setdrift --sheet: the day at a glance, the set and drift of the whole day on a page, from
// the folder's day or from a file of predictions, at the base station or a secondary.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "console/shared/day_sheet.hpp"
#include "console/shared/sheet_arguments.hpp"
#include "currents/current_records.hpp"

namespace currents {

// One slack or maximum of a day, on the clock of the sheet's day.
struct CurrentEvent {
  float time = 0;
  bool slack = true;
  float knots = 0;            // a maximum's velocity
  bool flood = true;          // a maximum's sense
  float set_degrees = 0;      // a maximum's direction
};

// What one day's sheet is made from: the base day and, for a secondary station, its
// corrected day as SECCURR.DAT gives it back; the events of the neighbouring days where the
// file holds them, for the times that option 5 places before or after the day.
struct CurrentSheetSource {
  CurrentBaseDay base;
  std::optional<SecondaryCurrentDay> secondary;
  std::optional<std::vector<CurrentEvent>> day_before;
  std::optional<std::vector<CurrentEvent>> day_after;
  std::vector<std::string> source;  // "from BASECURR.DAT", or the import's summary and its notes
  bool from_folder = false;  // the folder's day, which has no neighbouring days
  std::string iso_date;      // "2025-06-10"
};

// The slacks and maxima that occur in the day, in time order, moved by `shift` minutes.
std::vector<CurrentEvent> current_events(const CurrentEvents& day, float shift);

// The sheet of that day: the set and drift by the rule of options 5 and 6, to the character.
console::SheetDay current_sheet_day(const CurrentSheetSource& source);

extern const console::SheetForm current_sheet_form;

// Writes the sheet (or its rows for a spreadsheet) to `out` and returns the status: 0; 1 when
// a day is refused (the pages before it written), with the reason on `errors`; 2 for
// --secondary without CURRSTAT.DAT.
int write_current_sheet(const console::SheetRequest& request, std::FILE* out, std::FILE* errors);

}  // namespace currents
