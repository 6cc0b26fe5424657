// The tile scans of the map collision: the strongest tile along one edge
// of a character, under its feet and at the corners of a tile rectangle.
// A stronger tile has the larger signed hit kind; the tie rules decide
// which tile a character resolves against.
#include <cstdint>

#include "content/ed_chara.h"
#include "core/numeric.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_def.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"

namespace {

// The best of the samples along a horizontal line: the stronger tile, on
// equal strength the one nearer the middle, on an equal distance the one
// met first (the left one).
struct cRowBest {
  int32_t nTile = 0;
  int32_t nKind = -1;
  int32_t nDist = 2147483647;

  void Offer(int32_t x, int32_t y, int32_t middle, int32_t faction) {
    const int32_t tile = TileIndexAt(x, y);
    const int32_t kind = TileHitKind(tile, faction);
    const int64_t d = int64_t{x} - middle;
    const int32_t dist = static_cast<int32_t>(d < 0 ? -d : d > 2147483647 ? 2147483647 : d);
    if (kind > nKind || (kind == nKind && dist < nDist)) {
      nTile = tile;
      nKind = kind;
      nDist = dist;
    }
  }
};

}  // namespace

int32_t cGameState::ScanEdgeTiles(cChara& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t n = DefScale(c.m_Def) + 1;
  if (n <= 0) return 0;
  const int32_t faction = c.m_nCollisionKind;
  if (x1 == x2) {
    // Upper samples win ties.
    const int32_t step = c.m_nBaseHeight - 1;
    int32_t best = 0;
    int32_t bestKind = -1;
    int32_t y = y1;
    for (int32_t i = 0; i < n; ++i, y += step) {
      const int32_t tile = TileIndexAt(x1, y);
      const int32_t kind = TileHitKind(tile, faction);
      if (kind > bestKind) {
        best = tile;
        bestKind = kind;
      }
    }
    return best;
  }
  if (y1 != y2) return 0;
  const int32_t middle = (x1 + x2) >> 1;
  const int32_t step = c.m_nBaseWidth - 1;
  cRowBest best;
  int32_t x = x1;
  for (int32_t i = 0; i < n; ++i, x += step) best.Offer(x, y1, middle, faction);
  return best.nTile;
}

int32_t cGameState::ScanFootTiles(cChara& c) {
  // A scale below 1 counts as 1: the samples are at least three, so the
  // step never divides by 0.
  int32_t s = DefScale(c.m_Def);
  if (s < 1) s = 1;
  const int32_t count = (s & 1) != 0 ? s + 2 : s + 1;
  const int32_t step = DivInt32(c.m_nWidth, count - 1);
  const int32_t left = DoubleToInt32(c.m_dX);
  const int32_t right = DoubleToInt32(c.m_dRight);
  const int32_t bottom = DoubleToInt32(c.m_dBottom);
  const int32_t middle = (left + right) >> 1;
  cRowBest best;
  int32_t x = left;
  for (int32_t i = 0; i < count; ++i, x += step)
    best.Offer(i == count - 1 ? right : x, bottom, middle, c.m_nCollisionKind);
  return best.nTile;
}

int32_t cGameState::StrongestCornerTile(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                        int32_t faction) {
  const int32_t shift = m_ScrollX.m_nRowShift;
  const auto index = [shift](int32_t col, int32_t row) {
    return static_cast<int32_t>(static_cast<uint32_t>(col) + (static_cast<uint32_t>(row) << shift));
  };
  const int32_t corners[4] = {index(left, top), index(right, top), index(left, bottom),
                              index(right, bottom)};
  int32_t best = 0;
  int32_t bestKind = -1;
  for (const int32_t tile : corners) {
    const int32_t kind = TileHitKind(tile, faction);
    if (kind > bestKind) {
      best = tile;
      bestKind = kind;
    }
  }
  return best;
}
