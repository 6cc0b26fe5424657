// Block characters as solid things: pushing a character out of them,
// carrying a rider along, and the tests the solid-contact rules ask.
#include "engine/rules/contact_blocks.h"

#include <algorithm>

#include "core/numeric.h"
#include "engine/objects/chara.h"
#include "engine/objects/npc.h"
#include "engine/state/game_state.h"

namespace contact {

cBox BoxOf(const cChara& c) { return {c.m_dX, c.m_dY, c.m_dRight, c.m_dBottom}; }

bool Meet(const cBox& a, const cBox& b) {
  return a.l <= b.r && b.l <= a.r && a.t <= b.b && b.t <= a.b;
}

double OverlapW(const cBox& a, const cBox& b) {
  return Meet(a, b) ? std::min(a.r, b.r) - std::max(a.l, b.l) + 1 : 0;
}

double OverlapH(const cBox& a, const cBox& b) {
  return Meet(a, b) ? std::min(a.b, b.b) - std::max(a.t, b.t) + 1 : 0;
}

bool IsSolidFor(const cNpc& b, const cChara* c) {
  return &b != c && b.m_bActive && !b.m_bDead && b.IsBlockChara();
}

int32_t BoxHitsMap(const cChara& c, const cBox& box, int32_t anyTile) {
  cObject probe;
  probe.m_nCollisionKind = c.m_nCollisionKind;
  probe.m_nTileL = DoubleToInt32(box.l) >> 5;
  probe.m_nTileR = DoubleToInt32(box.r) >> 5;
  probe.m_nTileT = DoubleToInt32(box.t) >> 5;
  probe.m_nTileB = DoubleToInt32(box.b) >> 5;
  return anyTile ? probe.CornerOnTile() : probe.CornerHitsBlock();
}

void Fire(cChara& c, int32_t trigger, cChara* partner) { c.FireTrigger(trigger, partner, 0); }

void RememberRide(cChara& c, const cNpc& b) {
  c.m_nRideKey = b.m_nKey;
  c.m_RideBox[0] = b.m_dX;
  c.m_RideBox[1] = b.m_dY;
  c.m_RideBox[2] = b.m_dRight;
  c.m_RideBox[3] = b.m_dBottom;
}

}  // namespace contact

using contact::AnySolidFor;
using contact::BoxOf;
using contact::cBox;
using contact::IsSolidFor;
using contact::Meet;

namespace {
bool BlockCentreBefore(double aLo, double aHi, double bLo, double bHi) { return aLo + aHi < bLo + bHi; }
// The box `c` is under when it is extended 5 pixels downward.
cBox FeetReach(const cChara& c) { return {c.m_dX, c.m_dY, c.m_dRight, c.m_dBottom + 5}; }
}  // namespace

void cGameState::PushOutOfBlockCharas(cChara& c, int32_t vertical, std::list<cNpc>& list) {
  bool up = false, down = false, left = false, right = false;
  double upY = 0, downY = 0, leftX = 0, rightX = 0;
  bool pushed = false;
  const cBox cb = BoxOf(c);
  AnySolidFor(list, &c, [&](cNpc& b) {
    if (!Meet(cb, BoxOf(b))) return false;
    if (vertical) {
      if (BlockCentreBefore(b.m_dY, b.m_dBottom, c.m_dY, c.m_dBottom)) {
        upY = up ? std::max(upY, b.m_dBottom + 1) : b.m_dBottom + 1;
        up = true;
      } else {
        downY = down ? std::min(downY, b.m_dY - c.m_nHeight) : b.m_dY - c.m_nHeight;
        down = true;
      }
    } else {
      if (BlockCentreBefore(b.m_dX, b.m_dRight, c.m_dX, c.m_dRight)) {
        leftX = left ? std::max(leftX, b.m_dRight + 1) : b.m_dRight + 1;
        left = true;
      } else {
        rightX = right ? std::min(rightX, b.m_dX - c.m_nWidth) : b.m_dX - c.m_nWidth;
        right = true;
      }
      if (!(c.m_bOnBlockChara && b.m_nKey == c.m_nRideKey)) pushed = true;
    }
    return false;
  });
  if (up) {
    c.m_bHitT = 1;
    c.m_dY = upY;
    c.OnMovedY();
  }
  if (down) {
    c.m_bHitB = 1;
    c.m_dY = downY;
    c.OnMovedY();
  }
  if (left) {
    c.m_bHitL = 1;
    c.m_dX = leftX;
    c.OnMovedX();
  }
  if (right) {
    c.m_bHitR = 1;
    c.m_dX = rightX;
    c.OnMovedX();
  }
  if (pushed) c.m_bLandedByJumpEnd = 1;
}

int32_t cGameState::CarryRider(cChara& c, std::list<cNpc>& list) {
  if (c.m_bFlying) return 0;
  cNpc* ridden = nullptr;
  for (cNpc& b : list)
    if (b.m_nKey == c.m_nRideKey) {
      ridden = &b;
      break;
    }
  if (ridden == nullptr) return 0;
  c.m_dVx += ridden->m_dX - c.m_RideBox[0];
  if (ridden->m_bFlying || ridden->m_bInAir) c.m_dVy = ridden->m_dY - c.m_RideBox[1];
  if (c.m_nOperation == 0) contact::Fire(*ridden, 16, &c);
  contact::Fire(*ridden, 17, &c);
  return 0;
}

int32_t cGameState::IsBlockCharaInBox(cChara& c, int32_t key, std::list<cNpc>& list) {
  const cBox cb = BoxOf(c);
  return AnySolidFor(list, &c, [&](cNpc& b) { return b.m_nKey != key && Meet(cb, BoxOf(b)); })
             ? 1
             : 0;
}

int32_t cGameState::IsStillRiding(cChara& c, std::list<cNpc>& list) {
  const cBox reach = FeetReach(c);
  for (cNpc& b : list)
    if (b.m_nKey == c.m_nRideKey) return IsSolidFor(b, &c) && Meet(reach, BoxOf(b)) ? 1 : 0;
  return 0;
}

cNpc* cGameState::FindBlockCharaBelow(cChara& c, std::list<cNpc>& list) {
  const cBox reach = FeetReach(c);
  cNpc* below = nullptr;
  AnySolidFor(list, &c, [&](cNpc& b) {
    if (!Meet(reach, BoxOf(b))) return false;
    below = &b;
    return true;
  });
  return below;
}

int32_t cGameState::WouldTouchBlockChara(cChara& c, const double* box, std::list<cNpc>& list) {
  if (c.m_bFlying && c.m_cFlyMode == 0) return 0;
  const auto inside = [&](double x, double y) {
    return AnySolidFor(list, &c, [&](cNpc& b) {
      return b.m_dX <= x && x <= b.m_dRight && b.m_dY <= y && y <= b.m_dBottom;
    });
  };
  const double now[4][2] = {{c.m_dX, c.m_dY},
                            {c.m_dRight, c.m_dY},
                            {c.m_dX, c.m_dBottom - 1},
                            {c.m_dRight, c.m_dBottom - 1}};
  const double then[4][2] = {
      {box[0], box[1]}, {box[2], box[1]}, {box[0], box[3] - 1}, {box[2], box[3] - 1}};
  for (int i = 0; i < 4; ++i)
    if (!inside(now[i][0], now[i][1]) && !inside(then[i][0], then[i][1])) return 0;
  return 1;
}
