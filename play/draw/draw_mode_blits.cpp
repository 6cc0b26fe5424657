// The draw modes made of blits: plain, burst, the two splits, the two
// waves, blink, the card turn and the zoom.
#include <algorithm>

#include "engine/objects/chara.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/fx/dd_distort.h"
#include "play/draw/draw_mode.h"

using namespace drawmode;

namespace {

// The picture an effect reads: the sheet itself, or the scaled picture in
// a work surface; and the factor its distances are multiplied by.
struct Source {
  DDSURFACEDATA* s = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t k = 1;
  bool flash = false;  // the flash brackets the blit (an unscaled picture)
};

Source ReadFrom(const DRAWMODECTX& c) {
  const SPRITESRC& sp = *c.lpSprite;
  if (!c.bScaled) return Source{sp.lpSheet, sp.x, sp.y, 1, sp.bFlash != 0};
  DDSURFACEDATA* work = ToWork(c, 0);
  return Source{work, 0, 0, c.nFactor, false};
}

// Whole-number division rounded up; 0 for a count of 0 or less.
int32_t CeilDiv(int32_t n, int32_t d) { return d > 0 ? (n + d - 1) / d : 0; }

int32_t ModePlain(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw) Plain(c);
  return Step(c, frozen);
}

int32_t ModeBurst(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw) {
    const Source r = ReadFrom(c);
    if (r.s != nullptr) {
      if (r.flash) BeginFlash(*c.lpSprite);
      DDQuarterBlt(c.lpDst, c.x, c.y, c.w, c.h, r.s, r.x, r.y, c.v * r.k, 1);
      if (r.flash) EndFlash(*c.lpSprite);
    }
  }
  return Step(c, frozen);
}

int32_t Split(const DRAWMODECTX& c, int32_t frozen, int32_t draw, int32_t vertical) {
  if (draw) {
    const Source r = ReadFrom(c);
    if (r.s != nullptr) {
      const int32_t size = CeilDiv(vertical ? c.w : c.h, c.nParamA);
      if (r.flash) BeginFlash(*c.lpSprite);
      DDStripeBlt(c.lpDst, c.x, c.y, c.w, c.h, size, c.v * r.k, r.s, r.x, r.y, 1, vertical);
      if (r.flash) EndFlash(*c.lpSprite);
    }
  }
  return Step(c, frozen);
}

int32_t ModeSplitX(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  return Split(c, frozen, draw, 0);
}
int32_t ModeSplitY(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  return Split(c, frozen, draw, 1);
}

// The waves draw into the back buffer whatever the destination.
int32_t Wave(const DRAWMODECTX& c, int32_t frozen, int32_t draw, int32_t perColumn) {
  if (draw) {
    const Source r = ReadFrom(c);
    if (r.s != nullptr) {
      const int32_t phase = c.lpChara->m_CharaEffect.nWork[0];
      if (r.flash) BeginFlash(*c.lpSprite);
      DDWaveBlt(&g_DDBackBuffer, c.x, c.y, c.w, c.h, c.nParamA, c.v, phase, c.nParamB * r.k, r.s,
                r.x, r.y, 1, perColumn);
      if (r.flash) EndFlash(*c.lpSprite);
    }
  }
  return Step(c, frozen);
}

int32_t ModeWaveX(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  return Wave(c, frozen, draw, 0);
}
int32_t ModeWaveY(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  return Wave(c, frozen, draw, 1);
}

// Shown while the toggle is 1; the counter and the toggle are the step's.
int32_t ModeBlink(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw && c.lpChara->m_CharaEffect.nWork[1] == 1) Plain(c);
  return Step(c, frozen);
}

// The card turns from the picture to its other facing.
int32_t ModeTurnOver(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw) {
    const SPRITESRC& s = *c.lpSprite;
    DDSURFACEDATA* mirror = s.lpMirror != nullptr ? s.lpMirror : s.lpSheet;
    BeginFlash(s);
    DDFlipCardBlt(c.lpDst, c.x, c.y, c.w, c.h, s.lpSheet, s.x, s.y, mirror, s.x, s.y, c.nSrcW,
                  c.nSrcH, 1, c.v, 0);
    EndFlash(s);
  }
  return Step(c, frozen);
}

// The cell stretched to the rectangle grown by e: e = v - 32, for a scaled
// picture (v - 32) x factor / 2.
int32_t ModeZoom(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw) {
    const SPRITESRC& s = *c.lpSprite;
    const int32_t e = c.bScaled ? (c.v - 32) * c.nFactor / 2 : c.v - 32;
    DDSURFACEDATA* sheet = c.bScaled ? s.lpWorkSheet : s.lpSheet;
    BeginFlash(s);
    DDStretchBlt(c.lpDst, c.x - e / 2, c.y - e / 2, c.w + e, c.h + e, sheet, s.x, s.y, c.nSrcW,
                 c.nSrcH, 1);
    EndFlash(s);
  }
  return Step(c, frozen);
}

}  // namespace

// Modes 7, 8, 10 and 12 to 16 (draw_mode_fx.cpp).
int32_t DrawModeRotateA(const DRAWMODECTX& c, int32_t frozen, int32_t draw);
int32_t DrawModeRotateB(const DRAWMODECTX& c, int32_t frozen, int32_t draw);
int32_t DrawModeDisc(const DRAWMODECTX& c, int32_t frozen, int32_t draw);
int32_t DrawModeLens(const DRAWMODECTX& c, int32_t frozen, int32_t draw);
int32_t DrawModeTint(const DRAWMODECTX& c, int32_t frozen, int32_t draw);
int32_t DrawModeHalf(const DRAWMODECTX& c, int32_t frozen, int32_t draw);
int32_t DrawModeMosaic(const DRAWMODECTX& c, int32_t frozen, int32_t draw);
int32_t DrawModeBlur(const DRAWMODECTX& c, int32_t frozen, int32_t draw);

const DrawModeFn CharaEffectDrawTable[kDrawModeCount] = {
    ModePlain,       ModeBurst,    ModeSplitX,     ModeSplitY,     ModeWaveX,      ModeWaveY,
    ModeBlink,       DrawModeRotateA, DrawModeRotateB, ModeTurnOver, DrawModeDisc, ModeZoom,
    DrawModeLens,    DrawModeTint, DrawModeHalf,   DrawModeMosaic, DrawModeBlur,
};
