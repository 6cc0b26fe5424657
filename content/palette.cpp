#include "content/palette.h"

#include "content/palette_scope.h"
#include "core/game_files.h"
#include "core/load_stop.h"
#include "core/report.h"
#include "platform/cp932_literal.h"

cEdPalette g_CommonPalette;

namespace {

// The whole list is there, as default entries, before the first entry is
// read: an entry may inherit from or refer to an entry after it, which it
// then finds in its default state.  The count is bounded by what the rest
// of the file can hold.
template <class T>
bool ReadDefs(cRecordFile& file, std::vector<T>& list) {
  int32_t count = 0;
  if (!file.ReadCount(count, kMinDefinitionBytes<T>)) return false;
  list.assign(static_cast<size_t>(count), T());
  for (T& entry : list) {
    entry.Load(file);
    if (file.Damaged()) return false;
  }
  return true;
}

template <class T>
void FillTo2(std::vector<T>& list) {
  while (list.size() < 2) list.emplace_back();
}

template <class T>
void ResetEntry0(std::vector<T>& list) {
  if (!list.empty()) list[0] = T();
}

template <class T>
void ClearFlags(std::vector<T>& list) {
  for (T& entry : list) entry.m_InheritFlags.assign(entry.m_InheritFlags.size(), 0);
}

}  // namespace

cEdPalette::cEdPalette() : m_Blocks(1), m_Charas(1), m_Items(1) {}

void cEdPalette::RegisterFields(int32_t version) { RegisterNoFields(version); }

bool cEdPalette::ReadBlockDefs(cRecordFile& file) { return ReadDefs(file, m_Blocks); }
bool cEdPalette::ReadCharaDefs(cRecordFile& file) { return ReadDefs(file, m_Charas); }
bool cEdPalette::ReadItemDefs(cRecordFile& file) { return ReadDefs(file, m_Items); }
void cEdPalette::WriteBlockDefs(cRecordFile& file) { SaveRecordList(file, m_Blocks); }
void cEdPalette::WriteCharaDefs(cRecordFile& file) { SaveRecordList(file, m_Charas); }
void cEdPalette::WriteItemDefs(cRecordFile& file) { SaveRecordList(file, m_Items); }

void cEdPalette::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  if (!ReadBlockDefs(file) || !ReadCharaDefs(file) || !ReadItemDefs(file)) return;
  ResetDefaultEntries();
  ClearInheritFlags();
  Normalise();
}

void cEdPalette::Save(cRecordFile& file) {
  Normalise();
  cRecord::Save(file);
  WriteBlockDefs(file);
  WriteCharaDefs(file);
  WriteItemDefs(file);
}

void cEdPalette::Normalise() {
  FillDefaultEntries();
  ValidateEntries();
}

void cEdPalette::ResetDefaultEntries() {
  ResetEntry0(m_Blocks);
  ResetEntry0(m_Charas);  // a fresh character carries item 0
  ResetEntry0(m_Items);
}

void cEdPalette::ClearInheritFlags() {
  ClearFlags(m_Blocks);
  ClearFlags(m_Charas);
  ClearFlags(m_Items);
}

void cEdPalette::FillDefaultEntries() {
  FillTo2(m_Blocks);
  FillTo2(m_Charas);
  FillTo2(m_Items);
}

void cEdPalette::ValidateEntries() {
  for (cEdBlock& block : m_Blocks) {
    block.Validate();
    block.ValidateItemRef();
  }
  for (cEdChara& chara : m_Charas) {
    chara.Validate();
    chara.ValidateFlowCmds();
  }
  for (cEdItem& item : m_Items) {
    item.Validate();
    item.ValidateCmds();
  }
}

int32_t LoadPaletteFile(cEdPalette& palette, const std::string& path) {
  cEdPalette fresh;
  {
    const cPaletteScope scope(kPaletteRefCommon, fresh);
    if (!fresh.LoadFromFile(path, kMaxGameDataFileBytes)) return 0;
  }
  palette = std::move(fresh);
  return 1;
}

int32_t LoadCommonPalette(const std::string& path) {
  SetPaletteLookup(&GamePalettes());
  if (LoadPaletteFile(g_CommonPalette, path)) return 1;
  if (LoadStoppedForClose()) return 0;  // a close's, told by nobody
  ReportPrintfBox("%s%s", path.c_str(), " のロードに失敗！"_sj);
  return 0;
}
