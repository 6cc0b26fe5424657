#include "project/world_icon.h"

#include "platform/cp932_literal.h"

const char* const g_WorldEntryKindLabels[kWorldEntryKindLabelCount + 1] = {"ワールド"_sj, "道"_sj,
                                                                            "壁"_sj, ""};
const char* const g_WorldAfterClearLabels[kWorldAfterClearLabelCount + 1] = {
    "しない"_sj, "2周目へ突入"_sj, "タイトルへ戻る"_sj, ""};

namespace {

// The fewest bytes an element of a list can take in the file: an entry its
// two counts, an icon those and its entry count.
constexpr size_t kMinEntryBytes = 8;
constexpr size_t kMinIconBytes = 12;

// Reads a counted list whose elements all start as `prototype`.  The list
// is replaced as it is read, as the loaders do; a damaged file leaves it
// partly read, which the file's caller throws away.
template <class T>
bool LoadList(std::vector<T>& list, cRecordFile& file, const T& prototype, size_t minBytes) {
  int32_t count = 0;
  if (!file.ReadCount(count, minBytes)) return false;
  list.clear();
  for (int32_t i = 0; i < count && !file.Damaged(); ++i) {
    list.push_back(prototype);
    list.back().Load(file);
  }
  return !file.Damaged();
}

cWorldEntry DefaultEntry() {
  cWorldEntry entry;
  entry.SetDefaults();
  return entry;
}

}  // namespace

void cWorldEntry::RegisterFields(int32_t version) {
  ClearFields();
  AddField(nKind);
  AddField(nGraphic);
  AddField(nClearFlag);
  AddField(bPassThrough);
  AddField(bReplay);
  AddField(nAfterClear);
  AddField(nNeedFlag);
  AddField(nCondVar);
  AddField(nCondValue);
  AddField(nCondOp);
  if (version >= 209) AddField(nNeedTotal);
  if (version >= 758) {
    AddField(bSetVar);
    AddField(nSetVar);
    AddField(nSetValue);
  }
  AddString(strCaption);
  AddString(strStageFile);
}

void cWorldEntry::SetDefaults() {
  Clear();
  nSetVar = 1;
}

void cWorldEntry::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (nFileVersion <= 208) nNeedTotal = 0;
  Normalize();
}

bool LoadEntryList(std::vector<cWorldEntry>& list, cRecordFile& file) {
  return LoadList(list, file, DefaultEntry(), kMinEntryBytes);
}

cWorldIcon::cWorldIcon() {
  Clear();
  vEntry.assign(1, DefaultEntry());
  NormalizeEntries();
}

void cWorldIcon::RegisterFields(int32_t) {
  ClearFields();
  AddField(nX);
  AddField(nY);
  AddString(strName);
}

void cWorldIcon::SetDefaults() {
  Clear();
  if (vEntry.empty()) vEntry.push_back(DefaultEntry());
  vEntry.resize(1);
  NormalizeEntries();
}

void cWorldIcon::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  LoadEntryList(vEntry, file);
  NormalizeEntries();
}

void cWorldIcon::Save(cRecordFile& file) {
  NormalizeEntries();
  cRecord::Save(file);
  SaveRecordList(file, vEntry);
}

void cWorldIcon::NormalizeEntries() {
  for (cWorldEntry& entry : vEntry) entry.Normalize();
}

bool LoadIconList(std::vector<cWorldIcon>& list, cRecordFile& file) {
  return LoadList(list, file, cWorldIcon(), kMinIconBytes);
}
