// The yardstick for memory: a C++ program that starts curses and ends it.
#include <clocale>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  refresh();
  endwin();
  return 0;
}
