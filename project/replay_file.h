#pragma once
// Replay files: after the version word, the stage as the mixed save writes
// it (the settings part from the kept copy, the palette and placed lists
// from the live stage), the input stream, and, in files above version 172,
// the save data as it was when the stage started.  The program names them
// user_data\rpl4\<stage key>__<date and time>.rpl4_809.
#include <cstdint>
#include <string>

#include "content/ed_stage.h"
#include "content/replay_input.h"
#include "platform/cp932_literal.h"
#include "project/save_data.h"

// The extension of a replay before its version is filled in.
constexpr const char* kReplayExtensionFormat = "rpl4_%s";
constexpr const char* kReplayFolder = "user_data\\rpl4\\";
// Files of this version and older hold no save data.
constexpr int32_t kReplayNoSaveDataUpTo = 172;
// The highest number a default name takes when the name is already used.
constexpr int32_t kReplayMaxNumber = 999;

// "rpl4_809".
std::string ReplayExtension();

// Writes `stream` with the stage (`stage` live, `keep` the kept copy) and
// `snapshot`.  0 when the file cannot be created or written; the old file
// is then untouched.  `shown`, when not empty, names the file in the line
// of a failed save instead of `path` (RecordFileOpenWrite).
int32_t SaveReplayFile(cReplayInput& stream, const std::string& path, cEdStage& stage,
                       cEdStage& keep, cSaveData& snapshot,
                       const std::string& shown = std::string());

// The box shown when a chosen replay cannot be played.
constexpr const char* kReplayLoadFailedMessage = "リプレイファイルを読み込めませんでした。"_sj;

// Reads a replay: the stage into `stage` (its path string `path`), its settings part into `keep`
// (with empty palette and placed lists), the stream into `stream` (its
// cursors 0, nFileVersion the file's version) and, above version 172, the
// save data into `save`.  Everything is read into copies first, so a file
// that cannot be opened, is newer than this program, is damaged or is
// larger than a replay may be (project/user_files.h) returns 0 and changes
// none of the four; one that is there gets a line of the run report, once.  A stage without a hero is refused the same
// way, after the box "主人公が配置されていないのでプレイできません！"; unlike
// the stage loader it asks no window to close.  `noHero`, when given, is
// set when that is why (the box is shown then), and cleared otherwise.
int32_t LoadReplayFile(cReplayInput& stream, const std::string& path, cEdStage& stage,
                       cEdStage& keep, cSaveData& save, bool* noHero = nullptr);

// The default name of a replay of the stage at `stagePath` (the reduced
// path the save data holds, such as data\stg4\Stage1.) played with the
// set-variable triple of `save`, at the local time; a number " (2)" up to
// " (999)" is added while the name is taken.  Made absolute.
void MakeReplayFileName(std::string& out, const std::string& stagePath,
                        const cSaveData& save = g_SaveData);
