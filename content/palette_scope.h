#pragma once
// Which palettes the definitions see (content/palette_lookup.h).
//
// In the running game they are g_CommonPalette and the stage palette of
// g_Stage.  While a palette or a stage is being read, the record being
// read stands in for its palette, so that its entries inherit from and
// refer to the entries read before them, as they did in the file's own
// project; a scope installs that and puts the previous palettes back.
#include <cstdint>
#include <vector>

#include "content/palette_lookup.h"

class cEdPalette;

// The palettes of the running game: reference 1 g_CommonPalette, 2 the
// stage palette of g_Stage.
const cPaletteLookup& GamePalettes();

// While it lives, palette reference `ref` (kPaletteRefCommon or
// kPaletteRefStage) names `palette`; the other reference keeps what was
// installed before.  Scopes nest; each puts back what it found.
class cPaletteScope final : public cPaletteLookup {
 public:
  cPaletteScope(int32_t ref, const cEdPalette& palette);
  ~cPaletteScope() override;
  cPaletteScope(const cPaletteScope&) = delete;
  cPaletteScope& operator=(const cPaletteScope&) = delete;

  const std::vector<cEdBlock>* Blocks(int32_t ref) const override;
  const std::vector<cEdChara>* Charas(int32_t ref) const override;
  const std::vector<cEdItem>* Items(int32_t ref) const override;

 private:
  int32_t ref_;
  const cEdPalette& palette_;
  const cPaletteLookup* previous_;
};
