// Placing and summoning characters and items.
#include "engine/rules/placement.h"

#include "content/ed_chara.h"
#include "content/ed_item.h"
#include "content/ed_shot.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "engine/flow/flow_compare.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"

namespace {

// Clone i's offsets move the box and, unless the project keeps it, the
// placement position.  Bit 0 of the result: an offset across, bit 1: one
// down.
int32_t ShiftClone(cNpc& npc, const cEdChara& def, int32_t i, int32_t facing) {
  const int32_t dx = def.GetOffsetX(i, facing);
  const int32_t dy = def.GetOffsetY(i, facing);
  npc.m_dX += dx;
  npc.m_dRight += dx;
  npc.m_dY += dy;
  npc.m_dBottom += dy;
  const int32_t moved = (dx != 0 ? 1 : 0) | (dy != 0 ? 2 : 0);
  if (g_lpSceneGame->m_Rules.bKeepPlacePos) return moved;
  npc.m_nPlace[0] = static_cast<int32_t>(int64_t{npc.m_nPlace[0]} + dx);
  npc.m_nPlace[1] = static_cast<int32_t>(int64_t{npc.m_nPlace[1]} + dy);
  return moved;
}

// The clone count is a signed byte: a negative count makes nothing.
int32_t CloneCount(const cEdChara& def) { return static_cast<int8_t>(def.m_nCopies); }

int32_t LifeTicks(const cEdShot& params) {
  return static_cast<int32_t>(int64_t{params.m_sRange} * FrameScale() * 6);
}

void PlaceClones(std::list<cNpc>& list, int32_t x, int32_t y, int32_t& serial, const cEdChara& def,
                 const cEdItem* item, std::shared_ptr<std::vector<cEdFlow>> flows) {
  // The placed definition outlives the placing and nothing here writes it.
  const int32_t px = static_cast<int32_t>(((int64_t{x} + kMapMargin) * 32) | 16);
  const int32_t py = static_cast<int32_t>(((int64_t{y} + kMapMargin) * 32) | 16);
  for (int32_t i = 0; i <= CloneCount(def); ++i) {
    cNpc& npc = NewNpcSlot(list);
    npc.Create(serial, def, item, px, py, 0, 0, static_cast<int16_t>(i), flows);
    npc.PlaceAtTile(x, y);
    const int32_t moved = ShiftClone(npc, def, i, def.m_nFacing);
    if (!npc.IsInArea(1)) {
      list.pop_back();
      continue;
    }
    // An axis without an offset is where PlaceAtTile's limits left it.
    if ((moved & 1) != 0) npc.OnMovedX();
    if ((moved & 2) != 0) npc.OnMovedY();
    npc.UpdateRect();
    ++serial;
  }
}

}  // namespace

void PlaceChara(std::list<cNpc>& list, int32_t x, int32_t y, int32_t& serial, const cEdChara& def,
                const cEdItem* item) {
  PlaceClones(list, x, y, serial, def, item, nullptr);
}

void PlacePlacedChara(std::list<cNpc>& list, int32_t& serial, cEdChara& def, const cEdItem* item,
                      cLikeFlows& like) {
  std::shared_ptr<std::vector<cEdFlow>> flows = like.For(def);
  // The definition's flows are set aside while it is copied into its
  // characters, and put back however the placing ends.
  struct cLent {
    cEdChara& def;
    std::vector<cEdFlow> flows;
    ~cLent() { def.m_Flows = std::move(flows); }
  } lent{def, std::move(def.m_Flows)};
  def.m_Flows.clear();
  PlaceClones(list, def.m_wTileX, def.m_wTileY, serial, def, item, std::move(flows));
}
void PlaceItem(std::list<cItem>& list, int32_t x, int32_t y, int32_t& serial, const cEdItem& def) {
  cItem& item = NewItemSlot(list);
  item.SetDefinition(serial, def, 0);
  item.PlaceAtTile(x, y);
  item.m_dX += def.m_sOffsetX;
  item.m_dRight += def.m_sOffsetX;
  item.m_dY += def.m_sOffsetY;
  item.m_dBottom += def.m_sOffsetY;
  if (!item.IsInArea(1)) {
    list.pop_back();
    return;
  }
  // Without offsets the item is where PlaceAtTile's limits left it.
  if (def.m_sOffsetX != 0) item.LimitX(2);
  if (def.m_sOffsetY != 0) item.LimitY(2);
  item.UpdateRect();
  ++serial;
}

void SummonChara(std::list<cNpc>& list, double x, double y, int32_t facing, int32_t side,
                 int32_t /*firerFacing*/, const cEdShot& params, const cEdChara& defIn,
                 int32_t& serial, cChara* firer) {
  cGameState& game = *g_lpSceneGame;
  cEdChara def = defIn;
  def.m_nFacing = static_cast<uint8_t>(facing);
  def.m_nSide = static_cast<uint8_t>(side);
  if (params.m_nSummonSetting61) def.m_nScore = 0;  // the no-score option
  for (int32_t i = 0; i <= CloneCount(def); ++i) {
    cNpc& npc = list.emplace_back();
    npc.Create(serial, def, nullptr, DoubleToInt32(x + 16), DoubleToInt32(y + 16), 0, 0,
               static_cast<int16_t>(i));
    // The summon point is the top left of the character's cell.
    npc.m_dX = x + npc.m_nBaseDrawOfsX;
    npc.m_dY = y + npc.m_nBaseDrawOfsY;
    npc.m_dRight = npc.m_dX + npc.m_nWidth - 1;
    npc.m_dBottom = npc.m_dY + npc.m_nHeight - 1;
    ShiftClone(npc, def, i, facing);
    if (!npc.IsInArea(1)) {
      list.pop_back();
      continue;
    }
    npc.OnMovedX();
    npc.OnMovedY();
    npc.UpdateRect();
    if (game.IsAreaBlocked(npc)) {
      list.pop_back();
      continue;
    }
    npc.LinkHeroAndParent(firer);
    if (params.m_bRangeLimit) npc.m_nLife = LifeTicks(params);
    npc.m_bCreditOwner = params.m_nSummonValue1;
    npc.m_cAttackGroup = params.m_nSummonValue2;
    CheckedAt(game.m_CharaFaction, npc.Faction()).push_back(&npc);
    ++serial;
  }
}

void SummonItem(std::list<cItem>& list, double x, double y, int32_t /*firerFacing*/,
                const cEdShot& params, const cEdItem& def, int32_t& serial) {
  cItem& item = list.emplace_back();
  item.SetDefinition(serial, def, 0);
  item.m_dX = x + item.m_nDrawOfsX + def.m_sOffsetX;
  item.m_dY = y + item.m_nDrawOfsY + def.m_sOffsetY;
  item.m_dRight = item.m_dX + item.m_nWidth - 1;
  item.m_dBottom = item.m_dY + item.m_nHeight - 1;
  if (!item.IsInArea(1)) {
    list.pop_back();
    return;
  }
  item.LimitX(2);
  item.LimitY(2);
  if (params.m_bRangeLimit) item.m_nLife = LifeTicks(params);
  item.UpdateRect();
  ++serial;
}
