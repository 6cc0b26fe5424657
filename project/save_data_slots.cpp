#include "project/save_data_slots.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "core/report.h"
#include "project/file_paths.h"
#include "project/interface_texts.h"
#include "project/user_files.h"

std::vector<cSaveSlotInfo> g_SaveSlotList(kSaveSlotCount);

void cSaveSlotInfo::SetFrom(const cSaveData& save) {
  bUsed = 1;
  stTime = save.stSaveTime;
}

std::string cSaveSlotInfo::DateText() const {
  if (bUsed == 0) return std::string();
  char text[64];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d\n", stTime.wYear, stTime.wMonth,
                stTime.wDay, stTime.wHour, stTime.wMinute);
  return text;
}

namespace {

// The slot list reads each slot, and continuing a slot reads it again:
// bytes after a file's record are told once in a run.
bool FirstTellOfExtraBytes(const std::string& path) {
  static std::set<std::string> told;
  return told.insert(path).second;
}

}  // namespace

int32_t LoadSaveFile(cSaveData& save, const std::string& path, FileNotRead* why) {
  std::unique_ptr<cRecordFile> file = RecordFileOpenRead(path, kSaveDataFile.maxBytes, why);
  if (!file) return 0;
  // The copy read into is made inside, as the memory may not hold it.
  std::unique_ptr<cSaveData> fresh;
  LoadOrMarkDamaged(
      *file,
      [&] {
        fresh = std::make_unique<cSaveData>(save);
        fresh->Load(*file);
      },
      why);
  const bool read = !file->Damaged();
  // Bytes after the record are no part of it; losing the slot over them
  // would lose the player's progress.
  const size_t rest = file->Remaining();
  RecordFileClose(file);
  if (!read) return 0;
  if (rest != 0 && FirstTellOfExtraBytes(path))
    ReportPrintf("Save data %s : %llu bytes after the record are ignored", path.c_str(),
                 static_cast<unsigned long long>(rest));
  save = std::move(*fresh);
  return 1;
}

namespace {

// LoadSaveFile, and a line of the run report, once, for a file that is
// there but not read; `instead` says what the player does without it.
int32_t ReadSaveFile(cSaveData& save, const std::string& path, const char* instead) {
  FileNotRead why;
  if (LoadSaveFile(save, path, &why)) return 1;
  ReportUserFileNotRead(kSaveDataFile, path, why, instead);
  return 0;
}

}  // namespace

int32_t GetStorySlotPath(std::string& path, int32_t slot) {
  path.clear();
  if (slot < 0 || slot >= kSaveSlotCount) return 0;
  char number[8];
  std::snprintf(number, sizeof number, "%02d", slot + 1);
  path = std::string(g_FilePathTable[kPathStorySavePrefix]) + number + ".dat";
  return 1;
}

int32_t cSaveData::SaveToSlot(int32_t slot) {
  std::string path;
  if (!GetStorySlotPath(path, slot)) return 0;
  const SYSTEMTIME before = stSaveTime;
  GetLocalTime(stSaveTime);
  if (!SaveToFile(path)) {
    stSaveTime = before;  // the run in memory stays as it was
    return 0;
  }
  if (static_cast<size_t>(slot) < g_SaveSlotList.size())
    g_SaveSlotList[static_cast<size_t>(slot)].SetFrom(*this);
  return 1;
}

int32_t cSaveData::LoadFromSlot(int32_t slot) {
  std::string path;
  if (!GetStorySlotPath(path, slot) || !ReadSaveFile(*this, path, "the slot is not continued"))
    return 0;
  ApplyLivesRule(kModeStory);
  return 1;
}

int32_t cSaveData::LoadChallenge() {
  if (!ReadSaveFile(*this, g_FilePathTable[kPathChallengeSave], "the challenge starts afresh"))
    return 0;
  ApplyLivesRule(kModeChallenge);
  return 1;
}

void ScanSaveSlots(std::vector<cSaveSlotInfo>& slots) {
  for (size_t i = 0; i < slots.size(); ++i) {
    std::string path;
    cSaveData save;
    if (GetStorySlotPath(path, static_cast<int32_t>(i)) &&
        ReadSaveFile(save, path, "the slot is shown empty"))
      slots[i].SetFrom(save);
    else
      slots[i].bUsed = 0;
  }
}

SaveSlotListLayout LayOutSaveSlotList(int32_t x, int32_t y, const std::vector<cSaveSlotInfo>& slots,
                                      int32_t first, int32_t count) {
  SaveSlotListLayout list;
  const int32_t rows = std::clamp(count, 0, kSaveSlotCount);
  list.nX = x;
  list.nY = y;
  list.nHeight = rows * kSaveSlotRowHeight;
  for (int32_t i = 0; i < rows; ++i) {
    SaveSlotRow row;
    row.nY = y + kSaveSlotRowHeight * i;
    row.bLine = i + 1 < rows ? 1 : 0;
    const int64_t slot = int64_t{first} + i;
    if (slot >= 0 && slot < static_cast<int64_t>(slots.size())) {
      row.nSlot = static_cast<int32_t>(slot);
      row.strNumber = std::to_string(slot + 1);
      row.strDate = slots[static_cast<size_t>(slot)].DateText();
    }
    list.rows.push_back(row);
  }
  return list;
}
