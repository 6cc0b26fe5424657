#include "core/run_end.h"

namespace {

RunEnd g_closesTaken = RunEnd::kUserClosed;
bool g_bCloseTaken = false;

}  // namespace

int32_t ExitStatus(RunEnd end) {
  switch (end) {
    case RunEnd::kUserClosed:
    case RunEnd::kFramesDone:
    case RunEnd::kCloseGoesOn:
    case RunEnd::kStartCancelled:
    case RunEnd::kSecondStartNo:
      return 0;
    case RunEnd::kFailure:
      return 1;
    case RunEnd::kBadOptions:
      return 2;
  }
  return 1;
}

RunEnd GraverEnd(RunEnd a, RunEnd b) { return ExitStatus(b) > ExitStatus(a) ? b : a; }

RunEnd CloseReasonOf(uintptr_t wParam) {
  return wParam <= static_cast<uintptr_t>(RunEnd::kBadOptions) ? static_cast<RunEnd>(wParam)
                                                                : RunEnd::kUserClosed;
}

void NoteCloseTaken(RunEnd reason) {
  g_closesTaken = g_bCloseTaken ? GraverEnd(g_closesTaken, reason) : reason;
  g_bCloseTaken = true;
}

RunEnd ClosesTaken() { return g_closesTaken; }

void ForgetClosesTaken() {
  g_closesTaken = RunEnd::kUserClosed;
  g_bCloseTaken = false;
}
