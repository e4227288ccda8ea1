// The run of a day sheet that both programs share: the file of predictions read once, its
// days taken one after another with the day on each side, and the refusals told on standard
// error with the status.
#pragma once

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/core/fatal_error.hpp"
#include "console/edges/day_import.hpp"
#include "console/edges/program.hpp"
#include "console/shared/day_picture.hpp"
#include "console/shared/day_sheet.hpp"
#include "console/shared/prediction_files.hpp"
#include "console/shared/sheet_arguments.hpp"
#include "console/shared/tables_day.hpp"

namespace console {

// "2025-06-10".
std::string iso_date_text(const CivilDate& date);

// Runs `write` and returns the status: 0; 1 after a refusal (StartRefused) or a fault that
// ends the run, with the reason on `errors` after whatever `out` holds.
int run_sheet(std::string_view program, std::FILE* out, std::FILE* errors, const std::function<void()>& write);

// Writes a page (or rows) of the sheet to `out`. Output that does not take it ends the sheet
// there: StartRefused with "standard output: No space left on device", so that no page after a
// lost one goes out and the run ends with status 1.
void write_sheet_text(std::FILE* out, std::string_view text);

// Where the days of a sheet go: each day's page (or its rows, after the header that opens them)
// to `out`, and its panel kept for the picture when one is asked for, written once every day is:
// a day refused leaves no picture.
class SheetOutput {
 public:
  SheetOutput(const SheetRequest& request, const SheetForm& form, std::FILE* out);
  void write_day(const SheetDay& day);
  void write_picture() const;

 private:
  const SheetRequest& request_;
  const SheetForm& form_;
  std::FILE* out_;
  bool first_ = true;
  std::vector<DayPanel> panels_;
};

// The heading lines of an imported day: the summary, then each note indented.
std::vector<std::string> summary_lines(const ImportSummary& summary);

// One day of the file for the sheet, with the days on each side where the file holds them.
template <typename Imported>
struct SheetDays {
  const Imported& today;
  const Imported* day_before;  // none where the file does not hold it whole
  const Imported* day_after;
  std::string iso_date;        // "2025-06-10"
};

// The days of the request in the import's file, each imported by `import_day` (the program's
// import of one day of a file already read) and handed to `write` in turn: --days from
// --date, or from the file's first whole day; one day without --date is the one the import takes.
// A day that the import refuses throws StartRefused with its reason, the days before it
// written.
template <typename Imported>
void for_each_sheet_day(
    const SheetRequest& request,
    const std::function<std::variant<Imported, Refusal>(PredictionFile&, const ImportRequest&)>& import_day,
    const std::function<CivilDate(const Imported&)>& date_of, const std::function<void(const SheetDays<Imported>&)>& write) {
  const ImportRequest& import = *request.import;
  const std::string text = read_import_file(import.file);
  auto file = read_prediction_file(text, import.file);
  if (auto* refusal = std::get_if<Refusal>(&file)) throw StartRefused{refusal->message};
  PredictionFile& predictions = std::get<PredictionFile>(file);

  auto on = [&](const CivilDate& date) {
    ImportRequest dated = import;
    dated.date = iso_date_text(date);
    return import_day(predictions, dated);
  };
  auto refused = [](const std::variant<Imported, Refusal>& day) {
    if (const auto* refusal = std::get_if<Refusal>(&day)) throw StartRefused{refusal->message};
  };
  std::variant<Imported, Refusal> today = Refusal{};
  CivilDate date;
  if (!import.date.empty() || request.days == 1) {
    // The day asked, or the one day the file holds whole: the import's own answer, its
    // refusal of a date that is not one of the calendar included.
    today = import_day(predictions, import);
    refused(today);
    date = date_of(std::get<Imported>(today));
  } else {
    // The first day that the file holds whole: not an annual file's rows of the year before.
    const std::variant<WholeDays, Refusal> whole = whole_tables_days(predictions, import);
    if (const auto* refusal = std::get_if<Refusal>(&whole)) throw StartRefused{refusal->message};
    date = std::get<WholeDays>(whole).first;
    today = on(date);
  }
  // A day at a time, with the one before and the one after: the memory stays that of three.
  std::variant<Imported, Refusal> before = on(add_days(date, -1));
  for (int n = 0; n < request.days; ++n) {
    refused(today);
    std::variant<Imported, Refusal> after = on(add_days(date, 1));
    write({std::get<Imported>(today), std::get_if<Imported>(&before), std::get_if<Imported>(&after),
           iso_date_text(date)});
    before = std::move(today);
    today = std::move(after);
    date = add_days(date, 1);
  }
}

}  // namespace console
