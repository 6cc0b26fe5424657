// What the draw modes share: the context of one drawn character, the plain
// picture, the work-surface copy and the flash around a blit.
#include <vector>

#include "core/numeric.h"
#include "engine/objects/chara.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "play/draw/draw_mode.h"
#include "project/database.h"

namespace {

const cDbCharaEffect* EffectRecord(const cCharaEffectState& e) {
  if (e.sIndex == 0) return nullptr;
  const std::vector<cDbCharaEffect>& records =
      e.nRecordSet != 0 ? g_Database.m_CharaEffectWork : g_Database.m_CharaEffect;
  if (e.nRecord < 0 || static_cast<size_t>(e.nRecord) >= records.size()) return nullptr;
  return &records[static_cast<size_t>(e.nRecord)];
}

}  // namespace

DRAWMODECTX MakeDrawModeCtx(cChara& chara, DDSURFACEDATA* dst, const SPRITESRC& sprite) {
  DRAWMODECTX c;
  c.lpChara = &chara;
  c.lpDst = dst;
  c.lpSprite = &sprite;
  c.x = chara.m_rcDraw.left;
  c.y = chara.m_rcDraw.top;
  c.w = chara.m_nDrawW;
  c.h = chara.m_nDrawH;
  c.nFactor = chara.m_Def.m_cScale > 1 ? chara.m_Def.m_cScale : 1;
  const int32_t cellW = chara.m_nBaseDrawW > 0 ? chara.m_nBaseDrawW : 32;
  const int32_t cellH = chara.m_nBaseDrawH > 0 ? chara.m_nBaseDrawH : 32;
  c.nSrcW = sprite.nCellsX * cellW;
  c.nSrcH = sprite.nCellsY * cellH;
  c.bScaled = sprite.bNative ? (sprite.nCellsX != c.nFactor ? 1 : 0) : (c.nFactor > 1 ? 1 : 0);
  const cCharaEffectState& e = chara.m_CharaEffect;
  c.v = DoubleToInt32(e.m_dValue);
  if (const cDbCharaEffect* r = EffectRecord(e)) {
    c.nInterval = r->m_nParam[1];
    c.nParamA = r->m_nParam[3];
    c.nParamB = r->m_nParam[4];
  }
  return c;
}

int32_t RunDrawMode(cChara& chara, DDSURFACEDATA* dst, const SPRITESRC& sprite, int32_t frozen,
                    int32_t draw) {
  int32_t kind = chara.m_CharaEffect.Kind();
  if (kind < 0 || kind >= kDrawModeCount) kind = 0;
  const DRAWMODECTX ctx = MakeDrawModeCtx(chara, dst, sprite);
  // Nothing to draw from or onto: the effect still runs.
  const bool drawable = dst != nullptr && sprite.lpSheet != nullptr &&
                        sprite.lpWorkSheet != nullptr && ctx.w > 0 && ctx.h > 0;
  return CharaEffectDrawTable[kind](ctx, frozen, draw != 0 && drawable ? 1 : 0);
}

namespace drawmode {

int32_t Step(const DRAWMODECTX& ctx, int32_t frozen) {
  return ctx.lpChara->m_CharaEffect.StepMode(frozen);
}

void BeginFlash(const SPRITESRC& s) {
  if (!s.bFlash) return;
  DDSetDiffuse(s.dwFlashColor);
  DDSetColorOp(s.nFlashOp);
}

void EndFlash(const SPRITESRC& s) {
  if (!s.bFlash) return;
  DDResetDiffuse();
  DDResetColorOp();
}

namespace {
DDBLTEXPARAM FlashParam(const SPRITESRC& s) {
  DDBLTEXPARAM ex;
  ex.dwDiffuse = s.dwFlashColor;
  ex.nColorOp = s.nFlashOp;
  return ex;
}
}  // namespace

void Plain(const DRAWMODECTX& c) {
  const SPRITESRC& s = *c.lpSprite;
  if (!c.bScaled) {
    if (s.bFlash)
      DDBltEx(c.lpDst, c.x, c.y, c.w, c.h, s.lpSheet, s.x, s.y, 1, FlashParam(s));
    else
      DDBlt(c.lpDst, c.x, c.y, c.w, c.h, s.lpSheet, s.x, s.y, 1);
    return;
  }
  if (s.bFlash)
    DDStretchBltEx(c.lpDst, c.x, c.y, c.w, c.h, s.lpWorkSheet, s.x, s.y, c.nSrcW, c.nSrcH, 1,
                   FlashParam(s));
  else
    DDStretchBlt(c.lpDst, c.x, c.y, c.w, c.h, s.lpWorkSheet, s.x, s.y, c.nSrcW, c.nSrcH, 1);
}

DDSURFACEDATA* ToWork(const DRAWMODECTX& c, int32_t which) {
  if (c.w <= 0 || c.h <= 0) return nullptr;
  DDSURFACEDATA* work = SpriteWorkSurface(which, c.w, c.h);
  if (work == nullptr) return nullptr;
  const SPRITESRC& s = *c.lpSprite;
  if (c.bScaled) {
    if (s.bFlash)
      DDStretchBltEx(work, 0, 0, c.w, c.h, s.lpWorkSheet, s.x, s.y, c.nSrcW, c.nSrcH, 0,
                     FlashParam(s));
    else
      DDStretchBlt(work, 0, 0, c.w, c.h, s.lpWorkSheet, s.x, s.y, c.nSrcW, c.nSrcH, 0);
  } else if (s.bFlash) {
    DDBltEx(work, 0, 0, c.w, c.h, s.lpWorkSheet, s.x, s.y, 0, FlashParam(s));
  } else {
    DDBlt(work, 0, 0, c.w, c.h, s.lpWorkSheet, s.x, s.y, 0);
  }
  return work;
}

bool WorkSurfaceFlag() { return lpDTCon != nullptr && lpDTCon->bDynamicTextures != 0; }

}  // namespace drawmode
