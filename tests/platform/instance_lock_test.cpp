#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/close_signal.h"
#include "tests/support/temp_dir.h"

namespace {

// A child that ends at once; its id then names no process.
int32_t GoneProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return static_cast<int32_t>(child);
}

TEST(InstanceLock, OneHolderAtATimeWithItsId) {
  testing_support::TempDir dir;
  const std::string path = dir / "Instance.lock";
  instance::InstanceLock first;
  instance::InstanceLock second;
  EXPECT_EQ(instance::ReadLockPid(path), 0);  // no file yet
  ASSERT_EQ(first.TryTake(path), instance::TakeResult::kTaken);
  EXPECT_TRUE(first.Held());
  EXPECT_EQ(instance::ReadLockPid(path), instance::CurrentProcessId());
  EXPECT_EQ(second.TryTake(path), instance::TakeResult::kHeld);
  EXPECT_FALSE(second.Take(path, 3));
  EXPECT_EQ(first.TryTake(path), instance::TakeResult::kTaken);  // held already
  first.Release();
  EXPECT_FALSE(first.Held());
  EXPECT_TRUE(second.Take(path, 0));
  EXPECT_EQ(dir.ReadFile("Instance.lock"), std::to_string(getpid()) + "\n");
  EXPECT_EQ(first.TryTake(dir / "missing/Instance.lock"), instance::TakeResult::kNoFile);
}

TEST(InstanceLock, AStaleIdDoesNotHoldTheLock) {
  testing_support::TempDir dir;
  const int32_t gone = GoneProcess();
  dir.WriteFile("Instance.lock", std::to_string(gone) + "\nmore text than an id");
  EXPECT_EQ(instance::ReadLockPid(dir / "Instance.lock"), gone);
  instance::InstanceLock lock;
  ASSERT_EQ(lock.TryTake(dir / "Instance.lock"), instance::TakeResult::kTaken);
  EXPECT_EQ(dir.ReadFile("Instance.lock"), std::to_string(getpid()) + "\n");
}

// The id is never written through a link in the lock file's place, nor
// into a file that has other names: what they lead to stays as it was, and
// a lock file of its own replaces them.
TEST(InstanceLock, ReplacesALinkInItsPlace) {
  testing_support::TempDir dir;
  const std::string lockPath = dir / "Instance.lock";
  const std::string slot = dir / "Story01.dat";
  const auto symbolic = [](const std::string& to, const std::string& at) {
    return symlink(to.c_str(), at.c_str());
  };
  const auto hard = [](const std::string& to, const std::string& at) {
    return link(to.c_str(), at.c_str());
  };
  for (const auto& make : {+symbolic, +hard}) {
    unlink(lockPath.c_str());
    dir.WriteFile("Story01.dat", "a slot");
    ASSERT_EQ(make(slot, lockPath), 0);
    instance::InstanceLock lock;
    EXPECT_EQ(lock.TryTake(lockPath), instance::TakeResult::kTaken);
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(dir.ReadFile("Story01.dat"), "a slot");
    struct stat st {};
    ASSERT_EQ(lstat(lockPath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1);
    EXPECT_EQ(instance::ReadLockPid(lockPath), instance::CurrentProcessId());
  }
}

TEST(InstanceLock, ReadsOnlyAnId) {
  testing_support::TempDir dir;
  const struct {
    const char* text;
    int32_t pid;
  } cases[] = {{"", 0}, {"abc", 0}, {"12", 12}, {"99999999999", 0}, {"7x9", 7}};
  for (const auto& c : cases) {
    dir.WriteFile("l", c.text);
    EXPECT_EQ(instance::ReadLockPid(dir / "l"), c.pid) << c.text;
  }
}

TEST(InstanceLock, ProcessesAndSignals) {
  EXPECT_TRUE(instance::ProcessRunsThisProgram(instance::CurrentProcessId()));
  const int32_t gone = GoneProcess();
  EXPECT_FALSE(instance::ProcessRunsThisProgram(gone));
  EXPECT_FALSE(instance::ProcessRunsThisProgram(0));
  EXPECT_FALSE(instance::ProcessRunsThisProgram(-1));
  EXPECT_EQ(instance::SendSignal(gone, instance::Signal::kTerminate),
            instance::SignalResult::kGone);
  EXPECT_EQ(instance::SendSignal(0, instance::Signal::kKill), instance::SignalResult::kGone);

  // A child running another program is not this one; it ends by force.
  const pid_t child = fork();
  if (child == 0) {
    execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int i = 0; i < 5000 && instance::ProcessRunsThisProgram(child); ++i) usleep(1000);
  EXPECT_FALSE(instance::ProcessRunsThisProgram(child));
  EXPECT_EQ(instance::SendSignal(child, instance::Signal::kKill), instance::SignalResult::kSent);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(CloseSignal, IsNotedOnceAndTaken) {
  hostsig::InstallCloseSignalHandler();
  hostsig::InstallCloseSignalHandler();
  EXPECT_FALSE(hostsig::TakeCloseRequest());
  EXPECT_FALSE(hostsig::CloseEverRequested());
  for (int signal : {SIGTERM, SIGINT}) {
    std::raise(signal);
    EXPECT_TRUE(hostsig::CloseRequested());
    EXPECT_TRUE(hostsig::TakeCloseRequest());
    EXPECT_FALSE(hostsig::TakeCloseRequest());
    EXPECT_TRUE(hostsig::CloseEverRequested());
  }
}

}  // namespace
