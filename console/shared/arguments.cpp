// The command line read into what to do, with the usage line for what does not fit.
#include "console/shared/arguments.hpp"

#include <cctype>
#include <vector>

namespace console {

namespace {

using Action = ArgumentsAnswer::Action;

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

ArgumentsAnswer usage(const ProgramAbout& about, std::string_view wrong) {
  return {Action::usage, {}, usage_line(about, wrong)};
}

// True where the value has the form of the flag's: "2025-06-10" for YYYY-MM-DD (whether it is
// a date of the calendar, the import says), one of the choices, a text that is not blank.
// A choice in any case is made small: "LST" -> "lst".
bool fits(const ImportFlag& flag, std::string& value) {
  switch (flag.value) {
    case FlagValue::text: return value.find_first_not_of(' ') != std::string::npos;
    case FlagValue::date_form: {
      if (value.size() != flag.shown.size()) return false;
      for (std::size_t at = 0; at < value.size(); ++at) {
        const bool digit = std::isdigit(static_cast<unsigned char>(value[at])) != 0;
        if (flag.shown[at] == '-' ? value[at] != '-' : !digit) return false;
      }
      return true;
    }
    case FlagValue::choice:
    case FlagValue::choice_any_case: break;
  }
  if (flag.value == FlagValue::choice_any_case) value = lower(value);
  for (std::size_t at = 0; at <= flag.choices.size();) {
    const std::size_t bar = std::min(flag.choices.find('|', at), flag.choices.size());
    if (flag.choices.substr(at, bar - at) == value) return true;
    at = bar + 1;
  }
  return false;
}

// What a flag's value that does not fit gets said: "--date takes a date written YYYY-MM-DD".
std::string what_it_takes(const ImportFlag& flag) {
  switch (flag.value) {
    case FlagValue::text: return std::string(flag.name) + " needs a name";
    case FlagValue::date_form: return std::string(flag.name) + " takes a date written " + std::string(flag.shown);
    default: break;
  }
  std::string choices(flag.shown);
  const std::size_t bar = choices.rfind('|');
  if (bar != std::string::npos) choices.replace(bar, 1, " or ");
  for (char& c : choices)
    if (c == '|') c = ',';
  return std::string(flag.name) + " takes " + choices;
}

// --import FILE and the program's flags, each once.
ArgumentsAnswer read_import(int argc, const char* const* argv, const ProgramAbout& about) {
  ArgumentsAnswer answer{Action::import, {}, {}};
  bool seen_import = false;
  std::vector<std::string_view> seen;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    const ImportFlag* flag = nullptr;
    for (const ImportFlag& known : about.import_flags)
      if (known.name == name) flag = &known;
    if (!flag && name != "--import") return usage(about, "unknown argument \"" + std::string(name) + "\"");
    for (const std::string_view given : seen)
      if (given == name) return usage(about, std::string(name) + " is given twice");
    seen.push_back(name);
    if (i + 1 >= argc) return usage(about, std::string(name) + " needs a value");
    std::string value = argv[++i];
    if (!flag) {
      seen_import = true;
      answer.import.file = value;
      continue;
    }
    if (!fits(*flag, value)) {
      if (flag->value == FlagValue::text) return usage(about, what_it_takes(*flag));
      return usage(about, what_it_takes(*flag) + ", not \"" + std::string(argv[i]) + "\"");
    }
    answer.import.*flag->field = std::move(value);
  }
  if (!seen_import) return usage(about, "the flags name no file: --import FILE");
  if (answer.import.file.empty()) return usage(about, "--import needs the name of a file");
  return answer;
}

}  // namespace

std::string usage_line(const ProgramAbout& about, std::string_view wrong) {
  const std::string name(about.name);
  std::string line = name + ": " + std::string(wrong) + "; usage: " + name + " [--help | --version | --stations]";
  if (about.import_flags.empty()) return line;
  line += " or " + name + " --import FILE";
  for (const ImportFlag& flag : about.import_flags)
    line += " [" + std::string(flag.name) + " " + std::string(flag.shown) + "]";
  return line + " or " + name + " " + std::string(sheet_usage);
}

ArgumentsAnswer read_arguments(int argc, const char* const* argv, const ProgramAbout& about) {
  if (argc <= 1) return {};
  const std::string_view argument = argv[1];
  if (argc == 2 && argument == "--help") return {Action::help, {}, {}};
  if (argc == 2 && argument == "--version") return {Action::version, {}, {}};
  if (argc == 2 && argument == "--stations" && about.stations) return {Action::stations, {}, {}};
  // The usage line names the argument that is wrong: the first one, or the one after a
  // --help, --version or --stations that takes nothing after it.
  const bool known = argument == "--help" || argument == "--version" || argument == "--stations";
  if (!about.import_flags.empty() && !known && argument.rfind("--", 0) == 0 && argument != "--")
    return read_import(argc, argv, about);
  const std::string_view wrong = known && argc > 2 ? argv[2] : argument;
  return usage(about, "unknown argument \"" + std::string(wrong) + "\"");
}

}  // namespace console
