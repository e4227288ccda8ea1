// The folder's session lock: one holder at a time, the file gone with its holder, and a lock
// file that is not a plain one of the program's own refused.
#include "console/edges/session_lock.hpp"

#include <unistd.h>

#include <optional>

#include <gtest/gtest.h>

#include "console/core/fatal_error.hpp"
#include "support/session.hpp"

namespace {

using test_support::ScratchDirectory;

TEST(SessionLock, OneSessionOfEachProgramInAFolder) {
  ScratchDirectory scratch;
  EXPECT_EQ(console::session_lock_file("setdrift"), "SETDRIFT.LCK");
  std::optional<console::SessionLock> setdrift;
  setdrift.emplace("setdrift");
  EXPECT_TRUE(scratch.exists("SETDRIFT.LCK"));
  try {
    console::SessionLock second("setdrift");
    ADD_FAILURE() << "a second setdrift took the folder";
  } catch (const console::FatalError& error) {
    EXPECT_EQ(std::string(error.what()), "Folder in use by another session");
    EXPECT_EQ(error.cause(), "another setdrift runs in this folder; end it or use another folder");
  }
  EXPECT_NO_THROW(console::SessionLock("skylevel"));
  setdrift.reset();
  EXPECT_FALSE(scratch.exists("SETDRIFT.LCK"));
  EXPECT_NO_THROW(console::SessionLock("setdrift"));
}

TEST(SessionLock, ALockFileThatIsALinkIsNamed) {
  ScratchDirectory scratch;
  scratch.write_file("elsewhere", "notes\n");
  ASSERT_EQ(::symlink("elsewhere", "SKYLEVEL.LCK"), 0);
  try {
    console::SessionLock lock("skylevel");
    ADD_FAILURE() << "the link was taken as the lock file";
  } catch (const console::FatalError& error) {
    EXPECT_EQ(std::string(error.what()), "Permission denied");
    EXPECT_EQ(error.cause(), "SKYLEVEL.LCK: a symbolic link (to elsewhere), not a plain file");
  }
  EXPECT_EQ(scratch.read_file("elsewhere"), "notes\n");
}

}  // namespace
