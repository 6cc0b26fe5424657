#include "engine/state/map_tiles.h"

#include <algorithm>

#include "content/ed_stage.h"
#include "core/checked.h"
#include "core/screen_size.h"
#include "engine/state/game_state.h"

cMapGrid g_MapTiles;

namespace {

// Every member of the tiles alike, the conditions only when neither has
// any (a status condition keeps the value it last fetched).  The inherit
// flags (on the heap, one read each) are those of the grid's empty tile
// while no block has been put in since the grid made it.
bool SameTile(const cMapTile& a, const cMapTile& b) {
  return a.m_wTileX == b.m_wTileX && a.m_wTileY == b.m_wTileY &&
         a.m_nInheritSource == b.m_nInheritSource && a.m_sInheritIndex == b.m_sInheritIndex &&
         a.m_nCondMode == b.m_nCondMode && a.m_bCondOnce == b.m_bCondOnce &&
         a.m_sGraphic == b.m_sGraphic && a.m_nGraphicKind == b.m_nGraphicKind &&
         a.m_sPattern == b.m_sPattern && a.m_bFront == b.m_bFront && a.m_bHidden == b.m_bHidden &&
         a.m_bOverlay == b.m_bOverlay && a.m_sOverlay == b.m_sOverlay &&
         a.m_nCollision == b.m_nCollision && a.m_cPassGroup == b.m_cPassGroup &&
         a.m_nFootEffect == b.m_nFootEffect && a.m_nFootValue == b.m_nFootValue &&
         a.m_nItemSource == b.m_nItemSource && a.m_sItemIndex == b.m_sItemIndex &&
         a.m_bFixed == b.m_bFixed && a.m_bCondPassed == b.m_bCondPassed &&
         a.m_Conds.empty() && b.m_Conds.empty() && a.m_strName == b.m_strName &&
         a.m_bGridEmpty != 0 && b.m_bGridEmpty != 0 &&
         a.m_InheritFlags.size() == b.m_InheritFlags.size();
}

// Every member of a block compared below; a block that gains a member
// changes its size here and must be compared anew.
static_assert(sizeof(cEdBlock) == 192, "the block record changed: compare its members anew");

// The tile holds `block` as putting it in leaves it: every member alike,
// neither with conditions (a status condition keeps the value it last
// fetched), the condition not passed and the tile no longer the empty one.
bool TileHoldsBlock(const cMapTile& tile, const cEdBlock& block) {
  return tile.m_bCondPassed == 0 && tile.m_bGridEmpty == 0 && tile.m_Conds.empty() &&
         block.m_Conds.empty() && tile.m_wTileX == block.m_wTileX &&
         tile.m_wTileY == block.m_wTileY && tile.m_nInheritSource == block.m_nInheritSource &&
         tile.m_sInheritIndex == block.m_sInheritIndex && tile.m_nCondMode == block.m_nCondMode &&
         tile.m_bCondOnce == block.m_bCondOnce && tile.m_sGraphic == block.m_sGraphic &&
         tile.m_nGraphicKind == block.m_nGraphicKind && tile.m_sPattern == block.m_sPattern &&
         tile.m_bFront == block.m_bFront && tile.m_bHidden == block.m_bHidden &&
         tile.m_bOverlay == block.m_bOverlay && tile.m_sOverlay == block.m_sOverlay &&
         tile.m_nCollision == block.m_nCollision && tile.m_cPassGroup == block.m_cPassGroup &&
         tile.m_nFootEffect == block.m_nFootEffect && tile.m_nFootValue == block.m_nFootValue &&
         tile.m_nItemSource == block.m_nItemSource && tile.m_sItemIndex == block.m_sItemIndex &&
         tile.m_bFixed == block.m_bFixed && tile.m_InheritFlags == block.m_InheritFlags &&
         tile.m_strName == block.m_strName;
}

// The grid's empty, passable tile.
cMapTile EmptyTile() {
  cMapTile empty;
  empty.m_sGraphic = 0;
  empty.m_nCollision = kBlockPass;
  empty.m_bFixed = 0;
  empty.m_bGridEmpty = 1;
  return empty;
}

// The hit entry of `tile`.
cMapGrid::Hit HitOf(const cMapTile& tile) {
  if (!tile.m_Conds.empty()) return {0, cMapGrid::kHitAskTile};
  return {static_cast<int8_t>(tile.m_nCollision),
          static_cast<int8_t>(tile.m_cPassGroup >= 0 ? tile.m_cPassGroup : -1)};
}

}  // namespace

