#include "project/replay_file.h"

#include <cstdio>
#include <memory>

#include "content/stage_file.h"
#include "core/msgbox.h"
#include "core/paths.h"
#include "core/record_file.h"
#include "core/version.h"
#include "platform/host_files.h"
#include "project/save_data_slots.h"
#include "project/user_files.h"

std::string ReplayExtension() {
  char text[32];
  std::snprintf(text, sizeof text, kReplayExtensionFormat, kAppVersionText);
  return text;
}

int32_t SaveReplayFile(cReplayInput& stream, const std::string& path, cEdStage& stage,
                       cEdStage& keep, cSaveData& snapshot, const std::string& shown) {
  std::unique_ptr<cRecordFile> file = RecordFileOpenWrite(path, shown);
  if (!file) return 0;
  stage.SaveMixed(*file, keep);
  stream.Save(*file);
  snapshot.Save(*file);
  return RecordFileClose(file) ? 1 : 0;
}

int32_t LoadReplayFile(cReplayInput& stream, const std::string& path, cEdStage& stage,
                       cEdStage& keep, cSaveData& save, bool* noHero) {
  if (noHero != nullptr) *noHero = false;
  FileNotRead why;
  std::unique_ptr<cRecordFile> file = RecordFileOpenRead(path, kReplayFile.maxBytes, &why);
  if (!file) {
    ReportUserFileNotRead(kReplayFile, path, why, "it is not played");
    return 0;
  }
  const int32_t version = nFileVersion;

  cEdStage freshStage;
  cReplayInput freshStream;
  // A save-data record starts from the run in memory for what it does not
  // store, as a save slot does.
  cSaveData freshSave(save);
  LoadOrMarkDamaged(*file, [&] {
    freshStage.Load(*file);
    if (!file->Damaged()) freshStream.Load(*file);
    if (!file->Damaged() && version > kReplayNoSaveDataUpTo) freshSave.Load(*file);
  }, &why);
  const bool whole = !file->Damaged();
  RecordFileClose(file);
  if (!whole) {
    ReportUserFileNotRead(kReplayFile, path, why, "it is not played");
    return 0;
  }
  // A stage nobody can play is refused as the stage loader refuses it, but
  // the window stays: the player goes back to where the replay was chosen.
  if (!freshStage.HasHero()) {
    ErrorBox(kNoHeroMessage);
    if (noHero != nullptr) *noHero = true;
    return 0;
  }

  cEdStage freshKeep(keep);
  freshStage.CopySettingsTo(freshKeep);
  // The stage keeps the replay's path, so that each end of its data reads
  // it again from there.
  freshStage.m_strPath = path;
  stage = std::move(freshStage);
  keep = std::move(freshKeep);
  stream = freshStream;
  stream.ResetCursors();
  stream.nFileVersion = version;
  if (version > kReplayNoSaveDataUpTo) save = std::move(freshSave);
  return 1;
}

void MakeReplayFileName(std::string& out, const std::string& stagePath, const cSaveData& save) {
  const std::string extension = ReplayExtension();
  std::string name;
  if (!stagePath.empty()) {
    std::string key = stagePath;
    StripDirectory(key);
    MakeStageKey(key, save.bSetVar, save.nSetVar, save.nSetValue);
    name = kReplayFolder + key;
    DropExtension(name);

    SYSTEMTIME t;
    GetLocalTime(t);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "__%04d__%02d_%02d__%02d_%02d.", t.wYear, t.wMonth, t.wDay,
                  t.wHour, t.wMinute);
    name += stamp;
    name += extension;

    const std::string first = name;
    for (int32_t i = 2; i <= kReplayMaxNumber && host::Exists(name); ++i)
      MakeNumberedName(name, first, i);
  }
  MakeFullPath(name);
  out = name;
}
