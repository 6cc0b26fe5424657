// The stage record's file image: reading, upgrading and writing it.
#include <cstring>

#include "content/database_view.h"
#include "content/flow_repeats.h"
#include "content/palette_scope.h"
#include "content/stage_file.h"
#include "core/checked.h"
#include "core/fresh_record.h"
#include "core/version.h"

namespace {

// Where the last object read from a placed list lies in the file: its
// bytes from `start` to `end`, its tile position at `tile`.  `bRepeatable`
// when its reading reported nothing.
struct PlacedSpan {
  size_t start = 0;
  size_t tile = 0;
  size_t end = 0;
  bool bRepeatable = false;
};

// Whether the object after the ignored word at the file's position holds
// the same bytes as `last` everywhere but its tile position.
bool RepeatsLastButTile(const cRecordFile& file, const PlacedSpan& last) {
  if (!last.bRepeatable) return false;
  const size_t bytes = last.end - last.start;
  if (file.Damaged() || file.Remaining() < 4 || file.Remaining() - 4 < bytes) return false;
  const unsigned char* now = file.BytesAt(file.Offset() + 4);
  const unsigned char* was = file.BytesAt(last.start);
  const size_t head = last.tile - last.start;
  return std::memcmp(now, was, head) == 0 &&
         std::memcmp(now + head + 4, was + head + 4, bytes - head - 4) == 0;
}

// An object of a placed list that repeats an object read before it: a
// copy of object `source` of the list as read, with its own tile.
struct PlacedRepeat {
  size_t source = 0;
  uint16_t x = 0;
  uint16_t y = 0;
};

// A placed list: a count, then per object an ignored word and the
// definition.  Objects are added as they are read, with room made ahead
// for no more than a bounded number of them.
//
// Maps place many copies of one definition.  Reading an object depends on
// its bytes alone (and on the palettes and versions, which stay as they
// are while the list is read), every bound it checks lies within its own
// bytes, and its tile position is only stored.  So an object whose bytes
// repeat the previous object's but for the tile position is that object
// with its own tile: it goes to `repeats` rather than being read again
// (ExpandRepeats puts it in its place); unless reading the previous one
// reported a bad index, which reading this one again would report again.
template <class T>
bool ReadPlaced(cRecordFile& file, std::vector<T>& list, std::vector<PlacedRepeat>& repeats) {
  int32_t count = 0;
  if (!file.ReadCount(count, 4 + kMinDefinitionBytes<T>)) return false;
  list.clear();
  repeats.clear();
  ReserveForCount(list, count);
  PlacedSpan last;
  for (int32_t i = 0; i < count; ++i) {
    if (RepeatsLastButTile(file, last)) {
      file.Skip(4);
      const unsigned char* tile = file.BytesAt(last.tile - last.start + file.Offset());
      PlacedRepeat repeat;
      repeat.source = list.size() - 1;
      std::memcpy(&repeat.x, tile, sizeof repeat.x);
      std::memcpy(&repeat.y, tile + sizeof repeat.x, sizeof repeat.y);
      repeats.push_back(repeat);
      file.Skip(last.end - last.start);
      continue;
    }
    // A copy of a kept fresh object costs less than constructing one.
    list.push_back(FreshRecord<T>());
    uint32_t ignored = 0;
    if (!file.Read(&ignored, sizeof ignored)) return false;
    const size_t start = file.Offset();
    const uint64_t reports = BadIndexReports();
    list.back().Load(file);
    if (file.Damaged()) return false;
    last.start = start;
    last.tile = file.NotedOffset();
    last.end = file.Offset();
    last.bRepeatable = reports == BadIndexReports() && last.tile >= start &&
                       last.end - last.tile >= sizeof(uint16_t) * 2;
  }
  return true;
}

// Puts the repeats in their places, each right after its source and the
// repeats before it.  Normalising an object depends on nothing else that
// differs between it and its repeats (the palettes stay as they are), so a
// list normalised before its repeats are put in is the list normalised
// whole.
template <class T>
void ExpandRepeats(std::vector<T>& list, std::vector<PlacedRepeat>& repeats,
                   std::vector<T>* spares) {
  if (repeats.empty()) return;
  std::vector<T> whole;
  whole.reserve(list.size() + repeats.size());
  size_t r = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    whole.push_back(std::move(list[i]));
    const size_t source = whole.size() - 1;
    for (; r < repeats.size() && repeats[r].source == i; ++r) {
      if (spares != nullptr && !spares->empty()) {
        // A spare object takes the copy in the room it already has.
        T& spare = spares->back();
        spare = whole[source];
        whole.push_back(std::move(spare));
        spares->pop_back();
      } else {
        whole.push_back(whole[source]);
      }
      whole.back().m_wTileX = repeats[r].x;
      whole.back().m_wTileY = repeats[r].y;
    }
  }
  list.swap(whole);
  repeats.clear();
}

