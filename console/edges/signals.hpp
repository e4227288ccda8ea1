// Signals from outside the program: SIGTERM, SIGHUP (a dropped line) and SIGINT end the
// run at the next wait (for a key, for the printer), with the terminal restored; a hang-up
// that the caller ignores (nohup) stays ignored. SIGPIPE is turned into EPIPE and SIGXFSZ,
// a file-size limit reached, into EFBIG.
#pragma once

namespace console {

void install_signal_handlers();
// In a child about to run a command (the printer's): the dispositions of SIGPIPE and SIGXFSZ
// and the signal mask as the program was given them, as a shell would give them to the
// command. Only async-signal-safe calls, for the time between fork and exec.
void give_back_inherited_signals();
// The signal that arrived, or 0.
int pending_signal();
// A descriptor that becomes readable when a signal arrives (-1 before the handlers are in):
// a terminal waits on it beside its input.
int signal_wakeup_fd();
// Throws Interrupted when a signal has arrived.
void stop_if_signalled();
// Waits up to `milliseconds` for `events` on `fd` (none when `fd` is -1: a pause), ending
// early when a signal arrives, which throws Interrupted. Returns what poll gave for `fd`:
// 0 when the time ran out.
short wait_for_descriptor(int fd, short events, int milliseconds);

}  // namespace console
