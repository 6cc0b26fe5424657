#pragma once
// The character effect running on one character: the value that runs from
// the effect's start value to its end value, one step per drawn frame, and
// how it goes on at the end (once, reversed, there and back, or looping).
// The drawing reads the value and the work pair; it does not change them.
#include <cstdint>
#include <vector>

#include "project/effect_params.h"

// Entry `i` of a parameter table; an index outside it is reported and
// gives entry 0 (an empty table raises std::out_of_range).
const cCharaEffectParam& GetCharaEffectParam(const std::vector<cCharaEffectParam>& list,
                                             int32_t i);

struct cCharaEffectState {
  static constexpr int32_t kPlayNormal = 0;    // "通常実行"
  static constexpr int32_t kPlayReversed = 1;  // "反転実行"
  static constexpr int32_t kPlayBoth = 2;      // "往復実行"

  int16_t sIndex = 0;  // the running effect; 0 none
  // The record the parameters come from, as in cCharaEffectParam.
  int32_t nRecord = 0;
  int32_t nRecordSet = 0;
  int32_t m_nPlayMode = kPlayNormal;
  int32_t m_bLoop = 0;          // nonzero: begin again at the end
  int32_t m_bReversedSet = 0;   // 1 while the reversed set runs
  int32_t m_nStartValue = 0;
  int32_t m_nEndValue = 0;
  double m_dValue = 0.0;
  double m_dStep = 0.0;
  double m_dTimer = 0.0;
  int32_t m_nDuration = 0;  // tenths of a second
  int32_t nWork[2] = {};    // frame counter and toggle of the draw modes

  // Takes over the values of one parameter entry (not the index, the play
  // mode or the loop flag).
  void CopyParam(const cCharaEffectParam& param);
  // Runs effect `index`: play mode 1 from the reversed set, else from the
  // plain one.  With no parameters built at all nothing runs.
  void Start(int32_t index, int32_t playMode, int32_t loop);
  // Begins the effect again; in play mode 2 with the other set.
  void Restart();
  // One drawn frame of the value; 1 when the effect has ended.
  int32_t Step();
  // The kind of the running effect (its draw mode); 0 when none runs.
  int32_t Kind() const;
  // The stepping of one drawn frame by the effect's draw mode: the
  // counters of the wave, blink and translucency kinds, and unless frozen
  // the value.  1 when the effect has ended; kind 0 never ends.
  int32_t StepMode(int32_t frozen);
};
