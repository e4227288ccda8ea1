// Signal flags.
#include "console/edges/signals.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

#include "console/core/fatal_error.hpp"

namespace console {
namespace {

volatile std::sig_atomic_t arrived_signal = 0;
// What the program was given by the one who started it, for the commands it starts in turn.
struct sigaction inherited_pipe {};
struct sigaction inherited_file_size {};
sigset_t inherited_mask;
bool inherited_kept = false;
// A pipe the handler writes a byte into, so that a wait for keys that began just before the
// signal still wakes at once.
int wakeup_pipe[2] = {-1, -1};

extern "C" void note_signal(int signal_number) {
  arrived_signal = signal_number;
  if (wakeup_pipe[1] >= 0) {
    const char byte = 1;
    (void)!::write(wakeup_pipe[1], &byte, 1);
  }
}

}  // namespace

void install_signal_handlers() {
  if (wakeup_pipe[0] < 0 && ::pipe2(wakeup_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wakeup_pipe[0] = wakeup_pipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read returns so the flag is seen
  for (const int s : {SIGTERM, SIGHUP, SIGINT}) {
    // A hang-up that the caller ignores stays ignored: under nohup a dropped line does not end
    // the run. (SIGINT and SIGTERM are sent on purpose; they end it even in a background job,
    // which the shell starts with SIGINT ignored.)
    struct sigaction before {};
    if (s == SIGHUP && sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(s, &action, nullptr);
  }
  // SIGPIPE turned into EPIPE, and a file-size limit (ulimit -f) into a write that fails
  // with EFBIG, reported as a full disk, instead of a run killed between two writes of a
  // record. What they were before is kept for the printer command.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction* const keep_pipe = inherited_kept ? nullptr : &inherited_pipe;
  struct sigaction* const keep_file_size = inherited_kept ? nullptr : &inherited_file_size;
  if (!inherited_kept) sigprocmask(SIG_SETMASK, nullptr, &inherited_mask);
  inherited_kept = true;
  sigaction(SIGPIPE, &ignore, keep_pipe);
  sigaction(SIGXFSZ, &ignore, keep_file_size);
}

void give_back_inherited_signals() {
  if (!inherited_kept) return;
  // Handled signals go back to their defaults at exec; ignored ones stay ignored unless put back.
  sigaction(SIGPIPE, &inherited_pipe, nullptr);
  sigaction(SIGXFSZ, &inherited_file_size, nullptr);
  sigprocmask(SIG_SETMASK, &inherited_mask, nullptr);
}

int pending_signal() { return arrived_signal; }

int signal_wakeup_fd() { return wakeup_pipe[0]; }

void stop_if_signalled() {
  if (const int s = arrived_signal) throw Interrupted{s};
}

short wait_for_descriptor(int fd, short events, int milliseconds) {
  stop_if_signalled();
  pollfd waits[2] = {{fd, events, 0}, {wakeup_pipe[0], POLLIN, 0}};
  const int ready = ::poll(waits, wakeup_pipe[0] >= 0 ? 2 : 1, milliseconds);
  stop_if_signalled();
  return ready > 0 ? waits[0].revents : short{0};
}

}  // namespace console
