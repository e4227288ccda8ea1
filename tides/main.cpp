// skylevel: heights of the tide at a base station and its secondary stations, with sunrise
// and sunset.
#include "console/edges/command_line.hpp"
#include "console/edges/run_main.hpp"
#include "tides/station_listing.hpp"
#include "tides/tides_program.hpp"
#include "tides/tide_sheet.hpp"

namespace {

// Sorts the command line into one of three runs: a sheet of tides written to standard output, an
// interactive run that begins with a day taken from a file, or the plain interactive run. The
// record below carries the name, version and help text together with the station listing and the
// import flags, and both argument readers are handed it. Either reader may give back a status,
// which ends the program before any tide work starts. The interactive runs get their screen and
// printer from run_main.
constexpr console::ProgramAbout about{
    "skylevel", "3.0",
    "skylevel - heights of the tide for the navigator, from the printed tide tables,\n"
    "with sunrise and sunset\n"
    "\n"
    "usage: skylevel [--help | --version | --stations]\n"
    "       skylevel --import FILE [--date YYYY-MM-DD] [--station NAME]\n"
    "                [--daylight-saving Y|N] [--time-zone lst|lst_ldt]\n"
    "                [--units feet|metres] [--datum MLLW]\n"
    "       skylevel --sheet [--import FILE [its flags] [--days N]] [--every MINUTES]\n"
    "                [--above X] [--below X] [--secondary NAME] [--csv] [--svg FILE]\n"
    "\n"
    "Started without arguments, skylevel first offers its sunrise and sunset\n"
    "calculator (the function keys F1 to F10 carry its commands), then asks for one\n"
    "day of a reference (BASE) tide station as the tables give it, prints the day's\n"
    "tides, corrects them for the secondary stations kept in TIDESTAT.DAT, and gives\n"
    "the height of the tide at any time of the day. Its menu:\n"
    "  1 enter the BASE day         2 print it          3 print a SECONDARY day\n"
    "  4 enter SECONDARY stations   5 height, BASE      6 height, SECONDARY\n"
    "  7 exit\n"
    "\n"
    "Files in the current directory: BASESTAT.DAT and SECSTAT.DAT (the day, deleted\n"
    "at the exit), TIDESTAT.DAT (your stations, kept) and PRINTOUT.TXT (the paper).\n"
    "PRINTOUT names another file or device, or '|command' (say '|lp') to print.\n"
    "NO_COLOR turns the colours off.\n"
    "\n"
    "--stations lists TIDESTAT.DAT of the current directory, one station a line, and\n"
    "names on standard error each line that is not a whole station (status 1).\n"
    "\n"
    "--import FILE takes the day from a tide text file of high and low waters\n"
    "(daily or annual) of the national ocean service, or from its data service's\n"
    "high and low waters in CSV or JSON, so that no figure is typed: the day of\n"
    "--date, or the one day the file holds whole, goes to BASESTAT.DAT as option 1\n"
    "would write it, and the program starts as usual. --station names the station\n"
    "instead of the file, --daylight-saving Y or N overrides the rules of the\n"
    "file's State. For a file whose State is empty, --daylight-saving Y says that\n"
    "the place keeps daylight saving time and N that it keeps standard time all\n"
    "year; where it keeps it, the rules of the date give the answer. The data\n"
    "service's files say neither units, time zone, station nor datum: say --units,\n"
    "--time-zone, --station and --datum, as asked for. A file that does not fit is\n"
    "refused with the reason (status 1), and BASESTAT.DAT is left as it was.\n"
    "\n"
    "--sheet writes the sheet of the day to standard output and ends: a page a day\n"
    "with the stands, the height every 30 minutes as option 5 gives it, the curve\n"
    "and the windows asked for; of BASESTAT.DAT, or with --import of the file's\n"
    "days, which is only read. --days N (1 to 366, with --import) from --date or\n"
    "the file's first day; --every 5 to 120 minutes; --above X and --below X feet\n"
    "list the stretches above or below X; --secondary NAME a station of\n"
    "TIDESTAT.DAT as option 3 corrects it; --csv the rows date,time,height_ft.\n"
    "--svg FILE the same days as one SVG picture as well, a panel a day: the curve,\n"
    "the stands and the windows; written whole once every day is, none if one is\n"
    "refused.\n"
    "See skylevel(1).\n",
    tides::list_stations, console::tide_import_flags};

}  // namespace

int main(int argc, char** argv) {
  // The sheet is tested for first because --sheet may come with --import: "--sheet --import FILE"
  // must write pages, not open the menu. Each path in this block returns, so a sheet run never
  // reaches the import code below.
  if (console::asks_for_sheet(argc, argv)) {
    // Empty until the reader fills it; it is dereferenced below only when no status came back.
    std::optional<console::SheetRequest> sheet;
    // The condition asks whether there is a status, not whether it is nonzero, so a status of 0
    // ends the run here too.
    if (const auto status = console::answer_sheet_arguments(argc, argv, about, sheet)) return *status;
    // Pages and messages get separate streams, so redirected output such as the --csv rows is not
    // mixed with what goes to standard error.
    return console::finish_standard_output(tides::module_name, tides::write_tide_sheet(*sheet, stdout, stderr));
  }
  // Unlike the sheet request, this one may rightly stay empty: that means a start without
  // --import.
  std::optional<console::ImportRequest> import;
  if (const auto status = console::answer_arguments(argc, argv, about, &import))
    return console::finish_standard_output(tides::module_name, *status);
  // Tested before the dereference inside the lambda, which relies on it.
  if (import)
    return console::run_main(tides::module_name, [&](console::Console& screen, console::Printer& printer) {
      // run_main passes on just the screen and the printer, so the request comes in by capture.
      // The reference holds because main's variable outlives the call.
      tides::run_skylevel_importing(screen, printer, *import);
    });
  // Reached when there is no sheet, no status and no import; run_skylevel needs no request, so it
  // is passed without a wrapper.
  return console::run_main(tides::module_name, tides::run_skylevel);
}
