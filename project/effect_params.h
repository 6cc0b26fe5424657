#pragma once
// Precomputed character-effect and screen-effect parameters, one per
// database entry and set: set 0 from the database lists, set 1 (the
// reversed set) from their working copies, whose start and end values the
// building exchanges in place.  Play mode 0 runs set 0, 1 runs set 1, and 2
// runs set 0 and then set 1.
#include <cstdint>
#include <vector>

#include "project/db_effect.h"

// One character effect ready to run.  The value runs from m_nStartValue to
// m_nEndValue by m_dStep a frame; when the two are equal the effect only
// lasts its duration, counted by m_dTimer.
struct cCharaEffectParam {
  static constexpr int32_t kOriginalSize = 72;

  int16_t sIndex = 0;
  // The entry the parameters come from: its index, and 0 for the database
  // list or 1 for the working copy.
  int32_t nRecord = 0;
  int32_t nRecordSet = 0;
  int32_t m_nStartValue = 0;
  int32_t m_nEndValue = 0;
  double m_dValue = 0.0;
  double m_dStep = 0.0;
  double m_dTimer = 0.0;
  int32_t m_nDuration = 0;  // tenths of a second
  int32_t nWork[2] = {};    // counters of the draw modes (wave phase, blinking)

  // Sets this entry up from entry `index` of m_CharaEffect (set 0) or of
  // m_CharaEffectWork (set 1, whose parameters 2 and 3 are first exchanged).
  void Set(int32_t index, int32_t reversedSet);
  cDbCharaEffect& Record() const;
};

// One screen effect ready to run.  Kinds 1, 2, 3 and 8 count tenths of a
// second in m_dValue; the others run it from parameter 2 to parameter 3.
struct cScrEffectParam {
  static constexpr int32_t kOriginalSize = 80;

  int16_t sIndex = 0;
  int32_t nRecord = 0;
  int32_t nRecordSet = 0;
  double m_dValue = 0.0;
  double dOffset = 0.0;  // shake offset (kinds 2, 3)
  double m_dStep = 0.0;
  // Kind 1: current x and y; 2, 3: shake direction; 6, 7: wave phase in
  // degrees; 8: frame counter and hidden phase.
  int32_t nWork[2] = {};
  int32_t m_bTimeOnly = 0;
  double m_dTimer = 0.0;
  int32_t m_nDuration = 0;

  // As cCharaEffectParam::Set; for kind 1 set 1 exchanges the start point
  // (parameters 2, 3) with the end point (4, 5).
  void Set(int32_t index, int32_t reversedSet);
  cDbScrEffect& Record() const;
};

extern std::vector<cCharaEffectParam> g_CharaEffectParams;
extern std::vector<cCharaEffectParam> g_CharaEffectParams2;
extern std::vector<cScrEffectParam> g_ScrEffectParams;
extern std::vector<cScrEffectParam> g_ScrEffectParams2;

// Makes both lists one entry per database entry and sets entry i of `list`
// from set 0 and of `list2` from set 1.  Call once after the working copies
// are made: every call exchanges the copies' values again.
void BuildCharaEffectInstances(std::vector<cCharaEffectParam>& list,
                               std::vector<cCharaEffectParam>& list2);
void BuildScrEffectInstances(std::vector<cScrEffectParam>& list,
                             std::vector<cScrEffectParam>& list2);
