#include "shell/single_instance.h"

#include "core/msgbox.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "platform/host_write.h"

namespace {

constexpr uint32_t kWaitMs = 500;

const char* Caption() { return "二重起動"_sj; }

InstanceCheck Refused() {
  AppMesBox("プログラムの終了に失敗しました。"_sj, Caption(), MB_OK);
  return InstanceCheck::kNotEnded;
}

// The process named in the lock file, when it runs this program and has
// the lock file open: an id the holder could not write (a lock file it may
// only read) may name a process that has nothing to do with this game.
int32_t RunningGame(const std::string& hostPath) {
  const int32_t pid = instance::ReadLockPid(hostPath);
  if (pid <= 0 || pid == instance::CurrentProcessId()) return 0;
  return instance::ProcessRunsThisProgram(pid) && instance::ProcessHoldsFileOpen(pid, hostPath)
             ? pid
             : 0;
}

}  // namespace

bool InstanceLockPath(std::string& hostPath, int* error) {
  if (!host::IsDirectory("user_data") && host::CreateDirectory("user_data"))
    host::SyncFolder("");  // the new folder recorded in the game folder
  return host::ResolveEntry("user_data\\Instance.lock", hostPath, error);
}

std::string NoInstanceLockLine(int error) {
  return "Lock user_data\\Instance.lock : not taken (" + host::WriteErrorText(error) +
         "); a second start of this game is not kept out";
}

InstanceCheck CheckSingleInstance(instance::InstanceLock& lock, const std::string& hostPath,
                                  bool headless) {
  using instance::Signal;
  using instance::SignalResult;
  using instance::TakeResult;
  if (headless || lock.TryTake(hostPath) != TakeResult::kHeld) return InstanceCheck::kGoOn;
  const int32_t answer = AppMesBox(
      "既に起動しています。\n実行中のプログラムを閉じて再起動しますか？\n\n"_sj
      "Running this program now. Restart?"_sj,
      Caption(), MB_YESNO);
  if (answer != IDYES) return InstanceCheck::kAnsweredNo;
  // A holder that is not this program is left alone (so is one that is
  // gone); the game then goes on beside it.
  const int32_t game = RunningGame(hostPath);
  if (game == 0) {
    lock.TryTake(hostPath);
    return InstanceCheck::kGoOn;
  }
  if (instance::SendSignal(game, Signal::kTerminate) == SignalResult::kRefused) return Refused();
  if (lock.Take(hostPath, kWaitMs)) return InstanceCheck::kGoOn;
  if (instance::SendSignal(game, Signal::kKill) == SignalResult::kRefused) return Refused();
  lock.Take(hostPath, kWaitMs);
  return InstanceCheck::kGoOn;
}
