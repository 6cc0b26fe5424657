#pragma once
// Small box tests shared by the solid-contact rules of block characters.
#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

#include "engine/objects/chara_lists.h"

class cChara;
class cNpc;

namespace contact {

// A box as left, top, right, bottom (inclusive).
struct cBox {
  double l = 0, t = 0, r = 0, b = 0;
};

cBox BoxOf(const cChara& c);
bool Meet(const cBox& a, const cBox& b);
// Width and height of the intersection plus 1; 0 when the boxes miss.
double OverlapW(const cBox& a, const cBox& b);
double OverlapH(const cBox& a, const cBox& b);
// A block character that takes part in solid contact with `c`.
bool IsSolidFor(const cNpc& b, const cChara* c);
// Calls `visit(b)` for every block character `b` of `list` that is solid
// for `c`, in the list's order, until a call returns true; true then.
// Only the block characters are looked at (BlockCharasOf).
template <class Visit>
bool AnySolidFor(std::list<cNpc>& list, const cChara* c, Visit visit) {
  for (size_t i = 0;; ++i) {
    const std::vector<cNpc*>& blocks = BlockCharasOf(list);
    if (i >= blocks.size()) return false;
    cNpc& b = *blocks[i];
    if (IsSolidFor(b, c) && visit(b)) return true;
  }
}

// 1 when a box of `c`'s collision class at `box` has a corner on a
// blocking map tile, or (`anyTile`) on any tile of its class.
int32_t BoxHitsMap(const cChara& c, const cBox& box, int32_t anyTile);
// Fires a trigger with a partner (cChara::FireTrigger).
void Fire(cChara& c, int32_t trigger, cChara* partner);
// Remembers `b` as the block character `c` rides.
void RememberRide(cChara& c, const cNpc& b);

}  // namespace contact
