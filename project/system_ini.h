#pragma once
// System.ini beside the game: the start-up options a player edits by hand.
// The key names and defaults come from the project's start-up options
// (cSystemData::vStartOptions); the position of an option in that list, not
// its name, says which field a key fills.
#include <cstdint>
#include <vector>

#include "project/system_data_items.h"

struct SYSTEMINI {
  int32_t Direct3D = 2;         // 0 surface mode, 1 texture mode, 2 or more: ask at start-up
  int32_t WindowMode = 0;       // 0 full screen; else a window (2: resizable in texture mode)
  int32_t Bpp = 0;              // 8, 16 or 32; 0 chooses
  int32_t VSync = 2;            // 0 off, 1 on, 2 automatic
  int32_t D3D_FontCache = 0;    // glyph cache mode of the system fonts in texture mode
  int32_t DD_FontCache = 1;     // the same in surface mode
  int32_t DD_VideoStretch = 0;  // forced to 0 at 8 bits
  int32_t ShowFps = 1;          // 0 none; 2 small font; else the middle font
  int32_t English = 0;          // nonzero: built-in interface texts in English
  char FreeStage[260] = {};     // stage to start in; the command line replaces it
};

extern SYSTEMINI g_SystemIni;

// Fields 0 to 7 from options 0 to 7, FreeStage from option 8's text, English
// 0.  The list is read through checked access (a short list reports and
// closes).
void SetSystemIniDefaults(SYSTEMINI& ini, const std::vector<cStartOption>& options);

// Reads the file (a program path) over ini; 1 when read to a proper end
// ("Exit" and a line feed, a NUL byte, or the 10000th line), 0 otherwise
// (no file, or its end came first).  A line is "key=value" (CR, spaces and
// tabs in the key skipped; the value ends at a space, tab, '/', line feed
// or NUL); keys are the option names, case-sensitive, the first equal name
// deciding.  Keys and values keep 2047 bytes.
int32_t LoadSystemIni(const char* path, SYSTEMINI& ini, const std::vector<cStartOption>& options);
