// Block summons: a tile of the map grid put in, erased or toggled, and
// taken back when the new block would bury a character the summon spares.
#include <algorithm>

#include "content/ed_block.h"
#include "content/ed_shot.h"
#include "content/palette.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "engine/objects/chara_lists.h"
#include "engine/rules/placement.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"

namespace {

enum : uint8_t { kSummonPut = 0, kSummonErase = 1, kSummonToggle = 2 };

void PutBlock(cMapTile& tile, const cEdBlock& block) {
  static_cast<cEdBlock&>(tile) = block;
  tile.m_bCondPassed = 0;
  tile.m_bGridEmpty = 0;
}

bool ShowsBlock(cMapTile& tile) {
  return tile.m_sGraphic != 0 && g_lpSceneGame->CheckBlockConds(tile) != 0;
}

// Puts the block in; with an overlap byte set, a buried character the
// byte spares takes the tile back.
void PutIn(int32_t index, int32_t col, int32_t row, const cEdShot& params, const cEdBlock& block) {
  cMapTile& tile = g_MapTiles.Edit(index);
  if (!params.m_nSummonSetting56 && !params.m_nSummonSetting57) {
    PutBlock(tile, block);
    PlaceBlockInTile(index, col, row, params);
    return;
  }
  const cMapTile backup = tile;
  PutBlock(tile, block);
  if (PlaceBlockInTile(index, col, row, params) == 1) g_MapTiles.Edit(index) = backup;
}

}  // namespace

void SummonBlock(double x, double y, int32_t /*firerFacing*/, const cEdShot& params,
                 const cEdBlock& block) {
  cGameState& game = *g_lpSceneGame;
  const int32_t col = DoubleToInt32(x + 16.5) >> 5;
  const int32_t row = DoubleToInt32(y + 16.5) >> 5;
  const int64_t index64 = int64_t{col} + (int64_t{row} << game.m_ScrollX.m_nRowShift);
  if (index64 < 0 || index64 >= static_cast<int64_t>(g_MapTiles.size())) return;
  const int32_t index = static_cast<int32_t>(index64);
  cMapTile& tile = g_MapTiles.Edit(index);
  if (tile.m_bFixed && (game.m_Rules.bProtectTiles || ShowsBlock(tile))) return;
  const auto erase = [&]() {
    if (g_CommonPalette.m_Blocks.empty()) return;
    PutBlock(tile, CheckedAt(g_CommonPalette.m_Blocks, 0));
  };
  switch (params.m_nBlockSummonMode) {
    case kSummonPut:
      PutIn(index, col, row, params, block);
      break;
    case kSummonErase:
      erase();
      break;
    case kSummonToggle: {
      std::vector<int32_t>& done = game.m_vSummonedTiles;
      if (std::find(done.begin(), done.end(), index) != done.end()) break;
      if (ShowsBlock(tile))
        erase();
      else
        PutIn(index, col, row, params, block);
      done.push_back(index);
      break;
    }
    default:
      break;
  }
}

int32_t PlaceBlockInTile(int32_t index, int32_t col, int32_t row, const cEdShot& params) {
  const double left = col * 32.0;
  const double top = row * 32.0;
  const double right = left + 32 - 0.1;
  const double bottom = top + 32 - 0.1;
  const auto buries = [&](const cChara& c) {
    return !c.m_bDead && TileHitKind(index, c.m_nCollisionKind) != 0 &&
           c.OverlapsBox(left, top, right, bottom);
  };
  if (cHero* hero = TheHero(); hero != nullptr && buries(*hero)) {
    hero->m_bEmbedded = 2;
    if (params.m_nSummonSetting56) return 1;
  }
  for (cNpc& npc : NpcList) {
    if (!npc.m_bActive || !buries(npc)) continue;
    npc.m_bEmbedded = 2;
    if (params.m_nSummonSetting57) return 1;
  }
  return 0;
}
