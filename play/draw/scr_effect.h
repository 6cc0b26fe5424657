#pragma once
// The screen effect running on the stage picture: which ScrEffect.dat entry
// runs, how it goes on at its end (once, reversed, there and back, or
// looping), and the numbers its drawing reads and moves: the value, the
// shake offset, the work pair and, for an effect whose start and end are
// equal, the time it has run.
#include <cstdint>
#include <vector>

#include "project/effect_params.h"

// The square root of 2 (the lens reaches the screen's far corner).
extern const double Sqrt2;

// Entry `i` of a screen-effect parameter table; an index outside it is
// reported and gives entry 0 (an empty table raises std::out_of_range).
const cScrEffectParam& GetScrEffectParam(const std::vector<cScrEffectParam>& list, int32_t i);

struct cScrEffectState {
  static constexpr int32_t kPlayNormal = 0;
  static constexpr int32_t kPlayReversed = 1;
  static constexpr int32_t kPlayBoth = 2;

  int16_t sIndex = 0;  // the running effect; 0 none
  // The record the parameters come from, as in cScrEffectParam.
  int32_t nRecord = 0;
  int32_t nRecordSet = 0;
  int32_t m_nPlayMode = kPlayNormal;
  int32_t m_bLoop = 0;         // nonzero: begin again at the end
  int32_t m_bReversedSet = 0;  // 1 while the reversed set runs
  int32_t nCounter = 0;        // 0 at every start and restart
  double m_dValue = 0.0;
  double dOffset = 0.0;  // shake offset (kinds 2, 3)
  double m_dStep = 0.0;
  // Kind 1: current x and y; 2, 3: shake direction; 6, 7: wave phase in
  // degrees; 8: frame counter and hidden phase.
  int32_t nWork[2] = {};
  int32_t m_bTimeOnly = 0;  // start and end are equal: it only lasts its time
  double m_dTimer = 0.0;    // tenths of a second run (time-only effects)
  int32_t m_nDuration = 0;  // tenths of a second

  // Takes over the values of one parameter entry (not the index, the play
  // mode, the loop flag or the counter).
  void CopyParam(const cScrEffectParam& param);
  // Runs effect `index`: play mode 1 from the reversed set, else from the
  // plain one.  With no parameters built at all nothing runs.
  void Start(int32_t index, int32_t playMode, int32_t loop);
  // Begins the effect again; in play mode 2 with the other set.
  void Restart();
  // One frame of the value from `start` to `end` by `step` (or of the
  // timer); 1 when the effect has ended.
  int32_t Step(int32_t start, int32_t end, double step);
  // The record in use (the reversed copy while the reversed set runs), or
  // null when the database has none.
  const cDbScrEffect* Record() const;
  // The kind of the running effect; 0 when none runs.
  int32_t Kind() const;
};
