#pragma once
// Palettes: three lists of templates (blocks, characters, items) that
// definitions inherit from, commands and blocks refer to, and the engine
// summons from.  The project has one common palette, read at start-up from
// data\CommonPalette.cplt4; every stage carries its own stage palette
// inside its stage file.
//
// Entry 0 of each list is the default entry (index 0 means none wherever a
// palette index is stored), so a palette in use has at least two entries
// per list.
//
// A palette file is a record file: the version, a base block with no
// fields and no strings (always the two counts 0 and 0), then the block,
// character and item lists, each an int32 count and the entries.  There is
// no trailer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ed_block.h"
#include "content/ed_chara.h"
#include "content/ed_item.h"
#include "core/record.h"

// The fewest bytes a block, character or item definition takes in a file:
// its base block's two counts, its tile, a character's carried item, and
// the lists after them, each at least a count.
template <class T>
inline constexpr size_t kMinDefinitionBytes = 0;
template <>
inline constexpr size_t kMinDefinitionBytes<cEdBlock> = 8 + 4 + 4 + 4;
template <>
inline constexpr size_t kMinDefinitionBytes<cEdChara> = 8 + 4 + 4 + 4 + 4 + 4;
template <>
inline constexpr size_t kMinDefinitionBytes<cEdItem> = 8 + 4 + 4 + 4 + 4;

class cEdPalette : public cRecord {
 public:
  std::vector<cEdBlock> m_Blocks;
  std::vector<cEdChara> m_Charas;
  std::vector<cEdItem> m_Items;

  // One default entry per list.
  cEdPalette();

  // Registers nothing.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }

  // The base block and the three lists; entry 0 of each list reset to its
  // kind's defaults; every inherit flag of every entry set to 0; then
  // Normalise.
  void Load(cRecordFile& file) override;
  // Normalise, the base block and the three lists.
  void Save(cRecordFile& file) override;
  // Each list filled up to 2 entries with default entries; then every
  // entry validated, its palette references included.
  void Normalise();

  // One list: an int32 count, then the entries.  On reading the list is
  // refilled with that many default entries of the kind, each loaded in its
  // place (applying its own upgrades, inheritance and validation).  False
  // when the file is damaged.
  bool ReadBlockDefs(cRecordFile& file);
  bool ReadCharaDefs(cRecordFile& file);
  bool ReadItemDefs(cRecordFile& file);
  void WriteBlockDefs(cRecordFile& file);
  void WriteCharaDefs(cRecordFile& file);
  void WriteItemDefs(cRecordFile& file);

  // Entry 0 of each list that has one becomes the kind's default entry
  // (a character's carried item 0).
  void ResetDefaultEntries();
  // Every inherit flag of every entry becomes 0 (the values inherited while
  // loading remain).
  void ClearInheritFlags();
  // Each list with fewer than 2 entries is filled up to 2 with defaults.
  void FillDefaultEntries();
  // Validates every entry and its palette references.
  void ValidateEntries();
};

// The project's common palette, loaded once at start-up and read-only
// afterwards.
extern cEdPalette g_CommonPalette;

// Reads a palette file into `palette` as the common palette: while it
// loads, the palette being read is the common palette that its entries
// inherit from and refer to.  `palette` is replaced only when the whole
// file was read; 0 when the file cannot be opened, is newer than this
// program or is damaged.  A file above kMaxGameDataFileBytes
// (core/game_files.h) is not read.
int32_t LoadPaletteFile(cEdPalette& palette, const std::string& path);

// Start-up: installs the game's palettes (GamePalettes) as the palettes
// the definitions see, then reads `path` (the common palette of the path
// table) into g_CommonPalette.  On failure "%s のロードに失敗！" with the
// path goes to the run report and an error box, and 0 is returned.
int32_t LoadCommonPalette(const std::string& path);
