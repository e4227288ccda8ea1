// skylevel: heights of the tide at a base station and its secondary stations, with sunrise
// and sunset.
#include "console/shared/arguments.hpp"
#include "console/edges/run_main.hpp"
#include "tides/station_listing.hpp"
#include "tides/tides_program.hpp"

namespace {

constexpr console::ProgramAbout about{
    "skylevel", "3.0",
    "skylevel - heights of the tide for the navigator, from the printed tide tables,\n"
    "with sunrise and sunset\n"
    "\n"
    "usage: skylevel [--help | --version | --stations]\n"
    "       skylevel --import FILE [--date YYYY-MM-DD] [--station NAME]\n"
    "                [--daylight-saving Y|N]\n"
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
    "(daily or annual) of the national ocean service, so that no figure is typed:\n"
    "the day of --date, or the one day the file holds whole, goes to BASESTAT.DAT\n"
    "as option 1 would write it, and the program starts as usual. --station names\n"
    "the station instead of the file, --daylight-saving Y or N overrides the rules\n"
    "of the file's State. For a file whose State is empty, --daylight-saving Y\n"
    "says that the place keeps daylight saving time and N that it keeps standard\n"
    "time all year; where it keeps it, the rules of the date give the answer.\n"
    "A file that does not fit is refused with the reason (status 1), and\n"
    "BASESTAT.DAT is left as it was.\n"
    "See skylevel(1).\n",
    tides::list_stations};

}  // namespace

int main(int argc, char** argv) {
  std::optional<console::ImportRequest> import;
  if (const auto status = console::answer_arguments(argc, argv, about, &import)) return *status;
  if (import)
    return console::run_main(tides::module_name, [&](console::Console& screen, console::Printer& printer) {
      tides::run_skylevel_importing(screen, printer, *import);
    });
  return console::run_main(tides::module_name, tides::run_skylevel);
}
