#include "content/palette_scope.h"

#include "content/ed_stage.h"
#include "content/palette.h"

namespace {

const cEdPalette* GamePalette(int32_t ref) {
  if (ref == kPaletteRefCommon) return &g_CommonPalette;
  if (ref == kPaletteRefStage) return &g_Stage.m_Palette;
  return nullptr;
}

class cGamePalettes final : public cPaletteLookup {
 public:
  const std::vector<cEdBlock>* Blocks(int32_t ref) const override {
    const cEdPalette* p = GamePalette(ref);
    return p != nullptr ? &p->m_Blocks : nullptr;
  }
  const std::vector<cEdChara>* Charas(int32_t ref) const override {
    const cEdPalette* p = GamePalette(ref);
    return p != nullptr ? &p->m_Charas : nullptr;
  }
  const std::vector<cEdItem>* Items(int32_t ref) const override {
    const cEdPalette* p = GamePalette(ref);
    return p != nullptr ? &p->m_Items : nullptr;
  }
};

}  // namespace

const cPaletteLookup& GamePalettes() {
  static const cGamePalettes palettes;
  return palettes;
}

cPaletteScope::cPaletteScope(int32_t ref, const cEdPalette& palette)
    : ref_(ref), palette_(palette), previous_(&PaletteLookup()) {
  SetPaletteLookup(this);
}

cPaletteScope::~cPaletteScope() { SetPaletteLookup(previous_); }

const std::vector<cEdBlock>* cPaletteScope::Blocks(int32_t ref) const {
  return ref == ref_ ? &palette_.m_Blocks : previous_->Blocks(ref);
}

const std::vector<cEdChara>* cPaletteScope::Charas(int32_t ref) const {
  return ref == ref_ ? &palette_.m_Charas : previous_->Charas(ref);
}

const std::vector<cEdItem>* cPaletteScope::Items(int32_t ref) const {
  return ref == ref_ ? &palette_.m_Items : previous_->Items(ref);
}
