#pragma once
// The running records of a character's flows: one per installed flow and
// one per command of it.  Starting, stepping and ending flows, and the
// commands' ticks, act on these.
#include <cstdint>
#include <list>
#include <vector>

class cEdCmd;
class cEdFlow;
class cEdKeyCond;

class cRunCmd {
 public:
  const cEdCmd* m_lpCmd = nullptr;
  int32_t m_bDone = 0;
  int32_t m_nUseTime = 0;  // sub-steps
  int32_t m_nRemain = 0;   // sub-steps left; 0 not started
  uint8_t m_cMoveKind = 0;
  double m_dSpeed = 0;  // pixels per sub-step
  // Work of the command kinds, cleared by Reset.
  int32_t m_bStarted = 0;            // the command's action has begun
  int32_t m_nTicks = 0;              // ticks run since the command started
  int32_t m_nHit[4] = {0, 0, 0, 0};  // the hit values the centring clears
  double m_dWork[4] = {0, 0, 0, 0};
  double m_dSpeed2 = 0;

  void Reset() {
    m_bStarted = 0;
    m_nTicks = 0;
    for (int32_t& v : m_nHit) v = 0;
    for (double& v : m_dWork) v = 0;
  }
};

// A scheduled animation start of a flow.
struct cAnimeLink {
  int32_t nStep = 0;
  int32_t nStep2 = 0;
  int16_t sAnime = 0;
  int16_t sSkip = 0;
  int16_t sShown = 0;
  int16_t sTime6 = 0;
  int32_t bHold = 0;
};

class cRunFlow {
 public:
  int32_t m_nIndex = 0;
  int32_t m_nSerial = 0;
  const cEdFlow* m_lpFlow = nullptr;
  std::vector<const cEdKeyCond*> m_vKeyCond;
  int32_t m_bKeyHeldLast = 0;
  int32_t m_bKeyArmed = 0;
  std::vector<cRunCmd> m_vCmd;
  std::vector<cAnimeLink> m_vAnimeLink;
  int32_t m_bRunning = 0;
  int32_t m_bPaused = 0;
  int32_t m_bStopped = 0;
  int32_t m_bDeleteReq = 0;
  int32_t m_nCur = 0;
  int32_t m_nSteps = 0;
  int32_t m_nKeyIndex = 0;
  int32_t m_bTried = 0;
  int32_t m_bStartedNow = 0;
  int32_t m_bMsgOpen = 0;
  int32_t m_bAbort = 0;
  // The flow's condition list has held once (cleared when the record is
  // built; a start keeps it).
  uint8_t m_bCondPassed = 0;
};
