#pragma once
// The project's switches that change how the engine behaves.  The stage
// set-up copies them from the project settings; tests set them directly.
#include <cstdint>

struct cEngineRules {
  // Objects and shots move with an auto-scrolling screen (they get no
  // scroll carry of their own).
  int32_t bCarryWithScroll = 0;
  // A flying hero moves with an auto-scrolling screen; a walking one gets
  // no scroll carry.
  int32_t bHeroRidesScroll = 0;
  // Scaling keeps the feet from the collision box rather than the picture.
  int32_t bScaleFromBox = 0;
  // A jump command jumps whenever possible and does not wait for landing.
  int32_t bSimpleJump = 0;
  // A ceiling leaves the knock-back speed as it is.
  int32_t bKeepImpactAtCeiling = 0;
  // Key sequences: the one-frame-forward attempt is taken even when the
  // following condition holds there too.
  int32_t bRelaxKeys = 0;
  // Distance conditions do not refresh the subject's drawn rectangle.
  int32_t bSkipSubjectRect = 0;
  // Distance conditions always reduce the subject's lower edge by its
  // drawn offset.
  int32_t bPlainVerticalDistance = 0;
  // A movement time computed from a distance may stay negative.
  int32_t bNegativeTimes = 0;
  // Flows may take their trigger more than once per frame.
  int32_t bTriggerAnyTimes = 0;
  // The once-per-frame rule takes the trigger before the running tests.
  int32_t bTriggerEarly = 0;
  // A running linear move reverses with the facing for target points too.
  int32_t bOldMirrorMove = 0;
  // Disabled axes keep their speed in a linear move.
  int32_t bKeepDisabledAxes = 0;
  // A warp by input direction reduces diagonals for walkers too.
  int32_t bWarpDiagonalWalk = 0;
  // Block summons never change a tile whose summon lock is set (without
  // it, only a shown block whose conditions hold is kept).
  int32_t bProtectTiles = 0;
  // Clone offsets move a placed or summoned character but not the
  // placement position its relative moves aim from.
  int32_t bKeepPlacePos = 0;
  // The shots of a row of the edge-line formation touch each other (no
  // spacing between them).
  int32_t bThunderNoSpacing = 0;
  // A rising character lands on a block its feet enter.
  int32_t bLandWhileRising = 0;
  // A character standing still gets a little downward speed instead of
  // the look-ahead onto a lower block.
  int32_t bGroundNudge = 0;
  // The hit flows of a body hit start right after its damage, not after
  // both damages of the pair.
  int32_t bEarlyHitTrigger = 0;
  // A shot with no power, impact or item only starts the hit flows (no
  // damage step, no sound, no invincibility).
  int32_t bWeakShots = 0;
  // A killed computer character stays in the lists to play its death (the
  // stage picture removes it when its death effect ends); without it the
  // character goes at once.
  int32_t bKeepDyingCharas = 0;
};
