// The drawn areas of distance conditions: a test aid that shows, around
// each character on the screen, where its distance conditions look.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "content/ed_cond.h"
#include "core/screen_size.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "engine/objects/npc.h"
#include "engine/state/program_flags.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "play/draw/object_draw.h"
#include "play/draw/sprite.h"
#include "project/system_data.h"

namespace {

constexpr int32_t kBlinkFrames = 32;
// Circles from this radius on are drawn once at radius 64 in a work image
// and stretched.
constexpr int32_t kWorkRadius = 64;

int32_t g_nAreaBlink = 0;

// The range of a shape on its axis around the character's drawn
// rectangle, as the condition measures it.
struct Span {
  int64_t lo;
  int64_t hi;
};
Span ShapeSpan(const cChara& c, int32_t shape, int64_t r) {
  const bool right = c.m_nDir == 1;
  int64_t b = 0, f = 0;
  bool whole = false;
  switch (shape) {
    case 0:
    case 3:
      b = f = r;
      whole = true;
      break;
    case 1:
    case 4:
      (right ? f : b) = r;
      break;
    default:  // 2 and 5
      (right ? b : f) = r;
      break;
  }
  const bool horizontal = shape <= 2;
  const int64_t p = horizontal ? c.m_rcDraw.left : c.m_rcDraw.top;
  const int64_t s = horizontal ? c.m_nDrawW : c.m_nDrawH;
  const int64_t mid = p + s / 2;
  if (whole && b == 0 && f == 0) return Span{p, p + s / 2 * 2};
  return Span{(b != 0 ? p : mid) - b, (f != 0 ? mid + s / 2 : mid) + f};
}

int32_t Clip(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -100000, 100000)); }

void DrawCircle(DDSURFACEDATA* dst, int32_t cx, int32_t cy, int64_t r, uint32_t colour) {
  if (r < kWorkRadius + 1) {
    DDCircle(dst, cx, cy, static_cast<int32_t>(r), colour);
    return;
  }
  const int32_t side = 2 * kWorkRadius + 1;
  DDSURFACEDATA* work = SpriteWorkSurface(0, side, side);
  if (work == nullptr) return;
  ClearSpriteWork(work, 0, 0, side, side);
  DDCircle(work, kWorkRadius, kWorkRadius, kWorkRadius, colour);
  const int64_t d = 2 * r + 1;
  DDStretchBlt(dst, Clip(cx - r), Clip(cy - r), Clip(d), Clip(d), work, 0, 0, side, side, 1);
}

void DrawDistanceArea(DDSURFACEDATA* dst, cChara& c, const cEdCond& cond, uint32_t colour) {
  if (dst == nullptr) return;
  const int64_t r = int64_t{cond.m_sRightVarIndex} + int64_t{cond.m_nValue} * 16;
  const int32_t shape = cond.m_nShape;
  if (shape == 6) {
    DrawCircle(dst, c.CentreX(), c.CentreY(), std::max<int64_t>(r, 0), colour);
    return;
  }
  if (shape < 0 || shape > 5) return;
  const Span s = ShapeSpan(c, shape, r);
  for (int64_t at : {s.lo, s.hi}) {
    if (shape <= 2)
      DDFillRect(dst, Clip(at), 0, 1, kScreenHeight, colour);
    else
      DDFillRect(dst, 0, Clip(at), kScreenWidth, 1, colour);
  }
}

void DrawCharaAreas(DDSURFACEDATA* dst, cChara& c, const std::vector<cEdCond>& conds,
                    uint32_t blinkStep) {
  const int32_t shown = g_bFromEditor != 0 ? 2 : 1;
  for (const cEdCond& cond : conds) {
    if (cond.m_nKind != kCondDistance || cond.m_nLeftSource != shown) continue;
    const bool always = cond.m_nRightSubject == 1;
    if (!c.m_bActive) {
      if (cond.m_nRightSource != 1) continue;
      c.UpdateRect();
    }
    if ((c.m_Def.m_bTransparent != 0 || c.m_bNotDrawn != 0) && !always) continue;
    const uint32_t colour = std::min<uint32_t>(cond.m_nStatus + blinkStep, 255);
    DrawDistanceArea(dst, c, cond, colour);
  }
}

void DrawAreasOf(DDSURFACEDATA* dst, cChara& c, uint32_t blinkStep) {
  if (c.m_bDead) return;
  const bool onScreen = c.m_bOnScreen != 0 || (c.m_nOperation == 0 && c.IsOnScreen() != 0);
  if (!onScreen) return;
  DrawCharaAreas(dst, c, c.m_Def.m_Conds, blinkStep);
  for (const cEdFlow& flow : c.m_vFlow) DrawCharaAreas(dst, c, flow.m_Conds, blinkStep);
}

}  // namespace

void DrawDistanceCondAreas(DDSURFACEDATA* dst) {
  const bool frozenPalette =
      DDIsSurfaceMode() && g_DDConfig.nBpp == 8 && g_SystemData.bPaletteAnim != 0;
  if (!frozenPalette) g_nAreaBlink = (g_nAreaBlink + 1) % kBlinkFrames;
  const uint32_t step = static_cast<uint32_t>(g_nAreaBlink / 8);
  for (cHero& hero : HeroList) DrawAreasOf(dst, hero, step);
  for (cNpc& npc : NpcList) DrawAreasOf(dst, npc, step);
}
