#pragma once
// The names of the character-effect and screen-effect kinds and the labels
// of their five values: a caption, the range the editor allows and the value
// it offers first.  Row k of a label table is kind k (row 0, no effect, is
// all empty); column c is parameter c + 1 of the database record, parameter
// 1 being the run time.  An empty caption with 0, 0, 0 marks a value the
// kind does not have.  The loaders of CharaEffect.dat and ScrEffect.dat take
// from here the values that records of older files lack.
#include <cstdint>

#include "project/db_effect.h"

class cParamLabel {
 public:
  const char* m_strCaption = "";
  int16_t m_sMin = 0;
  int16_t m_sMax = 0;
  int16_t m_sDefault = 0;

  constexpr cParamLabel() = default;
  constexpr cParamLabel(const char* caption, int16_t minimum, int16_t maximum, int16_t value)
      : m_strCaption(caption), m_sMin(minimum), m_sMax(maximum), m_sDefault(value) {}
};

// Kind names from kind 1, then an empty string.
extern const char* const CharaEffectKindNames[kCharaEffectKindCount + 1];
extern const char* const ScrEffectKindNames[kScrEffectKindCount + 1];

// Two-line notes on each kind's speed, parallel to the names: the first line
// with the hardware renderer, the second without; then an empty string.
extern const char* const CharaEffectKindNotes[kCharaEffectKindCount + 1];
extern const char* const ScrEffectKindNotes[kScrEffectKindCount + 1];

extern const cParamLabel CharaEffectParamLabels[kCharaEffectKindCount + 1][kEffectParamCount];
extern const cParamLabel ScrEffectParamLabels[kScrEffectKindCount + 1][kEffectParamCount];
