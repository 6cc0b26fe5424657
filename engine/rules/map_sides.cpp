// Keeping characters out of the map's solid tiles: one resolver per side of
// the character's box, the two axes built from them, and the second checks
// after pushes by block characters.  Hit kind 1 is solid; kind 2 is solid
// for computer-controlled characters and deadly for the others.  A flyer's
// block mode 0 passes through blocks, 1 is stopped, 2 is destroyed.
#include <cstdint>

#include "content/ed_stage.h"
#include "core/numeric.h"
#include "engine/objects/chara.h"
#include "engine/objects/hero.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"

namespace {

constexpr int32_t kMapSidesCrushed = 2;

bool PassesBlocks(const cChara& c) { return c.m_bFlying && c.m_cFlyMode == 0; }
bool BreaksOnBlocks(const cChara& c) { return c.m_bFlying && c.m_cFlyMode == 2; }

// A kind-2 tile kills every character but a computer-controlled one, and
// any solid tile destroys a flyer of block mode 2.  1 when the tile stops c.
int32_t Blocks(const cChara& c, int32_t kind, int32_t& result) {
  result = 0;
  if (kind == 1) {
    if (BreaksOnBlocks(c)) result = kMapSidesCrushed;
    return result == 0;
  }
  if (kind == 2) {
    if (c.m_nOperation != 1 || BreaksOnBlocks(c)) result = kMapSidesCrushed;
    return result == 0;
  }
  return 0;
}

// A rising walker does not land unless the project lets it.
bool MayNotLand(const cChara& c) {
  return !g_lpSceneGame->m_Rules.bLandWhileRising && !c.m_bFlying && c.m_dVy < 0;
}

}  // namespace

int32_t cGameState::ResolveLeft(cChara& c) {
  if (PassesBlocks(c)) return 0;
  const int32_t xl = DoubleToInt32(c.m_dX);
  const int32_t tile = ScanEdgeTiles(c, xl, DoubleToInt32(c.m_dY), xl, DoubleToInt32(c.m_dBottom));
  int32_t result;
  if (!Blocks(c, TileHitKind(tile, c.m_nCollisionKind), result)) return result;
  c.m_bHitL = 1;
  // The fraction stays; a box exactly on a tile boundary moves a whole tile.
  c.m_dX += 32 - (DoubleToInt32(c.m_dX) & 31);
  c.m_dMoveVx = 0;
  c.OnMovedX();
  c.m_nLastHitSide = 0;
  c.m_bSideHit = 1;
  c.RunTrigger(9);
  c.RunTrigger(10);
  c.RunTrigger(11);
  return 0;
}

int32_t cGameState::ResolveRight(cChara& c) {
  if (PassesBlocks(c)) return 0;
  const int32_t xr = DoubleToInt32(c.m_dRight);
  const int32_t tile = ScanEdgeTiles(c, xr, DoubleToInt32(c.m_dY), xr, DoubleToInt32(c.m_dBottom));
  int32_t result;
  if (!Blocks(c, TileHitKind(tile, c.m_nCollisionKind), result)) return result;
  c.m_bHitR = 1;
  c.m_dX -= (DoubleToInt32(c.m_dRight) & 31) + 1;
  c.m_dMoveVx = 0;
  c.OnMovedX();
  c.m_nLastHitSide = 1;
  c.m_bSideHit = 1;
  c.RunTrigger(9);
  c.RunTrigger(10);
  c.RunTrigger(12);
  return 0;
}

int32_t cGameState::ResolveTop(cChara& c) {
  if (PassesBlocks(c)) return 0;
  const int32_t yt = DoubleToInt32(c.m_dY);
  const int32_t tile = ScanEdgeTiles(c, DoubleToInt32(c.m_dX), yt, DoubleToInt32(c.m_dRight), yt);
  int32_t result;
  if (!Blocks(c, TileHitKind(tile, c.m_nCollisionKind), result)) return result;
  c.HitCeiling();
  return 0;
}

