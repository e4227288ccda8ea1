// Whole programs run in-process on a scripted terminal, in a scratch directory of their own.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/dialogue.hpp"
#include "console/core/printer.hpp"
#include "support/scripted_terminal.hpp"

namespace test_support {

using Rows = ScriptedTerminal::Rows;

// A fresh directory that is the current directory while the object lives, removed after.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& path() const { return path_; }
  void write_file(const std::string& name, std::string_view contents) const;
  // The file's bytes; "" when it does not exist.
  std::string read_file(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
  std::string previous_;
};

struct SessionResult {
  int status = 0;
  std::vector<Rows> waits;  // the screen each time the program began to wait for input
  Rows last_screen{};
  std::string printout;  // every byte sent to the printer
  std::vector<std::string> sounds;
  bool ran_out = false;  // the program asked for more keys than the script held
  std::string last_words;
  std::string after_words;  // what the run wrote on standard error after the terminal was closed

  // The printer's lines, each without its CR LF.
  std::vector<std::string> printer_lines() const;
};

using Program = std::function<void(console::Console&, console::Printer&)>;

// Runs `program` with the keys of `script` and collects what it showed and printed.
SessionResult run_session(std::string_view module, const Program& program, std::string script);

// The message of the FatalError that `action` ends with, or "(no failure)".
std::string fatal_message(const std::function<void()>& action);

// The number (from 0, in the order of result.waits) of the first screen from `from` on that
// shows `text` on row `row` (1-based); fails the test and gives waits.size() when none does.
// Tests find a screen by what it shows, so that a wait added before it moves nothing.
std::size_t wait_number(const SessionResult& result, int row, const std::string& text, std::size_t from = 0);
// That screen itself; an empty screen, after the failure, when none shows the text.
const Rows& find_wait(const SessionResult& result, int row, const std::string& text, std::size_t from = 0);
// The screen of the next wait after `number`; an empty screen, after a failure, when there is none.
const Rows& wait_after(const SessionResult& result, std::size_t number);

// What a station listing wrote and its status.
struct ListingResult {
  int status = 0;
  std::string out;     // standard output
  std::string errors;  // standard error
};

// Runs a --stations listing in the current directory with its two outputs caught.
ListingResult run_listing(int (*list_stations)(std::FILE* out, std::FILE* errors));

// `keys` with `inserted` typed just before the first `before` in them.
std::string typed_before(std::string keys, const std::string& before, const std::string& inserted);

// True when some screen of the run shows `rows` one below the other, from any row.
bool shown_together(const SessionResult& result, const std::vector<std::string>& rows);

// Prints rows as a block, for readable failure messages.
std::string show_rows(const Rows& rows);

}  // namespace test_support
