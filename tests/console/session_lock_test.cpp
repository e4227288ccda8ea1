// The folder's session lock: one session of each program at a time, in any folder, with no
// file made for it.
#include "console/edges/session_lock.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "console/core/fatal_error.hpp"
#include "support/session.hpp"

namespace {

using test_support::ScratchDirectory;

std::set<std::string> folder_names() {
  std::set<std::string> names;
  DIR* folder = ::opendir(".");
  while (const dirent* entry = ::readdir(folder)) names.insert(entry->d_name);
  ::closedir(folder);
  return names;
}

// The second session's refusal, or "(taken)" when it took the folder.
std::string second_session(const char* module) {
  try {
    console::SessionLock second(module);
    return "(taken)";
  } catch (const console::FatalError& error) {
    return std::string(error.what()) + ": " + error.cause();
  }
}

TEST(SessionLock, OneSessionOfEachProgramInAFolderAndNoFileForIt) {
  ScratchDirectory scratch;
  EXPECT_NE(console::session_lock_byte("setdrift"), console::session_lock_byte("skylevel"));
  const std::set<std::string> before = folder_names();
  std::optional<console::SessionLock> setdrift;
  setdrift.emplace("setdrift");
  EXPECT_EQ(folder_names(), before);
  EXPECT_EQ(second_session("setdrift"),
            "Folder in use by another session: another setdrift runs in this folder; end it or use another folder");
  EXPECT_EQ(second_session("skylevel"), "(taken)");
  setdrift.reset();
  EXPECT_EQ(second_session("setdrift"), "(taken)");
}

// A folder that this user may not write in, a shared one, holds one session all the same; a
// file left with the name of a lock file plays no part.
TEST(SessionLock, AFolderThatCannotBeWrittenIsLockedToo) {
  ScratchDirectory scratch;
  scratch.write_file("elsewhere", "notes\n");
  ASSERT_EQ(::symlink("elsewhere", "SKYLEVEL.LCK"), 0);
  ASSERT_EQ(::chmod(".", 0555), 0);
  {
    console::SessionLock skylevel("skylevel");
    EXPECT_EQ(second_session("skylevel"),
              "Folder in use by another session: another skylevel runs in this folder; end it or use another folder");
  }
  ASSERT_EQ(::chmod(".", 0755), 0);
  EXPECT_EQ(scratch.read_file("elsewhere"), "notes\n");
}

}  // namespace