int32_t MapRowShift(int32_t width) {
  uint32_t v = static_cast<uint32_t>(int64_t{width} + 19);
  int32_t bits = 0;
  while (v != 0) {
    ++bits;
    v >>= 1;
  }
  return bits;
}

size_t cMapGrid::CheckedIndex(int32_t index) const {
  if (index >= 0 && static_cast<uint32_t>(index) < static_cast<uint32_t>(m_nCount))
    return static_cast<size_t>(index);
  checked_detail::ReportBadIndex('V', index, static_cast<int32_t>(m_nCount),
                                 OriginalSizeOf<cMapTile>::value);
  if (m_nCount == 0) checked_detail::ThrowEmpty();
  return 0;
}

const cMapTile& cMapGrid::At(int32_t index) const { return m_Tiles[CheckedIndex(index)]; }

cMapTile& cMapGrid::Edit(int32_t index) {
  const size_t at = CheckedIndex(index);
  m_Hits[at].pass = kHitAskTile;  // the caller may change it
  Note(at);
  return m_Tiles[at];
}

cMapTile& cMapGrid::Edit(const cMapTile& tile) {
  const size_t index = static_cast<size_t>(&tile - m_Tiles.data());
  m_Hits[index].pass = kHitAskTile;
  Note(index);
  return m_Tiles[index];
}

void cMapGrid::Note(size_t index) {
  if (m_Noted[index] != 0) return;
  m_Noted[index] = 1;
  m_NotedList.push_back(static_cast<int32_t>(index));
}

void cMapGrid::EmptyNoted(const cMapTile& empty) {
  for (const int32_t index : m_NotedList) {
    cMapTile& tile = m_Tiles[static_cast<size_t>(index)];
    if (!SameTile(tile, empty)) tile = empty;
  }
  m_NotedList.clear();
}

void cMapGrid::clear() {
  EmptyNoted(EmptyTile());
  m_nCount = 0;
  m_Hits.clear();
  m_Noted.clear();
}

void cMapGrid::Resize(size_t count) {
  // The tiles kept are all empty once the noted ones are; more are copies
  // of one empty tile (a record made afresh registers its fields, a copy
  // does not).
  try {
    const cMapTile empty = EmptyTile();
    EmptyNoted(empty);
    m_nCount = 0;
    if (m_Tiles.size() < count) m_Tiles.resize(count, empty);
    m_Hits.assign(count, HitOf(empty));
    m_Noted.assign(count, 0);
    m_nCount = count;
  } catch (...) {
    m_nCount = 0;
    m_Tiles.clear();
    m_Hits.clear();
    m_Noted.clear();
    m_NotedList.clear();
    throw;
  }
}

