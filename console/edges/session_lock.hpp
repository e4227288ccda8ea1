// One session of a program in a folder at a time. Two sessions in one folder would share the
// day files: the one would print the other's day and delete its files at the exit.
#pragma once

#include <string>
#include <string_view>

namespace console {

// The lock file of a program in the current folder: "setdrift" -> "SETDRIFT.LCK".
std::string session_lock_file(std::string_view module);

// A lock (flock) on the program's lock file, held for the whole of a run. The system lets it
// go when the process ends, however it ends, so it never outlives its session; the file is
// removed when the lock is given back, and one left by a run that was killed is simply taken
// over. setdrift and skylevel each have their own: they share no day file and may run side by
// side.
class SessionLock {
 public:
  // Takes the lock for `module` ("setdrift"). Another session holding it throws FatalError
  // "Folder in use by another session", whose cause says how to go on. A lock file that is a
  // link or not a plain file gets the report that names it. A folder this run may not write
  // in, where it can write no day file, and a file system without locks are run unlocked,
  // as before.
  explicit SessionLock(std::string_view module);
  ~SessionLock();
  SessionLock(const SessionLock&) = delete;
  SessionLock& operator=(const SessionLock&) = delete;

 private:
  std::string name_;
  int fd_ = -1;
};

}  // namespace console