// The repeats of a stage's three placed lists while its file is read: put
// in their places when the stage has been normalised, or, when the file
// fails before that, as the reading stops, so that the lists hold what was
// read.
class cPlacedRepeats {
 public:
  explicit cPlacedRepeats(cEdStage& stage) : stage_(stage) {}
  ~cPlacedRepeats() { Expand(nullptr); }
  cPlacedRepeats(const cPlacedRepeats&) = delete;
  cPlacedRepeats& operator=(const cPlacedRepeats&) = delete;

  // With `spares`, the copies take over its placed objects' storage.
  void Expand(cEdStage* spares) {
    const bool reuse = spares != nullptr && spares != &stage_;
    ExpandRepeats(stage_.m_PlacedBlocks, blocks, reuse ? &spares->m_PlacedBlocks : nullptr);
    ExpandRepeats(stage_.m_PlacedCharas, charas, reuse ? &spares->m_PlacedCharas : nullptr);
    ExpandRepeats(stage_.m_PlacedItems, items, reuse ? &spares->m_PlacedItems : nullptr);
  }

  std::vector<PlacedRepeat> blocks;
  std::vector<PlacedRepeat> charas;
  std::vector<PlacedRepeat> items;

 private:
  cEdStage& stage_;
};

// The name table, read as LoadRecordList reads it.  An entry is read by
// its base block alone, so an entry whose bytes repeat the previous one's
// (most are empty) is a copy of it; unless reading that one reported a bad
// index.
bool ReadNames(cRecordFile& file, std::vector<cEdNameEntry>& names) {
  int32_t count = 0;
  if (!file.ReadCount(count, 8)) return false;
  names.clear();
  if (count == 0) return !file.Damaged();
  ReserveForCount(names, count);
  const cEdNameEntry prototype;
  size_t start = 0;
  size_t bytes = 0;
  bool repeatable = false;
  for (int32_t i = 0; i < count && !file.Damaged(); ++i) {
    if (repeatable) {
      // The run of entries that repeat the last one read, added at once.
      size_t run = 0;
      for (int32_t j = i; j < count && file.Remaining() >= bytes &&
                          std::memcmp(file.BytesAt(file.Offset()), file.BytesAt(start), bytes) == 0;
           ++j) {
        file.Skip(bytes);
        ++run;
      }
      if (run > 0) {
        names.resize(names.size() + run, names.back());
        i += static_cast<int32_t>(run) - 1;
        continue;
      }
    }
    names.push_back(prototype);
    start = file.Offset();
    const uint64_t reports = BadIndexReports();
    names.back().Load(file);
    bytes = file.Offset() - start;
    repeatable = !file.Damaged() && reports == BadIndexReports();
  }
  return !file.Damaged();
}

template <class T>
void WritePlaced(cRecordFile& file, std::vector<T>& list) {
  file.WriteInt32(static_cast<int32_t>(list.size()));
  for (T& object : list) {
    file.WriteInt32(0);
    object.Save(file);
  }
}

}  // namespace

