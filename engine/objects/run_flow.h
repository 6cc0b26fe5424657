#pragma once
// The running records of a character's flows: one per installed flow and
// one per command of it.  Starting, stepping and ending flows, and the
// commands' ticks, act on these.
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "engine/objects/anim_seq.h"

class cEdCmd;
class cEdFlow;
class cEdKeyCond;

class cRunCmd {
 public:
  const cEdCmd* m_lpCmd = nullptr;
  int32_t m_bDone = 0;
  int32_t m_nUseTime = 0;  // sub-steps
  // The command's duration in tenths as installed; a jump's is the one its
  // character's jump takes.
  int16_t m_sDuration = 0;
  int32_t m_nRemain = 0;   // sub-steps left; 0 not started
  uint8_t m_cMoveKind = 0;
  double m_dSpeed = 0;  // pixels per sub-step
  // Work of the command kinds, cleared by Reset.
  int32_t m_bStarted = 0;            // the command's action has begun
  int32_t m_nTicks = 0;              // ticks run since the command started
  int32_t m_nHit[4] = {0, 0, 0, 0};  // the hit values the centring clears
  double m_dWork[4] = {0, 0, 0, 0};
  int32_t m_nAngle = 0;  // degrees
  int32_t m_nOfsX = 0;   // target offset, pixels
  int32_t m_nOfsY = 0;
  double m_dVx = 0;  // the speed of the current tick
  double m_dVy = 0;
  int32_t m_nFaceReq = 0;  // 0 none, 1 turn left, 2 turn right
  int32_t m_nPrevDir = 0;  // the facing of the previous tick
  double m_dPhaseX = 0;
  double m_dPhaseY = 0;
  // Recorded homing points, oldest first (a list that holds one or two,
  // and allocates nothing until the first).
  std::vector<std::pair<int32_t, int32_t>> m_Points;
  // Set when the flow is installed and kept by Reset: the circle's radius
  // (pixels x N), start and end angles (degrees x N) and turning sense, the
  // homing range.
  double m_dRadius = 0;
  double m_dStartAngle = 0;
  double m_dEndAngle = 0;
  int32_t m_nSense = 0;
  int32_t m_nRange = 0;
  double m_dSpeed2 = 0;

  // The work fields cleared for a new run of the command.
  void ClearWork() {
    m_bStarted = 0;
    m_nTicks = 0;
    for (int32_t& v : m_nHit) v = 0;
    for (double& v : m_dWork) v = 0;
    m_nAngle = m_nOfsX = m_nOfsY = m_nFaceReq = m_nPrevDir = 0;
    m_dVx = m_dVy = m_dPhaseX = m_dPhaseY = 0;
    m_Points.clear();
  }
  // A new run: the whole use time ahead, the work cleared, the flow's
  // queued parameter changes applied (engine/flow/run_flow.cpp).
  void Reset();
  // One tick on the current character; 1 when the command has finished.
  int32_t Tick();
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

// An animation a command started on its character, tagged with the
// serial of the flow that started it (-1 none).
struct cCmdAnime {
  int32_t nAnime = 0;
  int32_t nSerial = 0;
  int32_t nSkip = 0;       // frames skipped at the start
  int32_t nLength = 0;     // frames shown
  int32_t nHoldExtra = 0;  // frames added to the first held frame
  int32_t nRemain = 0;     // time left to run
  int32_t nRepeat = 0;     // repeats left
  int32_t bPaused = 0;     // held while its flow is paused
  // Scheduled for a command of its flow (drawing prefers these to the
  // animations the play-animation command starts).
  int32_t bCmdLinked = 0;
  cAnimSeq seq;            // its own sequencer
};

// A parameter change queued by the arrange command for the flow's next
// command: a copy of the arrange command's parameters (kind, parameter
// number, operator, source, value).
struct cParamChange {
  std::vector<int32_t> vParams;
};

class cChara;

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
  std::list<cParamChange> m_ParamChanges;
  int32_t m_bInStart = 0;  // a stage-start flow is running its commands

  void Start();
  void End(cChara& chara);
  // One sub-step; 1 when the last command has finished.
  int32_t Step();
  void Pause() { m_bPaused = 1; }
  void Resume() { m_bPaused = 0; }
  void StopForever(cChara& chara);
};
