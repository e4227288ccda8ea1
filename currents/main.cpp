// setdrift: tidal currents at a base station and its secondary stations.
#include "console/shared/arguments.hpp"
#include "console/edges/run_main.hpp"
#include "currents/currents_program.hpp"
#include "currents/station_listing.hpp"

namespace {

constexpr console::ProgramAbout about{
    "setdrift", "4.0",
    "setdrift - tidal currents for the navigator, from the printed current tables\n"
    "\n"
    "usage: setdrift [--help | --version | --stations]\n"
    "       setdrift --import FILE [--date YYYY-MM-DD] [--station NAME]\n"
    "                [--daylight-saving Y|N] [--time-zone lst|lst_ldt]\n"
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
    "--import FILE takes the day from the current predictions (MAX_SLACK, in JSON)\n"
    "of the national ocean service's data service, so that no figure is typed: the\n"
    "day of --date, or the one day the file holds whole, goes to BASECURR.DAT as\n"
    "option 1 would write it, and the program starts as usual. The file names no\n"
    "station, no time zone and no State: say --station and --time-zone (lst or\n"
    "lst_ldt, as asked for), and --daylight-saving Y if the place keeps daylight\n"
    "saving time, N if it keeps standard time all year (needed for a date in the\n"
    "daylight-saving period). Where it keeps it, the United States' rules of the\n"
    "date give the day's answer, Y on the spring Sunday and N on the autumn one;\n"
    "in a year the rules do not cover, Y or N is the answer. A file that does not\n"
    "fit is refused with the reason (status 1), and BASECURR.DAT is left as it was.\n"
    "See setdrift(1).\n",
    currents::list_stations};

}  // namespace

int main(int argc, char** argv) {
  std::optional<console::ImportRequest> import;
  if (const auto status = console::answer_arguments(argc, argv, about, &import)) return *status;
  if (import)
    return console::run_main(currents::module_name, [&](console::Console& screen, console::Printer& printer) {
      currents::run_setdrift_importing(screen, printer, *import);
    });
  return console::run_main(currents::module_name, currents::run_setdrift);
}
