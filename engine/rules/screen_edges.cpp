// The hero held inside the screen while an axis scrolls by itself (or
// while it flies), and the test whether a box is free of solid tiles and
// block characters.
#include <cstdint>
#include <list>

#include "core/screen_size.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "engine/objects/npc.h"
#include "engine/rules/contact_blocks.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"

namespace {
}  // namespace

void cGameState::CheckScreenEdgeX(cHero& hero) {
  if (!m_ScrollX.m_bAuto && !hero.m_bFlying) return;
  hero.UpdateScreenRect();
  if (hero.m_rcDraw.left + hero.m_nDrawOfsX < 0) {
    hero.m_bHitL = 1;
    hero.m_dX = m_ScrollX.m_dPos;
    hero.OnMovedX();
  } else if (hero.m_rcDraw.right - hero.m_nDrawOfsX + 1 >= kScreenWidth) {
    hero.m_bHitR = 1;
    hero.m_dX = m_ScrollX.m_dPos + 640.0 - hero.m_nWidth - 1.0;
    hero.OnMovedX();
  }
}

int32_t cGameState::CheckScreenEdgeY(cHero& hero) {
  if (!m_ScrollY.m_bAuto && !hero.m_bFlying) return 0;
  hero.UpdateScreenRect();
  if (hero.m_rcDraw.top + hero.m_nDrawOfsY < 0) {
    hero.m_bHitT = 1;
    hero.m_dY = m_ScrollY.m_dPos;
    hero.OnMovedY();
    return 0;
  }
  if (hero.m_rcDraw.bottom - hero.m_nDrawOfsY + 1 >= kScreenHeight) {
    hero.m_bHitB = 1;
    hero.m_dY = m_ScrollY.m_dPos + 480.0 - hero.m_nHeight - 1.0;
    hero.OnMovedY();
    // Pushed out at the bottom of a screen that scrolls by itself.
    return hero.m_bFlying ? 0 : 2;
  }
  return 0;
}

int32_t cGameState::IsAreaBlocked(cChara& c) {
  if (c.m_bFlying && c.m_cFlyMode == 0) return 0;
  const int32_t tile =
      StrongestCornerTile(c.m_nTileL, c.m_nTileT, c.m_nTileR, c.m_nTileB, c.m_nCollisionKind);
  if (TileHitKind(tile, c.m_nCollisionKind) != 0) return 1;
  return OverlapsBlockChara(c, NpcList);
}

int32_t cGameState::OverlapsBlockChara(cChara& c, std::list<cNpc>& list) {
  return contact::AnySolidFor(list, &c, [&](cNpc& b) {
           return c.OverlapsBox(b.m_dX, b.m_dY, b.m_dRight, b.m_dBottom) != 0;
         })
             ? 1
             : 0;
}
