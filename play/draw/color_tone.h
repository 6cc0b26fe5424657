#pragma once
// The screen's colour tone: the whole stage picture pulled toward one
// colour, growing to its strength over a time, flashing a number of times,
// or going back from the tone shown before.  The screen-colour command sets
// it; the stage picture draws it last, every frame while it is active.
#include <cstdint>

struct cColorTone {
  int32_t m_bSet = 0;  // a tone was set (not a return)
  uint8_t m_cRed = 0;
  uint8_t m_cGreen = 0;
  uint8_t m_cBlue = 0;
  int32_t m_nStrength = 255;  // percent (255 after a reset)
  int32_t m_bReturn = 0;      // 1: going back from the previous tone
  int32_t m_nDuration = 0;    // frames
  int32_t m_bFlash = 0;
  int32_t m_nFlashCount = 0;
  int32_t m_bActive = 0;
  int32_t m_nCounter = 0;  // frames run
  int32_t m_nFlashesDone = 0;
  int32_t m_nAlpha = 0;  // transparency: 0 full colour .. 255 none
  uint8_t m_cPrevRed = 0;
  uint8_t m_cPrevGreen = 0;
  uint8_t m_cPrevBlue = 0;
  int32_t m_nPrevStrength = 0;
  int32_t m_nPrevAlpha = 0;

  // Everything cleared and the strength 255, as a new scene and every
  // stage start leave it.
  void Reset();
  // Starts a tone from the screen-colour command's parameters P0..P7: red,
  // green, blue, strength in percent, return flag, time in tenths of a
  // second, flash flag, flash count.  A return with nothing to return from
  // is ignored.
  void Set(const int32_t* p);
};
