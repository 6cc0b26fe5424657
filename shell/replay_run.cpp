#include "shell/replay_run.h"

#include "content/replay_input.h"
#include "content/stage_file.h"
#include "platform/host_files.h"
#include "platform/text_codec.h"
#include "play/replay_start.h"
#include "project/replay_file.h"
#include "project/save_data.h"
#include "project/system_data.h"

bool StartReplayAtStart(const std::string& hostPath, std::string& error) {
  std::string path;
  if (!host::TrustHostPath(hostPath, path)) {
    error = "the replay path " + hostPath + " cannot be spelled";
    return false;
  }
  if (!host::IsFile(path)) {
    // A pipe, device or folder is there, but is nothing to read a replay from.
    error = "the replay " + hostPath +
            (host::Exists(path) ? " is not a regular file" : " does not exist");
    return false;
  }
  if (!StartReplay(path)) {
    error = "the replay " + hostPath + " cannot be read";
    return false;
  }
  return true;
}

bool SaveReplayAtEnd(const std::string& hostPath, std::string& error) {
  if (ReplayPlaying()) {
    error = "a replay being played is not recorded again";
    return false;
  }
  if (g_SystemData.bReplaySave == 0) {
    error = "this game records no replays";
    return false;
  }
  if (g_ReplayStream.vDirRuns.empty()) {
    error = "no input of a stage was recorded";
    return false;
  }
  std::string path;
  if (!host::TrustHostPath(hostPath, path)) {
    error = "the replay path " + hostPath + " cannot be spelled";
    return false;
  }
  // A replay that cannot be written is said by the record writer, with why,
  // naming it as it was typed.
  error.clear();
  std::string shown;
  if (!text::Utf8ToCp932Exact(hostPath, shown)) shown.clear();
  return SaveReplayFile(g_ReplayStream, path, g_Stage, g_Stage2, g_SaveDataSnapshot, shown) != 0;
}
