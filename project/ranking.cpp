#include "project/ranking.h"

#include <utility>

#include "core/paths.h"
#include "project/file_paths.h"
#include "project/interface_texts.h"
#include "project/save_data.h"
#include "project/user_files.h"

cRanking g_Ranking;

namespace {

constexpr int32_t kRankingExtEntry = 3;

}  // namespace

void cRankEntry::RegisterFields(int32_t) {
  ClearFields();
  AddField(bUse);
  AddField(nValue);
  AddString(strName);
}

void cRankList::RegisterFields(int32_t) {
  ClearFields();
  AddField(bLargerFirst);
}

void cRankList::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  LoadRecordList(file, vEntry, cRankEntry());
}

void cRankList::Save(cRecordFile& file) {
  cRecord::Save(file);
  SaveRecordList(file, vEntry);
}

void cRankList::SetDefaults() {
  Clear();
  vEntry.assign(kRankEntryCount, cRankEntry());
}

int32_t cRankList::FindRank(int32_t value) const {
  for (size_t i = 0; i < vEntry.size(); ++i) {
    const cRankEntry& entry = vEntry[i];
    const bool beaten = bLargerFirst != 0 ? entry.nValue < value : entry.nValue > value;
    if (entry.bUse == 0 || beaten) return static_cast<int32_t>(i);
  }
  return -1;
}

void cRankList::Insert(const std::string& name, int32_t value) {
  const int32_t place = FindRank(value);
  if (place < 0) return;  // appended and dropped again: nothing changes
  cRankEntry entry;
  entry.bUse = 1;
  entry.strName = name;
  entry.nValue = value;
  vEntry.insert(vEntry.begin() + place, entry);
  vEntry.pop_back();
}

cRankList MakeDefaultRankList(int32_t kind) {
  cRankList list;
  list.SetDefaults();
  list.bLargerFirst = kind == kRankingClearTimeKind ? 0 : 1;
  return list;
}

cRanking::cRanking() { SetDefaults(); }

void cRanking::RegisterFields(int32_t version) { RegisterNoFields(version); }

void cRanking::SetDefaults() {
  vList.clear();
  for (int32_t kind = 0; kind < kRankingKindCount; ++kind)
    vList.push_back(MakeDefaultRankList(kind));
}

void cRanking::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  cRankList prototype;
  prototype.Clear();
  if (!LoadRecordList(file, vList, prototype)) return;
  const bool fewerKinds = nFileVersion <= kRankingFewerKindsUpTo;
  if (fewerKinds && vList.size() > static_cast<size_t>(kRankingKindCount))
    vList.resize(kRankingKindCount);
  while (vList.size() < static_cast<size_t>(kRankingKindCount))
    vList.push_back(MakeDefaultRankList(static_cast<int32_t>(vList.size())));
  if (fewerKinds) vList[3].bLargerFirst = vList[4].bLargerFirst = 1;
}

void cRanking::Save(cRecordFile& file) {
  cRecord::Save(file);
  SaveRecordList(file, vList);
}

int32_t MakeRankingPath(std::string& out, int32_t gameMode, const std::string& stagePath,
                        int32_t keyFlag, int32_t key1, int32_t key2) {
  out.clear();
  if (gameMode < 0 || gameMode >= kModeReplay) return 0;  // replays keep no ranking
  std::string name = stagePath;
  if (gameMode == kModeStory) MakeStageKey(name, keyFlag, key1, key2);
  StripDirectory(name);
  std::string path = std::string(g_FilePathTable[kPathStoryFolder + gameMode]) + name +
                     g_FileExtList[kRankingExtEntry];
  if (path.size() > kMaxPathBytes) return 0;
  out = std::move(path);
  return 1;
}

int32_t LoadRankingFile(cRanking& ranking, int32_t gameMode, const std::string& stagePath,
                        int32_t keyFlag, int32_t key1, int32_t key2) {
  std::string path;
  if (!MakeRankingPath(path, gameMode, stagePath, keyFlag, key1, key2)) {
    ranking.SetDefaults();
    return 0;
  }
  FileNotRead why;
  if (LoadRecordFile(ranking, path, kRankingFile.maxBytes, &why)) return 1;
  ReportUserFileNotRead(kRankingFile, path, why, "an empty ranking is used");
  ranking.SetDefaults();
  return 0;
}

int32_t SaveRankingFile(cRanking& ranking, int32_t gameMode, const std::string& stagePath,
                        int32_t keyFlag, int32_t key1, int32_t key2) {
  std::string path;
  if (!MakeRankingPath(path, gameMode, stagePath, keyFlag, key1, key2)) return 0;
  return ranking.SaveToFile(path);
}
