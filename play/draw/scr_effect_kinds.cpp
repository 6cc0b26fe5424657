// Screen effects that transform the whole picture: bands, waves, the turn,
// the disc, the zoom, the lens and the mosaic.  Each takes the picture,
// fills the screen with the backdrop colour, draws the picture transformed
// by the effect's value and, unless frozen, steps the value.
#include <algorithm>

#include "core/numeric.h"
#include "media/fx/dd_distort.h"
#include "media/fx/fx_blur.h"
#include "media/fx/fx_geometry.h"
#include "play/draw/scr_effect_draw.h"
#include "play/draw/scr_effect_work.h"

namespace {

// The band size of `count` bands over `size` pixels, rounded up; no bands
// (a damaged count) give one whole picture.
int32_t BandSize(int32_t size, int32_t count) { return count > 0 ? (size + count - 1) / count : 0; }

// The value in whole units.
int32_t Whole(const cScrEffectState& e) { return DoubleToInt32(e.m_dValue); }

}  // namespace

int32_t cSceneGame::ScrEffectSplitX(int32_t bFreeze) {
  cScrEffectState& e = m_ScrEffect;
  const int32_t* v = ScrEffectValues(e);
  DrawScrEffectPicture(TakeScrEffectPicture(1), [&](DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    DDStripeBlt(dst, 0, 0, kScreenWidth, kScreenHeight, BandSize(kScreenHeight, v[3]), Whole(e),
                src, 0, 0, 0, 0);
  });
  return bFreeze ? 0 : e.Step(v[1], v[2], e.m_dStep);
}

int32_t cSceneGame::ScrEffectSplitY(int32_t bFreeze) {
  cScrEffectState& e = m_ScrEffect;
  const int32_t* v = ScrEffectValues(e);
  DrawScrEffectPicture(TakeScrEffectPicture(1), [&](DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    DDStripeBlt(dst, 0, 0, kScreenWidth, kScreenHeight, BandSize(kScreenWidth, v[3]), Whole(e), src,
                0, 0, 0, 1);
  });
  return bFreeze ? 0 : e.Step(v[1], v[2], e.m_dStep);
}

namespace {

constexpr int32_t kFullTurn = 360;

int32_t Wave(cScrEffectState& e, int32_t bFreeze, int32_t perColumn) {
  const int32_t* v = ScrEffectValues(e);
  DrawScrEffectPicture(TakeScrEffectPicture(1), [&](DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    DDWaveBlt(dst, 0, 0, kScreenWidth, kScreenHeight, v[3], e.m_dValue, e.nWork[0], v[4], src, 0, 0,
              0, perColumn);
  });
  if (bFreeze) return 0;
  if (++e.nWork[0] >= kFullTurn) e.nWork[0] = 0;
  return e.Step(v[1], v[2], e.m_dStep);
}

}  // namespace

int32_t cSceneGame::ScrEffectWaveX(int32_t bFreeze) { return Wave(m_ScrEffect, bFreeze, 0); }

int32_t cSceneGame::ScrEffectWaveY(int32_t bFreeze) { return Wave(m_ScrEffect, bFreeze, 1); }

int32_t cSceneGame::ScrEffectRotate(int32_t bFreeze) {
  cScrEffectState& e = m_ScrEffect;
  const int32_t* v = ScrEffectValues(e);
  DrawScrEffectPicture(TakeScrEffectPicture(1), [&](DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    DDRotateBlt(dst, kScreenWidth / 2, kScreenHeight / 2, kScreenWidth, kScreenHeight,
                kScreenWidth / 2, kScreenHeight / 2, Whole(e), src, 0, 0, 0);
  });
  return bFreeze ? 0 : e.Step(v[1], v[2], e.m_dStep);
}

int32_t cSceneGame::ScrEffectCircle(int32_t bFreeze) {
  cScrEffectState& e = m_ScrEffect;
  const int32_t* v = ScrEffectValues(e);
  int32_t cx = 0;
  int32_t cy = 0;
  HeroScreenCentre(cx, cy);
  DrawScrEffectPicture(TakeScrEffectPicture(1), [&](DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    DDBltDisc(dst, cx, cy, std::max(cx, kScreenWidth - cx), std::max(cy, kScreenHeight - cy),
              Whole(e), v[3], src, cx, cy, 0);
  });
  return bFreeze ? 0 : e.Step(v[1], v[2], e.m_dStep);
}

int32_t cSceneGame::ScrEffectZoom(int32_t bFreeze) {
  cScrEffectState& e = m_ScrEffect;
  const int32_t* v = ScrEffectValues(e);
  const double z = e.m_dValue / kScreenWidth;
  int32_t cx = 0;
  int32_t cy = 0;
  HeroScreenCentre(cx, cy);
  DrawScrEffectPicture(TakeScrEffectPicture(1), [&](DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    if (z >= 1) {
      // A window about the hero, kept on the screen, fills the screen.
      const int32_t w = DoubleToInt32(kScreenWidth / z);
      const int32_t h = DoubleToInt32(kScreenHeight / z);
      if (w <= 0 || h <= 0) return;
      const int32_t x = std::clamp(cx - w / 2, 0, kScreenWidth - w);
      const int32_t y = std::clamp(cy - h / 2, 0, kScreenHeight - h);
      DDStretchBlt(dst, 0, 0, kScreenWidth, kScreenHeight, src, x, y, w, h, 0);
      return;
    }
    // The whole picture shrunk about the screen's centre.
    const int32_t w = DoubleToInt32(kScreenWidth * z);
    const int32_t h = DoubleToInt32(kScreenHeight * z);
    if (w <= 0 || h <= 0) return;
    DDStretchBlt(dst, (kScreenWidth - w) / 2, (kScreenHeight - h) / 2, w, h, src, 0, 0,
                 kScreenWidth, kScreenHeight, 0);
  });
  return bFreeze ? 0 : e.Step(v[1], v[2], e.m_dStep);
}

int32_t cSceneGame::ScrEffectLens(int32_t bFreeze) {
  cScrEffectState& e = m_ScrEffect;
  const int32_t* v = ScrEffectValues(e);
  int32_t cx = 0;
  int32_t cy = 0;
  HeroScreenCentre(cx, cy);
  cx += v[3];
  cy += v[4];
  const int32_t reach = std::max(std::max(cx, kScreenWidth - cx), std::max(cy, kScreenHeight - cy));
  const int32_t r = DoubleToInt32(Sqrt2 * reach);
  DrawScrEffectPicture(TakeScrEffectPicture(1), [&](DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    DDLensBlt(dst, cx, cy, r, Whole(e), src, cx, cy, 0, 0);
  });
  return bFreeze ? 0 : e.Step(v[1], v[2], e.m_dStep);
}

int32_t cSceneGame::ScrEffectMosaic(int32_t bFreeze) {
  cScrEffectState& e = m_ScrEffect;
  const int32_t* v = ScrEffectValues(e);
  DrawScrEffectPicture(TakeScrEffectPicture(1), [&](DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    DDMosaic(dst, 0, 0, kScreenWidth, kScreenHeight, Whole(e), src, 0, 0, 0);
  });
  return bFreeze ? 0 : e.Step(v[1], v[2], e.m_dStep);
}
