// The main window's side of the game thread's dialog requests: the name
// entry, the stage and replay file dialogs with the loading that follows
// them, and the replay save.
#include <memory>
#include <new>
#include <string>

#include "content/replay_input.h"
#include "content/stage_file.h"
#include "core/msgbox.h"
#include "core/report.h"
#include "media/draw/dd_init.h"
#include "platform/cp932_literal.h"
#include "play/start_free_stage.h"
#include "project/replay_file.h"
#include "project/save_data.h"
#include "scene/requests.h"
#include "shell/dialogs/file_dialog.h"
#include "shell/dialogs/name_dialog.h"
#include "shell/main_window.h"
#include "ui/control_group.h"

namespace {

constexpr const char* kReplaySaveFailed = "リプレイファイルを保存できませんでした。"_sj;

// The frame every dialog request shares: the box mode on and the worker
// threads held while the dialog runs.  The dialog's result, 0 when it could
// not be made (the program then closes).
template <class Dialog, class... Args>
int32_t RunRequestDialog(Args... args) {
  DDSetDialogBoxMode(1);
  SuspendAllThreads();
  int32_t result = 0;
  std::unique_ptr<Dialog> dialog;
  try {
    dialog = std::make_unique<Dialog>(&g_MainWnd, g_WindowList, args...);
  } catch (const std::bad_alloc&) {
    OutOfMemoryExit();
  }
  if (dialog) result = dialog->DoModal();
  dialog.reset();
  DDSetDialogBoxMode(0);
  ResumeAllThreads();
  return result;
}

// The close requests waiting for the main window.
size_t WaitingCloseRequests() {
  size_t n = 0;
  for (const MSG& m : WindowContext().queue)
    if (m.hwnd == g_hMainWindow && m.message == WM_CLOSE) ++n;
  return n;
}

// A load that fails after a file dialog leaves the player on its menu: the
// close requests the loader posted behind its box (a damaged stage, a
// stage without a hero) are taken back, the last ones first, down to the
// `before` that were waiting already.  A fatal error met since the request
// began (`fatalBefore` is FatalErrorCount() then), in the dialog or in the
// loader, closes the game all the same: its close request stays.
void DropLoaderCloseRequests(size_t before, int32_t fatalBefore) {
  if (FatalErrorCount() != fatalBefore) return;
  auto& queue = WindowContext().queue;
  size_t waiting = WaitingCloseRequests();
  for (size_t i = queue.size(); i > 0 && waiting > before; --i) {
    const MSG& m = queue[i - 1];
    if (m.hwnd != g_hMainWindow || m.message != WM_CLOSE) continue;
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i - 1));
    --waiting;
  }
}

void FinishFileRequest(int32_t result) {
  g_bRequestResult = result;
  g_bRequestDone = 1;
}

}  // namespace

void cMainWindow::OnNameEntryRequest() {
  RunRequestDialog<cNameDialog>();
  g_bNameDialogDone = 1;
}

void cMainWindow::OnStageFileRequest() {
  const int32_t fatal = FatalErrorCount();
  std::string path;
  int32_t result = RunRequestDialog<cFileDialog>(&path, kFileDialogStage);
  if (result != 0) {
    const size_t closes = WaitingCloseRequests();
    if (!StartFreeStage(path, 0)) {
      DropLoaderCloseRequests(closes, fatal);
      result = 0;
    }
  }
  FinishFileRequest(result);
}

void cMainWindow::OnReplayFileRequest() {
  std::string path;
  int32_t result = RunRequestDialog<cFileDialog>(&path, kFileDialogReplay);
  if (result != 0 && !LoadReplayFile(g_ReplayStream, path, g_Stage, g_Stage2, g_SaveData)) {
    ErrorBox(kReplayLoadFailedMessage);
    result = 0;
  }
  FinishFileRequest(result);
}

void cMainWindow::OnReplaySaveRequest(WPARAM buffer) {
  std::string path;
  MakeReplayFileName(path, g_SaveData.strStagePath);
  int32_t result = RunRequestDialog<cFileDialog>(&path, kFileDialogReplaySave);
  if (result != 0) {
    const int32_t saved =
        buffer == 0
            ? SaveReplayFile(g_ReplayStream, path, g_Stage, g_Stage2, g_SaveDataSnapshot)
            : SaveReplayFile(g_ReplayStream2, path, g_Stage, g_Stage2, g_SaveDataSnapshot2);
    if (!saved) {
      ErrorBox(kReplaySaveFailed);
      result = 0;
    }
  }
  FinishFileRequest(result);
}
