// Signals from outside the program: SIGTERM, SIGHUP (a dropped line) and SIGINT end the
// run at the next key read, with the terminal restored; SIGPIPE is turned into EPIPE and
// SIGXFSZ, a file-size limit reached, into EFBIG.
#pragma once

namespace console {

void install_signal_handlers();
// The signal that arrived, or 0.
int pending_signal();
// A descriptor that becomes readable when a signal arrives (-1 before the handlers are in):
// a terminal waits on it beside its input.
int signal_wakeup_fd();
// Throws Interrupted when a signal has arrived.
void stop_if_signalled();

}  // namespace console
