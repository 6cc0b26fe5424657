// Solid contact of a character with the block characters: flyers are
// stopped (or destroyed) by them; walkers land on them, ride them, hit
// their undersides, are pushed aside by them and are crushed between them.
#include <algorithm>
#include <list>

#include "core/report.h"
#include "engine/objects/chara.h"
#include "engine/objects/hero.h"
#include "engine/objects/npc.h"
#include "engine/objects/object.h"
#include "engine/rules/contact_blocks.h"
#include "engine/state/game_state.h"

using contact::AnySolidFor;
using contact::BoxOf;
using contact::cBox;
using contact::IsSolidFor;
using contact::Meet;
using contact::OverlapH;
using contact::OverlapW;

namespace {

constexpr int32_t kCrushed = 2;
constexpr int32_t kTriggerTouchedBlockChara = 5;
constexpr int32_t kTriggerOnBlockChara = 6;

bool CentreBefore(double aLo, double aHi, double bLo, double bHi) { return aLo + aHi < bLo + bHi; }

// One candidate position along an axis and the block character behind it.
struct cCand {
  bool set = false;
  double pos = 0;
  cNpc* by = nullptr;
  double speed = 0;  // the block's speed along the axis
  void Take(double p, cNpc& b, double v, bool larger) {
    if (set && (larger ? p <= pos : p >= pos)) return;
    set = true;
    pos = p;
    by = &b;
    speed = v;
  }
};

void ClearBlockFlag(cChara& c) {
  if (auto* hero = dynamic_cast<cHero*>(&c)) hero->m_bJumpBlocked = 0;
}

// Another block character than `key` (and than `c`) meets `box`.
bool BlockCharaIn(const cChara& c, const cBox& box, int32_t key, std::list<cNpc>& list) {
  return AnySolidFor(list, &c, [&](cNpc& b) { return b.m_nKey != key && Meet(box, BoxOf(b)); });
}

bool Rides(const cChara& c, const cNpc* b) {
  return c.m_bOnBlockChara && b != nullptr && b->m_nKey == c.m_nRideKey;
}

int32_t CollideFlyer(cGameState& g, cChara& c, std::list<cNpc>& list) {
  cCand left, right, up, down;
  bool touched = false;
  const cBox cb = BoxOf(c);
  AnySolidFor(list, &c, [&](cNpc& b) {
    const cBox bb = BoxOf(b);
    if (!Meet(cb, bb)) return false;
    touched = true;
    if (OverlapW(cb, bb) > OverlapH(cb, bb)) {
      if (CentreBefore(bb.t, bb.b, cb.t, cb.b)) {
        c.m_bHitT = 1;
        up.Take(bb.b + 1, b, b.m_dVy, true);
      } else {
        c.m_bHitB = 1;
        down.Take(bb.t - c.m_nHeight, b, b.m_dVy, false);
      }
    } else if (CentreBefore(bb.l, bb.r, cb.l, cb.r)) {
      c.m_bHitL = 1;
      left.Take(bb.r + 1, b, b.m_dVx, true);
    } else {
      c.m_bHitR = 1;
      right.Take(bb.l - c.m_nWidth, b, b.m_dVx, false);
    }
    return false;
  });
  if (touched) c.RunTrigger(kTriggerTouchedBlockChara);
  if (c.m_cFlyMode == 2) return left.set || right.set || up.set || down.set ? kCrushed : 0;
  if (left.set) {
    if (left.speed < 0 && !(c.m_dVx < 0)) {
      c.m_bHitL = 0;
      g.PushOutOfBlockCharas(c, 1, list);
    } else {
      c.m_dMoveVx = 0;
      c.m_dX = left.pos;
      c.m_bLandedByJumpEnd = 1;
      c.OnMovedX();
    }
  }
  if (right.set) {
    if (right.speed > 0 && !(c.m_dVx > 0)) {
      c.m_bHitR = 0;
      g.PushOutOfBlockCharas(c, 1, list);
    } else {
      c.m_dMoveVx = 0;
      c.m_dX = right.pos;
      c.m_bLandedByJumpEnd = 1;
      c.OnMovedX();
    }
  }
  if (up.set) {
    if (up.speed < 0 && !(c.m_dVy < 0)) {
      c.m_bHitT = 0;
      g.PushOutOfBlockCharas(c, 0, list);
    } else {
      c.m_dMoveVy = 0;
      c.m_dY = up.pos;
      c.OnMovedY();
    }
  }
  if (down.set) {
    if (down.speed > 0 && !(c.m_dVy > 0)) {
      c.m_bHitB = 0;
      g.PushOutOfBlockCharas(c, 0, list);
      return 0;
    }
    c.m_dMoveVy = 0;
    c.m_dY = down.pos;
    c.OnMovedY();
  }
  return 0;
}

// The candidates a walker collects from the block characters it touches.
struct cWalkerCands {
  cCand land, ceil, left, right;
  bool touched = false;
};

void SideOnU(cChara& c, const cBox& u, cNpc& b, cWalkerCands& k) {
  const cBox bb = BoxOf(b);
  const auto leftEdge = [&] {
    if (!(bb.l <= u.l && u.l <= bb.r)) return false;
    c.m_bHitL = 1;
    k.left.Take(bb.r + 1.5, b, b.m_dVx, true);
    return true;
  };
  const auto rightEdge = [&] {
    if (!(bb.l <= u.r && u.r <= bb.r)) return false;
    c.m_bHitR = 1;
    k.right.Take(bb.l - c.m_nWidth - 0.5, b, b.m_dVx, false);
    return true;
  };
  if (c.m_dVx < 0) {
    if (!leftEdge()) rightEdge();
  } else if (!rightEdge()) {
    leftEdge();
  }
}

void WalkerMeets(cChara& c, cNpc& b, cWalkerCands& k) {
  const double n = FrameScale();
  const int32_t h = c.m_nHeight;
  const cBox cb = BoxOf(c);
  const cBox bb = BoxOf(b);
  const cBox u{cb.l, cb.t, cb.r, cb.t + h / 2};
  const cBox f{cb.l + 1, cb.b - h / 3, cb.r - 1, cb.b};
  const cBox p{c.m_PrevPos[0], c.m_PrevPos[1], c.m_PrevPos[2], c.m_PrevPos[3]};
  const cBox q{b.m_PrevPos[0], b.m_PrevPos[1], b.m_PrevPos[2], b.m_PrevPos[3]};
  const auto landing = [&] {
    if (b.m_dVy < 0) c.m_bHitB = 1;
    const double y = bb.t - h;
    if (k.land.set && y >= k.land.pos) return;
    k.land.Take(y, b, b.m_dVy, false);
    contact::RememberRide(c, b);
  };
  k.touched = true;
  const double uw = OverlapW(u, bb), uh = OverlapH(u, bb);
  if (uw == 0) {
    if (OverlapH(cb, bb) > OverlapW(cb, bb)) {
      if (bb.l <= cb.r && cb.r <= bb.r) {
        c.m_bHitR = 1;
        k.right.Take(bb.l - c.m_nWidth - 0.5, b, b.m_dVx, false);
      }
      if (bb.l <= cb.l && cb.l <= bb.r) {
        c.m_bHitL = 1;
        k.left.Take(bb.r + 1.5, b, b.m_dVx, true);
      }
    } else if (Meet(f, bb)) {
      landing();
    }
    return;
  }
  const bool prevMet = Meet(p, q);
  if (c.m_dVy > 2.0 / n && prevMet && p.t < q.t) {
    DebugLogWrite("D Hit");
    landing();
    return;
  }
  if ((uw - uh > 0.4 / n && cb.b > bb.b) || (prevMet && p.t > q.t && !Meet(p, bb))) {
    if (b.m_dVy > 0) c.m_bHitT = 1;
    k.ceil.Take(bb.b + 1, b, b.m_dVy, true);
    if (c.m_bOnBlockChara && c.m_dVy < 0) c.m_bHitB = 1;
    return;
  }
  SideOnU(c, u, b, k);
}

// Returns true when the walker landed on a block character.
bool ApplyWalker(cGameState& g, cChara& c, const cWalkerCands& k, double startX,
                 std::list<cNpc>& list) {
  bool landed = false;
  const bool bothSides = k.left.set && k.right.set;
  if (k.land.set) {
    cBox at = BoxOf(c);
    at.b += k.land.pos - at.t;
    at.t = k.land.pos;
    if (!bothSides && k.land.by->m_dVy > 0 && contact::BoxHitsMap(c, at, 0)) {
      c.m_bOnBlockChara = 0;
    } else {
      c.m_dMoveVy = 0;
      if (!c.m_bOnBlockChara) {
        c.m_bOnBlockChara = 1;
        cNpc& b = *k.land.by;
        if (c.m_nOperation == 0) contact::Fire(b, 16, &c);
        contact::Fire(b, 17, &c);
      }
      c.m_dY = k.land.pos;
      c.OnMovedY();
      c.m_dVy = 0;
      c.m_nAirFrames = 0;
      c.m_bJump = c.m_bJump2 = c.m_bInAir = 0;
      ClearBlockFlag(c);
      landed = true;
    }
  } else if (k.ceil.set) {
    cBox at = BoxOf(c);
    at.b += k.ceil.pos - at.t;
    at.t = k.ceil.pos;
    bool refused = false;
    if (k.ceil.by->m_dVy < 0) {
      refused = contact::BoxHitsMap(c, at, 1) || BlockCharaIn(c, at, k.ceil.by->m_nKey, list);
    }
    if (!refused) {
      c.m_dMoveVy = 0;
      c.m_bJump = c.m_bJump2 = 1;
      if (!g.m_Rules.bKeepImpactAtCeiling) c.m_dImpactVy = 0;
      c.m_dVy = k.ceil.speed;
      c.m_dY = k.ceil.pos;
      c.OnMovedY();
      g.RecheckY(c);
    }
  }
  for (const cCand* side : {&k.left, &k.right}) {
    if (!side->set) continue;
    c.m_dMoveVx = 0;
    if (!Rides(c, side->by)) c.m_bLandedByJumpEnd = 1;
    c.m_dX = side->pos;
    c.OnMovedX();
  }
  if (bothSides && !k.land.set) {
    c.m_dX = startX;
    c.OnMovedX();
    const cBox cb = BoxOf(c);
    const cBox u{cb.l, cb.t, cb.r, cb.t + c.m_nHeight / 2};
    AnySolidFor(list, &c, [&](cNpc& b) {
      if (!Meet(u, BoxOf(b))) return false;
      if (b.m_dVy > 0) c.m_bHitT = 1;
      c.m_dVy = b.m_dVy;
      c.m_dY = b.m_dBottom + 1;
      c.OnMovedY();
      c.m_bHitL = c.m_bHitR = 0;
      return true;
    });
  }
  if (k.touched) c.RunTrigger(kTriggerTouchedBlockChara);
  if (c.m_bOnBlockChara) {
    ClearBlockFlag(c);
    c.RunTrigger(kTriggerOnBlockChara);
  }
  return landed;
}

// Moves `c` off the map's blocks it was pushed into, 0.1 pixel at a time
// away from each side a block character pushed it from.
void ClearOfMap(cChara& c) {
  const auto nudge = [&](int32_t flag, double dx, double dy) {
    if (!flag) return;
    for (int i = 0; i < 15 && contact::BoxHitsMap(c, BoxOf(c), 0); ++i) {
      if (dx != 0) {
        c.m_dX += dx;
        c.OnMovedX();
      } else {
        c.m_dY += dy;
        c.OnMovedY();
      }
    }
  };
  nudge(c.m_bHitL, -0.1, 0);
  nudge(c.m_bHitR, 0.1, 0);
  nudge(c.m_bHitT, 0, -0.1);
  nudge(c.m_bHitB, 0, 0.1);
}

void KeepRiding(cGameState& g, cChara& c, std::list<cNpc>& list) {
  if (c.m_dImpactVy < 0) {
    c.EndRide(1);
    return;
  }
  const auto refresh = [&](const cNpc& b) {
    contact::RememberRide(c, b);
    c.m_nAirFrames = 0;
  };
  if (g.IsStillRiding(c, list)) {
    for (cNpc& b : list)
      if (b.m_nKey == c.m_nRideKey) {
        refresh(b);
        break;
      }
  } else if (cNpc* below = g.FindBlockCharaBelow(c, list)) {
    refresh(*below);
  } else {
    c.EndRide(1);
  }
}

}  // namespace

int32_t cGameState::CollideCharas(cChara& c, std::list<cNpc>& list) {
  if (c.m_bFlying) return c.m_cFlyMode == 0 ? 0 : CollideFlyer(*this, c, list);
  const double start[4] = {c.m_dX, c.m_dY, c.m_dRight, c.m_dBottom};
  cWalkerCands k;
  AnySolidFor(list, &c, [&](cNpc& b) {
    if (Meet(BoxOf(c), BoxOf(b))) WalkerMeets(c, b, k);
    return false;
  });
  const bool landed = ApplyWalker(*this, c, k, start[0], list);
  if ((c.m_bHitL && c.m_bHitR) || (c.m_bHitT && c.m_bHitB) || WouldTouchBlockChara(c, start, list))
    return kCrushed;
  ClearOfMap(c);
  if (c.m_bOnBlockChara && !landed) KeepRiding(*this, c, list);
  return 0;
}
