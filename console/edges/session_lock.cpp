// The folder's session lock.
#include "console/edges/session_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "console/core/fatal_error.hpp"
#include "console/edges/record_file.hpp"

namespace console {

namespace {

// A lock of one byte at `byte`, of `type` (F_RDLCK, F_WRLCK, F_UNLCK).
struct flock one_byte(short type, long byte) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  return lock;
}

}  // namespace

long session_lock_byte(std::string_view module) {
  // FNV-1a of the name, kept to 31 bits: an offset any file system takes.
  std::uint32_t hash = 2166136261u;
  for (const char c : module) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<long>(hash & 0x7fffffffu);
}

SessionLock::SessionLock(std::string_view module) {
  // A folder is opened for reading only, which is all a shared lock needs; a shared lock is
  // all that a folder, never open for writing, can carry.
  do {
    fd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) return;
  const long byte = session_lock_byte(module);
  // Shared locks do not keep each other out: a session looks whether another holds its byte
  // and takes it, two steps made one by an exclusive flock of the folder, held only between
  // them (the other program's start waits that moment for it, no more).
  try {
    wait_for_lock(fd_, LOCK_EX);
  } catch (...) {
    ::close(fd_);
    fd_ = -1;
    throw;
  }
  struct flock held = one_byte(F_WRLCK, byte);
  const bool looked = ::fcntl(fd_, F_OFD_GETLK, &held) == 0;
  const bool taken_by_another = looked && held.l_type != F_UNLCK;
  struct flock mine = one_byte(F_RDLCK, byte);
  const bool locked = looked && !taken_by_another && ::fcntl(fd_, F_OFD_SETLK, &mine) == 0;
  ::flock(fd_, LOCK_UN);
  if (taken_by_another) {
    ::close(fd_);
    fd_ = -1;
    throw FatalError(messages::folder_in_use,
                     Cause{"another " + std::string(module) + " runs in this folder; end it or use another folder"});
  }
  // A file system without such locks is used unlocked, as it has always been.
  if (!locked) {
    ::close(fd_);
    fd_ = -1;
  }
}

SessionLock::~SessionLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace console
