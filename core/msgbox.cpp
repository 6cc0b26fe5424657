#include "core/msgbox.h"

#include <cstdarg>
#include <cstdio>

#include "core/report.h"
#include "core/winmsg.h"
#include "platform/cp932_literal.h"
#include "platform/text_codec.h"

namespace {
MesBoxHandler g_handler = nullptr;
bool g_bEchoErrors = false;
// The main window the last fatal error box was shown for; none at first.
bool g_bFatalBoxShown = false;
HWND g_hFatalBoxWindow = 0;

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

void EchoErrorBoxes(bool on) { g_bEchoErrors = on; }

int32_t ErrorBox(const std::string& text) {
  if (g_bEchoErrors) std::fprintf(stderr, "%s\n", text::Cp932ToUtf8(text).c_str());
  return AppMesBox(text, "エラー"_sj, MB_OK);
}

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
  PostCloseRequest(RunEnd::kFailure);
}

void FatalErrorBox(const std::string& line) {
  if (g_bFatalBoxShown && g_hFatalBoxWindow == g_hMainWindow) return;
  // Marked before the box, so that an error met while it is shown shows
  // no second one.
  g_bFatalBoxShown = true;
  g_hFatalBoxWindow = g_hMainWindow;
  std::string text = "ゲームのデータに誤りがあるため終了します。"_sj;
  text += "\n" + line;
  if (!ReportPath().empty())
    text += "\n" + std::string("詳しくは"_sj) + " " + ReportPath() + " " + "をご覧ください。"_sj;
  ErrorBox(text);
}
