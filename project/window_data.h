#pragma once
// Window.dat: where the game's window stood when it was last closed in
// window mode.  Start-up reads it in window mode (LoadWindowData) and moves
// the window there; the close of the main window saves it (Set, then
// SaveToFile) when the window is not minimised.
#include <cstdint>
#include <string>

#include "core/record.h"
#include "core/winmsg.h"

class cWindowData : public cRecord {
 public:
  int32_t x = 0;  // the window's outer top-left corner on the screen
  int32_t y = 0;
  int32_t width = 0;  // the client area's size
  int32_t height = 0;
  int32_t bMaximized = 0;

  // x, y, width, height, bMaximized; the same at every version.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }

  void Set(int32_t x, int32_t y, int32_t width, int32_t height, int32_t bMaximized);
  // Pulls the corner into the display's usable area: a coordinate before
  // its left (top) edge becomes that edge, one beyond its right (bottom)
  // edge that edge.  The size is not limited.
  void Clamp(const RECT& usable);
};

extern cWindowData g_WindowData;

// Reads the file (a program path) into `data` and clamps it to `usable`;
// 1 when read.  A missing, newer, damaged or too large file (above the
// settings limit, project/user_files.h) leaves `data` unchanged and gives 0;
// `why` (may be null) says why a file that is there was not read.
int32_t LoadWindowData(cWindowData& data, const std::string& path, const RECT& usable,
                       FileNotRead* why = nullptr);