int32_t cGameState::ResolveBottom(cChara& c) {
  if (PassesBlocks(c)) return 0;
  const int32_t yb = DoubleToInt32(c.m_dBottom);
  const int32_t tile = ScanEdgeTiles(c, DoubleToInt32(c.m_dX), yb, DoubleToInt32(c.m_dRight), yb);
  c.m_nSupportTile = tile;
  const int32_t kind = TileHitKind(tile, c.m_nCollisionKind);
  if (kind == 0) {
    c.m_nSupportTile = -1;
    ++c.m_nAirFrames;
    if (c.m_nAirFrames >= g_Stage.m_nAirFrames) {
      if (c.m_nOperation != 0) {
        c.m_bInAir = 1;
      } else if (!c.m_bOnBlockChara) {
        if (auto* hero = dynamic_cast<cHero*>(&c)) hero->m_bJumpAirborne = 1;
        c.m_bInAir = 1;
      }
    }
    return 0;
  }
  if (kind == 1) {
    if (BreaksOnBlocks(c)) return kMapSidesCrushed;
    if (MayNotLand(c)) return 0;
    if (c.m_nOperation == 0) c.m_nSupportTile = ScanFootTiles(c);
    c.m_nFrameSupport = c.m_nSupportTile;
    c.Land();
    return 0;
  }
  if (kind == 2) {
    c.m_nFrameSupport = c.m_nSupportTile;
    if (c.m_nOperation != 1 || BreaksOnBlocks(c)) return kMapSidesCrushed;
    if (MayNotLand(c)) return 0;
    c.Land();
  }
  return 0;
}

int32_t cGameState::ResolveX(cChara& c) {
  if (PassesBlocks(c)) return 0;
  if (c.m_bFlying && c.m_cFlyMode == 1) {
    const int32_t right = ResolveRight(c);
    const int32_t left = ResolveLeft(c);
    return right == kMapSidesCrushed || left == kMapSidesCrushed ? kMapSidesCrushed : 0;
  }
  const bool rightFirst = c.m_dVx > 0;
  const int32_t first = rightFirst ? ResolveRight(c) : ResolveLeft(c);
  if (first == kMapSidesCrushed) return kMapSidesCrushed;
  return rightFirst ? ResolveLeft(c) : ResolveRight(c);
}

int32_t cGameState::ResolveY(cChara& c) {
  if (PassesBlocks(c)) return 0;
  c.m_nSupportTile = -1;
  if (c.m_bFlying && c.m_cFlyMode == 1) {
    const int32_t bottom = ResolveBottom(c);
    const int32_t top = ResolveTop(c);
    return bottom == kMapSidesCrushed || top == kMapSidesCrushed ? kMapSidesCrushed : 0;
  }
  const bool bottomFirst = c.m_dVy > 0;
  const int32_t first = bottomFirst ? ResolveBottom(c) : ResolveTop(c);
  if (first == kMapSidesCrushed) return kMapSidesCrushed;
  return bottomFirst ? ResolveTop(c) : ResolveBottom(c);
}

int32_t cGameState::RecheckX(cChara& c) {
  if (PassesBlocks(c)) return 0;
  if (ResolveRight(c) == kMapSidesCrushed) return kMapSidesCrushed;
  return ResolveLeft(c) == kMapSidesCrushed ? kMapSidesCrushed : 0;
}

int32_t cGameState::RecheckY(cChara& c) {
  if (PassesBlocks(c)) return 0;
  const int32_t yb = DoubleToInt32(c.m_dBottom);
  const int32_t tile = ScanEdgeTiles(c, DoubleToInt32(c.m_dX), yb, DoubleToInt32(c.m_dRight), yb);
  const int32_t kind = TileHitKind(tile, c.m_nCollisionKind);
  const auto keepSupport = [&] {
    c.m_nSupportTile = c.m_nOperation == 0 ? ScanFootTiles(c) : tile;
    c.m_nFrameSupport = c.m_nSupportTile;
  };
  if (kind == 1) {
    if (BreaksOnBlocks(c)) return kMapSidesCrushed;
    if (MayNotLand(c)) return 0;
    keepSupport();
    c.Land();
  } else if (kind == 2) {
    keepSupport();
    if (c.m_nOperation != 1 || BreaksOnBlocks(c)) return kMapSidesCrushed;
    if (MayNotLand(c)) return 0;
    c.Land();
  }
  return ResolveTop(c);
}
