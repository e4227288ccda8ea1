// The folder's session lock.
#include "console/edges/session_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "console/core/fatal_error.hpp"
#include "console/edges/record_file.hpp"

namespace console {

std::string session_lock_file(std::string_view module) {
  std::string name;
  for (const char c : module) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name + ".LCK";
}

SessionLock::SessionLock(std::string_view module) : name_(session_lock_file(module)) {
  for (;;) {
    int flags = O_RDWR | O_CREAT;
    if (::access(name_.c_str(), F_OK) == 0) {
      // Another user's lock file in a shared folder counts too; a lock needs no writing.
      if (::access(name_.c_str(), W_OK) != 0) flags = O_RDONLY;
    } else if (::access(".", W_OK) != 0) {
      return;
    }
    fd_ = open_data_file(name_, flags, Links::refused);
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd_);
      fd_ = -1;
      if (error != EWOULDBLOCK) return;
      throw FatalError(messages::folder_in_use,
                       Cause{"another " + std::string(module) + " runs in this folder; end it or use another folder"});
    }
    // The session that held the lock removes the file before it lets go: the lock counts only
    // while the name still leads to the file it is on. Otherwise the name is taken afresh.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_, &held) == 0 && ::lstat(name_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
      return;
    ::close(fd_);
    fd_ = -1;
  }
}

SessionLock::~SessionLock() {
  if (fd_ < 0) return;
  // Removed while still held, so that no later session is left holding a removed file.
  ::unlink(name_.c_str());
  ::close(fd_);
}

}  // namespace console
