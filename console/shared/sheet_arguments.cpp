// --sheet and its flags.
#include "console/shared/sheet_arguments.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace console {

namespace {

// The flags of the sheet: those that take a value, then those that stand alone.
// clang-format off
constexpr std::array<std::string_view, 6> valued_flags{"--days", "--every", "--above", "--below", "--secondary", "--svg"};
// A flag in neither list is passed on to the import's reading, so a new flag of the sheet must be
// entered in one of them. "--sheet" is listed so that it is taken out here.
constexpr std::array<std::string_view, 2> lone_flags  {"--sheet", "--csv"};
// clang-format on

SheetArgumentsAnswer usage(const ProgramAbout& about, const std::string& wrong) {
  const std::string name(about.name);
  return {std::nullopt, name + ": " + wrong + "; usage: " + name + " " + std::string(sheet_usage)};
}

// A whole number from `lowest` to `highest`, written in digits only.
std::optional<int> whole_number(std::string_view text, int lowest, int highest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "12x" is refused by its end and
  // a number too large for an int by its error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// A level written with a point: "5", "-0.5", "2.25"; none for "five", "1,5", "" or "inf".
std::optional<float> level_number(std::string_view text) {
  // The set of characters keeps out "inf", "nan" and exponents, which from_chars would read.
  if (text.empty() || text.find_first_not_of("+-.0123456789") != std::string_view::npos) return std::nullopt;
  // from_chars does not accept a leading plus sign.
  if (text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& flags, std::string_view flag) {
  for (std::string_view known : flags)
    if (known == flag) return true;
  return false;
}

}  // namespace

// Starts at 1 to pass over the program's name. It matches the word anywhere, also where it stands
// as another flag's value.
bool asks_for_sheet(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--sheet") return true;
  return false;
}

// One pass over the arguments sorts them in two: the sheet's own flags are read into the request
// at once, and the others are gathered in `rest` for read_arguments. The first mistake found ends
// the reading with its usage line. The checks that depend on --import come after the pass, so the
// flags may stand in any order.
SheetArgumentsAnswer read_sheet_arguments(int argc, const char* const* argv, const ProgramAbout& about) {
  SheetRequest request;
  // The program's name goes first, so that `rest` has the shape of an argv, as read_arguments
  // takes it. It needs argc to be at least 1.
  std::vector<const char*> rest{argv[0]};
  std::vector<std::string_view> seen;
  bool date_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    const bool valued = one_of(valued_flags, flag);
    if (!valued && !one_of(lone_flags, flag)) {
      // The import's flags and their values, and anything unknown, go to the import's reading.
      if (flag == "--date") date_given = true;
      rest.push_back(argv[i]);
      // A word beginning with "--" takes the next argument along unread, so in "--import --csv"
      // the second word is handed on as the file's name and does not set the sheet's csv.
      if (flag.rfind("--", 0) == 0 && i + 1 < argc) rest.push_back(argv[++i]);
      continue;
    }
    for (std::string_view earlier : seen)
      if (earlier == flag) return usage(about, std::string(flag) + " is given twice");
    seen.push_back(flag);
    if (!valued) {
      if (flag == "--csv") request.csv = true;
      continue;
    }
    if (i + 1 >= argc) return usage(about, std::string(flag) + " needs a value");
    // The next argument is the value whatever it looks like: "--days --csv" is refused because
    // "--csv" is not a number of days.
    const std::string_view value = argv[++i];
    const std::string quoted = "\"" + std::string(value) + "\"";
    if (flag == "--days") {
      const std::optional<int> days = whole_number(value, 1, 366);
      if (!days) return usage(about, "--days takes a number of days from 1 to 366, not " + quoted);
      request.days = *days;
    } else if (flag == "--every") {
      const std::optional<int> every = whole_number(value, 5, 120);
      if (!every) return usage(about, "--every takes whole minutes from 5 to 120, not " + quoted);
      request.every = *every;
    } else if (flag == "--secondary") {
      if (value.find_first_not_of(' ') == std::string_view::npos) return usage(about, "--secondary needs a station's name");
      request.secondary = std::string(value);
    } else if (flag == "--svg") {
      if (value.empty()) return usage(about, "--svg needs the name of the picture's file");
      request.svg = std::string(value);
    } else {
      // Only --above and --below are left here. Another flag added to valued_flags needs a branch
      // of its own above, or its value is read as a level.
      const std::optional<float> level = level_number(value);
      if (!level) return usage(about, std::string(flag) + " takes a number such as 5.0 or 0.5, not " + quoted);
      (flag == "--above" ? request.above : request.below) = *level;
    }
  }
  if (rest.size() > 1) {
    bool importing = false;
    for (const char* argument : rest) importing = importing || std::string_view(argument) == "--import";
    // Asked before read_arguments runs, so that a lone --date gets the sheet's own explanation.
    if (!importing && date_given) return usage(about, "--date has no meaning without --import: the sheet is of the folder's day");
    ArgumentsAnswer answer = read_arguments(static_cast<int>(rest.size()), rest.data(), about);
    using Action = ArgumentsAnswer::Action;
    switch (answer.action) {
      // Nothing to import: request.import stays empty, and the sheet is of the folder's day.
      case Action::run: break;
      case Action::import: request.import = std::move(answer.import); break;
      case Action::usage: return {std::nullopt, answer.usage};
      // These ask for something other than a sheet and are refused beside --sheet. rest[1] exists,
      // since `rest` holds more than the program's name here.
      case Action::help:
      case Action::version:
      case Action::stations:
        return usage(about, "\"" + std::string(rest[1]) + "\" is not one of the sheet's flags");
    }
  }
  // Looks in `seen` and not at request.days, because "--days 1" leaves the same value as no flag
  // at all.
  if (!request.import && std::find(seen.begin(), seen.end(), "--days") != seen.end())
    return usage(about, "--days has no meaning without --import: the sheet is of the folder's day");
  return {request, ""};
}

}  // namespace console
