// Boxes over the drawing layer: while a box is up over a full-screen
// display the mouse cursor shows over the window.
#include "core/report.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_init.h"
#include "media/draw/dd_internal.h"
#include "media/draw/dd_scene.h"
#include "platform/cp932_literal.h"
#include "platform/message_box.h"
#include "platform/mouse_cursor.h"
#include "ui/message_box.h"

void DDShowCursor() {
  while (hostcursor::CursorCount() < 0) hostcursor::ShowCursor(true);
}

void DDHideCursor() {
  while (hostcursor::CursorCount() >= 0) hostcursor::ShowCursor(false);
}

int32_t DDSetDialogBoxMode(int32_t on) {
  if (g_DDConfig.bWindowed) return 1;
  if (DDIsTextureMode()) {
    if (on) {
      DDEndScene();  // the frame's drawing ends here
      if (g_lpDevice != nullptr) g_lpDevice->bDialogBoxMode = 1;
      DDShowCursor();
    } else {
      DDHideCursor();
      if (g_lpDevice != nullptr) g_lpDevice->bDialogBoxMode = 0;
    }
  } else if (DDIsSurfaceMode()) {
    if (on)
      DDShowCursor();
    else
      DDHideCursor();
  }
  return 1;
}

int32_t DDMesBox(const std::string& text, const std::string& caption, uint32_t type,
                 int32_t* lpAnswer) {
  if (!DDSetDialogBoxMode(1)) {
    DebugLogPrintf("%s %s, %s", "DDMesBox 失敗!"_sj, text.c_str(), caption.c_str());
    return 0;
  }
  const int32_t answer = ui::MessageBoxInWindow(text, caption, type);
  if (lpAnswer != nullptr) *lpAnswer = answer;
  DDSetDialogBoxMode(0);
  return 1;
}
