#include "core/load_stop.h"

#include "core/winmsg.h"
#include "platform/close_signal.h"
#include "platform/window.h"

namespace {

bool g_stopped = false;
RunEnd g_reason = RunEnd::kUserClosed;
int32_t g_scopes = 0;

// A close request posted to the main window and not yet taken: its reason.
bool CloseRequestQueued(RunEnd& reason) {
  const HWND w = g_hMainWindow;
  if (w == 0) return false;
  for (const MSG& m : WindowContext().queue) {
    if (m.hwnd == w && m.message == WM_CLOSE) {
      reason = CloseReasonOf(m.wParam);
      return true;
    }
  }
  return false;
}

}  // namespace

bool CloseStopsLoad() {
  if (g_stopped) return true;
  RunEnd reason = RunEnd::kUserClosed;
  if (!hostsig::CloseRequested() && !CloseRequestQueued(reason) && !hostwin::CloseEventWaiting())
    return false;
  g_stopped = true;
  g_reason = reason;
  return true;
}

bool CloseStopsRecordLoad() { return g_scopes > 0 && CloseStopsLoad(); }

bool LoadStoppedForClose(RunEnd* reason) {
  if (g_stopped && reason != nullptr) *reason = g_reason;
  return g_stopped;
}

void ForgetLoadStop() {
  g_stopped = false;
  g_reason = RunEnd::kUserClosed;
}

cLoadStopScope::cLoadStopScope() { ++g_scopes; }
cLoadStopScope::~cLoadStopScope() { --g_scopes; }
