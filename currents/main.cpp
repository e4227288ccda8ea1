// setdrift: tidal currents at a base station and its secondary stations.
#include "console/edges/command_line.hpp"
#include "console/edges/run_main.hpp"
#include "currents/current_sheet.hpp"
#include "currents/currents_program.hpp"
#include "currents/station_listing.hpp"

namespace {

// One object serves both argument readers in main, so the sheet run and the ordinary run share one
// name, version and usage text. The members are matched by position: name, version, usage, then
// the station listing, which is handed over as a function and not called here, and the import
// flags. The usage pieces join into a single string with nothing put between them, so each printed
// line must carry its own "\n". Limits such as 1 to 366 days are only words here; when a limit
// changes in the code, this text must be changed by hand.
constexpr console::ProgramAbout about{
    "setdrift", "4.0",
    "setdrift - tidal currents for the navigator, from the printed current tables\n"
    "\n"
    "usage: setdrift [--help | --version | --stations]\n"
    "       setdrift --import FILE [--date YYYY-MM-DD] [--station NAME]\n"
    "                [--daylight-saving Y|N] [--time-zone lst|lst_ldt]\n"
    "                [--units knots|cm/s]\n"
    "       setdrift --sheet [--import FILE [its flags] [--days N]] [--every MINUTES]\n"
    "                [--above X] [--below X] [--secondary NAME] [--csv] [--svg FILE]\n"
    "\n"
    "Started without arguments, setdrift asks for one day of a reference (BASE)\n"
    "current station as the tables give it, prints that day, corrects it for the\n"
    "secondary stations kept in CURRSTAT.DAT, and gives the set and drift of the\n"
    "current at any time of the day. Its menu:\n"
    "  1 enter the BASE day       2 print it             3 print a SECONDARY day\n"
    "  4 enter SECONDARY stations 5 set and drift, BASE  6 set and drift, SECONDARY\n"
    "  7 exit                     8 see a station's corrections\n"
    "\n"
    "Files in the current directory: BASECURR.DAT and SECCURR.DAT (the day, deleted\n"
    "at the exit), CURRSTAT.DAT (your stations, kept) and PRINTOUT.TXT (the paper).\n"
    "PRINTOUT names another file or device, or '|command' (say '|lp') to print.\n"
    "NO_COLOR turns the colours off.\n"
    "\n"
    "--stations lists CURRSTAT.DAT of the current directory, one station a line, and\n"
    "names on standard error each line that is not a whole station (status 1).\n"
    "\n"
    "--import FILE takes the day from the current predictions (MAX_SLACK, in JSON\n"
    "or CSV) of the national ocean service's data service, so that no figure is\n"
    "typed: the day of --date, or the one day the file holds whole, goes to\n"
    "BASECURR.DAT as option 1 would write it, and the program starts as usual. The\n"
    "file names no station, no time zone and no State: say --station and\n"
    "--time-zone (lst or lst_ldt, as asked for), --units (knots or cm/s) for a CSV\n"
    "file, and --daylight-saving Y if the place keeps daylight saving time, N if it\n"
    "keeps standard time all year (needed for a date in the daylight-saving\n"
    "period). Where it keeps it, the United States' rules of the date give the\n"
    "day's answer, Y on the spring Sunday and N on the autumn one; in a year the\n"
    "rules do not cover, Y or N is the answer. A file that does not fit is refused\n"
    "with the reason (status 1), and BASECURR.DAT is left as it was.\n"
    "\n"
    "--sheet writes the sheet of the day to standard output and ends: a page a day\n"
    "with the slacks and maxima, the set and drift every 30 minutes as option 5\n"
    "gives them, the curve and the windows asked for; of BASECURR.DAT, or with\n"
    "--import of the file's days, which is only read. --days N (1 to 366, with\n"
    "--import) from --date or the file's first day; --every 5 to 120 minutes;\n"
    "--above X and --below X knots of drift (--below 0.5: the slack windows);\n"
    "--secondary NAME a station of CURRSTAT.DAT as option 3 corrects it; --csv\n"
    "the rows date,time,set_true,drift_kn.\n"
    "--svg FILE the same days as one SVG picture as well, a panel a day: the curve,\n"
    "the events and the windows; written whole once every day is, none if one is\n"
    "refused.\n"
    "See setdrift(1).\n",
    currents::list_stations, console::current_import_flags};

}  // namespace

// Picks one of three runs: the sheet, the dialogue begun from an imported day, or the plain
// dialogue. Whatever the chosen path returns is the exit status.
int main(int argc, char** argv) {
  // Asked first because --sheet takes --import and its flags too; the ordinary reader below would
  // otherwise meet a sheet's command line. Both ways out of this branch return, so a sheet run
  // never goes on to the dialogue.
  if (console::asks_for_sheet(argc, argv)) {
    std::optional<console::SheetRequest> sheet;
    // A status here ends the run. Without one the request must have been filled in, since the next
    // line dereferences it unchecked.
    if (const auto status = console::answer_sheet_arguments(argc, argv, about, sheet)) return *status;
    // The sheet is written while the argument is being evaluated, so standard output is finished
    // only after the last page.
    return console::finish_standard_output(currents::module_name, currents::write_current_sheet(*sheet, stdout, stderr));
  }
  std::optional<console::ImportRequest> import;
  // Only a run that gets no status goes on to run_main; import stays empty unless --import was
  // given.
  if (const auto status = console::answer_arguments(argc, argv, about, &import))
    return console::finish_standard_output(currents::module_name, *status);
  if (import)
    return console::run_main(currents::module_name, [&](console::Console& screen, console::Printer& printer) {
      // run_main passes a screen and a printer only, so the lambda brings in the request.
      // Capturing by reference holds because import lives in main until run_main has returned.
      currents::run_setdrift_importing(screen, printer, *import);
    });
  return console::run_main(currents::module_name, currents::run_setdrift);
}