void cMapGrid::Build(int32_t width, int32_t height, const std::vector<cEdBlock>& placed) {
  const int32_t shift = MapRowShift(width);
  const int64_t count = (int64_t{height} + 2 * kMapMargin) << shift;
  // The tile a placed block goes in, or -1 for a block placed beyond the
  // stage (only a damaged file has one).
  const auto tileOf = [&](const cEdBlock& block) -> int64_t {
    const int64_t index = (int64_t{block.m_wTileX} + kMapMargin) +
                          ((int64_t{block.m_wTileY} + kMapMargin) << shift);
    if (block.m_wTileX >= width || block.m_wTileY >= height || index >= count) return -1;
    return index;
  };
  if (m_nCount != static_cast<size_t>(count)) {
    Resize(static_cast<size_t>(count));
  } else {
    // A grid of the same size keeps its tiles and their memory: the others
    // are still the empty block, so only the edited ones are assigned
    // over.  A note of 2 or 3: the tile takes a block below, so emptying
    // it first is left out.
    for (const cEdBlock& block : placed)
      if (const int64_t index = tileOf(block); index >= 0)
        m_Noted[static_cast<size_t>(index)] |= 2;
    cMapTile empty = EmptyTile();
    for (const int32_t index : m_NotedList) {
      uint8_t& note = m_Noted[static_cast<size_t>(index)];
      cMapTile& tile = m_Tiles[static_cast<size_t>(index)];
      if (note == 1 && !SameTile(tile, empty)) tile = empty;
      m_Hits[static_cast<size_t>(index)] = HitOf(tile);
      note &= 2;
    }
    m_NotedList.clear();
  }
  for (const cEdBlock& block : placed) {
    const int64_t at = tileOf(block);
    if (at < 0) continue;
    const size_t index = static_cast<size_t>(at);
    cMapTile& tile = m_Tiles[index];
    // A tile that took the same block at the last build (and kept it) is
    // left as it is.
    if (!TileHoldsBlock(tile, block)) {
      static_cast<cEdBlock&>(tile) = block;
      tile.m_bCondPassed = 0;
      tile.m_bGridEmpty = 0;
    }
    m_Hits[index] = HitOf(tile);
    m_Noted[index] &= 1;
    Note(index);
  }
}

void BuildMapGrid(int32_t width, int32_t height, const std::vector<cEdBlock>& placed) {
  if (!IsPlayableMapSize(width, height)) {
    g_MapTiles.clear();
    return;
  }
  g_MapTiles.Build(width, height, placed);
}

void SetupScrollAxes(const cEdStage& stage) {
  cGameState& game = *g_lpSceneGame;
  const int32_t shift = MapRowShift(stage.m_nWidth);
  cScrollAxis& x = game.m_ScrollX;
  x.m_nAxis = 0;
  x.m_nView = kScreenWidth;
  x.m_nMargin = kMapMargin;
  x.m_nTiles = stage.m_nWidth + 2 * kMapMargin;
  x.m_nExtent = stage.m_nWidth * 32 + 640;
  x.m_nRowShift = shift;
  x.m_nPitch = 1 << shift;
  x.m_nBaseMin = kMapMargin * 32;
  x.m_nBaseMax = std::max(0, (stage.m_nWidth + kMapMargin) * 32);
  x.SetAutoScroll(stage.m_nXAutoScroll, stage.m_nXAutoSpeed);
  x.SetRange(stage.m_nXStartTile, stage.m_nXEndTile, stage.m_bXStartLimit, stage.m_bXEndLimit);
  cScrollAxis& y = game.m_ScrollY;
  y.m_nAxis = 1;
  y.m_nView = kScreenHeight;
  y.m_nMargin = kMapMargin;
  y.m_nTiles = stage.m_nHeight + 2 * kMapMargin;
  y.m_nExtent = stage.m_nHeight * 32 + 640;
  y.m_nRowShift = 0;
  y.m_nPitch = stage.m_nHeight + 2 * kMapMargin;
  y.m_nBaseMin = kMapMargin * 32;
  y.m_nBaseMax = std::max(0, (stage.m_nHeight + kMapMargin) * 32);
  y.SetAutoScroll(stage.m_nYAutoScroll, stage.m_nYAutoSpeed);
  y.SetRange(stage.m_nYStartTile, stage.m_nYEndTile, stage.m_bYStartLimit, stage.m_bYEndLimit);
}

int32_t TileHitKindOfTile(int32_t index, int32_t faction) {
  if (index < 0 || static_cast<size_t>(index) >= g_MapTiles.size()) return 0;
  const cMapTile& tile = g_MapTiles[static_cast<size_t>(index)];
  const bool hold =
      tile.m_Conds.empty() || g_lpSceneGame->CheckBlockConds(g_MapTiles.Edit(tile)) != 0;
  // Hit kinds compare as signed bytes.
  return static_cast<int8_t>(tile.GetHitStrength(faction, hold));
}

int32_t TileIndexAt(int32_t x, int32_t y) {
  const int32_t shift = g_lpSceneGame->m_ScrollX.m_nRowShift;
  return static_cast<int32_t>(static_cast<uint32_t>(x >> 5) +
                              (static_cast<uint32_t>(y >> 5) << shift));
}
