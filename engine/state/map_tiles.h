#pragma once
// The map grid: one tile record per cell, row-major, with a margin of 10
// tiles on every side of the stage.  Rows have a power-of-two pitch above
// width + 19 tiles, so the tile at column c, row r is c + (r << rowShift).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/ed_block.h"

class cEdStage;

// A tile: the block definition copied into it, and whether its condition
// list has held once (for lists that hold for good once they held).
class cMapTile : public cEdBlock {
 public:
  uint8_t m_bCondPassed = 0;
  // The tile is still the empty block BuildMapGrid put in; whatever puts a
  // block in clears it.
  uint8_t m_bGridEmpty = 0;
};

// The tiles of the grid.  Reading is open to all; every write goes through
// Edit, which notes the tile, so that building a grid again needs to look
// at the noted tiles alone: the others are still the empty block the last
// build put in.  The tiles of a larger grid made before are kept, empty,
// beyond the grid's size, so that a grid of another size takes them
// instead of making every tile anew.
class cMapGrid {
 public:
  // What a tile's hit kind needs of it, one small entry per tile: the
  // collision as a signed byte and the pass group (-1 none); a pass group
  // of kHitAskTile when the tile must be asked itself (it has conditions,
  // or was handed out for writing since the grid was built).
  struct Hit {
    int8_t kind = 0;
    int8_t pass = -1;
  };
  static constexpr int8_t kHitAskTile = -2;

  size_t size() const { return m_nCount; }
  // The hit entry of tile `index` (below size()).
  Hit HitAt(size_t index) const { return m_Hits[index]; }
  bool empty() const { return m_nCount == 0; }
  const cMapTile& operator[](size_t index) const { return m_Tiles[index]; }
  // Tile `index`, bounds-checked as CheckedAt checks it.
  const cMapTile& At(int32_t index) const;
  // The same, for writing.
  cMapTile& Edit(int32_t index);
  // A tile of this grid, read before, for writing.
  cMapTile& Edit(const cMapTile& tile);
  // No tiles (the memory of those made is kept for the next build).
  void clear();
  // Sizes the grid for a stage of width x height tiles (a playable size)
  // and puts the stage's placed blocks in, in turn; a tile that takes a
  // block is not emptied first.
  void Build(int32_t width, int32_t height, const std::vector<cEdBlock>& placed);

 private:
  void Note(size_t index);
  // Index `index` when it is below size(); otherwise the bad index is
  // reported as CheckedAt reports it and 0 given (an empty grid throws).
  size_t CheckedIndex(int32_t index) const;
  // Every tile noted since the last build made the empty tile again.
  void EmptyNoted(const cMapTile& empty);
  // `count` tiles, every one an empty, passable block.
  void Resize(size_t count);

  size_t m_nCount = 0;             // the tiles of the grid: the first m_nCount
  std::vector<cMapTile> m_Tiles;   // at least m_nCount; those beyond are empty
  std::vector<Hit> m_Hits;  // one per tile
  // One per tile: 1 while its index is in m_NotedList; 2 added while a
  // build of the same size puts a placed block into it.
  std::vector<uint8_t> m_Noted;
  std::vector<int32_t> m_NotedList;  // tiles edited since the last build
};

extern cMapGrid g_MapTiles;

constexpr int32_t kMapMargin = 10;

// The number of bits needed to write width + 19.
int32_t MapRowShift(int32_t width);
// Empties the grid and sizes it for a stage of width x height tiles; every
// tile an empty, passable block but those that take the blocks placed in
// the stage.  A block placed beyond the stage (only a damaged file has
// one) is left out.
void BuildMapGrid(int32_t width, int32_t height, const std::vector<cEdBlock>& placed = {});
// Both scroll axes of the game state for the stage: geometry, automatic
// scrolling and scroll limits.
void SetupScrollAxes(const cEdStage& stage);
// The hit kind of tile `index` for a character or shot of `faction`: 0
// when the block's conditions fail for the hero, 0 for the faction the
// block lets through, else its hit kind.  A tile beyond the grid (a
// character placed or moved far outside the map samples one) is open
// space, as the margin's tiles are.
inline int32_t TileHitKind(int32_t index, int32_t faction);
// The same, from the tile record itself.
int32_t TileHitKindOfTile(int32_t index, int32_t faction);
// Index of the tile at map pixel (x, y).
int32_t TileIndexAt(int32_t x, int32_t y);

inline int32_t TileHitKind(int32_t index, int32_t faction) {
  if (index < 0 || static_cast<size_t>(index) >= g_MapTiles.size()) return 0;
  const cMapGrid::Hit hit = g_MapTiles.HitAt(static_cast<size_t>(index));
  if (hit.pass == cMapGrid::kHitAskTile) return TileHitKindOfTile(index, faction);
  return hit.pass >= 0 && faction == hit.pass ? 0 : hit.kind;
}
