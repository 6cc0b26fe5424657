#include "play/draw/scr_effect_work.h"

#include <algorithm>

#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"

namespace {


bool BigEnough(const DDSURFACEDATA& s) {
  return s.Pixels() != nullptr && s.nWidth >= kScreenWidth && s.nHeight >= kScreenHeight;
}

}  // namespace

DDSURFACEDATA* StageTarget() {
  return g_DDConfig.bInitialized && g_DDBackBuffer.nWidth > 0 ? &g_DDBackBuffer : nullptr;
}

DDSURFACEDATA* GrowWorkSurface(DDSURFACEDATA* s, int32_t row, int32_t w, int32_t h,
                               int32_t colorKey) {
  if ((s->lpDT || s->lpDDraw) && s->nWidth >= w && s->nHeight >= h) return s;
  const BMPFILEDESC& d = g_SystemBmpDesc[row];
  const int32_t width = std::max({w, s->nWidth, 1});
  const int32_t height = std::max({h, s->nHeight, 1});
  DDReleaseSurface(s);
  if (!DDCreateSurface(s, width, height, colorKey, d.nMemoryType, d.nMemType, 0, 0)) {
    DDReleaseSurface(s);
    return nullptr;
  }
  return s;
}

DDSURFACEDATA* ScreenWorkSurface() {
  if (StageTarget() == nullptr) return nullptr;
  if (DDIsTextureMode()) return BigEnough(g_DDWorkSD) ? &g_DDWorkSD : nullptr;
  return GrowWorkSurface(&g_SystemSurface[kSysRowWork], kSysRowWork, kScreenWidth, kScreenHeight,
                         g_SystemBmpDesc[kSysRowWork].bColorKey);
}
