#include "content/palette_lookup.h"

#include "content/ed_block.h"
#include "content/ed_chara.h"
#include "content/ed_item.h"

namespace {

class cNoPalettes final : public cPaletteLookup {
 public:
  const std::vector<cEdBlock>* Blocks(int32_t) const override { return nullptr; }
  const std::vector<cEdChara>* Charas(int32_t) const override { return nullptr; }
  const std::vector<cEdItem>* Items(int32_t) const override { return nullptr; }
};

const cNoPalettes g_NoPalettes;
const cPaletteLookup* g_pLookup = nullptr;

bool IsPaletteRef(int32_t ref) { return ref == kPaletteRefCommon || ref == kPaletteRefStage; }

template <class T>
const T* EntryOf(const std::vector<T>* list, int32_t ref, int32_t index) {
  if (!IsPaletteRef(ref) || list == nullptr || index < 0) return nullptr;
  if (static_cast<size_t>(index) >= list->size()) return nullptr;
  return &(*list)[static_cast<size_t>(index)];
}

template <class T>
int32_t SizeOf(const std::vector<T>* list) {
  return list == nullptr ? 0 : static_cast<int32_t>(list->size());
}

}  // namespace

void SetPaletteLookup(const cPaletteLookup* lookup) { g_pLookup = lookup; }

const cPaletteLookup& PaletteLookup() { return g_pLookup != nullptr ? *g_pLookup : g_NoPalettes; }

const cEdBlock* FindPaletteBlock(int32_t ref, int32_t index) {
  return IsPaletteRef(ref) ? EntryOf(PaletteLookup().Blocks(ref), ref, index) : nullptr;
}

const cEdChara* FindPaletteChara(int32_t ref, int32_t index) {
  return IsPaletteRef(ref) ? EntryOf(PaletteLookup().Charas(ref), ref, index) : nullptr;
}

const cEdItem* FindPaletteItem(int32_t ref, int32_t index) {
  return IsPaletteRef(ref) ? EntryOf(PaletteLookup().Items(ref), ref, index) : nullptr;
}

cPaletteCounts CurrentPaletteCounts() {
  const cPaletteLookup& lookup = PaletteLookup();
  cPaletteCounts counts;
  const int32_t refs[2] = {kPaletteRefCommon, kPaletteRefStage};
  for (int32_t p : {kPaletteCommon, kPaletteStage}) {
    counts.nBlocks[p] = SizeOf(lookup.Blocks(refs[p]));
    counts.nCharas[p] = SizeOf(lookup.Charas(refs[p]));
    counts.nItems[p] = SizeOf(lookup.Items(refs[p]));
  }
  return counts;
}
