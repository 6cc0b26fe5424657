#pragma once
// Stage files and stage loading.
//
// A stage is one record file, extension "stg4" with an underscore and
// three digits, usually the version that wrote it (stage01.stg4_809):
//   the version; the stage's base block (its settings and name); the
//   ranking switches (int32 count, int32 values); the five area records'
//   base blocks; the stage palette's block, character and item lists (each
//   an int32 count and the entries); the placed blocks, characters and
//   items (each an int32 count, then per object an int32 0 and the
//   definition); the background layers and the names (each an int32 count
//   and the base blocks); and, from version 173, the trailer 123456789.
//
// LoadStageFile reads a stage into g_Stage on the loading thread
// thLoadStage.  The stage is read into a fresh record and put in g_Stage
// only when the whole file was read, so a damaged file leaves g_Stage as it
// was.
#include <cstdint>
#include <string>

#include "content/ed_stage.h"
#include "core/thread.h"
#include "platform/cp932_literal.h"

// The word every stage file of version 173 or later ends with.
constexpr uint32_t kStageTrailer = 123456789;
// The versions from which the trailer is written and from which the loader
// checks it.
constexpr int32_t kStageTrailerFrom = 173;
constexpr int32_t kStageTrailerCheckedFrom = 174;
// The extension a stage name takes before its number.
constexpr const char* kStageExtension = "stg4";
// What the stage loader and the replay loader show for a stage without a
// hero.
constexpr const char* kNoHeroMessage = "主人公が配置されていないのでプレイできません！"_sj;

// The trailer rule: false when `file`, a stage file just opened by
// RecordFileOpenRead (nFileVersion its version), is of version 174 or later
// and its last 4 bytes are not 123456789; true otherwise.  A file that
// could not be opened or was refused (null) passes: the load that follows
// reports it.  Shows nothing.
bool StageTrailerHolds(const cRecordFile* file);
// The rule on the file at `path`, opened for it.
bool StageTrailerHolds(const std::string& path);

// Loads a stage into g_Stage.  With `search` non-zero the newest numbered
// variant of `name` with its extension changed to "stg4" (name.stg4_999
// down to name.stg4_000) is loaded, and 0 returned without a message when
// there is none; otherwise `name` itself.  The path and the search flag are
// kept in g_Stage.  Failures, each returning 0:
//   the trailer check fails (its message, a close request);
//   the file is missing, unreadable, above kMaxGameDataFileBytes
//     (core/game_files.h), newer than this program or damaged:
//     "ステージファイル %s の読み込みに失敗しました！";
//   WM_QUIT arrives while the stage loads: a debug-log line;
//   no hero is placed: "主人公が配置されていないのでプレイできません！" and a
//     close request.
// On success `keep` (every caller passes g_Stage2), when not null, takes
// the settings part of g_Stage with empty palette and placed lists.
int32_t LoadStageFile(const std::string& name, int32_t search, cEdStage* keep);

// The loading thread's procedure: the path kept in g_Stage into g_Stage;
// sets the loaded flag on success; 1 or 0.  `argument`, when not null, is
// that file as RecordFileOpenRead opened it, read from where it stands.
uint32_t LoadStageThreadProc(void* argument);
