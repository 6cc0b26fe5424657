#pragma once
// The palettes that block, character and item definitions inherit from and
// refer to: the common palette, loaded once for the project, and the stage
// palette of the stage being loaded or played.
//
// The palettes themselves are built on these definitions, so the
// definitions see them through this small interface, which the palette
// side installs.  Until a lookup is installed neither palette is there:
// every reference into them is outside its list.
#include <cstdint>
#include <vector>

#include "content/palette_counts.h"

class cEdBlock;
class cEdChara;
class cEdItem;

// Which palette a stored reference names (inherit sources, a block's item
// source): 0 none, 1 the common palette, 2 the stage palette.
enum : uint8_t { kPaletteRefNone = 0, kPaletteRefCommon = 1, kPaletteRefStage = 2 };

class cPaletteLookup {
 public:
  virtual ~cPaletteLookup() = default;
  // The lists of palette `ref` (kPaletteRefCommon or kPaletteRefStage) as
  // they stand at this moment; null when that palette is not there.
  virtual const std::vector<cEdBlock>* Blocks(int32_t ref) const = 0;
  virtual const std::vector<cEdChara>* Charas(int32_t ref) const = 0;
  virtual const std::vector<cEdItem>* Items(int32_t ref) const = 0;
};

// Installs the lookup the definitions use (null: no palette at all).  The
// lookup must outlive its use.
void SetPaletteLookup(const cPaletteLookup* lookup);
const cPaletteLookup& PaletteLookup();

// Entry `index` of a list of palette `ref`; null for a reference other
// than 1 or 2, a palette that is not there, or an index outside the list
// (a negative index included).
const cEdBlock* FindPaletteBlock(int32_t ref, int32_t index);
const cEdChara* FindPaletteChara(int32_t ref, int32_t index);
const cEdItem* FindPaletteItem(int32_t ref, int32_t index);

// The sizes of both palettes' lists now, against which commands keep the
// palette entries they name.
cPaletteCounts CurrentPaletteCounts();

// A reference to palette 1 or 2 whose entry `find` does not give becomes
// 0/0; references to no palette, or to another number, stay.
template <class T>
void KeepPaletteRef(uint8_t& source, int16_t& index, const T* (*find)(int32_t, int32_t)) {
  if ((source == kPaletteRefCommon || source == kPaletteRefStage) && find(source, index) == nullptr) {
    source = kPaletteRefNone;
    index = 0;
  }
}
