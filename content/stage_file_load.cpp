// Loading a stage file into g_Stage on the stage-loading thread.
#include <cstring>
#include <memory>

#include "content/stage_file.h"
#include "core/game_files.h"
#include "core/paths.h"
#include "core/report.h"
#include "core/winmsg.h"
#include "platform/cp932_literal.h"

bool StageTrailerHolds(const cRecordFile* file) {
  if (file == nullptr || nFileVersion < kStageTrailerCheckedFrom) return true;
  uint32_t trailer = 0;
  // A file too short to hold a trailer behind its version has none.
  if (file->Size() < sizeof(int32_t) + sizeof trailer) return false;
  std::memcpy(&trailer, file->BytesAt(file->Size() - sizeof trailer), sizeof trailer);
  return trailer == kStageTrailer;
}

bool StageTrailerHolds(const std::string& path) {
  return StageTrailerHolds(RecordFileOpenRead(path, kMaxGameDataFileBytes).get());
}

uint32_t LoadStageThreadProc(void* argument) {
  // A fresh stage, so that a file that fails half way changes nothing and
  // members an old file lacks take their defaults, never the last stage's.
  cEdStage fresh;
  fresh.m_strPath = g_Stage.m_strPath;
  fresh.m_bSearch = g_Stage.m_bSearch;
  // The stage it replaces lends its placed objects' storage to the copies
  // of repeated objects, once the whole file has been read.
  fresh.m_pRecycle = &g_Stage;
  bool loaded = false;
  if (argument != nullptr) {
    cRecordFile& file = *static_cast<cRecordFile*>(argument);
    LoadOrMarkDamaged(file, [&] { fresh.Load(file); });
    loaded = !file.Damaged();
  } else {
    loaded = fresh.LoadFromFile(fresh.m_strPath, kMaxGameDataFileBytes) != 0;
  }
  fresh.m_pRecycle = nullptr;
  if (!loaded) return 0;
  g_Stage = std::move(fresh);
  g_Stage.m_bLoaded = 1;
  return 1;
}

int32_t LoadStageFile(const std::string& name, int32_t search, cEdStage* keep) {
  g_Stage.m_bSearch = search;
  std::string path = name;
  if (search != 0 && !FindNewestNumbered(path, name, kStageExtension)) return 0;
  g_Stage.m_strPath = path;
  MakeRelativePath(g_Stage.m_strPath);
  path = g_Stage.m_strPath;
  // The file is read once: its trailer is checked on the bytes the loading
  // thread then reads (one that cannot be read is tried again there).
  std::unique_ptr<cRecordFile> file = RecordFileOpenRead(path, kMaxGameDataFileBytes);
  if (!StageTrailerHolds(file.get())) {
    ReportPrintfBox("%s %s %s", "ステージファイル"_sj, path.c_str(), "が破損しています！"_sj);
    PostCloseRequest(RunEnd::kFailure);
    return 0;
  }

  g_Stage.m_bLoaded = 0;
  thLoadStage.Start(&LoadStageThreadProc, file.get());
  // The requesting thread keeps its queue moving while the stage loads.
  // (The loading thread runs nested in Start, so it has ended by now.)
  MSG msg;
  while (thLoadStage.IsRunning()) {
    if (!PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    if (msg.message == WM_QUIT) {
      DebugLogPrintf("msg.message == WM_QUIT");
      thLoadStage.Exit();
      return 0;
    }
  }
  thLoadStage.Exit();

  if (g_Stage.m_bLoaded == 0) {
    ReportPrintfBox("%s %s %s", "ステージファイル"_sj, path.c_str(),
                    "の読み込みに失敗しました！"_sj);
    return 0;
  }
  if (!g_Stage.HasHero()) {
    ReportPrintfBox("%s", kNoHeroMessage);
    PostCloseRequest(RunEnd::kFailure);
    return 0;
  }
  if (keep != nullptr) g_Stage.CopySettingsTo(*keep);
  return 1;
}
