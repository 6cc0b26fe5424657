#include "media/draw/dd_debug_text.h"

#include <cstdarg>

#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_queue.h"

void DDDebugTextCell(uint8_t c, int32_t* column, int32_t* row) {
  int32_t r = c >> 4;
  if (c >= 0xA6 && c <= 0xBF)
    r -= 10;
  else if (c >= 0xC0 && c <= 0xDD)
    r -= 4;
  if (column != nullptr) *column = c & 0x0F;
  if (row != nullptr) *row = r;
}

void DDDebugText(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nCellWidth,
                 int32_t nCellHeight, DDSURFACEDATA* lpFont, const std::string& text) {
  if (lpDst == nullptr || lpFont == nullptr || nCellWidth <= 0 || nCellHeight <= 0) return;
  // No font sheet has cells this large: nothing sensible to draw.
  if (nCellWidth > 65536 || nCellHeight > 65536) return;
  // A queue the caller has open keeps what it holds: the glyphs join it.
  const bool ownQueue = DDIsTextureMode() && !g_DrawQueue.bOpen;
  if (ownQueue) DDBeginQueue(0);
  int64_t penX = x;
  int64_t penY = y;
  for (const char ch : text) {
    const uint8_t c = static_cast<uint8_t>(ch);
    if (c == '\n') {
      penX = x;
      penY += nCellHeight;
      continue;
    }
    int32_t column = 0;
    int32_t row = 0;
    DDDebugTextCell(c, &column, &row);
    if (penX >= INT32_MIN && penX <= INT32_MAX && penY >= INT32_MIN && penY <= INT32_MAX)
      DDBlt(lpDst, static_cast<int32_t>(penX), static_cast<int32_t>(penY), nCellWidth, nCellHeight,
            lpFont, column * nCellWidth, row * nCellHeight, 1);
    penX += nCellWidth;
    if (penX >= g_DDConfig.nWidth) {
      penX = x;
      penY += nCellHeight;
    }
  }
  if (ownQueue) DDFlushQueue();
}

void DDDebugTextF(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nCellWidth,
                  int32_t nCellHeight, DDSURFACEDATA* lpFont, const char* format, ...) {
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  std::string text = VFormat(format, args);
  va_end(args);
  TruncateText(text, 255);
  DDDebugText(lpDst, x, y, nCellWidth, nCellHeight, lpFont, text);
}

void DDOverlayText(DDSURFACEDATA* lpFont, int32_t x, int32_t y, const std::string& text) {
  DDDebugText(&g_DDBackBuffer, x, y, 8, 16, lpFont, text);
}
