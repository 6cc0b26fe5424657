// The draw modes made of per-pixel and geometric effects: the two
// rotations, the disc, the lens, the tint, translucency, mosaic and blur.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/objects/chara.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/fx/fx_blur.h"
#include "media/fx/fx_geometry.h"
#include "media/fx/fx_tint.h"
#include "play/draw/draw_mode.h"

using namespace drawmode;

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr int32_t kBlurTintColour = 31;  // 8 bits: blur becomes a tint toward it

bool Texture() { return DDIsTextureMode(); }

int32_t Trunc(double v) { return static_cast<int32_t>(v); }

DDBLTEXPARAM Flash(const SPRITESRC& s) {
  DDBLTEXPARAM ex;
  ex.dwDiffuse = s.dwFlashColor;
  ex.nColorOp = s.nFlashOp;
  return ex;
}

// The picture (scaled first into a work surface) turned about the
// rectangle's centre.
void RotateB(const DRAWMODECTX& c) {
  const SPRITESRC& s = *c.lpSprite;
  if (!c.bScaled) {
    BeginFlash(s);
    DDRotateBlt(c.lpDst, c.CentreX(), c.CentreY(), c.w, c.h, c.w / 2, c.h / 2, c.v, s.lpSheet, s.x,
                s.y, 1);
    EndFlash(s);
    return;
  }
  DDSURFACEDATA* work = ToWork(c, 0);
  if (work == nullptr) return;
  DDRotateBlt(c.lpDst, c.CentreX(), c.CentreY(), c.w, c.h, c.w / 2, c.h / 2, c.v, work, 0, 0, 1);
}

// The picture turned at its own size in a square work surface, cleared to
// the transparent colour so that the square's corners do not show, and the
// square stretched to the rectangle's width x sqrt 2 about its centre.
void RotateA(const DRAWMODECTX& c) {
  const SPRITESRC& s = *c.lpSprite;
  const int32_t side = Trunc(std::max(c.nSrcW, c.nSrcH) * kSqrt2);
  DDSURFACEDATA* work = SpriteWorkSurface(0, side, side);
  if (work == nullptr) return;
  ClearSpriteWork(work, 0, 0, side, side);
  DDRotateBlt(work, side / 2, side / 2, c.nSrcW, c.nSrcH, c.nSrcW / 2, c.nSrcH / 2, c.v,
              s.lpWorkSheet, s.x, s.y, 1);
  const int32_t d = Trunc(c.w * kSqrt2);
  DDStretchBlt(c.lpDst, c.CentreX() - d / 2, c.CentreY() - d / 2, d, d, work, 0, 0, side, side, 1);
}

}  // namespace

int32_t DrawModeRotateA(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw) {
    if (Texture()) {
      RotateB(c);
    } else if (!c.bScaled) {
      DDRotateBlt(c.lpDst, c.CentreX(), c.CentreY(), c.w, c.h, c.w / 2, c.h / 2, c.v,
                  c.lpSprite->lpSheet, c.lpSprite->x, c.lpSprite->y, 1);
    } else {
      RotateA(c);
    }
  }
  return Step(c, frozen);
}

int32_t DrawModeRotateB(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw) RotateB(c);
  return Step(c, frozen);
}

// A disc about the rectangle's centre: surface mode reads an unscaled cell
// on its sheet, everything else the picture in a work surface (with the
// radius and the strip height times the factor).
int32_t DrawModeDisc(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw) {
    const SPRITESRC& s = *c.lpSprite;
    if (!Texture() && !c.bScaled) {
      DDBltDisc(c.lpDst, c.CentreX(), c.CentreY(), c.w / 2, c.h / 2, c.v, c.nParamA, s.lpSheet,
                s.x + c.w / 2, s.y + c.h / 2, 1);
    } else if (DDSURFACEDATA* work = ToWork(c, 0)) {
      DDBltDisc(c.lpDst, c.CentreX(), c.CentreY(), c.w / 2, c.h / 2, c.v * c.nFactor,
                c.nParamA * c.nFactor, work, c.w / 2, c.h / 2, 1);
    }
  }
  return Step(c, frozen);
}

// The lens: the picture drawn opaque at (0, 0) of the first work surface,
// cleared over a square; the lens read about the picture's centre moved by
// the offsets.  Texture mode with a flashed picture or the work-surface
// flag renders the lens into the second work surface and blits its
// 2r x 2r square; otherwise the lens goes straight to the destination.
int32_t DrawModeLens(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw) {
    const SPRITESRC& s = *c.lpSprite;
    const int32_t ox = c.nParamA * c.nFactor;
    const int32_t oy = c.nParamB * c.nFactor;
    const int32_t strength = c.bScaled ? c.v * c.nFactor : c.v;
    const int32_t r = Trunc((std::max(std::abs(c.nParamA), std::abs(c.nParamB)) + c.w / 2) * kSqrt2);
    const int32_t side = (!Texture() && g_DDConfig.nBpp != 16) ? 2 * r : 4 * r;
    DDSURFACEDATA* work = SpriteWorkSurface(0, std::max(side, c.w), std::max(side, c.h));
    if (work != nullptr && r > 0) {
      ClearSpriteWork(work, 0, 0, side, side);
      if (c.bScaled)
        DDStretchBlt(work, 0, 0, c.w, c.h, s.lpWorkSheet, s.x, s.y, c.nSrcW, c.nSrcH, 0);
      else
        DDBlt(work, 0, 0, c.w, c.h, s.lpWorkSheet, s.x, s.y, 0);
      const int32_t lx = c.CentreX() + ox;
      const int32_t ly = c.CentreY() + oy;
      const int32_t sx = c.w / 2 + ox;
      const int32_t sy = c.h / 2 + oy;
      DDSURFACEDATA* second =
          Texture() && (s.bFlash || WorkSurfaceFlag()) ? SpriteWorkSurface(1, 4 * r, 4 * r) : nullptr;
      if (second != nullptr && second != work) {
        ClearSpriteWork(second, 0, 0, 4 * r, 4 * r);
        DDLensBlt(second, r, r, r, strength, work, sx, sy, 1, 1);
        if (s.bFlash)
          DDBltEx(c.lpDst, lx - r, ly - r, 2 * r, 2 * r, second, 0, 0, 1, Flash(s));
        else
          DDBlt(c.lpDst, lx - r, ly - r, 2 * r, 2 * r, second, 0, 0, 1);
      } else {
        DDLensBlt(c.lpDst, lx, ly, r, strength, work, sx, sy, 1, 0);
      }
    }
  }
  return Step(c, frozen);
}

