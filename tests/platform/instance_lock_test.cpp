#include "platform/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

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

// A lock another process holds is honoured through whatever name reaches
// its file: a second name (a copy of the game folder made of hard links) or
// a symbolic link put in its place.  The holder's file stays as it was.
TEST(InstanceLock, AHeldLockIsHonouredThroughASecondName) {
  testing_support::TempDir dir;
  const std::string lockPath = dir / "Instance.lock";
  const std::string held = dir / "held.lock";
  instance::InstanceLock holder;
  ASSERT_EQ(holder.TryTake(held), instance::TakeResult::kTaken);
  const std::string id = dir.ReadFile("held.lock");
  const auto symbolic = [](const std::string& to, const std::string& at) {
    return symlink(to.c_str(), at.c_str());
  };
  const auto hard = [](const std::string& to, const std::string& at) {
    return link(to.c_str(), at.c_str());
  };
  for (const auto& make : {+hard, +symbolic}) {
    unlink(lockPath.c_str());
    ASSERT_EQ(make(held, lockPath), 0);
    instance::InstanceLock second;
    EXPECT_EQ(second.TryTake(lockPath), instance::TakeResult::kHeld);
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(second.NoFileError(), 0);
    EXPECT_EQ(instance::ReadLockPid(lockPath), instance::CurrentProcessId());
    EXPECT_EQ(dir.ReadFile("held.lock"), id);
  }
  // Once it is let go, the second name is replaced by a file of its own.
  holder.Release();
  instance::InstanceLock second;
  EXPECT_EQ(second.TryTake(lockPath), instance::TakeResult::kTaken);
  struct stat st {};
  ASSERT_EQ(lstat(lockPath.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1);
  EXPECT_EQ(dir.ReadFile("held.lock"), id);
}

// What is free at the lock file's name and is not a file of its own is
// replaced by a lock file, and what a link led to stays as it was; where no
// lock can be had at all, the lock tells why.
TEST(InstanceLock, EveryFormAtItsNameIsReplacedOrToldWhy) {
  testing_support::TempDir outside;
  outside.WriteFile("file.txt", "outside the game");
  outside.MakeDir("folder");
  const std::string file = outside / "file.txt";
  const std::string folder = outside / "folder";
  const struct {
    const char* form;
    std::string (*make)(const std::string& at, const std::string& file,
                        const std::string& folder);
    int error;  // 0: taken
  } cases[] = {
      {"a symbolic link to a file outside",
       [](const std::string& at, const std::string& f, const std::string&) {
         return std::string(symlink(f.c_str(), at.c_str()) == 0 ? "" : "symlink");
       },
       0},
      {"a symbolic link to a folder outside",
       [](const std::string& at, const std::string&, const std::string& d) {
         return std::string(symlink(d.c_str(), at.c_str()) == 0 ? "" : "symlink");
       },
       0},
      {"a hard link to a file outside",
       [](const std::string& at, const std::string& f, const std::string&) {
         return std::string(link(f.c_str(), at.c_str()) == 0 ? "" : "link");
       },
       0},
      {"a link loop",
       [](const std::string& at, const std::string&, const std::string&) {
         const std::string other = at + ".other";
         return std::string(symlink(other.c_str(), at.c_str()) == 0 &&
                                    symlink(at.c_str(), other.c_str()) == 0
                                ? ""
                                : "symlink");
       },
       0},
      {"a link to itself",
       [](const std::string& at, const std::string&, const std::string&) {
         return std::string(symlink("Instance.lock", at.c_str()) == 0 ? "" : "symlink");
       },
       0},
      {"a link to nothing",
       [](const std::string& at, const std::string&, const std::string&) {
         return std::string(symlink("nothing", at.c_str()) == 0 ? "" : "symlink");
       },
       0},
      {"a pipe",
       [](const std::string& at, const std::string&, const std::string&) {
         return std::string(mkfifo(at.c_str(), 0644) == 0 ? "" : "mkfifo");
       },
       0},
      {"a folder",
       [](const std::string& at, const std::string&, const std::string&) {
         return std::string(mkdir(at.c_str(), 0755) == 0 ? "" : "mkdir");
       },
       EISDIR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    testing_support::TempDir game;
    const std::string lockPath = game / "Instance.lock";
    ASSERT_EQ(c.make(lockPath, file, folder), "");
    instance::InstanceLock lock;
    EXPECT_EQ(lock.TryTake(lockPath),
              c.error == 0 ? instance::TakeResult::kTaken : instance::TakeResult::kNoFile);
    EXPECT_EQ(lock.NoFileError(), c.error);
    EXPECT_EQ(outside.ReadFile("file.txt"), "outside the game");
    struct stat st {};
    EXPECT_TRUE(stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    if (c.error != 0) continue;
    ASSERT_EQ(lstat(lockPath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1);
    EXPECT_EQ(instance::ReadLockPid(lockPath), instance::CurrentProcessId());
    // A second start meets it held.
    instance::InstanceLock second;
    EXPECT_EQ(second.TryTake(lockPath), instance::TakeResult::kHeld);
  }
}

// `lockPath` tried in a child process, as a user other than root when the
// test runs as root (for whom every folder can be written): 0 when the
// result and its error are those expected.
int TriedByAUser(const std::string& lockPath, instance::TakeResult expected, int error) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    instance::InstanceLock lock;
    const bool as = lock.TryTake(lockPath) == expected && lock.NoFileError() == error;
    _exit(as ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

// A folder that cannot be written has no lock file made in it; one there
// already that cannot be written still tells whether a game holds it.
TEST(InstanceLock, AFolderThatCannotBeWrittenTellsWhy) {
  testing_support::TempDir dir;
  dir.MakeDir("game");
  const std::string game = dir / "game";
  const std::string lockPath = game + "/Instance.lock";
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(game.c_str(), 0555), 0);
  EXPECT_EQ(TriedByAUser(lockPath, instance::TakeResult::kNoFile, EACCES), 0);
  ASSERT_EQ(chmod(game.c_str(), 0755), 0);
  instance::InstanceLock holder;
  ASSERT_EQ(holder.TryTake(lockPath), instance::TakeResult::kTaken);
  ASSERT_EQ(chmod(lockPath.c_str(), 0444), 0);
  ASSERT_EQ(chmod(game.c_str(), 0555), 0);
  EXPECT_EQ(TriedByAUser(lockPath, instance::TakeResult::kHeld, 0), 0);
  // Free, it is taken by a lock on the file opened for reading, and keeps
  // what it held.
  holder.Release();
  const std::string id = dir.ReadFile("game/Instance.lock");
  EXPECT_EQ(TriedByAUser(lockPath, instance::TakeResult::kTaken, 0), 0);
  EXPECT_EQ(dir.ReadFile("game/Instance.lock"), id);
  chmod(game.c_str(), 0755);
}

// What stands at the name changes between TryTake's look at it and its
// opening: the file is gone, or a link stands in its place.  It looks
// again and takes a lock file of its own; what the link led to stays.
std::string g_changedPath;
std::string g_outsideFile;
TEST(InstanceLock, WhatChangesBetweenItsStepsIsLookedAtAgain) {
  testing_support::TempDir dir;
  dir.WriteFile("outside.txt", "outside the game");
  g_changedPath = dir / "Instance.lock";
  g_outsideFile = dir / "outside.txt";
  const struct {
    const char* change;
    void (*hook)();
  } cases[] = {
      {"the file is gone", [] { unlink(g_changedPath.c_str()); }},
      {"a link stands in its place",
       [] {
         unlink(g_changedPath.c_str());
         if (symlink(g_outsideFile.c_str(), g_changedPath.c_str()) != 0) std::abort();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    dir.WriteFile("Instance.lock", "");
    instance::SetBetweenStepsForTest(c.hook);
    instance::InstanceLock lock;
    const instance::TakeResult result = lock.TryTake(g_changedPath);
    instance::SetBetweenStepsForTest(nullptr);
    EXPECT_EQ(result, instance::TakeResult::kTaken);
    EXPECT_EQ(lock.NoFileError(), 0);
    struct stat st {};
    ASSERT_EQ(lstat(g_changedPath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1);
    EXPECT_EQ(instance::ReadLockPid(g_changedPath), instance::CurrentProcessId());
    EXPECT_EQ(dir.ReadFile("outside.txt"), "outside the game");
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

TEST(InstanceLock, WhoHoldsAFileOpen) {
  testing_support::TempDir dir;
  dir.WriteFile("open", "");
  dir.WriteFile("closed", "");
  const int fd = open((dir / "open").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  const int32_t self = instance::CurrentProcessId();
  EXPECT_TRUE(instance::ProcessHoldsFileOpen(self, dir / "open"));
  EXPECT_FALSE(instance::ProcessHoldsFileOpen(self, dir / "closed"));
  EXPECT_FALSE(instance::ProcessHoldsFileOpen(self, dir / "missing"));
  EXPECT_FALSE(instance::ProcessHoldsFileOpen(GoneProcess(), dir / "open"));
  close(fd);
  EXPECT_FALSE(instance::ProcessHoldsFileOpen(self, dir / "open"));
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
