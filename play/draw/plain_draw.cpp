#include "play/draw/plain_draw.h"

#include "media/draw/dd_system_surfaces.h"
#include "media/draw/drawing.h"

DDSURFACEDATA* PlainTarget() {
  return g_DDConfig.bInitialized && g_DDBackBuffer.nWidth > 0 ? &g_DDBackBuffer : nullptr;
}

void DrawPlainCell(const cDrawRect& rc, int32_t w, int32_t h, int32_t sheet, int32_t srcX,
                   int32_t srcY, uint32_t colour) {
  DDSURFACEDATA* dst = PlainTarget();
  if (dst == nullptr || w <= 0 || h <= 0) return;
  DDSURFACEDATA* src =
      sheet >= 0 && sheet < kSystemSurfaceCount ? &g_SystemSurface[sheet] : nullptr;
  if (src != nullptr && srcX >= 0 && srcY >= 0 && srcX + w <= src->nWidth &&
      srcY + h <= src->nHeight) {
    DDBlt(dst, rc.left, rc.top, w, h, src, srcX, srcY, 1);
    return;
  }
  DDFillRect(dst, rc.left, rc.top, w, h, colour);
}
