#pragma once
// The screen-effect handlers by kind, and what they share: the picture
// drawn so far taken into the work surface, and the hero's centre.
#include <cstdint>

#include "media/draw/dd_blit.h"
#include "media/draw/texture_stage.h"
#include "play/scene_game.h"

using ScrEffectHandler = int32_t (cSceneGame::*)(int32_t bFreeze);
constexpr int32_t kScrEffectHandlers = 14;
// Kind k's handler (kind 0 never ends).
extern const ScrEffectHandler ScrEffectHandlerTable[kScrEffectHandlers];

// The picture of one frame of an effect: the target's picture copied into
// the work surface (both null while the drawing layer is not running).
struct cScrEffectPicture {
  DDSURFACEDATA* target = nullptr;
  DDSURFACEDATA* work = nullptr;
  explicit operator bool() const { return target != nullptr; }
};
// Takes the picture; with `fill` the target is then filled with the
// backdrop colour.  A caller that draws every pixel of the screen anew
// afterwards says so with `redrawn`: the target's pixels may then be left
// as they come.  Either way the picture moves into the work surface by a
// trade of pixels where the two surfaces allow it.
cScrEffectPicture TakeScrEffectPicture(int32_t fill, bool redrawn = false);
// Runs `draw` (which draws from the work surface onto the target) with the
// texture alpha left out, as every effect draws its picture.
template <class Draw>
void DrawScrEffectPicture(const cScrEffectPicture& pic, Draw draw) {
  if (!pic) return;
  DDSetAlphaOp(D3DTOP_DISABLE);
  draw(pic.target, pic.work);
  DDResetAlphaOp();
}

// The centre of the hero's screen rectangle; the screen's centre without a
// hero.
void HeroScreenCentre(int32_t& cx, int32_t& cy);

// The parameters V1..V5 of the running effect's record in use (zeros when
// the database has none).
const int32_t* ScrEffectValues(const cScrEffectState& effect);
