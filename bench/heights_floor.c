/* The floor of a day of many heights at a secondary station: the system calls that the
   behaviour itself needs, made by the smallest program that makes them. Each height reads the
   secondary day afresh (an open that refuses links and what is not a plain file, a shared
   lock, an fstat, one read, a close) and puts two lines on the paper; the keys are read from
   standard input, and the screens written at the end, as the batch terminal writes them.

   usage: heights_floor HEIGHTS   (in a folder that holds SECSTAT.DAT) */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
  const int heights = argc > 1 ? atoi(argv[1]) : 0;
  static char keys[65536];
  while (read(STDIN_FILENO, keys, sizeof keys) > 0) {
  }
  const int paper = open("PRINTOUT.TXT", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (paper < 0) return 1;
  static const char station[] = "                                      PORT BRAVO\r\n";
  static const char height[] = "                                   Ht. at 1000 = 1.2 ft.\r\n";
  char day[512];
  for (int i = 0; i < heights; ++i) {
    const int fd = open("SECSTAT.DAT", O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return 1;
    struct stat status;
    if (flock(fd, LOCK_SH | LOCK_NB) != 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return 1;
    const ssize_t got = read(fd, day, sizeof day);
    close(fd);
    if (got <= 0) return 1;
    if (write(paper, station, sizeof station - 1) < 0 || write(paper, height, sizeof height - 1) < 0) return 1;
  }
  close(paper);
  static char screen[26 * 81];
  memset(screen, ' ', sizeof screen);
  return write(STDOUT_FILENO, screen, sizeof screen) < 0;
}
