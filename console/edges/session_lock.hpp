// One session of a program in a folder at a time. Two sessions in one folder would share the
// day files: the one would print the other's day and delete its files at the exit.
#pragma once

#include <string_view>

namespace console {

// The byte of the folder that a program's session lock covers: its own for each program
// ("setdrift" and "skylevel" differ), the same in every run of one program.
long session_lock_byte(std::string_view module);

// A lock on the current folder itself, held for the whole of a run: no file is made for it, so
// that a folder this run may not write in (a shared one, read-only to this user) is locked
// all the same. It is a shared lock (an open file description's, F_OFD_SETLK) on one byte of
// the folder, its program's own: setdrift and skylevel share no day file and run side by side.
// A second session of one program finds the first one's lock there and is refused. The
// system lets the lock go when the process ends, however it ends, so it never outlives its
// session.
class SessionLock {
 public:
  // Takes the lock for `module` ("setdrift"). Another session holding it throws FatalError
  // "Folder in use by another session", whose cause says how to go on. A folder that cannot
  // be opened for reading, and a file system without locks, are run unlocked.
  explicit SessionLock(std::string_view module);
  ~SessionLock();
  SessionLock(const SessionLock&) = delete;
  SessionLock& operator=(const SessionLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace console