void cEdStage::Load(cRecordFile& file) {
  // This stage's palette is the stage palette its definitions name.
  const cPaletteScope scope(kPaletteRefStage, m_Palette);
  // The databases stay as they are while the stage is read, and flows and
  // commands that repeat ones read before are copied.
  const cDatabaseCountsScope counts;
  const cFlowRepeatsScope repeatedFlows;
  cRecord::Load(file);
  if (file.Damaged()) return;
  if (!IsPlayableMapSize(m_nWidth, m_nHeight)) {
    file.MarkDamaged();
    return;
  }
  if (!LoadValueList(file, m_RankingSwitches)) return;
  for (cEdStageParam& area : m_Areas) {
    area.Load(file);
    if (file.Damaged()) return;
  }
  if (!m_Palette.ReadBlockDefs(file) || !m_Palette.ReadCharaDefs(file) ||
      !m_Palette.ReadItemDefs(file))
    return;
  // The other entries keep the inherit flags they were stored with.
  m_Palette.ResetDefaultEntries();
  cPlacedRepeats repeats(*this);
  if (!ReadPlaced(file, m_PlacedBlocks, repeats.blocks) ||
      !ReadPlaced(file, m_PlacedCharas, repeats.charas) ||
      !ReadPlaced(file, m_PlacedItems, repeats.items))
    return;
  if (!LoadRecordList(file, m_BgLayers, cEdBgLayer())) return;
  if (!ReadNames(file, m_Names)) return;
  if (nFileVersion >= kStageTrailerFrom) {
    uint32_t trailer = 0;  // read, not compared: StageTrailerHolds compares
    if (!file.Read(&trailer, sizeof trailer)) return;
  }
  if (nFileVersion < kCurrentDataVersion) Upgrade(nFileVersion);
  // Every placed character and item was validated as it was read.
  NormaliseWith(true);
  repeats.Expand(m_pRecycle);
}

void cEdStage::Upgrade(int32_t v) {
  if (v < 155) {
    HitBox(7) = HitBox(5);
    HitBox(8) = HitBox(6);
    HitBox(31) = HitBox(29);
    HitBox(32) = HitBox(30);
    HitBox(15) = HitBox(16) = HitBox(37) = HitBox(38) = 0;
  }
  if (v < 166) m_nBgmLoop = 1;
  if (v < 181) {
    m_RankingSwitches.resize(kStageRankingSwitches, 0);
    m_RankingSwitches[3] = 0;
    m_RankingSwitches[4] = 0;
  }
  if (v < 183) m_bShowHud = 1;
  if (v < 184) m_bAutoEndResult = 0;
  if (v < 199) m_bKeepBgm = 0;
  if (v < 200) {
    HitBox(1) = 16, HitBox(2) = 24, HitBox(3) = 16, HitBox(4) = 16;
    HitBox(13) = 1, HitBox(14) = 0, HitBox(17) = 0, HitBox(21) = 5;
    HitBox(25) = 16, HitBox(26) = 30, HitBox(27) = 16, HitBox(28) = 30;
    HitBox(35) = 1, HitBox(36) = 1;
  }
  if (v < 225) m_bStartCaption = 0;
  if (v < 754) m_Names.resize(kStageNameEntries);
}

void cEdStage::SaveSettingsHead(cRecordFile& file) {
  cRecord::Save(file);
  SaveValueList(file, m_RankingSwitches);
  for (cEdStageParam& area : m_Areas) area.Save(file);
}

void cEdStage::SaveSettingsTail(cRecordFile& file) {
  SaveRecordList(file, m_BgLayers);
  SaveRecordList(file, m_Names);
}

void cEdStage::SaveObjects(cRecordFile& file) {
  const cPaletteScope scope(kPaletteRefStage, m_Palette);
  m_Palette.WriteBlockDefs(file);
  m_Palette.WriteCharaDefs(file);
  m_Palette.WriteItemDefs(file);
  WritePlaced(file, m_PlacedBlocks);
  WritePlaced(file, m_PlacedCharas);
  WritePlaced(file, m_PlacedItems);
}

void cEdStage::Save(cRecordFile& file) {
  Normalise();
  SaveSettingsHead(file);
  SaveObjects(file);
  SaveSettingsTail(file);
  const uint32_t trailer = kStageTrailer;
  file.Write(&trailer, sizeof trailer);
}

void cEdStage::SaveMixed(cRecordFile& file, cEdStage& settings) {
  Normalise();
  settings.SaveSettingsHead(file);
  SaveObjects(file);
  settings.SaveSettingsTail(file);
  const uint32_t trailer = kStageTrailer;
  file.Write(&trailer, sizeof trailer);
}
