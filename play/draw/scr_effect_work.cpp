#include "play/draw/scr_effect_work.h"

#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"

namespace {

constexpr int32_t kWorkRow = 67;

bool BigEnough(const DDSURFACEDATA& s) {
  return s.Pixels() != nullptr && s.nWidth >= kScreenWidth && s.nHeight >= kScreenHeight;
}

}  // namespace

DDSURFACEDATA* StageTarget() {
  return g_DDConfig.bInitialized && g_DDBackBuffer.nWidth > 0 ? &g_DDBackBuffer : nullptr;
}

DDSURFACEDATA* ScreenWorkSurface() {
  if (StageTarget() == nullptr) return nullptr;
  if (DDIsTextureMode()) return BigEnough(g_DDWorkSD) ? &g_DDWorkSD : nullptr;
  DDSURFACEDATA& row = g_SystemSurface[kWorkRow];
  if (BigEnough(row)) return &row;
  const BMPFILEDESC& desc = g_SystemBmpDesc[kWorkRow];
  const int32_t w = row.nWidth > kScreenWidth ? row.nWidth : kScreenWidth;
  const int32_t h = row.nHeight > kScreenHeight ? row.nHeight : kScreenHeight;
  DDReleaseSurface(&row);
  if (!DDCreateSurface(&row, w, h, desc.bColorKey, desc.nMemoryType, desc.nMemType, 0, 0))
    return nullptr;
  return &row;
}
