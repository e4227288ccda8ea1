// The arguments the programs take, read into what to do: --help, --version, --stations, and
// --import with the flags that complete a file of published predictions. Nothing is written
// here and no flag's meaning is judged: the edges answer, the import judges the request.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "console/shared/import_request.hpp"

namespace console {

// What a flag's value may be: any text that is not blank, one of the choices (exactly, or in
// any case and kept in small letters), or a date written YYYY-MM-DD.
enum class FlagValue { text, choice, choice_any_case, date_form };

// One flag of --import: "--date", shown "YYYY-MM-DD" in the usage line, filling the request's
// date. `choices` are the values a choice takes, "|" between them; the usage line shows
// `shown`, which may leave out a choice that the import only explains and refuses.
struct ImportFlag {
  std::string_view name;
  std::string_view shown;
  std::string ImportRequest::*field;
  FlagValue value = FlagValue::text;
  std::string_view choices = {};
};

// The flags of each program's import, in the order of its usage line.
inline constexpr ImportFlag tide_import_flags[] = {
    {"--date", "YYYY-MM-DD", &ImportRequest::date, FlagValue::date_form},
    {"--station", "NAME", &ImportRequest::station},
    {"--daylight-saving", "Y|N", &ImportRequest::daylight_saving, FlagValue::choice, "Y|N"},
    {"--time-zone", "lst|lst_ldt", &ImportRequest::time_zone, FlagValue::choice_any_case, "lst|lst_ldt|gmt"},
    {"--units", "feet|metres", &ImportRequest::units, FlagValue::choice_any_case, "feet|metres|meters"},
    {"--datum", "MLLW", &ImportRequest::datum},
};
inline constexpr ImportFlag current_import_flags[] = {
    {"--date", "YYYY-MM-DD", &ImportRequest::date, FlagValue::date_form},
    {"--station", "NAME", &ImportRequest::station},
    {"--daylight-saving", "Y|N", &ImportRequest::daylight_saving, FlagValue::choice, "Y|N"},
    {"--time-zone", "lst|lst_ldt", &ImportRequest::time_zone, FlagValue::choice_any_case, "lst|lst_ldt|gmt"},
    {"--units", "knots|cm/s", &ImportRequest::units, FlagValue::choice_any_case, "knots|cm/s"},
};

// The day sheet's flags as the usage line shows them, after the program's name.
inline constexpr std::string_view sheet_usage =
    "--sheet [--import FILE [its flags] [--days N]] [--every MINUTES] [--above X] [--below X] [--secondary NAME] [--csv] [--svg FILE]";

struct ProgramAbout {
  std::string_view name;     // "setdrift"
  std::string_view version;  // "4.0"
  std::string_view help;     // the --help text, ending with a line end
  int (*stations)(std::FILE* out, std::FILE* errors) = nullptr;  // --stations: lists the station file
  std::span<const ImportFlag> import_flags = {};  // none: the program has no --import
};

// What the command line asks.
struct ArgumentsAnswer {
  enum class Action { run, help, version, stations, import, usage };
  Action action = Action::run;
  ImportRequest import;  // for Action::import
  std::string usage;     // for Action::usage: the usage line, without its line end
};

// Started without arguments: run. "--help", "--version" and "--stations" alone: that. With
// import flags, "--import FILE" and its flags, each once, in any order: import. Anything else
// gets the usage line, naming what is wrong: an unknown argument, a flag twice or without its
// value, a value not of the flag's form, flags without --import.
//   {"skylevel", "--import", "kelp.txt", "--date", "2025-6-10"} -> usage "skylevel: --date
//   takes a date written YYYY-MM-DD, not \"2025-6-10\"; usage: skylevel [--help | ...".
ArgumentsAnswer read_arguments(int argc, const char* const* argv, const ProgramAbout& about);

// The usage line: "skylevel: <wrong>; usage: skylevel [--help | --version | --stations]", then
// " or skylevel --import FILE [--date YYYY-MM-DD] ..." with the program's import flags and
// " or skylevel --sheet ..." with the sheet's.
std::string usage_line(const ProgramAbout& about, std::string_view wrong);

}  // namespace console
