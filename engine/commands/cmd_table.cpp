// One tick of a command: the kind's handler from the table.  Kinds 17 to
// 38 take their definition out of the running command and call a body
// that item commands share.
#include "engine/commands/cmd_table.h"

#include "content/ed_cmd.h"
#include "engine/commands/display_rows.h"
#include "engine/commands/flow_cmds.h"
#include "engine/commands/target_cmds.h"
#include "engine/flow/formula.h"
#include "engine/flow/status_ops.h"
#include "engine/objects/chara.h"
#include "engine/rules/spawn_summon.h"
#include "engine/shots/emit_shots.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"

namespace {

int32_t NoOp(cChara&, cRunCmd&) { return 0; }

// The command's sound unless it only sounds on screen and the character is
// off screen.
void CmdSound(const cChara& c, const cEdCmd& cmd) {
  if (cmd.m_bSoundOnScreen && !c.m_bOnScreen) return;
  EngineUserSound(cmd.m_wSound);
}

// Ticks per tenth of a second.
int32_t TenthTicks() { return 6 * FrameScale(); }

int32_t CmdJump(cChara& c, cRunCmd& run) {
  c.m_bScreenAnchorX = c.m_bScreenAnchorY = 0;
  // The jump counts its own ticks (it gives up waiting after 4 x N).
  c.Jump(run);
  return 0;
}

// Shots and summons: the sound, then one execution of the command's
// emitter, again every tenth of a second.  A command without its shot
// record only lasts its time.
template <void (*Emit)(cChara&, cRunCmd&, cEdShot&)>
int32_t CmdRepeatedSpawn(cChara& c, cRunCmd& run) {
  if (run.m_nTicks == 0 && run.m_lpCmd != nullptr) {
    CmdSound(c, *run.m_lpCmd);
    if (run.m_lpCmd->m_pShot) Emit(c, run, *run.m_lpCmd->m_pShot);
  }
  if (++run.m_nTicks >= TenthTicks()) run.m_nTicks = 0;
  return 0;
}

void EmitShotsOfGame(cChara& c, cRunCmd& run, cEdShot& def) {
  EmitShots(&g_lpSceneGame->m_ShotList, c, run, def);
}

// The sword acts once per run: one sword shot, entered with its owner.
int32_t CmdSword(cChara& c, cRunCmd& run) {
  if (run.m_nTicks == 0 && run.m_lpCmd != nullptr) {
    CmdSound(c, *run.m_lpCmd);
    if (run.m_lpCmd->m_pShot) {
      cGameState& game = *g_lpSceneGame;
      cShot temp;
      temp.Init(game.m_nShotSerial, &c, 12, *run.m_lpCmd->m_pShot, SHOTSPAWN{});
      cShot& sword = AddShot(game.m_ShotList, temp);
      ++game.m_nShotSerial;
      sword.m_bErased = 0;
      if (sword.m_lpParent != nullptr) sword.LinkOwner();
    }
  }
  ++run.m_nTicks;
  return 0;
}

// Kind 19: the message continues the one the flow's previous message left
// open.
int32_t CmdMessageEntry(cChara& c, cRunCmd& run) {
  if (run.m_lpCmd == nullptr) return 0;
  const cRunFlow* flow = g_lpSceneGame->m_lpCurFlow;
  return CmdShowMessage(c, *run.m_lpCmd, flow != nullptr ? flow->m_bMsgOpen : 0);
}

constexpr auto kGraphic = &CmdChangeGraphic;
constexpr auto kAnimeSet = &CmdChangeAnimeSet;

template <int32_t (*Body)(cChara&, const cEdCmd&)>
int32_t Entry(cChara& c, cRunCmd& run) {
  if (run.m_lpCmd == nullptr) return 0;
  return Body(c, *run.m_lpCmd);
}

void StartMoveTime(cRunCmd& run, cChara& c) {
  if (run.m_lpCmd == nullptr || !run.m_lpCmd->m_pMove) return;
  CalcMoveTime(run, *run.m_lpCmd->m_pMove, c.m_sClone);
}

void StartHoming(cRunCmd& run, cChara& c) {
  if (run.m_lpCmd == nullptr || !run.m_lpCmd->m_pMove) return;
  const cEdMove& mv = *run.m_lpCmd->m_pMove;
  run.m_nRange =
      static_cast<int32_t>(int64_t{mv.m_sHoming} + int64_t{mv.m_sHomingStep} * c.m_sClone);
  CalcMoveTime(run, mv, c.m_sClone);
}

void StartJump(cRunCmd& run, cChara& c) {
  if (run.m_lpCmd == nullptr) return;
  const cEdCmd& cmd = *run.m_lpCmd;
  const int8_t height = static_cast<int8_t>(cmd.ParamOrZero(2));
  run.m_dSpeed = c.JumpSpeedHbl(height);
  run.m_sDuration = static_cast<int16_t>(c.JumpDuration(height));
  run.m_nUseTime = static_cast<int32_t>(int64_t{run.m_sDuration} * 6 * FrameScale());
}

}  // namespace

