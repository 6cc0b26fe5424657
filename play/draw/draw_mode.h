#pragma once
// The seventeen draw modes of a character: the picture drawn through one
// of the drawing layer's effect blits, chosen by the kind of the character
// effect that runs on it, with the effect's value as its strength.
//
// A mode draws when `draw` is set and, unless `frozen`, steps the effect
// (with the counters of the wave, blink and translucency kinds); it
// returns 1 when the effect has ended (the caller then clears the effect).
// Destinations are the character's drawn rectangle.
//
// A picture is "scaled" when its size in cells differs from the
// character's size factor (a one-cell picture: a factor above 1).  A
// scaled picture is first stretched, opaque, into a work surface at
// (0, 0), and the effect reads it there with its distances times the
// factor.  Surface mode and texture mode take different routes where the
// two back ends did.
#include <cstdint>

#include "play/draw/sprite.h"

class cChara;
struct DDSURFACEDATA;

// What every mode reads: the destination rectangle, the picture, the
// character's size factor and the effect's value and parameters.
struct DRAWMODECTX {
  cChara* lpChara = nullptr;
  DDSURFACEDATA* lpDst = nullptr;
  const SPRITESRC* lpSprite = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  int32_t nFactor = 1;  // size factor, at least 1
  int32_t nSrcW = 32;   // the picture's own size in pixels
  int32_t nSrcH = 32;
  int32_t bScaled = 0;
  int32_t v = 0;        // the effect's value, cut to a whole number
  int32_t nParamA = 0;  // the effect's fourth and fifth values
  int32_t nParamB = 0;
  int32_t nInterval = 0;  // blink interval (blink and translucency)

  int32_t CentreX() const { return x + w / 2; }
  int32_t CentreY() const { return y + h / 2; }
};

using DrawModeFn = int32_t (*)(const DRAWMODECTX& ctx, int32_t frozen, int32_t draw);
constexpr int32_t kDrawModeCount = 17;
extern const DrawModeFn CharaEffectDrawTable[kDrawModeCount];

// Fills the context for a character and its resolved picture (the effect's
// parameters from its record).
DRAWMODECTX MakeDrawModeCtx(cChara& chara, DDSURFACEDATA* dst, const SPRITESRC& sprite);
// Runs the mode of the character's running effect (kind 0 with none, and
// for a kind outside 0 to 16); 1 when the effect ended.
int32_t RunDrawMode(cChara& chara, DDSURFACEDATA* dst, const SPRITESRC& sprite, int32_t frozen,
                    int32_t draw);

// Shared pieces of the modes (draw_mode_common.cpp).
namespace drawmode {
// The effect's step of one drawn frame (and the mode's counters).
int32_t Step(const DRAWMODECTX& ctx, int32_t frozen);
// The picture plainly: the cell to the rectangle, a scaled one stretched
// from its own size; flashed with the flash's colour and operation.
void Plain(const DRAWMODECTX& ctx);
// The picture drawn opaque into work surface `which` at (0, 0): stretched
// from its own size when scaled, carrying its flash.  Null when no work
// surface can be had.
DDSURFACEDATA* ToWork(const DRAWMODECTX& ctx, int32_t which);
// The flash set for the blits that follow (nothing for an unflashed
// picture), and reset.
void BeginFlash(const SPRITESRC& s);
void EndFlash(const SPRITESRC& s);
// Texture mode's flag that sends lens and mosaic through a second work
// surface.
bool WorkSurfaceFlag();
}  // namespace drawmode
