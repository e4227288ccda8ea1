// Signal flags.
#include "console/signals.hpp"

#include <csignal>

#include "console/fatal_error.hpp"

namespace console {
namespace {

volatile std::sig_atomic_t arrived_signal = 0;

extern "C" void note_signal(int signal_number) { arrived_signal = signal_number; }

}  // namespace

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read returns so the flag is seen
  for (const int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &action, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, nullptr);
}

int pending_signal() { return arrived_signal; }

void stop_if_signalled() {
  if (const int s = arrived_signal) throw Interrupted{s};
}

}  // namespace console
