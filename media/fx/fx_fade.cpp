// DDFadeOut and DDFadeIn.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/angles.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_scene.h"
#include "media/draw/quad_raster.h"
#include "media/draw/surface_lock.h"
#include "media/fx/fx_frame.h"
#include "media/fx/fx_palette.h"

namespace {

// The angles of each mode's fades, in degrees, for the whole run.
struct FADEANGLES {
  double out = 90.0;
  double in = 0.0;
};
FADEANGLES g_TextureFades;
FADEANGLES g_SurfaceFades;

FADEANGLES& AnglesOfMode() { return DDIsTextureMode() ? g_TextureFades : g_SurfaceFades; }

// Texture mode: black of alpha 255 - trunc(sin x 255) over the whole back
// buffer (the virtual one while that mode is on).
void DarkenBack(double angle) {
  DDSURFACEDATA* back = &g_DDBackBuffer;
  DDResolveVirtual(&back);
  if (!back->lpDT || !back->lpDT->lpSurface || !DDBeginScene()) return;
  if (DDSetRenderTarget(back)) {
    const uint32_t alpha = 255 - static_cast<uint32_t>(std::sin(angle * kFxRadiansPerDegree) * 255);
    DrawColorQuad(*back->lpDT->lpSurface, back->nWidth, back->nHeight, 0, 0, back->nWidth,
                  back->nHeight, alpha << 24);
  }
  DDRestoreRenderTarget();
}

// Surface mode: the picture kept for the fade, an opaque copy of the whole
// back buffer.  Both surfaces hold the screen's pixels, so the copy is of
// raw rows at every depth (a lost surface copies nothing).
void KeepPicture() {
  cFxLocks locks(&g_DDOffScreen, &g_DDBackBuffer);
  if (!locks.Locked() || locks.dst.nBytes != locks.src.nBytes) return;
  const int64_t w = std::min(locks.dst.nWidth, locks.src.nWidth);
  const int64_t h = std::min(locks.dst.nHeight, locks.src.nHeight);
  if (w <= 0) return;
  auto row = [](const FXVIEW& v, int64_t y) {
    return static_cast<uint8_t*>(v.pBits) +
           static_cast<size_t>(y) * static_cast<size_t>(v.nPitch) * static_cast<size_t>(v.nBytes);
  };
  const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(locks.dst.nBytes);
  for (int64_t y = 0; y < h; ++y) std::memcpy(row(locks.dst, y), row(locks.src, y), bytes);
}

// Surface mode: one step at the angle.  8 bits: the palette entries from
// the saved ones toward the colour, set on the screen; otherwise the kept
// picture toward the colour on the back buffer.
void FadeStep(double angle, PALETTE& palette, int32_t nFirst, int32_t nLast, uint8_t bRed,
              uint8_t bGreen, uint8_t bBlue, const PALETTE& saved) {
  const int32_t factor = static_cast<int32_t>(std::sin(angle * kFxRadiansPerDegree) * 256);
  if (g_DDConfig.nBpp == 8) {
    DDBlendPalette(palette, nFirst, nLast, factor, bRed, bGreen, bBlue, saved);
    for (int32_t i = std::max(nFirst, 0); i <= std::min(nLast, 255); ++i)
      g_lpDD->Palette[static_cast<size_t>(i)] = palette[static_cast<size_t>(i)];
    return;
  }
  DDFade_UnPal(&g_DDBackBuffer, factor, bRed, bGreen, bBlue, &g_DDOffScreen);
}

}  // namespace

int32_t DDFadeOut(PALETTE& palette, int32_t nFirst, int32_t nLast, uint8_t bRed, uint8_t bGreen,
                  uint8_t bBlue, int32_t nStep, const PALETTE& saved, int32_t bFinish) {
  double& angle = AnglesOfMode().out;
  const bool finish = bFinish != 0 || nStep < 1;
  if (DDIsTextureMode()) {
    if (finish) angle = 0;
    DarkenBack(angle);
  } else if (DDIsSurfaceMode()) {
    if (angle == 90.0 && g_DDConfig.nBpp != 8) KeepPicture();
    if (finish) angle = 0;
    FadeStep(angle, palette, nFirst, nLast, bRed, bGreen, bBlue, saved);
  } else if (finish) {
    angle = 0;
  }
  if (angle > 0) {
    angle = std::max(angle - nStep, 0.0);
    return 0;
  }
  angle = 90.0;
  return 1;
}

int32_t DDFadeIn(PALETTE& palette, int32_t nFirst, int32_t nLast, uint8_t bRed, uint8_t bGreen,
                 uint8_t bBlue, int32_t nStep, const PALETTE& saved, int32_t bFinish) {
  double& angle = AnglesOfMode().in;
  const bool finish = bFinish != 0 || nStep < 1;
  if (DDIsTextureMode()) {
    if (finish) angle = 90.0;
    DarkenBack(angle);
  } else if (DDIsSurfaceMode()) {
    if (angle == 0.0 && g_DDConfig.nBpp != 8) KeepPicture();
    if (finish) angle = 90.0;
    FadeStep(angle, palette, nFirst, nLast, bRed, bGreen, bBlue, saved);
  } else if (finish) {
    angle = 90.0;
  }
  if (angle < 90.0) {
    angle = std::min(angle + nStep, 90.0);
    return 0;
  }
  angle = 0.0;
  return 1;
}

void DDResetFades() {
  g_TextureFades = FADEANGLES{};
  g_SurfaceFades = FADEANGLES{};
}
