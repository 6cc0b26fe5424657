// Running flows: starting them on their triggers, the gate of their key
// sequences, stepping their commands once per sub-step, ending them.
#include <string>

#include "content/ed_flow.h"
#include "core/checked.h"
#include "core/msgbox.h"
#include "engine/flow/key_match.h"
#include "engine/flow/param_change.h"
#include "engine/objects/chara.h"
#include "engine/objects/object.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"
#include "media/input/input.h"
#include "platform/cp932_literal.h"

namespace {

// The game's current character, flow and command, put back as they were
// when a start or pass nested inside a command ends.
struct cCurrentSaver {
  cGameState& game = *g_lpSceneGame;
  cChara* chara = game.m_lpCurChara;
  cRunFlow* flow = game.m_lpCurFlow;
  cRunCmd* cmd = game.m_lpCurCmd;
  ~cCurrentSaver() {
    game.m_lpCurChara = chara;
    game.m_lpCurFlow = flow;
    game.m_lpCurCmd = cmd;
  }
};

int32_t KindOf(const cRunCmd& c) { return c.m_lpCmd != nullptr ? c.m_lpCmd->m_nKind : 0; }
bool NoWait(const cRunCmd& c) { return c.m_lpCmd != nullptr && c.m_lpCmd->m_bNoWait; }

// A message that keeps its window open for the next one: parameters 15
// and 6 both 0.
bool KeepsMessageOpen(const cRunCmd& c) {
  if (KindOf(c) != kCmdMessage) return false;
  return c.m_lpCmd->Param(15) == 0 && c.m_lpCmd->Param(6) == 0;
}

uint8_t ExclusiveId(const cRunFlow& f) { return f.m_lpFlow != nullptr ? f.m_lpFlow->m_nGroup : 0; }
uint8_t TriggerOf(const cRunFlow& f) { return f.m_lpFlow != nullptr ? f.m_lpFlow->m_nTrigger : 0; }

}  // namespace

void cRunCmd::Reset() {
  m_nRemain = m_nUseTime;
  m_bDone = 0;
  ClearWork();
  if (KindOf(*this) == kCmdArrange) return;
  cRunFlow* flow = g_lpSceneGame->m_lpCurFlow;
  if (flow == nullptr) return;
  // The changes write into the definition the character holds (made its
  // own first), so they stay for later runs.
  cChara* chara = g_lpSceneGame->m_lpCurChara;
  if (m_lpCmd != nullptr && !flow->m_ParamChanges.empty()) {
    cEdCmd& cmd = chara != nullptr ? chara->OwnCmd(*this) : const_cast<cEdCmd&>(*m_lpCmd);
    ApplyFlowParamChanges(cmd, chara, *flow);
  }
  flow->m_ParamChanges.clear();
}

int32_t cRunCmd::Tick() {
  cGameState& game = *g_lpSceneGame;
  game.m_lpCurCmd = this;
  if (game.m_lpCurChara != nullptr) game.m_lpCurChara->ExecCmd(*this);
  --m_nRemain;
  if (m_nRemain <= 0) {
    m_nRemain = 0;
    return 1;
  }
  return 0;
}

void cRunFlow::Start() {
  cGameState& game = *g_lpSceneGame;
  m_bRunning = 1;
  m_nCur = 0;
  m_nSteps = 0;
  m_bMsgOpen = 0;
  for (cRunCmd& c : m_vCmd) c.m_bDone = 0;
  m_bStartedNow = 1;
  cChara* chara = game.m_lpCurChara;
  const uint8_t id = ExclusiveId(*this);
  if (chara != nullptr && TriggerOf(*this) == kTriggerAlways && id != 0) {
    CheckedAt(chara->m_vIdRunning, id) = 1;
    CheckedAt(chara->m_vIdStarted, id) = 1;
  }
  if (TriggerOf(*this) != kTriggerBeforeStage || m_vCmd.empty()) return;
  // A stage-start flow runs its no-wait commands of kind 16 and above at
  // once and ends.  Started again by one of its own commands, it does not
  // run them a second time.
  if (m_bInStart) return;
  m_bInStart = 1;
  {
    cCurrentSaver saver;
    game.m_lpCurFlow = this;
    m_bAbort = 0;
    for (cRunCmd& c : m_vCmd) {
      if (KindOf(c) < kCmdFlowOp || !NoWait(c)) continue;
      c.Reset();
      // A command with a use time does not finish on its first tick: an
      // internal notice, shown only while the debug log is on.
      if (!c.Tick()) DebugErrorBoxF("%s", "使用時間0なので、ここにくることはあり得ないはず！"_sj);
      if (m_bAbort) break;
      c.m_bDone = 1;
    }
  }
  m_bInStart = 0;
  if (chara != nullptr) End(*chara);
}

