#include "fuzz/support/project_state.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "content/editor_switches.h"
#include "content/palette.h"
#include "content/palette_lookup.h"
#include "content/replay_input.h"
#include "content/stage_file.h"
#include "core/record_file.h"
#include "fuzz/support/fuzz_game.h"
#include "media/input/input.h"
#include "media/input/key_config.h"
#include "platform/host_files.h"
#include "project/database.h"
#include "project/database_tables.h"
#include "project/database_view.h"
#include "project/effect_params.h"
#include "project/frame_tables.h"
#include "project/option_data.h"
#include "project/save_data.h"
#include "project/save_data_slots.h"
#include "project/system_data.h"
#include "project/world_map.h"
#include "tests/tools/rich_project.h"
#include "tools/data_dump/data_kind.h"
#include "tools/data_dump/project_load.h"

namespace fs = std::filesystem;

namespace fuzz {

struct ProjectState::Copies {
  cDatabase database;
  std::vector<ANIMSTEPLIST> animeTables;
  std::vector<ANIMSTEPLIST> effectTables;
  std::vector<cCharaEffectParam> charaParams;
  std::vector<cCharaEffectParam> charaParams2;
  std::vector<cScrEffectParam> scrParams;
  std::vector<cScrEffectParam> scrParams2;
  cSystemData system;
  cWorldMapData worldMap;
  cEdPalette commonPalette;
  cEdStage stage;
  cEdStage stage2;
  cSaveData save;
  cSaveData snapshot;
  cSaveData snapshot2;
  std::vector<cSaveSlotInfo> slots;
  cOptionData option;
  cReplayInput replay;
  cReplayInput replay2;
  KEYCONFIG keyConfig;
  std::vector<cInput> input;
  const cPaletteLookup* lookup = nullptr;
  int32_t keepTestFlows = 0;
  int32_t launchedByEditor = 0;
  int32_t dataVersion = 0;
};

ProjectState::ProjectState() : copies_(std::make_unique<Copies>()) {}
ProjectState::~ProjectState() = default;

void ProjectState::Take() {
  Copies& c = *copies_;
  c.database = g_Database;
  c.animeTables = g_AnimeFrameTables;
  c.effectTables = g_EffectFrameTables;
  c.charaParams = g_CharaEffectParams;
  c.charaParams2 = g_CharaEffectParams2;
  c.scrParams = g_ScrEffectParams;
  c.scrParams2 = g_ScrEffectParams2;
  c.system = g_SystemData;
  c.worldMap = g_WorldMapData;
  c.commonPalette = g_CommonPalette;
  c.stage = g_Stage;
  c.stage2 = g_Stage2;
  c.save = g_SaveData;
  c.snapshot = g_SaveDataSnapshot;
  c.snapshot2 = g_SaveDataSnapshot2;
  c.slots = g_SaveSlotList;
  c.option = g_OptionData;
  c.replay = g_ReplayStream;
  c.replay2 = g_ReplayStream2;
  c.keyConfig = g_KeyConfig;
  c.input = g_Input;
  c.lookup = &PaletteLookup();
  c.keepTestFlows = g_bKeepTestFlows;
  c.launchedByEditor = g_bFromEditor;
  c.dataVersion = nDataVersion;
}

void ProjectState::Restore() const {
  const Copies& c = *copies_;
  g_Database = c.database;
  g_AnimeFrameTables = c.animeTables;
  g_EffectFrameTables = c.effectTables;
  g_CharaEffectParams = c.charaParams;
  g_CharaEffectParams2 = c.charaParams2;
  g_ScrEffectParams = c.scrParams;
  g_ScrEffectParams2 = c.scrParams2;
  g_SystemData = c.system;
  g_WorldMapData = c.worldMap;
  g_CommonPalette = c.commonPalette;
  g_Stage = c.stage;
  g_Stage2 = c.stage2;
  g_SaveData = c.save;
  g_SaveDataSnapshot = c.snapshot;
  g_SaveDataSnapshot2 = c.snapshot2;
  g_SaveSlotList = c.slots;
  g_OptionData = c.option;
  g_ReplayStream = c.replay;
  g_ReplayStream2 = c.replay2;
  g_KeyConfig = c.keyConfig;
  g_Input = c.input;
  SetPaletteLookup(c.lookup);
  g_bKeepTestFlows = c.keepTestFlows;
  g_bFromEditor = c.launchedByEditor;
  nDataVersion = c.dataVersion;
}

namespace {

using FileMap = std::map<std::string, std::string>;

FileMap& RichFiles() {
  static FileMap files;
  return files;
}

FileMap& DefaultFiles() {
  static FileMap files;
  return files;
}

void KeepFiles(const fs::path& folder, FileMap& files) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder, ec)) {
    if (!e.is_regular_file(ec)) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    files[fs::relative(e.path(), folder, ec).generic_string()] = s.str();
  }
}

}  // namespace

bool LoadRichProject() {
  BeginRun();
  const fs::path folder = fs::path(GameDir()) / "rich";
  std::error_code ec;
  fs::create_directories(folder, ec);
  host::SetGameRoot(folder.string());
  InstallProjectDatabaseView();
  if (Kinds().empty()) RegisterAllKinds();
  bool ok = WriteDefaultProject();
  KeepFiles(folder, DefaultFiles());
  ok = ok && WriteRichProject();
  KeepFiles(folder, RichFiles());
  // Read back as the player reads it, from the program's defaults.
  if (ok) {
    g_Database = cDatabase();
    g_SystemData = cSystemData();
    g_WorldMapData = cWorldMapData();
    g_CommonPalette = cEdPalette();
    bStripCR = 1;
    ok = LoadProject(folder.string());
    bStripCR = 0;
  }
  if (ok) BuildDatabaseTables();
  fs::remove_all(folder, ec);
  host::SetGameRoot(GameDir());
  host::InvalidateCache();
  if (!ok) std::fprintf(stderr, "fuzz: the rich project cannot be made\n");
  return ok;
}

const std::string& RichProjectFile(const std::string& relative) {
  static const std::string none;
  const auto it = RichFiles().find(relative);
  return it != RichFiles().end() ? it->second : none;
}

const std::string& DefaultProjectFile(const std::string& relative) {
  static const std::string none;
  const auto it = DefaultFiles().find(relative);
  return it != DefaultFiles().end() ? it->second : none;
}

}  // namespace fuzz
