// Writes the seeds of every fuzz target, made by the program's own writers:
//
//   make_fuzz_seeds FOLDER
//
// FOLDER/TARGET/ receives the seeds of each target: the files of a project
// of the program's defaults (data_dump write-defaults) and of the rich
// project (tests/tools/rich_project.h), joined into the targets' inputs;
// the media files of fuzz/support/seed_files.h; and the played stages of
// fuzz/support/stage_seeds.h.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/support/code_seeds.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/project_state.h"
#include "fuzz/support/seed_files.h"
#include "fuzz/support/settings_seeds.h"
#include "fuzz/support/stage_seeds.h"
#include "core/record_file.h"
#include "project/file_paths.h"
#include "project/ranking.h"
#include "tests/tools/rich_project.h"
#include "tools/data_dump/data_kind.h"

namespace fs = std::filesystem;

namespace {

fs::path g_out;
bool g_ok = true;

void Put(const std::string& target, const std::string& name, const std::string& bytes) {
  const fs::path dir = g_out / target;
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "make_fuzz_seeds: cannot write %s/%s\n", target.c_str(), name.c_str());
    g_ok = false;
  }
}

void PutAll(const std::string& target, const fuzz::NamedFiles& files) {
  for (const auto& [name, bytes] : files) Put(target, name, bytes);
}

std::string HostPath(const std::string& path) {
  std::string out = path;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

// A file of both projects by its path-table entry or its path.
std::string Rich(const std::string& path) { return fuzz::RichProjectFile(HostPath(path)); }
std::string Default(const std::string& path) { return fuzz::DefaultProjectFile(HostPath(path)); }

void ProjectSeeds() {
  // data_dump: the kind's name and a line feed before each file.
  const std::string story = std::string(g_FilePathTable[kPathStorySavePrefix]) + "01.dat";
  for (const auto& kind : Kinds()) {
    const std::string name = kind->Name();
    const int32_t entry = kind->PathEntry();
    std::string rich;
    if (entry >= 0) {
      Put("data_dump", name + "_default", name + "\n" + Default(g_FilePathTable[entry]));
      rich = Rich(g_FilePathTable[entry]);
    } else if (name == "Stage") {
      rich = Rich(kRichStagePath);
    } else if (name == "Story") {
      rich = Rich(story);
    } else if (name == "Replay") {
      rich = Rich(RichReplayPath());
    }
    if (!rich.empty()) Put("data_dump", name + "_rich", name + "\n" + rich);
  }

  std::vector<std::string> rich;
  std::vector<std::string> defaults;
  for (int32_t entry : kDatabasePathEntries) {
    rich.push_back(Rich(g_FilePathTable[entry]));
    defaults.push_back(Default(g_FilePathTable[entry]));
  }
  Put("databases", "rich", fuzz::JoinParts(rich));
  Put("databases", "defaults", fuzz::JoinParts(defaults));

  const std::string stage = Rich(kRichStagePath);
  Put("stage", "rich", stage);
  Put("stage", "rich_with_palette",
      fuzz::JoinParts({stage, Rich(g_FilePathTable[kPathCommonPalette])}));
  Put("stage", "rich_with_default_palette",
      fuzz::JoinParts({stage, Default(g_FilePathTable[kPathCommonPalette])}));

  Put("replay", "rich", Rich(RichReplayPath()));

  const fuzz::NamedFiles played = fuzz::StagePlaySeeds(stage);
  if (played.empty()) g_ok = false;
  PutAll("stage_play", played);

  const std::string challenge = g_FilePathTable[kPathChallengeSave];
  Put("save_data", "rich", fuzz::JoinParts({Rich(story), Rich(story), Rich(challenge)}));
  Put("save_data", "defaults", fuzz::JoinParts({Default(challenge), "", Default(challenge)}));

  Put("system_world", "rich",
      fuzz::JoinParts({Rich(g_FilePathTable[kPathSystem]), Rich(g_FilePathTable[kPathWorldMap])}));
  Put("system_world", "defaults",
      fuzz::JoinParts(
          {Default(g_FilePathTable[kPathSystem]), Default(g_FilePathTable[kPathWorldMap])}));
}

// Ranking files written by the program: the defaults, a played one, and
// one of the older version with three kinds.
void RankingSeeds() {
  cRanking played;
  played.vList[0].Insert("abc", 12000);
  played.vList[0].Insert("\x83\x41", 12000);
  played.vList[2].Insert("x", 6125);
  played.vList[4].Insert("", -5);
  cRanking old = played;
  old.vList.resize(3);
  const int32_t version = nDataVersion;
  const std::pair<const char*, cRanking*> rows[] = {
      {"defaults", nullptr}, {"played", &played}, {"three_kinds_180", &old}};
  for (const auto& [name, ranking] : rows) {
    cRanking defaults;
    nDataVersion = ranking == &old ? kRankingFewerKindsUpTo : version;
    const bool saved = (ranking != nullptr ? ranking : &defaults)->SaveToFile("seed.rkg") != 0;
    nDataVersion = version;
    const std::string bytes = fuzz::ReadProgramFile("seed.rkg");
    if (!saved || bytes.empty()) g_ok = false;
    Put("ranking", name, bytes);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds FOLDER\n");
    return 2;
  }
  g_out = fs::absolute(argv[1]);
  RegisterAllKinds();
  if (!fuzz::LoadRichProject()) return 1;
  ProjectSeeds();
  RankingSeeds();
  PutAll("bmp_surface", fuzz::BitmapSeeds());
  PutAll("wav", fuzz::WaveSeeds());
  PutAll("ogg", fuzz::OggSeeds());
  PutAll("midi", fuzz::MidiSeeds());
  PutAll("midi_presets", fuzz::MidiSeeds());
  PutAll("key_config", fuzz::KeyConfigSeeds());
  PutAll("input_script", fuzz::InputScriptSeeds());
  PutAll("host_paths", fuzz::HostPathSeeds());
  PutAll("ui_text", fuzz::DialogTextSeeds());
  PutAll("system_ini", fuzz::SystemIniSeeds());
  PutAll("code_text", fuzz::CodeTextSeeds());
  PutAll("message_text", fuzz::MessageTextSeeds());
  return g_ok ? 0 : 1;
}