void cRunFlow::End(cChara& chara) {
  if (!m_bRunning) return;
  m_bRunning = 0;
  m_ParamChanges.clear();
  for (cRunCmd& c : m_vCmd) c.m_nRemain = 0;
  const uint8_t id = ExclusiveId(*this);
  if (id != 0) {
    CheckedAt(chara.m_vIdEnded, id) = 1;
    chara.m_bIdEnded = 1;
  }
}

void cRunFlow::StopForever(cChara& chara) {
  m_bStopped = 1;
  if (!m_bRunning) return;
  for (cRunCmd& c : m_vCmd) c.m_nRemain = 0;
  const uint8_t id = ExclusiveId(*this);
  if (id != 0) {
    CheckedAt(chara.m_vIdEnded, id) = 1;
    chara.m_bIdEnded = 1;
  }
}

int32_t cRunFlow::Step() {
  g_lpSceneGame->m_lpCurFlow = this;
  m_bAbort = 0;
  const int32_t count = static_cast<int32_t>(m_vCmd.size());
  const int32_t last = count - 1;
  for (int32_t i = 0; i <= m_nCur && i < count; ++i) {
    cRunCmd& c = m_vCmd[static_cast<size_t>(i)];
    if (c.m_bDone) continue;
    if (c.m_nRemain == 0) {
      c.Reset();
      if (!KeepsMessageOpen(c) && !NoWait(c)) m_bMsgOpen = 0;
    }
    if (NoWait(c)) {
      if (c.Tick()) {
        c.m_bDone = 1;
        if (i == last) return 1;
      }
      if (i == m_nCur) ++m_nCur;
      if (m_bAbort) return 0;
      continue;
    }
    if (!c.Tick()) {
      if (m_bAbort) return 0;
      continue;
    }
    c.m_bDone = 1;
    if (KeepsMessageOpen(c)) m_bMsgOpen = 1;
    if (i == last) return 1;
    ++m_nCur;
    break;
  }
  if (count > 0 && m_vCmd[static_cast<size_t>(last)].m_bDone) return 1;
  ++m_nSteps;
  return 0;
}

void cChara::ClearFlowFlags() {
  for (cRunFlow& f : m_vRunFlow) f.m_bTried = f.m_bStartedNow = 0;
  m_vIdStarted.fill(0);
}

void cChara::FireTrigger(int32_t trigger, cChara* partner, int32_t group) {
  const cEngineHooks& hooks = EngineHooks();
  if (hooks.triggerFired) hooks.triggerFired(*this, trigger);
  StartFlows(trigger, partner, group);
}

int32_t cChara::CheckKeyConds(cRunFlow& flow) {
  if (flow.m_vKeyCond.empty() || flow.m_lpFlow == nullptr) return 1;
  const cEdFlow& def = *flow.m_lpFlow;
  const int32_t match = MatchKeys(flow, flow.m_vKeyCond, def.m_nKeyTolerance);
  if (def.m_bKeyHold) {
    flow.m_bKeyHeldLast = match;
    return match;
  }
  if (!match) {
    flow.m_bKeyArmed = 0;
    return 0;
  }
  if (flow.m_bKeyArmed) {
    if (def.m_nTrigger == kTriggerAlways && def.m_nGroup != 0) {
      CheckedAt(m_vIdRunning, def.m_nGroup) = 1;
      CheckedAt(m_vIdEnded, def.m_nGroup) = 1;
      m_bIdEnded = 1;
    }
    return 0;
  }
  flow.m_bKeyArmed = 1;
  return 1;
}

