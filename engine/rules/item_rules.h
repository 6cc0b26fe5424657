#pragma once
// Applying an item to the hero: what the pick-up rule, block items, items
// carried by shots and a dying character's item all do.
#include <cstdint>

class cHero;
class cItem;

// Nothing (0) for a null item, one without a graphic, one that cannot be
// taken or one that is not active.  Otherwise the gain is shown when the
// item shows what was gained, its sound plays, and its command list runs
// on the hero: 0, 1 when a stage change ran, 2 when the hero's HP ran out.
int32_t ApplyItem(cItem* item, cHero& hero);
