// The console: the screen as a line device, and the questions, key waits and screen
// operations of the dialogue.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/function_keys.hpp"
#include "console/core/line_device.hpp"
#include "console/core/terminal.hpp"
#include "console/core/text_screen.hpp"

namespace console {

// Whether a question shows "? " after its prompt.
enum class QuestionMark { shown, none };

class Console : public LineDevice {
 public:
  static constexpr std::size_t longest_answer = 255;

  explicit Console(Terminal& terminal);

  // Shows the prompt (and "? "), reads an answer of `count` numbers separated by commas and
  // returns them. An answer that does not fit gets "Redo from start" (after "Overflow" for
  // a number too large) and the whole question again; nothing is returned from it.
  std::vector<float> ask_numbers(std::string_view prompt, int count, QuestionMark mark = QuestionMark::shown);
  // One number: ask_numbers(prompt, 1, mark)[0].
  float ask_number(std::string_view prompt, QuestionMark mark = QuestionMark::shown);
  // Shows the prompt (and "? ") and reads one text value: blanks around it dropped, quotes
  // taken off, an unquoted comma refused with "Redo from start".
  std::string ask_text(std::string_view prompt, QuestionMark mark = QuestionMark::shown);
  // Shows the prompt and returns the answer line exactly as typed. Never shows "? ".
  std::string ask_line(std::string_view prompt);
  // Waits for one key, not shown: a text of one character, or of two (character 0 and the
  // scan code) for an extended key such as F1 or an arrow.
  std::string wait_for_key();

  void clear_screen();
  // Blanks the cursor's row from the cursor to its end; the cursor stays.
  void clear_to_row_end();
  void move_cursor(int row, int column);
  void move_cursor(int row);  // the row only; the column stays
  void set_colours(int foreground, int background);
  void beep();
  // The speaker at `hertz` for `ticks` of the clock (18.2 a second).
  void play_tone(float hertz, float ticks);
  void set_function_key(int key, std::string_view text);
  void show_key_labels(bool shown);

  int column() const override { return screen_.cursor_column(); }
  const TextScreen& screen() const { return screen_; }
  Terminal& terminal() { return terminal_; }

  // The fatal error report: its message line (fatal_report_line) on a row of its own, an
  // empty row, "Hit any key to return to system", a pause, one key.
  void report_fatal_error(std::string_view report_line);
  // The end of a run stopped by Ctrl+C, after "*Break*": "Hit any key to return to system",
  // a pause, one key.
  void finish_break();

 protected:
  void put_text(std::string_view text) override;
  void put_line_end() override;

 private:
  std::string read_answer_line();
  Key next_key(Wait wait);
  // Writes the text as it stands, wrapping at the edge of the screen, with no item rules.
  void write(std::string_view text);
  void ask(std::string_view prompt, QuestionMark mark);
  void refuse(bool overflow);
  [[noreturn]] void stop_on_break();
  void last_key_wait();

  Terminal& terminal_;
  TextScreen screen_;
  FunctionKeys function_keys_;
  // Keys still to come from a function key's text.
  std::deque<Key> typed_ahead_;
};

// Asks with `ask` until `fault_of` finds nothing wrong with its answer (gives ""): each time it
// does, the line it gives is shown under the answer and `ask` asks again, its prompt and all.
// Every question whose answer is checked is asked through this, so that a refused answer
// always says why in the same way.
template <typename Ask, typename FaultOf>
auto ask_until_sound(Console& screen, Ask ask, FaultOf fault_of) -> decltype(ask()) {
  for (;;) {
    auto answer = ask();
    const std::string_view fault = fault_of(answer);
    if (fault.empty()) return answer;
    print_at(screen, 1, fault);
  }
}

// An answer whose first letter is N or n says no: "N", "n", "no", "NO" -> true; "", "Y",
// "X", " N" (a blank first, which an answer has only when quoted) -> false.
inline bool answers_no(std::string_view answer) {
  return !answer.empty() && (answer.front() == 'N' || answer.front() == 'n');
}

}  // namespace console
