/*
 * Checks that a lock file in a folder admits a single holder, that a lock naming an ended process
 * doesn't block a newcomer, and where the runtime folder falls. The lock tests each work in a
 * temporary folder of their own, so they can't meet the lock of a running program.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace qb::platform {
namespace {

namespace fs = std::filesystem;

TEST(PlatformProcess, OneHolderOfTheSingleInstanceLockAtATime) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  fs::path folder(dir.path().toStdString());
  SingleInstanceLock first(folder);
  SingleInstanceLock second(folder);
  ASSERT_TRUE(first.tryAcquire());
  EXPECT_TRUE(first.tryAcquire());  // asking again while holding it
  EXPECT_TRUE(fs::exists(folder / "Quilbar7911082005.lock"));
  // Both locks live in this one process, so the refusal can't rest on the process id alone.
  EXPECT_FALSE(second.tryAcquire());
  first.release();
  EXPECT_FALSE(first.held());
  EXPECT_TRUE(second.tryAcquire());
}

TEST(PlatformProcess, ALockLeftByAnEndedProgramIsTakenOver) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  fs::path folder(dir.path().toStdString());
  // A process that has ended: its id is in the lock file but runs no more.
  QProcess ended;
  ended.start("true", {});
  ASSERT_TRUE(ended.waitForStarted());
  // Taken before waitForFinished, after which QProcess gives 0 as the id.
  qint64 pid = ended.processId();
  ASSERT_TRUE(ended.waitForFinished());
  {
    std::ofstream lock(folder / "Quilbar7911082005.lock");
    lock << pid << "\nquilbar\n" << QSysInfo::machineHostName().toStdString() << "\n";
  }
  SingleInstanceLock lock(folder);
  EXPECT_TRUE(lock.tryAcquire());
}

TEST(PlatformProcess, TheLockLivesInTheRuntimeFolder) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  // Copied, since setenv may invalidate the pointer getenv gave.
  std::string old = saved ? saved : "";
  setenv("XDG_RUNTIME_DIR", "/run/user/1234", 1);
  EXPECT_EQ(runtimeFolder(), fs::path("/run/user/1234"));
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(runtimeFolder(), fs::temp_directory_path());
  if (saved) setenv("XDG_RUNTIME_DIR", old.c_str(), 1);
}

}  // namespace
}  // namespace qb::platform
