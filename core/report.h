#pragma once
// The run report (Report_Game.txt) and the debug log (EC_Game.txt).
//
// Both are CP932 text files with CR LF line ends.  The report is reopened
// for every line, so a crash loses nothing already written.  Texts given as
// arguments are never used as formats: a file name holding '%' is written
// as it stands.
#include <cstdarg>
#include <cstdint>
#include <string>

#include "core/winmsg.h"

#define PLAYER_PRINTF(f, a) __attribute__((format(printf, f, a)))

// Creates or truncates the report and remembers its path; 0 when the file
// cannot be created.  From then on every path the host file service refuses
// (outside the game folder, a drive or network name, control characters)
// gets a line "Path <path> : refused, <reason>".
int32_t ReportOpen(const std::string& path);
// The remembered report path (empty before ReportOpen).
const std::string& ReportPath();
// Forgets the report path (for tests).
void ReportClose();

// Appends one line; 0 (and nothing written) before ReportOpen or when the
// file cannot be opened.
int32_t ReportPrintf(const char* format, ...) PLAYER_PRINTF(1, 2);
// Appends one line and writes the same text to the debug log.  The text is
// formatted once, limited to 1023 bytes.
int32_t ReportPrintfDebug(const char* format, ...) PLAYER_PRINTF(1, 2);
// As ReportPrintfDebug, then shows the text in an error box.
int32_t ReportPrintfBox(const char* format, ...) PLAYER_PRINTF(1, 2);
// Appends `text` verbatim as one line.
int32_t ReportWriteLine(const std::string& text);
// Appends several lines in one opening of the file; each may hold its own
// "\n".  Used by the system and display reports.
int32_t ReportWriteBlock(const std::string& text);

// printf into a std::string without a length limit.
std::string VFormat(const char* format, va_list args) PLAYER_PRINTF(1, 0);
std::string Format(const char* format, ...) PLAYER_PRINTF(1, 2);
// Cuts `text` to at most `maxBytes`, never inside a double-byte character.
void TruncateText(std::string& text, size_t maxBytes);

// Debug log.
void DebugLogInit(int32_t enabled, const std::string& path);
bool DebugLogEnabled();
int32_t DebugLogWrite(const std::string& text);
int32_t DebugLogWriteText(const std::string& text);
int32_t DebugLogPrintf(const char* format, ...) PLAYER_PRINTF(1, 2);
// Fatal errors (a bad index, a close after a debug-log line, out of
// memory) are counted, so that the program's exit status can tell a run
// that a fatal error ended, and a dialog shown meanwhile closes.
void NoteFatalError();
int32_t FatalErrorCount();
// A fatal error told by its text: DebugLogPrintf, the text appended to the
// run report, the fatal error box (core/msgbox.h), then WM_CLOSE posted to
// `window` whether or not the log is enabled.
void DebugLogPrintfClose(HWND window, const char* format, ...) PLAYER_PRINTF(2, 3);
