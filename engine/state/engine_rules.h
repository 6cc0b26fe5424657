#pragma once
// The project's switches that change how the engine behaves.  The stage
// set-up copies them from the project settings; tests set them directly.
#include <cstdint>

struct cEngineRules {
  // Objects and shots move with an auto-scrolling screen (they get no
  // scroll carry of their own).
  int32_t bCarryWithScroll = 0;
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
};