void cChara::StartFlows(int32_t trigger, cChara* partner, int32_t group) {
  cCurrentSaver saver;
  cGameState& game = *g_lpSceneGame;
  game.m_lpCurChara = this;
  const cEngineRules& rules = game.m_Rules;
  for (size_t i = 0; i < m_vRunFlow.size(); ++i) {
    cRunFlow& run = m_vRunFlow[i];
    if (run.m_lpFlow == nullptr) continue;
    const cEdFlow& def = *run.m_lpFlow;
    if (def.m_nTrigger != trigger) continue;
    if (!rules.bTriggerAnyTimes && rules.bTriggerEarly) {
      if (run.m_bTried) continue;
      run.m_bTried = 1;
    }
    if (run.m_bRunning || run.m_bPaused || run.m_bStopped || run.m_bStartedNow) continue;
    if (trigger == kTriggerAlways && def.m_nGroup != 0 &&
        (CheckedAt(m_vIdRunning, def.m_nGroup) || CheckedAt(m_vIdStarted, def.m_nGroup)))
      continue;
    if (group >= 1 && def.m_nId != group) continue;
    if (!rules.bTriggerAnyTimes && !rules.bTriggerEarly) {
      if (run.m_bTried) continue;
      run.m_bTried = 1;
    }
    if (def.m_bPartnerTarget && partner != nullptr) {
      const int32_t slot = def.m_nTargetSlot;
      cChara* old = CheckedAt(m_vTarget, slot);
      SetTarget(slot, partner, 1);
      if (!game.CheckFlowConds(run, *this) || !CheckKeyConds(run)) {
        SetTarget(slot, old, 1);
        continue;
      }
    } else if (!game.CheckFlowConds(run, *this) || !CheckKeyConds(run)) {
      continue;
    }
    const int32_t player = m_nOperation == 0 ? m_nPlayer : 0;
    run.m_nKeyIndex = FirstHeldDirection(CheckedAt(g_Input, player));
    run.Start();
  }
}

void cChara::SetTarget(int32_t slot, cChara* c, int32_t replace) {
  cChara*& target = CheckedAt(m_vTarget, slot);
  const cCharaLink self{this, slot};
  const auto unlink = [&]() {
    if (target == nullptr) return;
    std::vector<cCharaLink>& links = target->m_vLinkFrom;
    std::erase_if(links, [&](const cCharaLink& l) { return LinkEqual(l, self); });
    target = nullptr;
  };
  if (replace) {
    unlink();
    if (c == nullptr) return;
  } else {
    if (c == nullptr) return;
    unlink();
  }
  target = c;
  for (const cCharaLink& l : c->m_vLinkFrom)
    if (LinkEqual(l, self)) return;
  c->m_vLinkFrom.push_back(self);
}

void cChara::SetPassSpeeds() {
  const cGameState& game = *g_lpSceneGame;
  if (m_bRideScroll && !game.m_Rules.bCarryWithScroll) {
    m_dVx = game.m_ScrollX.IsAutoMoving() ? game.m_ScrollX.m_dAutoSpeed : 0;
    if (m_bFlying) m_dVy = game.m_ScrollY.IsAutoMoving() ? game.m_ScrollY.m_dAutoSpeed : 0;
  } else {
    m_dVx = 0;
    if (m_bFlying) m_dVy = 0;
  }
}

int32_t cChara::RunFlowPass(int32_t dying) {
  cGameState& game = *g_lpSceneGame;
  game.m_lpCurChara = this;
  game.m_bStatusChanged = 0;
  const auto clearCurrent = [&game]() {
    game.m_lpCurChara = nullptr;
    game.m_lpCurFlow = nullptr;
    game.m_lpCurCmd = nullptr;
  };
  SetPassSpeeds();
  m_bGravityOff = m_bNotDrawn = m_bMoved = 0;
  m_bDecelX = m_bDecelY = 1;
  if (m_nFlyChange > 0) --m_nFlyChange;
  StartCmdAnimes();
  for (size_t i = 0; i < m_vRunFlow.size(); ++i) {
    cRunFlow& run = m_vRunFlow[i];
    if (!run.m_bRunning) continue;
    if (run.m_vCmd.empty()) {
      run.End(*this);
      continue;
    }
    if (run.m_bPaused || run.m_bStopped) continue;
    const uint8_t trigger = TriggerOf(run);
    if (dying && trigger != 3) continue;
    if (run.Step() == 1) m_vRunFlow[i].End(*this);
    if (HasVanished() || (!dying && trigger != 3 && m_nHp <= 0)) {
      clearCurrent();
      return 1;
    }
  }
  clearCurrent();
  AfterFlowPass();
  if (m_bDeleteFlows) {
    for (size_t i = m_vRunFlow.size(); i-- > 0;)
      if (m_vRunFlow[i].m_bDeleteReq) StopFlow(static_cast<int32_t>(i));
    m_bDeleteFlows = 0;
  }
  if (m_bIdEnded) {
    for (size_t id = 0; id < m_vIdEnded.size() && id < m_vIdRunning.size(); ++id) {
      if (!m_vIdEnded[id]) continue;
      m_vIdEnded[id] = 0;
      m_vIdRunning[id] = 0;
    }
    m_bIdEnded = 0;
  }
  if (!m_bMoved && m_dMoveVx == 0 && m_dMoveVy == 0) m_Anime.Change(m_bFlying ? 2 : 0, 1);
  return m_nHp <= 0 ? 1 : 0;
}
