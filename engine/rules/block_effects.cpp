// What the block under the hero's feet does to it: its foot effect
// (bounce, no jump, speed factor, conveyors), the item it gives, and the
// small downward nudge that keeps a walker on the ground.
#include <cstdint>

#include "content/ed_block.h"
#include "content/ed_item.h"
#include "content/ed_stage.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "engine/objects/chara.h"
#include "engine/objects/hero.h"
#include "engine/objects/item.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"

namespace {
constexpr int32_t kBounceSound = 10;
constexpr int32_t kItemFrames = 60;
}  // namespace

int32_t cGameState::ApplyBlockEffect(cHero& c) {
  if (c.m_bFlying) return 0;
  const int32_t n = g_Stage.m_nFrameScale;
  const double dn = g_Stage.m_dFrameScale;
  if (c.m_nSupportTile >= 0 && c.m_nBlockEffectCount == 0 &&
      TileHitKind(c.m_nSupportTile, c.m_nCollisionKind) != 0) {
    const cMapTile& tile = g_MapTiles.At(c.m_nSupportTile);
    const int32_t value = tile.m_nFootValue;
    // The jump block holds only while the hero stands on no-jump blocks.
    if (tile.m_nFootEffect != kFootNoJump) c.m_bJumpBlocked = 0;
    switch (tile.m_nFootEffect) {
      case kFootJump:
        EngineHooks().requestSound(kBounceSound);
        c.m_dVy = c.JumpSpeedHbl(static_cast<int8_t>(value & 0xFF));
        c.m_bJump = c.m_bJump2 = 1;
        c.m_bJumpAirborne = 0;
        c.m_nJumpApex = c.JumpApexTime(c.m_dVy);
        break;
      case kFootNoJump:
        c.m_bJumpBlocked = 1;
        break;
      case kFootSpeed:
        c.m_nBlockEffect = kFootSpeed;
        c.m_dBlockEffect = value * 0.01;
        c.m_nBlockEffectCount = n;
        break;
      case kFootCarryLeft:
      case kFootCarryRight:
        c.m_nBlockEffect = tile.m_nFootEffect;
        c.m_dBlockEffect = value * 0.1 / dn;
        c.m_nBlockEffectCount = n;
        break;
      default:
        break;
    }
  }
  if (c.m_nBlockEffectCount != 0) {
    if (c.m_nBlockEffect == kFootSpeed) {
      c.m_dVx *= c.m_dBlockEffect;
    } else if (c.m_nBlockEffect == kFootCarryLeft) {
      c.m_dVx -= c.m_dBlockEffect;
      if (c.m_dMoveVx > 0) c.m_dMoveVx = 0;
    } else if (c.m_nBlockEffect == kFootCarryRight) {
      c.m_dVx += c.m_dBlockEffect;
      if (c.m_dMoveVx < 0) c.m_dMoveVx = 0;
    }
    if (--c.m_nBlockEffectCount == 0) StickToGround(c);
  }
  return 0;
}

void cGameState::StickToGround(cChara& c) {
  if (m_Rules.bGroundNudge) {
    if (c.m_dVy >= 0) c.m_dVy += 1.0;
    return;
  }
  const double dn = g_Stage.m_dFrameScale;
  if (!(c.m_dVy >= 0 && c.m_dVy <= 1 / dn) || c.m_bOnBlockChara || c.m_bInAir) return;
  // A lower block just ahead of the feet pulls the walker down onto it.
  const int32_t y = DoubleToInt32(c.m_dBottom) + 4;
  const int32_t tile =
      ScanEdgeTiles(c, DoubleToInt32(c.m_dX + c.m_dVx), y, DoubleToInt32(c.m_dRight + c.m_dVx), y);
  if (TileHitKind(tile, c.m_nCollisionKind) != 0) c.m_dVy = 7.0 / dn;
}

int32_t cGameState::TouchBlock(cHero& c) {
  if (c.m_bFlying) return 0;
  bool applied = false;
  if (c.m_nSupportTile >= 0 && c.m_nBlockItemTimer == 0 &&
      TileHitKind(c.m_nSupportTile, c.m_nCollisionKind) != 0) {
    const cMapTile& tile = g_MapTiles.At(c.m_nSupportTile);
    const cEdItem* def =
        tile.m_nItemSource != 0 ? GetPaletteItem(tile.m_nItemSource, tile.m_sItemIndex) : nullptr;
    if (def != nullptr) {
      cItem item;
      item.SetDefinition(0, *def, 0);
      item.m_bActive = 1;  // a passing item is applied as a live one
      const int32_t result = EngineHooks().applyItem(item, c);
      if (result != 0) return result;
      c.m_nBlockItemTimer = g_Stage.m_nFrameScale * kItemFrames;
      applied = true;
    }
  }
  if (c.m_nBlockItemTimer != 0) {
    if (c.m_bInAir) {
      c.m_nBlockItemTimer = 0;
    } else {
      c.m_nBlockItemTimer = c.m_nBlockItemTimer > 0 ? c.m_nBlockItemTimer - 1 : 0;
      if (c.m_nSupportTile >= 0 && c.m_nFrameSupport != c.m_nSavedSupport && !applied) {
        c.m_nBlockItemTimer = 0;
        StickToGround(c);
      }
    }
  }
  return 0;
}
