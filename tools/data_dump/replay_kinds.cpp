// A replay file as a kind of the dump tool: the stage it was played on, the
// recorded input and the save data of the stage's start.  Read against the
// project's data with --project, otherwise against a new common palette and
// the program's defaults.
#include "content/palette.h"
#include "content/palette_scope.h"
#include "project/replay_file.h"
#include "tools/data_dump/content_names.h"
#include "tools/data_dump/data_kind.h"
#include "tools/data_dump/project_load.h"
#include "tools/data_dump/record_json.h"

namespace {

void PrintStream(JsonWriter& json, cReplayInput& stream) {
  json.BeginObject();
  PrintBaseBlock(json, stream, RecordNames{{"nSeed"}, {}});
  PrintValues(json, "vDirValues", stream.vDirValues);
  PrintValues(json, "vButtonValues", stream.vButtonValues);
  PrintValues(json, "vDirRuns", stream.vDirRuns);
  PrintValues(json, "vButtonRuns", stream.vButtonRuns);
  json.EndObject();
}

class ReplayKind : public DataKind {
 public:
  const char* Name() const override { return "Replay"; }
  // Replays are named after their stage and time: no fixed place.
  int32_t PathEntry() const override { return -1; }
  int32_t Load(const std::string& path) override {
    SetPaletteLookup(&GamePalettes());
    if (!ProjectLoaded()) g_CommonPalette = cEdPalette();
    stream_ = cReplayInput();
    stage_ = cEdStage();
    keep_ = cEdStage();
    save_ = cSaveData();
    return LoadReplayFile(stream_, path, stage_, keep_, save_);
  }
  // The stage as loaded (its settings part is what the file's kept copy
  // held), the input, the save data.
  void Print(JsonWriter& json) override {
    json.Key("m_Stage");
    json.BeginObject();
    PrintStageMembers(json, stage_);
    json.EndObject();
    json.Key("m_Input");
    PrintStream(json, stream_);
    json.Key("m_SaveData");
    json.BeginObject();
    PrintSaveDataMembers(json, save_);
    json.EndObject();
  }
  int32_t Save(const std::string& path) override {
    return SaveReplayFile(stream_, path, stage_, keep_, save_);
  }
  int32_t SaveDefaults(const std::string& path) override {
    cReplayInput stream;
    cEdStage stage;
    cEdStage keep;
    cSaveData save;
    return SaveReplayFile(stream, path, stage, keep, save);
  }

 private:
  cReplayInput stream_;
  cEdStage stage_;
  cEdStage keep_;
  cSaveData save_;
};

void RegisterReplayKinds() { RegisterKind(std::make_unique<ReplayKind>()); }

const KindGroup kReplayKinds(600, RegisterReplayKinds);

}  // namespace
