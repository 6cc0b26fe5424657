// The two passes over the computer characters in a sub-step: the block
// characters before the hero, the others after it.  Each runs its flows,
// moves against the map and the block characters, and dies when crushed.
#include "engine/objects/chara_lists.h"
#include "engine/rules/death_rules.h"
#include "engine/state/engine_hooks.h"
#include "play/scene_game.h"
#include "play/step/step_parts.h"

namespace {

using playstep::Next;
using enum Next;

constexpr int32_t kSoundKill = 9;

bool Takes(const cNpc& npc, bool blockChara) {
  return npc.IsBlockChara() == blockChara && !npc.m_bDead && npc.m_bActive && npc.m_bActiveNow;
}

// The character's flows reported its death: the kill, and with it the
// character goes at once, or stays for its death effect when the project
// keeps dying characters (then the drawing removes it).
Next KillAfterFlows(cSceneGame& game, const cNpcWalk& walk, cNpc& npc) {
  const int32_t r = game.KillChara(npc);
  if (walk.CurrentGone()) return r != 0 ? kEndFrame : kGoOn;
  if (game.m_Rules.bKeepDyingCharas) {
    if (r == 1) {
      RemoveGameObject(NpcList, npc);
      return kEndFrame;
    }
    EngineHooks().requestSound(kSoundKill);
  } else {
    RemoveGameObject(NpcList, npc);
  }
  return r != 0 ? kEndFrame : kGoOn;
}

// Crushed by the map or the block characters.
Next KillCrushed(cSceneGame& game, const cNpcWalk& walk, cNpc& npc) {
  EngineHooks().requestSound(kSoundKill);
  const int32_t r = game.KillChara(npc);
  if (r == 1 && !walk.CurrentGone()) RemoveGameObject(NpcList, npc);
  return r != 0 ? kEndFrame : kGoOn;
}

// The move against the map: MoveX, ResolveX, gravity and MoveY.  Sets
// `quiet` when the character is to go without a kill, `crushed` when the
// map crushed it.
void MoveOnMap(cSceneGame& game, cNpc& npc, bool& quiet, bool& crushed) {
  if (npc.MoveX() == 4) quiet = true;
  const int32_t x = game.ResolveX(npc);
  npc.ApplyGravity();
  const int32_t y = npc.MoveY();
  if (y == 7)
    crushed = true;
  else if (y == 8)
    quiet = true;
  else if (x == 2)
    crushed = true;
}

void SettleImpacts(cNpc& npc) {
  npc.DecayImpactX();
  npc.DecayImpactY();
}

// The end of a character's move: crushed, gone quietly off the map, or
// standing with its impacts settled.
Next EndMove(cSceneGame& game, const cNpcWalk& walk, cNpc& npc, bool crushed, bool quiet) {
  if (crushed) return KillCrushed(game, walk, npc);
  if (quiet)
    RemoveGameObject(NpcList, npc);
  else
    SettleImpacts(npc);
  return kGoOn;
}

}  // namespace

namespace playstep {

Next RunBlockCharas(cSceneGame& game) {
  cNpcWalk walk(NpcList);
  while (cNpc* npc = walk.Next()) {
    if (!Takes(*npc, true)) continue;
    npc->RunTrigger(0);
    if (npc->RunFlows(0)) {
      if (!walk.CurrentGone() && KillAfterFlows(game, walk, *npc) == kEndFrame) return kEndFrame;
      continue;
    }
    if (game.m_bStatusChanged && game.ProcessDeaths() != 0) return kEndFrame;
    if (walk.CurrentGone()) continue;
    bool quiet = false;
    bool crushed = false;
    MoveOnMap(game, *npc, quiet, crushed);
    const int32_t y = game.ResolveY(*npc);
    if (walk.CurrentGone()) continue;
    if (EndMove(game, walk, *npc, y == 2 || crushed, quiet) == kEndFrame) return kEndFrame;
  }
  return kGoOn;
}

Next RunOtherCharas(cSceneGame& game) {
  cNpcWalk walk(NpcList);
  while (cNpc* npc = walk.Next()) {
    if (!Takes(*npc, false)) continue;
    npc->RunTrigger(0);
    if (npc->RunFlows(0)) {
      if (walk.CurrentGone()) continue;
      if (npc->HasVanished()) {
        RemoveGameObject(NpcList, *npc);
        continue;
      }
      if (KillAfterFlows(game, walk, *npc) == kEndFrame) return kEndFrame;
      continue;
    }
    if (game.m_bStatusChanged && game.ProcessDeaths() != 0) return kEndFrame;
    if (walk.CurrentGone()) continue;
    if (npc->m_bOnBlockChara) game.CarryRider(*npc, NpcList);
    bool quiet = false;
    bool crushed = false;
    MoveOnMap(game, *npc, quiet, crushed);
    const int32_t y = game.ResolveY(*npc);
    const int32_t contact = game.CollideCharas(*npc, NpcList);
    game.RecheckX(*npc);
    game.RecheckY(*npc);
    if (walk.CurrentGone()) continue;
    const bool squeezed = (npc->m_bHitL && npc->m_bHitR) || (npc->m_bHitT && npc->m_bHitB);
    if (EndMove(game, walk, *npc, squeezed || crushed || y == 2 || contact == 2, quiet) ==
        kEndFrame)
      return kEndFrame;
  }
  return kGoOn;
}

}  // namespace playstep
