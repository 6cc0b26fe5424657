// The project part of the coverage walk: the settings, the common palette
// and the stage files of the stage folder, read through the stage loader's
// own reader.
#include <cstdio>
#include <vector>

#include "content/ed_stage.h"
#include "content/palette.h"
#include "content/stage_file.h"
#include "core/record_file.h"
#include "platform/host_files.h"
#include "platform/text_codec.h"
#include "tools/data_dump/coverage_walk.h"

namespace {

constexpr const char* kCoverageStageFolder = "data\\stg4";

// A stage file of the folder: "name.stg4_NNN" (any case).
bool IsCoverageStageName(const std::string& name) {
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower.find(".stg4_") != std::string::npos;
}

}  // namespace

bool WalkCoverageProject(CoverageTally& tally) {
  WalkCoverageSettings(tally);
  WalkCoveragePalette(tally, g_CommonPalette, "CommonPalette.cplt4:");
  std::vector<host::DirEntry> entries;
  if (!host::ListDirectory(kCoverageStageFolder, entries)) return true;
  for (const host::DirEntry& entry : entries) {
    if (entry.isDirectory || !IsCoverageStageName(entry.name)) continue;
    const std::string path = std::string(kCoverageStageFolder) + "\\" + entry.name;
    cEdStage stage;
    if (!StageTrailerHolds(path) || LoadRecordFile(stage, path) == 0) {
      std::fprintf(stderr, "data_dump: the stage %s cannot be read\n",
                   text::Cp932ToUtf8(path).c_str());
      return false;
    }
    WalkCoverageStage(tally, stage, entry.name + ":");
  }
  return true;
}
