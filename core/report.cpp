#include "core/report.h"

#include <cstdio>

#include "core/msgbox.h"
#include "platform/host_files.h"
#include "platform/text_codec.h"

namespace {

std::string g_reportPath;

struct DebugLogState {
  int32_t enabled = 0;
  bool openedOnce = false;
  std::string path;
} g_debugLog;

// Windows text mode: every LF is written as CR LF.
std::string ToCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

bool WriteAll(std::FILE* f, const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

// Opens the existing report for update and appends `text` (LF line ends).
int32_t AppendToReport(const std::string& text) {
  if (g_reportPath.empty()) return 0;
  std::FILE* f = host::OpenFile(g_reportPath, "r+b");
  if (f == nullptr) return 0;
  std::fseek(f, 0, SEEK_END);
  const bool ok = WriteAll(f, ToCrLf(text));
  std::fclose(f);
  return ok ? 1 : 0;
}

// A path the host file service refused: reported as a missing file is, by
// the loader that asked for it, with this line before that loader's own.
void ReportRefusedPath(const std::string& path, const char* why) {
  ReportWriteLine("Path " + path + " : refused, " + why);
}

// A message box that could not be shown, and the answer it took.
void ReportUnshownBox(const std::string& line) { ReportWriteLine(line); }

PLAYER_PRINTF(1, 0) std::string FormatLimited(const char* format, va_list args) {
  std::string text = VFormat(format, args);
  TruncateText(text, 1023);
  return text;
}

}  // namespace

std::string VFormat(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  char small[512];
  const int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = VFormat(format, args);
  va_end(args);
  return s;
}

void TruncateText(std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return;
  size_t i = 0;
  while (i < maxBytes) {
    const size_t step =
        (text::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    if (i + step > maxBytes) break;
    i += step;
  }
  text.resize(i);
}

int32_t ReportOpen(const std::string& path) {
  std::FILE* f = host::OpenFile(path, "wb");
  if (f == nullptr) return 0;
  std::fclose(f);
  g_reportPath = path;
  host::SetRefusalReporter(&ReportRefusedPath);
  msgbox::SetUnshownBoxNote(&ReportUnshownBox);
  return 1;
}

const std::string& ReportPath() { return g_reportPath; }
void ReportClose() { g_reportPath.clear(); }

int32_t ReportWriteLine(const std::string& text) { return AppendToReport(text + "\n"); }
int32_t ReportWriteBlock(const std::string& text) { return AppendToReport(text); }

int32_t ReportPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = VFormat(format, args);
  va_end(args);
  return ReportWriteLine(text);
}

int32_t ReportPrintfDebug(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = FormatLimited(format, args);
  va_end(args);
  const int32_t result = ReportWriteLine(text);
  DebugLogWrite(text);
  return result;
}

int32_t ReportPrintfBox(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = FormatLimited(format, args);
  va_end(args);
  const int32_t result = ReportWriteLine(text);
  DebugLogWrite(text);
  ErrorBox(text);
  return result;
}

void DebugLogInit(int32_t enabled, const std::string& path) {
  g_debugLog.enabled = enabled;
  g_debugLog.openedOnce = false;
  g_debugLog.path = path;
}

bool DebugLogEnabled() { return g_debugLog.enabled != 0; }

int32_t DebugLogWrite(const std::string& text) {
  if (g_debugLog.enabled == 0) return 0;
  // The first write of the run starts the file afresh; later ones append.
  const char* mode = g_debugLog.openedOnce ? "ab" : "wb";
  g_debugLog.openedOnce = true;
  std::FILE* f = host::OpenFile(g_debugLog.path, mode);
  if (f == nullptr) return 0;
  const bool ok = WriteAll(f, ToCrLf(text + "\n"));
  std::fclose(f);
  return ok ? 1 : 0;
}

int32_t DebugLogWriteText(const std::string& text) { return DebugLogWrite(text); }

int32_t DebugLogPrintf(const char* format, ...) {
  if (g_debugLog.enabled == 0) return 0;
  va_list args;
  va_start(args, format);
  std::string text = VFormat(format, args);
  va_end(args);
  return DebugLogWrite(text);
}

namespace {
int32_t g_nFatalErrors = 0;
}  // namespace

void NoteFatalError() { ++g_nFatalErrors; }
int32_t FatalErrorCount() { return g_nFatalErrors; }

void DebugLogPrintfClose(HWND window, const char* format, ...) {
  NoteFatalError();
  va_list args;
  va_start(args, format);
  std::string text = VFormat(format, args);
  va_end(args);
  if (g_debugLog.enabled != 0) DebugLogWrite(text);
  // The run report holds every fatal error, and the box names it.
  ReportWriteLine(text);
  FatalErrorBox(text);
  PostMessageA(window, WM_CLOSE, static_cast<WPARAM>(RunEnd::kFailure), 0);
}
