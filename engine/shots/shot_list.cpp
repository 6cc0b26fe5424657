// The game's shot list and its per-faction index, and the shots' part of
// a hit-check sub-step.
#include <algorithm>
#include <iterator>

#include "content/ed_stage.h"
#include "core/checked.h"
#include "engine/shots/shot.h"
#include "engine/state/game_state.h"

namespace {
// Takes the first pointer to `shot` out of its faction list (or, should
// its faction have changed since it was listed, out of the list that holds
// it).  A shot that remembers its entry in this game's lists is taken out
// there directly: its pointer is listed once, in the list it was added to.
void Unindex(cShot* shot) {
  if (g_lpSceneGame == nullptr) return;
  auto& factions = g_lpSceneGame->m_ShotFaction;
  cShot::cFactionEntry& entry = shot->m_FactionEntry;
  if (entry.game == g_lpSceneGame) {
    factions[entry.faction].erase(entry.pos);
    entry.game = nullptr;
    return;
  }
  const auto take = [&](std::list<cShot*>& l) {
    const auto it = std::find(l.begin(), l.end(), shot);
    if (it == l.end()) return false;
    l.erase(it);
    return true;
  };
  const int32_t f = shot->m_nCollisionKind;
  if (f >= 0 && static_cast<size_t>(f) < factions.size() && take(factions[static_cast<size_t>(f)]))
    return;
  for (auto& l : factions)
    if (take(l)) return;
}
}  // namespace

cShot& AddShot(std::list<cShot>& list, const cShot& shot) {
  list.push_back(shot);
  cShot& stored = list.back();
  cGameState* game = g_lpSceneGame;
  if (game == nullptr) return stored;
  std::list<cShot*>& faction = CheckedAt(game->m_ShotFaction, stored.m_nCollisionKind);
  faction.push_back(&stored);
  if (&list == &game->m_ShotList)
    stored.m_FactionEntry = {game, static_cast<size_t>(&faction - game->m_ShotFaction.data()),
                             std::prev(faction.end())};
  return stored;
}

std::list<cShot>::iterator RemoveShotNow(std::list<cShot>& list, std::list<cShot>::iterator node) {
  Unindex(&*node);
  return list.erase(node);
}

std::list<cShot>::iterator RemoveShot(std::list<cShot>& list, std::list<cShot>::iterator node) {
  if (g_lpSceneGame != nullptr && g_lpSceneGame->m_bShotListBusy) {
    MarkShotErased(*node);
    return std::next(node);
  }
  return RemoveShotNow(list, node);
}

void SweepErasedShots(std::list<cShot>& list) {
  // The game's list holds no flagged shot while no shot has been flagged
  // since it was last swept.
  cGameState* game = g_lpSceneGame != nullptr && &g_lpSceneGame->m_ShotList == &list
                         ? g_lpSceneGame
                         : nullptr;
  const uint64_t marks = ShotEraseMarks();
  if (game != nullptr && game->m_nSweptMarks == marks) return;
  for (auto it = list.begin(); it != list.end();)
    it = it->m_bErased ? RemoveShotNow(list, it) : std::next(it);
  if (game != nullptr) game->m_nSweptMarks = marks;
}

void ClearShots(cGameState& game) {
  for (auto& l : game.m_ShotFaction) l.clear();
  game.m_ShotList.clear();
}

void StepShots(std::list<cShot>& list, int32_t firstSubStep) {
  for (auto it = list.begin(); it != list.end();) {
    cShot& s = *it;
    if (const auto next = std::next(it); next != list.end()) PrefetchShot(*next);
    if (s.Move()) {
      it = RemoveShot(list, it);
      continue;
    }
    s.ApplyGravity();
    s.StepY();
    s.StepX();
    // Erase area 3 for shots of the user's characters, 4 for the
    // computer's.
    if (firstSubStep && s.m_bShot &&
        s.CheckLeaveArea(g_Stage.m_Areas[s.m_nOperation == 0 ? 3 : 4])) {
      it = RemoveShot(list, it);
      continue;
    }
    if (s.HitBlocks()) {
      it = RemoveShot(list, it);
      continue;
    }
    ++it;
  }
}
