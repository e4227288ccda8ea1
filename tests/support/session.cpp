// Scratch directories and scripted sessions.
#include "support/session.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/core/fatal_error.hpp"
#include "console/edges/program.hpp"

namespace test_support {

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tidetables-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer; pattern
  // then holds the real name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  // The overloads that take an error code report failures through it instead of throwing, which a
  // destructor must not do.
  std::error_code ignored;
  // The process steps out first, so that it is not left standing in a folder that is about to go.
  std::filesystem::current_path(previous_, ignored);
  // A test may have taken away its own rights to the folder; without them remove_all could not
  // empty it.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::write_file(const std::string& name, std::string_view contents) const {
  std::ofstream out(path_ + "/" + name, std::ios::binary);
  out << contents;
}

std::string ScratchDirectory::read_file(const std::string& name) const {
  std::ifstream in(path_ + "/" + name, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

bool ScratchDirectory::exists(const std::string& name) const { return std::filesystem::exists(path_ + "/" + name); }

// Splits at CR LF. "A\r\nB" gives "A" and "B"; a CR LF at the very end adds no empty line, and an
// empty printout gives no lines.
std::vector<std::string> SessionResult::printer_lines() const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < printout.size()) {
    const std::size_t end = printout.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(printout.substr(start));
      break;
    }
    lines.push_back(printout.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

SessionResult run_session(std::string_view module, const Program& program, std::string script) {
  ScriptedTerminal terminal(std::move(script));
  console::Console screen(terminal);
  console::MemoryPrinterSink sink;
  console::Printer printer(sink);
  SessionResult result;
  ::testing::internal::CaptureStderr();
  result.status = console::run_program(module, screen, printer, [&] { program(screen, printer); });
  result.after_words = ::testing::internal::GetCapturedStderr();
  // The terminal and the sink are locals, so what they recorded is copied into the result before
  // they go.
  result.waits = terminal.waits();
  result.last_screen = terminal.last_screen();
  result.printout = sink.text();
  result.sounds = terminal.sounds();
  result.ran_out = terminal.ran_out();
  result.last_words = terminal.last_words();
  return result;
}

// Catches a FatalError alone; an exception of another type passes through to the caller.
std::string fatal_message(const std::function<void()>& action) {
  try {
    action();
  } catch (const console::FatalError& error) {
    return error.what();
  }
  return "(no failure)";
}

namespace {
// Lives as long as the program, so the lookups below can return a reference to it when they find
// nothing.
const Rows no_screen{};
}  // namespace

// `row` counts from 1. A miss fails the test without stopping it and returns waits.size(), an
// index one past the end that callers must check before use.
std::size_t wait_number(const SessionResult& result, int row, const std::string& text, std::size_t from) {
  for (std::size_t i = from; i < result.waits.size(); ++i)
    if (result.waits[i][row - 1] == text) return i;
  ADD_FAILURE() << "no screen shows row " << row << ": " << text;
  return result.waits.size();
}

const Rows& find_wait(const SessionResult& result, int row, const std::string& text, std::size_t from) {
  const std::size_t number = wait_number(result, row, text, from);
  return number < result.waits.size() ? result.waits[number] : no_screen;
}

const Rows& wait_after(const SessionResult& result, std::size_t number) {
  // The sum is compared, so a `number` of waits.size() from a failed search also ends in the
  // failure below.
  if (number + 1 < result.waits.size()) return result.waits[number + 1];
  ADD_FAILURE() << "no wait after wait " << number << " of " << result.waits.size();
  return no_screen;
}

namespace {
std::string contents_of(std::FILE* file) {
  std::string text;
  // The listing left the position at the end of what it wrote; the C library also wants a
  // reposition between writing and reading one stream.
  std::rewind(file);
  char buffer[4096];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, got);
  // Closing a file made by tmpfile also deletes it, so each file can be read here just once.
  std::fclose(file);
  return text;
}
}  // namespace

ListingResult run_listing(int (*list_stations)(std::FILE* out, std::FILE* errors)) {
  std::FILE* out = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  if (!out || !errors) throw std::runtime_error("cannot make the listing's output files");
  ListingResult result;
  result.status = list_stations(out, errors);
  result.out = contents_of(out);
  result.errors = contents_of(errors);
  return result;
}

std::string show_rows(const Rows& rows) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) text += std::to_string(i + 1) + "|" + rows[i] + "\n";
  return text;
}

std::string typed_before(std::string keys, const std::string& before, const std::string& inserted) {
  // Inserts ahead of the first match: "1\r2\r" with "2" and "9\r" becomes "1\r9\r2\r". If `before`
  // does not occur, insert throws std::out_of_range.
  keys.insert(keys.find(before), inserted);
  return keys;
}

bool shown_together(const SessionResult& result, const std::vector<std::string>& rows) {
  for (const Rows& screen : result.waits)
    for (std::size_t top = 0; top + rows.size() <= screen.size(); ++top)
      if (std::equal(rows.begin(), rows.end(), screen.begin() + static_cast<std::ptrdiff_t>(top))) return true;
  return false;
}

}  // namespace test_support
