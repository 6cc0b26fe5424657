#pragma once
// Small box tests shared by the solid-contact rules of block characters.
#include <cstdint>
#include <list>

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
// 1 when a box of `c`'s collision class at `box` has a corner on a
// blocking map tile, or (`anyTile`) on any tile of its class.
int32_t BoxHitsMap(const cChara& c, const cBox& box, int32_t anyTile);
// Fires a trigger with a partner (cChara::FireTrigger).
void Fire(cChara& c, int32_t trigger, cChara* partner);
// Remembers `b` as the block character `c` rides.
void RememberRide(cChara& c, const cNpc& b);

}  // namespace contact
