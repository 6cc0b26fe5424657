#pragma once
// Putting characters, items and blocks on the map: at stage start from the
// stage's placements, and during play for the three summon commands.  An
// object exists only inside the processing area; a summoned character is
// also refused inside something solid.  Serial counters count up only for
// an object that was kept.  Positions of summons are map pixels; those of
// placements are stage tiles without the margin.
#include <cstdint>
#include <list>

class cChara;
class cNpc;
class cItem;
class cEdBlock;
class cEdChara;
class cEdItem;
class cEdShot;
class cLikeFlows;

// Clone i (0 to the definition's clone count) stands on the tile moved by
// clone i's offsets.  `item` is the carried item or null.
void PlaceChara(std::list<cNpc>& list, int32_t x, int32_t y, int32_t& serial, const cEdChara& def,
                const cEdItem* item);
// The same for a stage's placement: its flows, unrolled once for like
// definitions placed one after another, are shared by the characters (the
// definition lends them while its characters are made).
void PlacePlacedChara(std::list<cNpc>& list, int32_t& serial, cEdChara& def, const cEdItem* item,
                      cLikeFlows& like);
void PlaceItem(std::list<cItem>& list, int32_t x, int32_t y, int32_t& serial, const cEdItem& def);
// A summoned character faces `facing` on `side`; the firer becomes its
// parent.
void SummonChara(std::list<cNpc>& list, double x, double y, int32_t facing, int32_t side,
                 int32_t firerFacing, const cEdShot& params, const cEdChara& def, int32_t& serial,
                 cChara* firer);
void SummonItem(std::list<cItem>& list, double x, double y, int32_t firerFacing,
                const cEdShot& params, const cEdItem& def, int32_t& serial);
// Puts, erases or toggles the block of the tile under (x, y) by the
// parameters' mode.
void SummonBlock(double x, double y, int32_t firerFacing, const cEdShot& params,
                 const cEdBlock& block);
// Marks every living character that the new block at tile `index` (map
// column and row) would bury as embedded; 1 when the parameters refuse
// the block for such a character.
int32_t PlaceBlockInTile(int32_t index, int32_t col, int32_t row, const cEdShot& params);
