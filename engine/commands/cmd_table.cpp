// One tick of a command: the kind's handler from the table.  Kinds 17 to
// 38 take their definition out of the running command and call a body
// that item commands share.
#include "engine/commands/cmd_table.h"

#include <utility>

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

// Whether a shared kind has no body.  A call, not a comparison in the
// template below: there the entry is known while compiling, and a check of
// a known function's address would be a warning in every kind that has one.
bool NoBody(CmdBodyFn body) { return body == nullptr; }

// Action kind Kind >= kCmdStageClear: its shared body with the running
// command's definition; nothing for a kind without one.
template <int32_t Kind>
int32_t SharedEntry(cChara& c, cRunCmd& run) {
  const CmdBodyFn body = SharedCmdBodies[Kind - kCmdStageClear];
  if (NoBody(body) || run.m_lpCmd == nullptr) return 0;
  return body(c, *run.m_lpCmd);
}

template <size_t... K>
constexpr std::array<CmdExecFn, kCmdKindCount> MakeExecTable(std::index_sequence<K...>) {
  std::array<CmdExecFn, kCmdKindCount> table = {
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
      SharedEntry<kCmdStageClear + static_cast<int32_t>(K)>...,
  };
  table[kCmdStageClear] = CmdStageClearEntry;
  table[kCmdMessage] = CmdMessageEntry;
  return table;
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
  EngineUserSound(static_cast<int16_t>(cmd.ParamOrZero(0)));  // nothing for 0
  return 0;
}

int32_t CmdRunCode(cChara& c, const cEdCmd& cmd) {
  RunCode(cmd.m_strName, c);
  return 0;
}

constexpr std::array<CmdBodyFn, kSharedCmdKindCount> SharedCmdBodies = {
    CmdStageClear,                     // 17
    DisplayRow<kDisplayGameWait>,      // 18 game wait
    nullptr,                           // 19 message
    CmdWarp,                           // 20
    CmdSetTarget,                      // 21
    CmdStatusOp,                       // 22 status
    CmdStatusOp2,                      // 23
    CmdVanish,                         // 24
    CmdGetItem,                        // 25
    CmdChangeGraphic,                  // 26
    CmdChangeAnimeSet,                 // 27
    CmdPlayAnime,                      // 28
    DisplayRow<kDisplayEffect>,        // 29 effect
    DisplayRow<kDisplayCharaEffect>,   // 30 character effect
    DisplayRow<kDisplayScrEffect>,     // 31 screen effect
    DisplayRow<kDisplayPicture>,       // 32 picture
    DisplayRow<kDisplayScreenColor>,   // 33 screen colour
    DisplayRow<kDisplayBackground>,    // 34 background
    CmdPlaySound,                      // 35
    DisplayRow<kDisplayPlayBgm>,       // 36 music
    CmdRunCode,                        // 37 code
    CmdArrange,                        // 38
    nullptr,                           // 39 loop
};

constexpr std::array<CmdExecFn, kCmdKindCount> CmdExecTable =
    MakeExecTable(std::make_index_sequence<kSharedCmdKindCount>{});

const CmdStartFn CmdStartTable[kCmdKindCount] = {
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
  if (kind >= kCmdKindCount) return 0;
  return CmdExecTable[kind](*this, run);
}