int32_t CmdPlaySound(cChara& c, const cEdCmd& cmd) {
  if (cmd.m_bSoundOnScreen && !c.m_bOnScreen) return 0;
  if (!cmd.m_Params.empty()) EngineUserSound(static_cast<int16_t>(cmd.m_Params[0]));
  return 0;
}

int32_t CmdRunCode(cChara& c, const cEdCmd& cmd) {
  RunCode(cmd.m_strName, c);
  return 0;
}

const CmdExecFn CmdExecTable[40] = {
    NoOp,                                    // 0
    NoOp,                                    // 1 wait
    CmdLinearMove,                           // 2
    CmdGroundTurnMove,                       // 3
    CmdCircleMove,                           // 4
    CmdRushMove,                             // 5
    CmdHomingMove,                           // 6
    CmdEvadeMove,                            // 7
    CmdStopMove,                             // 8
    CmdTurn,                                 // 9
    CmdJump,                                 // 10
    CmdRepeatedSpawn<EmitShotsOfGame>,       // 11 shot
    CmdSword,                                // 12
    CmdRepeatedSpawn<EmitSummonBlock>,       // 13 block summon
    CmdRepeatedSpawn<EmitSummonChara>,       // 14 character summon
    CmdRepeatedSpawn<EmitSummonItem>,        // 15 item summon
    CmdFlowOp,                               // 16
    CmdStageClearEntry,                      // 17
    Entry<DisplayRow<kDisplayGameWait>>,     // 18 game wait
    CmdMessageEntry,                         // 19 message
    Entry<CmdWarp>,                          // 20
    Entry<CmdSetTarget>,                     // 21
    Entry<CmdStatusOp>,                      // 22 status
    Entry<CmdStatusOp2>,                     // 23
    Entry<CmdVanish>,                        // 24
    Entry<CmdGetItem>,                       // 25
    Entry<kGraphic>,                         // 26
    Entry<kAnimeSet>,                        // 27
    Entry<CmdPlayAnime>,                     // 28
    Entry<DisplayRow<kDisplayEffect>>,       // 29 effect
    Entry<DisplayRow<kDisplayCharaEffect>>,  // 30 character effect
    Entry<DisplayRow<kDisplayScrEffect>>,    // 31 screen effect
    Entry<DisplayRow<kDisplayPicture>>,      // 32 picture
    Entry<DisplayRow<kDisplayScreenColor>>,  // 33 screen colour
    Entry<DisplayRow<kDisplayBackground>>,   // 34 background
    Entry<CmdPlaySound>,                     // 35
    Entry<DisplayRow<kDisplayPlayBgm>>,      // 36 music
    Entry<CmdRunCode>,                       // 37 code
    Entry<CmdArrange>,                       // 38
    NoOp,                                    // 39 loop
};

const CmdStartFn CmdStartTable[40] = {
    nullptr,     nullptr,       StartMoveTime, StartMoveTime, StartCircleMove, StartMoveTime,
    StartHoming, StartMoveTime, nullptr,       nullptr,       StartJump,       nullptr,
    nullptr,     nullptr,       nullptr,       nullptr,       nullptr,         nullptr,
    nullptr,     nullptr,       nullptr,       nullptr,       nullptr,         nullptr,
    nullptr,     nullptr,       nullptr,       nullptr,       nullptr,         nullptr,
    nullptr,     nullptr,       nullptr,       nullptr,       nullptr,         nullptr,
    nullptr,     nullptr,       nullptr,       nullptr,
};

int32_t cChara::ExecCmd(cRunCmd& run) {
  if (run.m_lpCmd == nullptr) return 0;
  const uint8_t kind = run.m_lpCmd->m_nKind;
  if (kind >= 40) return 0;
  return CmdExecTable[kind](*this, run);
}
