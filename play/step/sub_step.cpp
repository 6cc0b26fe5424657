// One hit-check sub-step of play: activity, lifetimes, the per-sub-step
// clears, the scroll, the three passes over the characters, the shots,
// the erase areas, and the hero's blocks, attacks and items.
#include <climits>

#include "content/ed_stage.h"
#include "engine/objects/chara_lists.h"
#include "engine/rules/death_rules.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"
#include "play/scene_game.h"
#include "play/step/step_parts.h"

namespace {

constexpr int32_t kNoLifetime = INT32_MAX;
enum : int32_t { kAreaCharas = 0, kAreaBlockCharas = 1, kAreaItems = 2 };

bool Alive(const cHero* hero) { return hero != nullptr && !hero->m_bDead; }

// Computer characters and items with a lifetime lose one sub-step of it
// and go once it runs out.
void CountLifetimes() {
  for (auto it = NpcList.begin(); it != NpcList.end();) {
    if (!it->m_bDead && it->m_nLife != kNoLifetime && --it->m_nLife < 0)
      it = RemoveGameObject(NpcList, it);
    else
      ++it;
  }
  for (auto it = ItemList.begin(); it != ItemList.end();) {
    if (it->m_nLife != kNoLifetime && --it->m_nLife < 0)
      it = ItemList.erase(it);
    else
      ++it;
  }
}

void ClearSubStepState(cHero* hero) {
  for (cNpc& npc : NpcList) {
    npc.TickInvincible();
    npc.ClearHitFlags();
    npc.SavePrevPos();
  }
  if (hero == nullptr) return;
  hero->TickInvincible();
  hero->ClearHitFlags();
  hero->SavePrevPos();
  hero->SaveFacing();
  hero->SaveState();
}

// Characters and items that have left their erase area go.
void EraseLeavers(cSceneGame& game) {
  const auto leave = [](int32_t on, bool blockCharas, int32_t area) {
    if (!on) return;
    for (auto it = NpcList.begin(); it != NpcList.end();) {
      const cNpc& npc = *it;
      if (npc.IsBlockChara() == blockCharas && !npc.m_bDead && npc.m_bActive &&
          npc.CheckLeaveArea(g_Stage.m_Areas[area]))
        it = RemoveGameObject(NpcList, it);
      else
        ++it;
    }
  };
  leave(game.m_bEraseChara, false, kAreaCharas);
  leave(game.m_bEraseBlockChara, true, kAreaBlockCharas);
  if (!game.m_bEraseItem) return;
  for (auto it = ItemList.begin(); it != ItemList.end();) {
    if (it->CheckLeaveArea(g_Stage.m_Areas[kAreaItems]))
      it = ItemList.erase(it);
    else
      ++it;
  }
}

}  // namespace

namespace playstep {

Next RunSubStep(cSceneGame& game, int32_t subStep) {
  using enum Next;
  game.m_nHitStep = subStep;
  ++game.m_nHitStepTotal;
  game.FlagActiveObjects();
  cHero* hero = TheHero();
  if (Alive(hero)) CountLifetimes();
  ClearSubStepState(hero);
  game.m_ScrollX.Advance();
  game.m_ScrollY.Advance();
  if (Alive(hero) && RunBlockCharas(game) == kEndFrame) return kEndFrame;
  if (Alive(hero) && RunHero(game, *hero) == kEndFrame) return kEndFrame;
  if (Alive(hero) && RunOtherCharas(game) == kEndFrame) return kEndFrame;
  StepShots(game.m_ShotList, subStep == 1 ? 1 : 0);
  if (subStep == 1 && Alive(hero)) EraseLeavers(game);
  if (Alive(hero)) {
    if (OnHeroRule(game, game.TouchBlock(*hero)) == kEndFrame) return kEndFrame;
    if (OnHeroRule(game, game.CheckAttacks()) == kEndFrame) return kEndFrame;
  }
  if (Alive(hero) && OnHeroRule(game, game.CheckItems(*hero)) == kEndFrame) return kEndFrame;
  return kGoOn;
}

Next HeroDies(cSceneGame& game) {
  EngineHooks().requestSound(8);
  cHero* hero = TheHero();
  if (hero != nullptr && hero->Die() == 1) return StageEnds(game);
  return Next::kEndFrame;
}

Next StageEnds(cSceneGame& game) {
  game.BeginResult();
  game.SetStep(kStepResult);
  return Next::kEndFrame;
}

Next OnHeroRule(cSceneGame& game, int32_t result) {
  if (result == 1) return StageEnds(game);
  if (result == 2) return HeroDies(game);
  return Next::kGoOn;
}

}  // namespace playstep
