// The only file that talks to curses.
#include "console/edges/curses_terminal.hpp"

#include <poll.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "console/core/fatal_error.hpp"
#include "console/core/pc_characters.hpp"
#include "console/core/screen_window.hpp"
#include "console/edges/signals.hpp"

namespace console {
namespace {

// PC colours 0 to 7 are black, blue, green, cyan, red, magenta, brown, white; curses
// numbers them black, red, green, yellow, blue, magenta, cyan, white.
constexpr short curses_colour_of_pc[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                          COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The codes of the keys made known to curses below: the key's scan code on top of a base
// that neither curses nor the keys of a terminal description use.
constexpr int own_key_codes = 0x1000;

// Makes the sequences of the common terminals' keys known to curses, besides those that the
// terminal's description lists: TERM=vt100 lists no F5, TERM=linux no ESC O P for F1. A
// sequence that the description lists already keeps the meaning it has there.
void add_known_keys() {
  const auto add = [](const std::string& bytes, int code) {
    if (key_defined(bytes.c_str()) == 0) define_key(bytes.c_str(), code);
  };
  for (const KeySequence& known : known_key_sequences()) add(std::string(known.bytes), own_key_codes + known.scan);
  for (const std::string& bytes : modified_key_sequences()) add(bytes, own_key_codes + key_codes::other_key);
}

// Every key of the keyboard is a key here, so that any of them ends a key wait; those that
// the dialogue has no use for have no meaning in an answer.
Key key_of_curses_code(int code) {
  if (code >= own_key_codes && code < own_key_codes + 256) return Key::extended(static_cast<std::uint8_t>(code - own_key_codes));
  if (code >= KEY_F(1) && code <= KEY_F(10)) return Key::extended(static_cast<std::uint8_t>(key_codes::f1 + code - KEY_F(1)));
  switch (code) {
    case KEY_F(11): return Key::extended(key_codes::f11);
    case KEY_F(12): return Key::extended(key_codes::f12);
    case KEY_PPAGE: return Key::extended(key_codes::page_up);
    case KEY_NPAGE: return Key::extended(key_codes::page_down);
    case KEY_BTAB: return Key::extended(key_codes::shift_tab);
    case KEY_LEFT: return Key::extended(key_codes::left);
    case KEY_RIGHT: return Key::extended(key_codes::right);
    case KEY_UP: return Key::extended(key_codes::up);
    case KEY_DOWN: return Key::extended(key_codes::down);
    case KEY_HOME: return Key::extended(key_codes::home);
    case KEY_END: return Key::extended(key_codes::end);
    case KEY_DC: return Key::extended(key_codes::del);
    case KEY_IC: return Key::extended(key_codes::insert);
    case KEY_BACKSPACE: return Key::character(key_codes::backspace);
    case KEY_ENTER: return Key::character(key_codes::enter);
    case KEY_MOUSE: return Key::end();  // not a key
    default: return Key::extended(key_codes::other_key);
  }
}

Key key_of_character(wint_t c) {
  if (c == '\r' || c == '\n') return Key::character(key_codes::enter);
  if (c == 127 || c == 8) return Key::character(key_codes::backspace);
  if (c < 128) return Key::character(static_cast<std::uint8_t>(c));
  return Key::character(pc_character_of_unicode(static_cast<char32_t>(c)));
}

}  // namespace

std::unique_ptr<CursesTerminal> CursesTerminal::open() {
  // The terminal's character set comes from the locale; nothing else does, so that numbers
  // are read and written the same under every locale.
  std::setlocale(LC_CTYPE, "");
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(50);
  // newterm, unlike initscr, comes back when the terminal type is unknown or unusable.
  SCREEN* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) return nullptr;
  set_term(terminal);
  // A terminal that cannot place the cursor (TERM=dumb) would show every screen on one row.
  const char* const cursor_placing = tigetstr("cup");
  if (cursor_placing == nullptr || cursor_placing == reinterpret_cast<const char*>(-1)) {
    endwin();
    delscreen(terminal);
    return nullptr;
  }
  return std::unique_ptr<CursesTerminal>(new CursesTerminal());
}

CursesTerminal::CursesTerminal() {
  open_ = true;
  raw();  // Ctrl+C comes as a key, for the dialogue's "*Break*"
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  add_known_keys();
  nodelay(stdscr, TRUE);
  use_colour_ = has_colors() && std::getenv("NO_COLOR") == nullptr;
  if (use_colour_) {
    start_color();
    use_default_colors();  // black backgrounds are the terminal's own background
    sixteen_colours_ = COLORS >= 16;
  }
}

CursesTerminal::~CursesTerminal() {
  if (open_) endwin();
}

bool CursesTerminal::large_enough() const { return LINES >= smallest_rows && COLS >= smallest_columns; }

void CursesTerminal::show_size_message() {
  erase();
  const std::vector<std::string> lines = too_small_message(COLS, LINES);
  for (std::size_t line = 0; line < lines.size(); ++line) mvaddnstr(static_cast<int>(line), 0, lines[line].c_str(), -1);
  refresh();
  drawn_valid_ = false;
}

int CursesTerminal::attributes_of(const Cell& cell) {
  const int foreground = cell.foreground & 15;
  const int background = cell.background & 7;
  if (!use_colour_) {
    int attributes = A_NORMAL;
    if (background != 0) attributes |= A_REVERSE;
    if (foreground >= 8) attributes |= A_BOLD;
    return attributes;
  }
  // The normal colours, white on black, are the terminal's own: text in them needs no colour
  // codes at all, which keeps what is sent down a slow line small.
  if (foreground == 7 && background == 0) return A_NORMAL;
  int attributes = A_NORMAL;
  short curses_foreground;
  if (sixteen_colours_) {
    curses_foreground = static_cast<short>(curses_colour_of_pc[foreground & 7] + (foreground >= 8 ? 8 : 0));
  } else {
    curses_foreground = curses_colour_of_pc[foreground & 7];
    if (foreground >= 8) attributes |= A_BOLD;
  }
  const short curses_background = background == 0 ? short{-1} : curses_colour_of_pc[background];
  const auto key = std::make_pair(int{curses_foreground}, int{curses_background});
  auto found = colour_pairs_.find(key);
  if (found == colour_pairs_.end()) {
    const int pair = static_cast<int>(colour_pairs_.size()) + 1;
    if (pair >= COLOR_PAIRS) return attributes;
    init_pair(static_cast<short>(pair), curses_foreground, curses_background);
    found = colour_pairs_.emplace(key, pair).first;
  }
  return attributes | COLOR_PAIR(found->second);
}

void CursesTerminal::draw(const TextScreen& screen, bool everything) {
  if (!grow_requested_) {
    // Many terminal emulators open at 80 x 24 or smaller and honour a request to grow; it is
    // made once, at the start, so that a window made smaller later is not fought over.
    grow_requested_ = true;
    const std::string request = grow_request(COLS, LINES);
    // Straight to the terminal: the request is no part of the screen that curses keeps.
    if (!request.empty()) (void)!::write(STDOUT_FILENO, request.data(), request.size());
  }
  if (!large_enough()) {
    show_size_message();
    return;
  }
  if (everything || !drawn_valid_) {
    clearok(curscr, TRUE);
    drawn_valid_ = false;
  }
  // On a terminal of 24 rows the rows drawn follow the cursor: `drawn_` holds what each row
  // of the terminal shows, whichever screen row that is.
  window_.follow(screen, LINES);
  const int terminal_rows = LINES < TextScreen::rows ? LINES : TextScreen::rows;
  for (int row = 1; row <= terminal_rows; ++row) {
    const int screen_row = window_.screen_row(row);
    for (int column = 1; column <= TextScreen::columns; ++column) {
      const Cell cell = screen.cell(screen_row, column);
      Cell& drawn = drawn_[row - 1][column - 1];
      if (drawn_valid_ && drawn == cell) continue;
      drawn = cell;
      wchar_t text[2] = {static_cast<wchar_t>(unicode_of_pc_character(cell.character)), L'\0'};
      cchar_t shown;
      // setcchar takes the colour pair as its own argument and drops one held in the attributes.
      const int attributes = attributes_of(cell);
      setcchar(&shown, text, static_cast<attr_t>(attributes & ~A_COLOR), static_cast<short>(PAIR_NUMBER(attributes)),
               nullptr);
      mvadd_wch(row - 1, column - 1, &shown);
    }
  }
  drawn_valid_ = true;
  const int cursor_column = screen.cursor_column() > TextScreen::columns ? TextScreen::columns : screen.cursor_column();
  move(window_.terminal_row_of_cursor(screen.cursor_row()) - 1, cursor_column - 1);
  refresh();
}

Key CursesTerminal::read_key(const TextScreen& screen, Wait) {
  draw(screen, false);
  for (;;) {
    if (!held_keys_.empty() && large_enough()) {
      const Key key = held_keys_.front();
      held_keys_.pop_front();
      return key;
    }
    stop_if_signalled();
    wint_t c = 0;
    const int got = get_wch(&c);
    if (got == KEY_CODE_YES) {
      if (c == KEY_RESIZE) {
        draw(screen, true);
        continue;
      }
      const Key key = key_of_curses_code(static_cast<int>(c));
      if (key.kind == Key::Kind::end_of_input) continue;
      if (hold_while_too_small(key)) continue;
      return key;
    }
    if (got == OK) {
      const Key key = key_of_character(c);
      if (hold_while_too_small(key)) continue;
      return key;
    }
    // Nothing typed yet: sleep until a key comes, a signal arrives or the line is dropped.
    // A terminal that has gone away without a hang-up signal ends the run as the hang-up would.
    pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {signal_wakeup_fd(), POLLIN, 0}};
    const int ready = ::poll(waits, waits[1].fd >= 0 ? 2 : 1, 250);
    if (ready > 0 && (waits[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) throw Interrupted{SIGHUP};
  }
}

std::optional<Key> CursesTerminal::typed_key(const TextScreen& screen) {
  for (;;) {
    wint_t c = 0;
    const int got = get_wch(&c);
    if (got == KEY_CODE_YES && c == KEY_RESIZE) {
      draw(screen, true);
      continue;
    }
    if (got == KEY_CODE_YES) return key_of_curses_code(static_cast<int>(c));
    if (got == OK) return key_of_character(c);
    return std::nullopt;
  }
}

std::optional<Key> CursesTerminal::key_if_typed(const TextScreen& screen, int milliseconds) {
  draw(screen, false);
  stop_if_signalled();
  if (std::optional<Key> key = typed_key(screen)) return key;
  pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {signal_wakeup_fd(), POLLIN, 0}};
  if (::poll(waits, waits[1].fd >= 0 ? 2 : 1, milliseconds) > 0 &&
      (waits[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
    throw Interrupted{SIGHUP};
  stop_if_signalled();
  return typed_key(screen);
}

void CursesTerminal::beep() { ::beep(); }

void CursesTerminal::tone(float, int) {
  // A terminal has no speaker of its own pitch: the alert stands in for the tone.
  ::beep();
}

void CursesTerminal::pause(int milliseconds) { napms(milliseconds); }

bool CursesTerminal::hold_while_too_small(Key key) {
  if (large_enough()) return false;
  // The keys wait until the screen can be seen again, in the order typed; a flood of input
  // beyond what anyone types ahead is not kept.
  constexpr std::size_t most_held = 65536;
  if (held_keys_.size() < most_held) held_keys_.push_back(key);
  return true;
}

void CursesTerminal::discard_typed_keys() {
  flushinp();
  held_keys_.clear();
}

void CursesTerminal::close(const TextScreen& screen, std::string_view last_words) {
  if (!open_) return;
  draw(screen, false);
  endwin();
  open_ = false;
  if (!last_words.empty()) {
    const std::string line = utf8_of_pc_text(std::string(last_words)) + "\n";
    std::fputs(line.c_str(), stderr);
  }
}

}  // namespace console
