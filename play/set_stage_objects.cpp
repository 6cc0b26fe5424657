// The objects of a stage being set up: the hero, the computer's
// characters and the items at their placements, the links to the hero and
// the stage-start flows.
#include <algorithm>
#include <vector>

#include "content/ed_stage.h"
#include "core/checked.h"
#include "core/report.h"
#include "engine/flow/flow_compare.h"
#include "engine/objects/chara_lists.h"
#include "engine/rules/death_rules.h"
#include "engine/rules/placement.h"
#include "engine/state/map_tiles.h"
#include "play/scene_game.h"
#include "project/save_data.h"

namespace {

// The centre of stage tile (x, y) in map pixels.
int32_t TileCentre(int32_t tile) { return static_cast<int32_t>(((int64_t{tile} + kMapMargin) * 32) | 16); }

// LinkHeroAndParent(nullptr) for every hero, then for every computer's
// character.  Each character enters the hero's links once, so a link can
// only repeat one the hero had before: those characters alone look
// through the links.
void LinkStageCharasToHero() {
  cChara* hero = TheHero();
  std::vector<const cChara*> had;
  if (hero != nullptr) {
    for (const cCharaLink& l : hero->m_vLinkFrom)
      if (l.nSlot == 0) had.push_back(l.lpChara);
    std::sort(had.begin(), had.end());
    hero->m_vLinkFrom.reserve(hero->m_vLinkFrom.size() + HeroList.size() + NpcList.size());
  }
  const auto link = [&](cChara& c) {
    c.LinkHeroAndParent(nullptr, !std::binary_search(had.begin(), had.end(), &c));
  };
  for (cHero& h : HeroList) link(h);
  for (cNpc& npc : NpcList) link(npc);
}

}  // namespace

cEdChara* cSceneGame::PlacedHeroDef() {
  std::vector<cEdChara>& placed = g_Stage.m_PlacedCharas;
  if (placed.empty()) return nullptr;
  const int32_t hero = g_Stage.FindHero();
  return &placed[hero >= 0 ? static_cast<size_t>(hero) : 0];
}

// A hero placed beyond the map with its margins (only a damaged file's tile
// or offset puts it there) starts at the map's edge instead: play looks its
// tiles up from the first frame on.  A hero on the map stays as placed.
void cSceneGame::KeepHeroOnMap(cHero& hero) {
  const double right = std::max(0, m_ScrollX.m_nExtent - hero.m_nWidth);
  const double bottom = std::max(0, m_ScrollY.m_nExtent - hero.m_nHeight);
  if (hero.m_dX >= 0 && hero.m_dX <= right && hero.m_dY >= 0 && hero.m_dY <= bottom) return;
  hero.m_dX = std::clamp(hero.m_dX, 0.0, right);
  hero.m_dY = std::clamp(hero.m_dY, 0.0, bottom);
  hero.LimitX(2);
  hero.LimitY(2);
}

void cSceneGame::CreateHero() {
  // A stage without characters (the loader refuses such files; a stage
  // made otherwise may have none) gets a hero of the default definition.
  static cEdChara fallback;
  cEdChara* placed = PlacedHeroDef();
  cEdChara& def = placed != nullptr ? *placed : fallback;
  const bool moved = g_SaveData.bNextStart != 0;
  if (moved) def.m_nFacing = static_cast<uint8_t>(g_SaveData.nNextStartFacing);
  cHero& hero = HeroList.emplace_back();
  const int32_t key = m_nCharaSerial++;
  hero.Create(key, def, TileCentre(def.m_wTileX), TileCentre(def.m_wTileY), 0, 0);
  if (moved) {
    def.m_wTileX = static_cast<uint16_t>(g_SaveData.nNextStartX);
    def.m_wTileY = static_cast<uint16_t>(g_SaveData.nNextStartY);
  }
  hero.SetTilePos(def.m_wTileX, def.m_wTileY);
  const int32_t dx = def.GetOffsetX(0, def.m_nFacing);
  const int32_t dy = def.GetOffsetY(0, def.m_nFacing);
  hero.m_dX += dx;
  hero.m_dRight += dx;
  hero.m_dY += dy;
  hero.m_dBottom += dy;
  KeepHeroOnMap(hero);
  if (g_Stage.m_bCarryIn != 0) g_SaveData.GetCarriedPair(0, hero.m_nHp, hero.m_nSp);
  hero.m_Anime.Start(hero.m_bFlying ? 2 : 0, 1);
}

void cSceneGame::ScrollToHero() {
  cHero* hero = TheHero();
  if (hero == nullptr) return;
  m_ScrollX.m_dPos = hero->m_dX - 320 + hero->m_nWidth / 2;
  m_ScrollX.Clamp();
  m_ScrollY.m_dPos = hero->m_dY - 240 + hero->m_nHeight / 2;
  m_ScrollY.Clamp();
  hero->UpdateRect();
  if (hero->m_Def.m_bViewLimit != 0) {
    m_nViewRadius = hero->m_Def.m_nViewRange * 16;
    CreateViewMask();
  }
}

void cSceneGame::PlaceStageObjects() {
  std::vector<cEdItem>& items = g_Stage.m_PlacedItems;
  std::vector<uint8_t> carried(items.size(), 0);
  cLikeFlows& like = m_LikeFlows;
  like.BeginPlacing();
  for (cEdChara& def : g_Stage.m_PlacedCharas) {
    if (def.m_nOperation != kCharaByComputer) continue;
    const int32_t i = def.m_nCarriedItem;
    // An index outside the placed items (a damaged file) carries nothing.
    if (i < 0 || static_cast<size_t>(i) >= items.size()) {
      PlacePlacedChara(NpcList, m_nCharaSerial, def, nullptr, like);
      continue;
    }
    ++m_nItemSerial;
    PlacePlacedChara(NpcList, m_nCharaSerial, def, &items[static_cast<size_t>(i)], like);
    carried[static_cast<size_t>(i)] = 1;
  }
  for (size_t i = 0; i < items.size(); ++i)
    if (carried[i] == 0)
      PlaceItem(ItemList, items[i].m_wTileX, items[i].m_wTileY, m_nItemSerial, items[i]);
  like.EndPlacing();
  DropStageSlots();
  DebugLogPrintf("11");
  DebugLogPrintf("12");
  DebugLogPrintf("C");
  DebugLogPrintf("D");
  for (cHero& hero : HeroList) CheckedAt(m_CharaFaction, hero.Faction() & 7).push_back(&hero);
  for (cNpc& npc : NpcList) CheckedAt(m_CharaFaction, npc.Faction() & 7).push_back(&npc);
}

void cSceneGame::LinkAndStart(int32_t order) {
  LinkStageCharasToHero();
  if (order == 0) FlagActiveObjects();
  if (cHero* hero = TheHero()) hero->RunTrigger(kTriggerBeforeStage);
  for (auto it = NpcList.begin(); it != NpcList.end();) {
    cNpc& npc = *it;
    if (order == 0 && npc.m_bActive == 0) {
      ++it;
      continue;
    }
    npc.RunTrigger(kTriggerBeforeStage);
    if (npc.HasVanished() != 0) {
      it = RemoveGameObject(NpcList, it);
    } else if (npc.m_nHp <= 0) {
      KillChara(npc);
      it = RemoveGameObject(NpcList, it);
    } else {
      ++it;
    }
  }
}