// A tint toward palette colour parameter A; a scaled or flashed picture is
// tinted from its copy in a work surface.
int32_t DrawModeTint(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw) {
    const SPRITESRC& s = *c.lpSprite;
    const int32_t colour = c.nParamA & 0xFF;
    if (c.bScaled || s.bFlash) {
      if (DDSURFACEDATA* work = ToWork(c, 0))
        DDTintBlt(c.lpDst, c.x, c.y, c.w, c.h, work, 0, 0, 1, g_Palette, &g_BlendTable, colour,
                  c.v);
    } else {
      DDTintBlt(c.lpDst, c.x, c.y, c.w, c.h, s.lpSheet, s.x, s.y, 1, g_Palette, &g_BlendTable,
                colour, c.v);
    }
  }
  return Step(c, frozen);
}

// Half translucent while the toggle is 0.
int32_t DrawModeHalf(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw && c.lpChara->m_CharaEffect.nWork[1] == 0) {
    const SPRITESRC& s = *c.lpSprite;
    if (c.bScaled || (Texture() && s.bFlash)) {
      if (DDSURFACEDATA* work = ToWork(c, 0))
        DDHalfAlphaBlt(c.lpDst, c.x, c.y, c.w, c.h, work, 0, 0, 1, nullptr);
    } else {
      DDHalfAlphaBlt(c.lpDst, c.x, c.y, c.w, c.h, s.lpSheet, s.x, s.y, 1, nullptr);
    }
  }
  return Step(c, frozen);
}

namespace {

using PixelFx = int32_t (*)(const DRAWMODECTX& c, DDSURFACEDATA* dst, int32_t x, int32_t y,
                            DDSURFACEDATA* src, int32_t sx, int32_t sy);

// The route of mosaic and blur: surface mode reads an unscaled cell on its
// sheet; otherwise the picture goes into a work surface, and texture mode
// (for a scaled picture only with the work-surface flag) renders the
// effect into a second work surface of double size, blitted with the
// flash; else the effect reads the work surface onto the destination.
void ThroughWork(const DRAWMODECTX& c, PixelFx fx) {
  const SPRITESRC& s = *c.lpSprite;
  if (!Texture() && !c.bScaled) {
    fx(c, c.lpDst, c.x, c.y, s.lpSheet, s.x, s.y);
    return;
  }
  DDSURFACEDATA* work = ToWork(c, 0);
  if (work == nullptr) return;
  if (Texture() && (!c.bScaled || WorkSurfaceFlag())) {
    DDSURFACEDATA* second = SpriteWorkSurface(1, 2 * c.w, 2 * c.h);
    if (second != nullptr && second != work) {
      ClearSpriteWork(second, 0, 0, c.w, c.h);
      fx(c, second, 0, 0, work, 0, 0);
      if (s.bFlash)
        DDBltEx(c.lpDst, c.x, c.y, c.w, c.h, second, 0, 0, 1, Flash(s));
      else
        DDBlt(c.lpDst, c.x, c.y, c.w, c.h, second, 0, 0, 1);
      return;
    }
  }
  fx(c, c.lpDst, c.x, c.y, work, 0, 0);
}

int32_t Mosaic(const DRAWMODECTX& c, DDSURFACEDATA* dst, int32_t x, int32_t y,
               DDSURFACEDATA* src, int32_t sx, int32_t sy) {
  return DDMosaic(dst, x, y, c.w, c.h, c.v, src, sx, sy, 1);
}

int32_t Blur(const DRAWMODECTX& c, DDSURFACEDATA* dst, int32_t x, int32_t y, DDSURFACEDATA* src,
             int32_t sx, int32_t sy) {
  return DDBlur(dst, x, y, c.w, c.h, c.v, c.v, src, sx, sy, 1);
}

}  // namespace

int32_t DrawModeMosaic(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw) ThroughWork(c, Mosaic);
  return Step(c, frozen);
}

// Blur, as the mosaic; at 8 bits a tint toward colour 31 instead.
int32_t DrawModeBlur(const DRAWMODECTX& c, int32_t frozen, int32_t draw) {
  if (draw) {
    if (g_DDConfig.nBpp == 8) {
      const SPRITESRC& s = *c.lpSprite;
      DDSURFACEDATA* src = c.bScaled ? ToWork(c, 0) : s.lpSheet;
      if (src != nullptr)
        DDTintBlt(c.lpDst, c.x, c.y, c.w, c.h, src, c.bScaled ? 0 : s.x, c.bScaled ? 0 : s.y, 1,
                  g_Palette, &g_BlendTable, kBlurTintColour, c.v);
    } else {
      ThroughWork(c, Blur);
    }
  }
  return Step(c, frozen);
}
