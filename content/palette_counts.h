#pragma once
// The sizes of the two palettes' lists, against which commands check the
// palette entries they name once the palettes are loaded.
#include <cstdint>

enum : int32_t { kPaletteCommon = 0, kPaletteStage = 1 };

struct cPaletteCounts {
  int32_t nBlocks[2] = {};  // [kPaletteCommon], [kPaletteStage]
  int32_t nCharas[2] = {};
  int32_t nItems[2] = {};
};
