#include "shell/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "core/msgbox.h"
#include "platform/close_signal.h"
#include "platform/host_faults.h"
#include "platform/host_files.h"
#include "platform/message_box.h"
#include "tests/support/temp_dir.h"

namespace {

enum class Holder {
  kNone,
  kInOrder,     // this program; closes in order on the close request
  kIgnoring,    // this program; takes no notice of the close request
  kForeignPid,  // holds the lock, but the file names a process that is gone
  kStaleFile,   // nobody holds the lock; the file names a process that is gone
  kOthersId,    // holds the lock, but the file names another process of this
                // program, which does not hold it (an id the holder could
                // not write over)
};

enum class End { kNone, kRuns, kInOrder, kKilled };

int32_t GoneProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return static_cast<int32_t>(child);
}

// A second copy of this program holding the lock, started and waited for
// until it holds it.
pid_t StartHolder(const std::string& path, Holder kind, const std::string& foreignPid) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    hostsig::TakeCloseRequest();
    if (kind == Holder::kIgnoring)
      signal(SIGTERM, SIG_IGN);
    else
      hostsig::InstallCloseSignalHandler();
    instance::InstanceLock lock;
    if (lock.TryTake(path) != instance::TakeResult::kTaken) _exit(2);
    if (kind == Holder::kForeignPid || kind == Holder::kOthersId) {
      const int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
      if (fd < 0 || write(fd, foreignPid.data(), foreignPid.size()) < 0) _exit(3);
      close(fd);
    }
    const char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(4);
    for (;;) {
      if (hostsig::TakeCloseRequest()) {  // saves, closes, and lets go in order
        lock.Release();
        _exit(0);
      }
      usleep(1000);
    }
  }
  close(ready[1]);
  char byte = 0;
  const bool ok = read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  return ok ? child : -1;
}

// A process of this program that waits to be ended, without the lock.
pid_t StartBystander() {
  const pid_t child = fork();
  if (child == 0) {
    for (;;) pause();
  }
  return child;
}

// How the child ended; one that is still running after `graceMs` (it may
// be on its way out after letting go of the lock) is ended here.
End HowItEnded(pid_t child, int32_t graceMs) {
  int status = 0;
  pid_t done = waitpid(child, &status, WNOHANG);
  for (int32_t waited = 0; done == 0 && waited < graceMs; ++waited) {
    usleep(1000);
    done = waitpid(child, &status, WNOHANG);
  }
  if (done == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return End::kRuns;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return End::kInOrder;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return End::kKilled;
  return End::kNone;
}

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(SingleInstance, Table) {
  const struct {
    const char* name;
    Holder holder;
    bool headless;
    int32_t answer;
    bool goOn;
    int32_t boxes;
    bool held;
    End end;
  } cases[] = {
      {"free", Holder::kNone, false, 0, true, 0, true, End::kNone},
      {"held, no", Holder::kInOrder, false, IDNO, false, 1, false, End::kRuns},
      {"held, yes: closes in order", Holder::kInOrder, false, IDYES, true, 1, true, End::kInOrder},
      {"held, yes: ended by force", Holder::kIgnoring, false, IDYES, true, 1, true, End::kKilled},
      {"held under a stale id: left alone", Holder::kForeignPid, false, IDYES, true, 1, false,
       End::kRuns},
      {"held under the id of another game: both left alone", Holder::kOthersId, false, IDYES,
       true, 1, false, End::kRuns},
      {"a stale id without a holder", Holder::kStaleFile, false, IDNO, true, 0, true, End::kNone},
      {"headless", Holder::kInOrder, true, IDNO, true, 0, false, End::kRuns},
  };
  msgbox::SetTestMode(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const std::string path = dir / "Instance.lock";
    const std::string gone = std::to_string(GoneProcess()) + "\n";
    if (c.holder == Holder::kStaleFile) dir.WriteFile("Instance.lock", gone);
    const pid_t bystander = c.holder == Holder::kOthersId ? StartBystander() : -1;
    pid_t child = -1;
    if (c.holder != Holder::kNone && c.holder != Holder::kStaleFile) {
      child = StartHolder(path, c.holder,
                          bystander > 0 ? std::to_string(bystander) + "\n" : gone);
      ASSERT_GT(child, 0);
    }
    msgbox::ClearShownBoxes();
    msgbox::SetScriptedAnswers({c.answer});
    instance::InstanceLock lock;
    EXPECT_EQ(CheckSingleInstance(lock, path, c.headless) == InstanceCheck::kGoOn, c.goOn);
    EXPECT_EQ(lock.Held(), c.held);
    if (c.held) {
      EXPECT_EQ(instance::ReadLockPid(path), instance::CurrentProcessId());
    }
    const auto& boxes = msgbox::ShownBoxes();
    ASSERT_EQ(static_cast<int32_t>(boxes.size()), c.boxes);
    if (c.boxes > 0) {
      EXPECT_EQ(boxes[0].caption, Utf8(u8"二重起動"));
      EXPECT_EQ(boxes[0].text,
                Utf8(u8"既に起動しています。\n実行中のプログラムを閉じて再起動しますか？"
                     u8"\n\nRunning this program now. Restart?"));
      EXPECT_EQ(boxes[0].type, MB_YESNO);
    }
    // A child that let go of the lock is on its way out: give it time.
    const int32_t graceMs = c.end == End::kRuns ? 0 : 10000;
    EXPECT_EQ(child > 0 ? HowItEnded(child, graceMs) : End::kNone, c.end);
    if (bystander > 0) {
      EXPECT_EQ(HowItEnded(bystander, 0), End::kRuns);
    }
  }
  msgbox::SetScriptedAnswers({});
}

TEST(SingleInstance, AQuestionThatCannotBeShownLeavesTheRunningGame) {
  msgbox::SetTestMode(true);
  msgbox::SetScriptedAnswers({IDYES});  // what the box would have said
  host::FailMessageBoxes(true);
  testing_support::TempDir dir;
  const std::string path = dir / "Instance.lock";
  const pid_t child = StartHolder(path, Holder::kInOrder, "");
  ASSERT_GT(child, 0);
  instance::InstanceLock lock;
  testing::internal::CaptureStderr();
  EXPECT_EQ(CheckSingleInstance(lock, path, false), InstanceCheck::kAnsweredNo);
  const std::string err = testing::internal::GetCapturedStderr();
  host::ClearFaults();
  msgbox::SetScriptedAnswers({});
  EXPECT_FALSE(lock.Held());
  EXPECT_NE(err.find(Utf8(u8"[二重起動] 既に起動しています。 実行中のプログラムを閉じて再起動しますか？")),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("-> No\n"), std::string::npos) << err;
  EXPECT_EQ(HowItEnded(child, 0), End::kRuns);
}

TEST(SingleInstance, TheLockLivesInUserData) {
  testing_support::TempDir dir;
  testing_support::GameRootScope scope(dir.path());
  std::string path;
  ASSERT_TRUE(InstanceLockPath(path));
  EXPECT_TRUE(host::IsDirectory("user_data"));
  EXPECT_EQ(path, dir / "user_data/Instance.lock");
  instance::InstanceLock lock;
  EXPECT_EQ(CheckSingleInstance(lock, path, false), InstanceCheck::kGoOn);
  EXPECT_TRUE(host::IsFile("user_data\\instance.LOCK"));
}

}  // namespace
