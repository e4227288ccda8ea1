// The day sheet run in-process and the session's answers read from its paper.
#include "support/sheet_run.hpp"

#include <stdexcept>

namespace test_support {

namespace {

// Reads the stream from its start, since the writer leaves the position behind its last byte. The
// stream is closed here, which also deletes a tmpfile, so a caller can take its text once.
std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char piece[4096];
  for (std::size_t got; (got = std::fread(piece, 1, sizeof piece, file)) > 0;) text.append(piece, got);
  std::fclose(file);
  return text;
}

std::string trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return "";
  return std::string(text.substr(start, text.find_last_not_of(' ') - start + 1));
}

}  // namespace

SheetRun run_sheet(int (*write_sheet)(const console::SheetRequest&, std::FILE*, std::FILE*),
                   const console::SheetRequest& request) {
  std::FILE* out = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  if (!out || !errors) throw std::runtime_error("cannot make the sheet's output files");
  SheetRun run;
  run.status = write_sheet(request, out, errors);
  run.out = contents(out);
  run.errors = contents(errors);
  return run;
}

std::map<std::string, std::map<std::string, std::string>> printed_answers(const std::vector<std::string>& paper) {
  std::map<std::string, std::map<std::string, std::string>> answers;
  std::string station;
  for (const std::string& row : paper) {
    const std::string line = trimmed(row);
    // In "Ht. at 1000 = 1.2 ft." the time is characters 7 to 10 and the answer begins at 13, so it
    // keeps its leading blank.
    if (line.rfind("Ht. at ", 0) == 0 && line.size() > 13) {
      answers[station][line.substr(7, 4)] = line.substr(13);
    } else if (line.rfind("Set at ", 0) == 0 && line.size() > 27) {
      // "Set at 1130 is 245 True, 1.14 kn."
      answers[station][line.substr(7, 4)] = line.substr(15, 3) + " " + line.substr(25);
    } else if (line.rfind("At ", 0) == 0 && line.find("Current is less than 0.25 kn.") != std::string::npos) {
      answers[station][line.substr(3, 4)] = "less than 0.25";
    } else if (!line.empty()) {
      // A row of no known answer form names the station for the answers below it. A heading does
      // so too, but makes no entry unless an answer follows.
      station = line;
    }
  }
  return answers;
}

std::vector<std::string> table_from(const std::vector<std::string>& lines, std::string_view first, std::size_t nth) {
  std::vector<std::string> table;
  for (const std::string& line : lines) {
    // The count goes down on matching lines alone, and once the table has begun it is not touched
    // again.
    if (table.empty() && line.find(first) != std::string::npos && nth-- == 0) {
      table.push_back(line);
    } else if (!table.empty()) {
      if (line.empty()) break;
      table.push_back(line);
    }
  }
  return table;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Text after the last newline is left out: "a\nb" gives just "a".
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::string every_time_of_day(int every, std::string_view between, int first_minute) {
  std::string keys;
  // The end is included: every 30 minutes from 0 gives 49 answers, the last "24,0"; from minute 60
  // the last is "25,0".
  for (int minute = first_minute; minute <= first_minute + 1440; minute += every) {
    if (!keys.empty()) keys += between;
    keys += std::to_string(minute / 60) + "," + std::to_string(minute % 60) + "\r";
  }
  return keys;
}

}  // namespace test_support
