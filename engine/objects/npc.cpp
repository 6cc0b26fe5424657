#include "engine/objects/npc.h"

#include "content/ed_cmd.h"
#include "content/ed_stage.h"
#include "core/numeric.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"

cNpcPresence::cNpcPresence() { NoteNpcsChanged(); }
cNpcPresence::cNpcPresence(const cNpcPresence&) { NoteNpcsChanged(); }
cNpcPresence& cNpcPresence::operator=(const cNpcPresence&) {
  NoteNpcsChanged();
  return *this;
}
cNpcPresence::~cNpcPresence() { NoteNpcsChanged(); }

cNpc::cNpc() { m_nOperation = 1; }

namespace {

// One axis of a box: its first edge from the whole-pixel part of the
// position, the last from its size.
void EdgesOnAxis(double* edge, const int32_t* box, int32_t axis, double pos) {
  edge[axis] = static_cast<double>(DoubleToInt32(pos)) + box[axis];
  edge[axis + 2] = edge[axis] + box[axis + 2] - 1;
}

}  // namespace

void UpdateBoxEdgesX(cChara& c) {
  EdgesOnAxis(c.m_CharaBoxEdge, c.m_CharaBox, 0, c.m_dX);
  EdgesOnAxis(c.m_ShotBoxEdge, c.m_ShotBox, 0, c.m_dX);
}

void UpdateBoxEdgesY(cChara& c) {
  EdgesOnAxis(c.m_CharaBoxEdge, c.m_CharaBox, 1, c.m_dY);
  EdgesOnAxis(c.m_ShotBoxEdge, c.m_ShotBox, 1, c.m_dY);
}

void cNpc::OnMovedX() { LimitX(2); }

void cNpc::OnMovedY() { LimitY(2); }

void cNpc::Jump(cRunCmd& run) {
  const bool busy = m_bInAir || m_bJumpRequest || m_bImpact || m_bContact;
  ++run.m_nTicks;
  const auto start = [&]() {
    run.m_bStarted = 1;
    const cEdCmd* cmd = run.m_lpCmd;
    if (cmd != nullptr && !(cmd->m_bSoundOnScreen && !m_bOnScreen)) EngineUserSound(cmd->m_wSound);
    m_dVy = run.m_dSpeed;
    m_bJump = m_bJump2 = 1;
    m_bOnBlockChara = 0;
  };
  if (g_lpSceneGame->m_Rules.bSimpleJump) {
    if (!busy) start();
    return;
  }
  if (run.m_bStarted) {
    if (IsStanding()) {
      m_bJumpRequest = m_bImpact = 0;
      run.m_nRemain = 0;
    }
    return;
  }
  if (busy) {
    if (run.m_nTicks > 4 * g_Stage.m_nFrameScale) {
      run.m_bStarted = 1;
      m_bJumpRequest = m_bImpact = 0;
      run.m_nRemain = 0;
    }
    return;
  }
  start();
}
