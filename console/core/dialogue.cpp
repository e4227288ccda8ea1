// Questions, answers and the answer-line editor.
#include "console/core/dialogue.hpp"

#include <variant>

#include "console/core/answer_split.hpp"
#include "console/core/fatal_error.hpp"

namespace console {

Console::Console(Terminal& terminal) : terminal_(terminal) {}

void Console::put_text(std::string_view text) { screen_.write(text); }
void Console::put_line_end() { screen_.line_end(); }

void Console::write(std::string_view text) { screen_.write(text); }

Key Console::next_key(Wait wait) {
  if (!typed_ahead_.empty()) {
    const Key key = typed_ahead_.front();
    typed_ahead_.pop_front();
    return key;
  }
  for (;;) {
    const Key key = terminal_.read_key(screen_, wait);
    const int number = function_key_number(key);
    if (number == 0) return key;
    // A function key types its text; one without a text is a key of its own.
    const std::string& text = function_keys_.text(number);
    if (text.empty()) return key;
    for (const char c : text) typed_ahead_.push_back(Key::character(static_cast<std::uint8_t>(c)));
    const Key first = typed_ahead_.front();
    typed_ahead_.pop_front();
    return first;
  }
}

void Console::stop_on_break() {
  write("*Break*");
  screen_.line_end();
  throw Break{};
}

namespace {

// The answer being typed and where it stands on the screen. The answer is drawn from a fixed
// place, counted in cells from the top of the screen, so that it may run over several rows;
// each scroll of the text area moves that place up one row (80 cells).
class AnswerLine {
 public:
  explicit AnswerLine(TextScreen& screen)
      : screen_(screen),
        start_((screen.cursor_row() - 1) * long{TextScreen::columns} + (screen.cursor_column() - 1)),
        scrolls_seen_(screen.scroll_count()) {}

  const std::string& text() const { return text_; }
  bool full() const { return text_.size() >= Console::longest_answer; }

  // Left, Right, Home, End and Delete; other extended keys have no meaning in an answer.
  void edit(std::uint8_t scan_code) {
    switch (scan_code) {
      case key_codes::left:
        if (cursor_ > 0) place_at(--cursor_);
        break;
      case key_codes::right:
        if (cursor_ < text_.size()) place_at(++cursor_);
        break;
      case key_codes::home:
        place_at(cursor_ = 0);
        break;
      case key_codes::end:
        place_at(cursor_ = text_.size());
        break;
      case key_codes::del:
        erase_at_cursor();
        break;
      default:
        break;
    }
  }

  // Typed at the cursor. At the end of the answer only the new cell is drawn; inside it the
  // rest of the answer moves one cell on.
  void insert(std::uint8_t character) {
    text_.insert(cursor_, 1, static_cast<char>(character));
    ++cursor_;
    if (cursor_ == text_.size()) {
      place_at(cursor_ - 1);
      screen_.put(character);
    } else {
      redraw_from(cursor_ - 1, 0);
    }
  }

  // Backspace: the character before the cursor; nothing at the start of the answer.
  void erase_before_cursor() {
    if (cursor_ == 0) return;
    text_.erase(--cursor_, 1);
    redraw_from(cursor_, 1);
  }

  // Delete: the character under the cursor; nothing at the end of the answer.
  void erase_at_cursor() {
    if (cursor_ >= text_.size()) return;
    text_.erase(cursor_, 1);
    redraw_from(cursor_, 1);
  }

  // Escape: the whole answer blanked, the cursor back at its start.
  void erase_all() {
    const std::size_t erased = text_.size();
    text_.clear();
    cursor_ = 0;
    redraw_from(0, erased);
  }

  // The cursor just after the last character typed, as Enter and Ctrl+C leave it.
  void place_cursor_at_end() { place_at(text_.size()); }

 private:
  void follow_scrolls() {
    start_ -= (screen_.scroll_count() - scrolls_seen_) * TextScreen::columns;
    scrolls_seen_ = screen_.scroll_count();
  }

  // The cursor on the cell of character `index`.
  void place_at(std::size_t index) {
    follow_scrolls();
    const long cell = start_ + static_cast<long>(index);
    int row = static_cast<int>(cell / TextScreen::columns) + 1;
    int column = static_cast<int>(cell % TextScreen::columns) + 1;
    if (row > screen_.text_area_bottom()) {
      // Just past the last cell of a row: the cursor waits at the edge of the row before it.
      --row;
      column = TextScreen::columns + 1;
    }
    screen_.place_cursor(row, column);
  }

  // Draws the answer from `index` on, blanks `erased` cells after it, and puts the cursor back.
  void redraw_from(std::size_t index, std::size_t erased) {
    place_at(index);
    screen_.write(std::string_view(text_).substr(index));
    screen_.write(std::string(erased, ' '));
    follow_scrolls();
    place_at(cursor_);
  }

