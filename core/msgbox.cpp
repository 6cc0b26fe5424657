#include "core/msgbox.h"

#include <cstdarg>

#include "core/report.h"
#include "core/winmsg.h"
#include "platform/cp932_literal.h"

namespace {
MesBoxHandler g_handler = nullptr;

PLAYER_PRINTF(1, 0) std::string FormatBoxText(const char* format, va_list args) {
  std::string text = VFormat(format, args);
  TruncateText(text, 1023);
  return text;
}
}  // namespace

void SetMesBoxHandler(MesBoxHandler handler) { g_handler = handler; }

int32_t AppMesBox(const std::string& text, const std::string& caption, uint32_t type) {
  if (g_handler != nullptr) return g_handler(text, caption, type);
  return msgbox::Show(text, caption, type);
}

int32_t ErrorBox(const std::string& text) { return AppMesBox(text, "エラー"_sj, MB_OK); }

int32_t ErrorBoxF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = FormatBoxText(format, args);
  va_end(args);
  return ErrorBox(text);
}

int32_t DebugErrorBoxF(const char* format, ...) {
  if (!DebugLogEnabled()) return 0;
  va_list args;
  va_start(args, format);
  const std::string text = FormatBoxText(format, args);
  va_end(args);
  return ErrorBox(text);
}

void OutOfMemoryExit() {
  ErrorBox("メモリが不足しています！"_sj);
  NoteFatalError();
  PostMessageA(g_hMainWindow, WM_CLOSE, 0, 0);
}
