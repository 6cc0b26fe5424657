// Deaths after HP changes: the hero's ends the frame, a computer
// character without HP dies and leaves the lists (or stays for its death
// when the project keeps dying characters), one with its vanish flag goes
// without dying.
#include "engine/rules/death_rules.h"

#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"

namespace {

constexpr int32_t kSoundHeroDies = 8;
constexpr int32_t kDeathRulesSoundKill = 9;
constexpr int32_t kResultStep = 4;

// The innermost live walk; each walk links to the one around it.
cNpcWalk* g_lpInnermostWalk = nullptr;

void DeathRulesPlaySound(int32_t sound) { EngineHooks().requestSound(sound); }

}  // namespace

cNpcWalk::cNpcWalk(std::list<cNpc>& list) : m_lpList(&list), m_lpOuter(g_lpInnermostWalk) {
  g_lpInnermostWalk = this;
}

cNpcWalk::~cNpcWalk() {
  // Walks end in the reverse order of their start.
  g_lpInnermostWalk = m_lpOuter;
}

cNpc* cNpcWalk::Next() {
  if (!m_bStarted) {
    m_bStarted = 1;
    m_Cur = m_lpList->begin();
  } else if (m_bGone) {
    // The removal already moved the walk onto the follower.
    m_bGone = 0;
  } else if (m_Cur != m_lpList->end()) {
    ++m_Cur;
  }
  return m_Cur == m_lpList->end() ? nullptr : &*m_Cur;
}

std::list<cNpc>::iterator RemoveGameObject(std::list<cNpc>& list, std::list<cNpc>::iterator node) {
  if (node == list.end()) return node;
  cNpc& c = *node;
  c.UnlinkAll();
  if (cGameState* game = g_lpSceneGame) {
    // Its own side first; a side changed since it was listed leaves the
    // pointer elsewhere, so every side is cleared of it.
    for (std::list<cChara*>& side : game->m_CharaFaction) side.remove(&c);
    for (cShot& s : game->m_ShotList) s.m_HitList.remove(&c);
    if (game->m_lpCurChara == &c) game->m_lpCurChara = nullptr;
  }
  const auto next = std::next(node);
  for (cNpcWalk* w = g_lpInnermostWalk; w != nullptr; w = w->m_lpOuter) {
    if (w->m_lpList != &list || !w->m_bStarted || w->m_Cur != node) continue;
    w->m_Cur = next;
    w->m_bGone = 1;
  }
  return list.erase(node);
}

void RemoveGameObject(std::list<cNpc>& list, cNpc& npc) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (&*it != &npc) continue;
    RemoveGameObject(list, it);
    return;
  }
}

int32_t cGameState::KillChara(cChara& c) {
  const int32_t r = KillCheck(c);
  if (r == 1) {
    BeginResult();
    SetGameStep(kResultStep);
  } else if (r == 2) {
    DeathRulesPlaySound(kSoundHeroDies);
    cHero* hero = TheHero();
    if (hero != nullptr && hero->Die() == 1) {
      BeginResult();
      SetGameStep(kResultStep);
    }
  }
  return r;
}

int32_t cGameState::ProcessDeaths() {
  if (cHero* hero = TheHero(); hero != nullptr && hero->m_nHp <= 0) {
    // A hero already dead has had its death; the frame still ends.
    if (!hero->m_bDead) {
      DeathRulesPlaySound(kSoundHeroDies);
      if (hero->Die() == 1) {
        BeginResult();
        SetGameStep(kResultStep);
      }
    }
    return 1;
  }
  cNpcWalk walk(NpcList);
  while (cNpc* c = walk.Next()) {
    if (c->HasVanished()) {
      RemoveGameObject(NpcList, *c);
      continue;
    }
    // A character kept for its death has died already.
    if (c->m_nHp > 0 || c->m_bDead) continue;
    const int32_t r = KillChara(*c);
    if (walk.CurrentGone()) {
      if (r != 0) return 1;
      continue;
    }
    if (m_Rules.bKeepDyingCharas) {
      if (r == 1) {
        RemoveGameObject(NpcList, *c);
        return 1;
      }
      DeathRulesPlaySound(kDeathRulesSoundKill);
    } else {
      RemoveGameObject(NpcList, *c);
    }
    if (r != 0) return 1;
  }
  return 0;
}
