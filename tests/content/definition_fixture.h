#pragma once
// Definitions load against two palettes held by the test: each list starts
// with its default entry, as a palette in use does.
#include <memory>
#include <vector>

#include "content/ed_block.h"
#include "content/ed_chara.h"
#include "content/ed_item.h"
#include "content/palette_lookup.h"
#include "tests/content/content_fixture.h"
#include "tests/content/record_bytes.h"

class FakePalettes final : public cPaletteLookup {
 public:
  // Index 0 the common palette, 1 the stage palette.
  struct Palette {
    bool present = true;
    std::vector<cEdBlock> blocks = std::vector<cEdBlock>(1);
    std::vector<cEdChara> charas = std::vector<cEdChara>(1);
    std::vector<cEdItem> items = std::vector<cEdItem>(1);
  };
  Palette common, stage;

  const std::vector<cEdBlock>* Blocks(int32_t ref) const override {
    const Palette* p = Find(ref);
    return p != nullptr ? &p->blocks : nullptr;
  }
  const std::vector<cEdChara>* Charas(int32_t ref) const override {
    const Palette* p = Find(ref);
    return p != nullptr ? &p->charas : nullptr;
  }
  const std::vector<cEdItem>* Items(int32_t ref) const override {
    const Palette* p = Find(ref);
    return p != nullptr ? &p->items : nullptr;
  }

 private:
  const Palette* Find(int32_t ref) const {
    const Palette* p = ref == kPaletteRefCommon ? &common : ref == kPaletteRefStage ? &stage : nullptr;
    return p != nullptr && p->present ? p : nullptr;
  }
};

class DefinitionFixture : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    SetPaletteLookup(&palettes_);
  }
  void TearDown() override {
    SetPaletteLookup(nullptr);
    ContentFixture::TearDown();
  }

  // Loads a counted list of entries into `list` the way a palette does:
  // the list is refilled with default entries, then each entry is loaded
  // in its place.  True when the whole file was read.
  template <class T>
  bool LoadListInPlace(std::vector<T>& list, int32_t version, const std::vector<ByteWriter>& entries) {
    dir_.WriteFile("list.dat",
                   ByteWriter().i32(version).bytes(record_bytes::Counted(entries).data()).data());
    std::unique_ptr<cRecordFile> file = RecordFileOpenRead("list.dat");
    if (!file) return false;
    int32_t count = 0;
    if (!file->ReadCount(count, 8)) return false;
    list.assign(static_cast<size_t>(count), T());
    for (T& entry : list) entry.Load(*file);
    return RecordFileClose(file);
  }

  FakePalettes palettes_;
};