  TextScreen& screen_;
  std::string text_;
  std::size_t cursor_ = 0;
  long start_;
  long scrolls_seen_;
};

}  // namespace

// The answer line: typed characters go in at the cursor; Backspace, Delete, Left, Right,
// Home and End edit as usual, Escape empties the line; Enter (or a CR from a function key)
// ends it and puts the cursor at column 1 of the row after the answer. A character past the
// longest answer beeps; other control characters and extended keys do nothing.
std::string Console::read_answer_line() {
  AnswerLine answer(screen_);
  for (Wait wait = Wait::answer_begins;; wait = Wait::answer_goes_on) {
    const Key key = next_key(wait);
    if (key.kind == Key::Kind::end_of_input || (key.kind == Key::Kind::character && key.code == key_codes::ctrl_c)) {
      answer.place_cursor_at_end();
      stop_on_break();
    }
    if (key.kind == Key::Kind::extended) {
      answer.edit(key.code);
      continue;
    }
    switch (key.code) {
      case key_codes::enter:
        answer.place_cursor_at_end();
        screen_.line_end();
        return answer.text();
      case key_codes::backspace:
        answer.erase_before_cursor();
        break;
      case key_codes::escape:
        answer.erase_all();
        break;
      default:
        if (key.code < 32) break;  // other control characters are not typed into answers
        if (answer.full()) {
          terminal_.beep();
          break;
        }
        answer.insert(key.code);
        break;
    }
  }
}

void Console::ask(std::string_view prompt, QuestionMark mark) {
  write(prompt);
  if (mark == QuestionMark::shown) write("? ");
}

void Console::refuse(bool overflow) {
  if (overflow) {
    write("Overflow");
    screen_.line_end();
  }
  write("Redo from start");
  screen_.line_end();
}

std::vector<float> Console::ask_numbers(std::string_view prompt, int count, QuestionMark mark) {
  for (;;) {
    ask(prompt, mark);
    const auto split = split_numbers(read_answer_line(), count);
    if (const auto* values = std::get_if<std::vector<float>>(&split)) return *values;
    refuse(std::get<SplitFailure>(split) == SplitFailure::overflow);
  }
}

float Console::ask_number(std::string_view prompt, QuestionMark mark) { return ask_numbers(prompt, 1, mark)[0]; }

std::string Console::ask_text(std::string_view prompt, QuestionMark mark) {
  for (;;) {
    ask(prompt, mark);
    if (auto text = split_text(read_answer_line())) return *text;
    refuse(false);
  }
}

std::string Console::ask_line(std::string_view prompt) {
  write(prompt);
  return read_answer_line();
}

std::string Console::wait_for_key() {
  const Key key = next_key(Wait::key);
  if (key.kind == Key::Kind::end_of_input) stop_on_break();
  if (key.kind == Key::Kind::extended) return std::string{'\0', static_cast<char>(key.code)};
  if (key.code == key_codes::ctrl_c) stop_on_break();
  return std::string(1, static_cast<char>(key.code));
}

void Console::clear_screen() { screen_.clear(); }
void Console::clear_to_row_end() { screen_.clear_to_row_end(); }
void Console::move_cursor(int row, int column) { screen_.move_cursor(row, column); }
void Console::move_cursor(int row) { screen_.move_cursor(row, screen_.cursor_column()); }
void Console::set_colours(int foreground, int background) { screen_.set_colours(foreground, background); }
void Console::beep() { terminal_.beep(); }

void Console::play_tone(float hertz, float ticks) {
  terminal_.tone(hertz, static_cast<int>(ticks * 1000.0f / 18.2f + 0.5f));
}

void Console::set_function_key(int key, std::string_view text) {
  function_keys_.set(key, text);
  if (screen_.label_row_shown()) function_keys_.draw_labels(screen_);
}

void Console::show_key_labels(bool shown) {
  screen_.set_label_row_shown(shown);
  if (shown) function_keys_.draw_labels(screen_);
}

void Console::last_key_wait() {
  terminal_.pause(700);
  typed_ahead_.clear();
  terminal_.discard_typed_keys();
  // Any key ends the run, Ctrl+C and the end of the input included.
  (void)terminal_.read_key(screen_, Wait::key);
  screen_.line_end();
}

// Each row of the report is blanked as it is reached: the report may land on rows that
// still hold a panel or a table, and no word of those may run on after its own.
void Console::report_fatal_error(std::string_view report_line) {
  screen_.line_end();
  screen_.clear_to_row_end();
  write(report_line);
  screen_.line_end();
  screen_.clear_to_row_end();
  screen_.line_end();
  finish_break();
}

void Console::finish_break() {
  screen_.clear_to_row_end();
  write("Hit any key to return to system");
  last_key_wait();
}

}  // namespace console
