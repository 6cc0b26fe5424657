// The save data as kinds of the dump tool: a story slot (Story01.dat to
// Story99.dat, which have no single place in a project) and Challenge.dat.
// Members are shown under their names in the program.
#include "project/file_paths.h"
#include "project/save_data.h"
#include "project/save_data_slots.h"
#include "tools/data_dump/content_names.h"
#include "tools/data_dump/data_kind.h"
#include "tools/data_dump/record_json.h"

namespace {

// The character definition inside a carried character: its base block,
// the members after it, and how many conditions and flows it holds.
void PrintCharacter(JsonWriter& json, cEdChara& chara) {
  const RecordNames& names = EdCharaNames();
  json.BeginObject();
  PrintBaseBlock(json, chara, names);
  json.Key("m_wTileX");
  json.Int(chara.m_wTileX);
  json.Key("m_wTileY");
  json.Int(chara.m_wTileY);
  json.Key("m_nCarriedItem");
  json.Int(chara.m_nCarriedItem);
  PrintValues(json, "m_InheritFlags", chara.m_InheritFlags);
  json.Key("condition count");
  json.Int(static_cast<int64_t>(chara.m_Conds.size()));
  json.Key("flow count");
  json.Int(static_cast<int64_t>(chara.m_Flows.size()));
  json.EndObject();
}

}  // namespace

template <>
struct RecordJson<cSaveChara> {
  static const RecordNames& Names() {
    static const RecordNames names{{"nValue11", "nValue12", "nTime", "nLives", "nBgm"}, {}};
    return names;
  }
  static void Nested(JsonWriter& json, cSaveChara& r) {
    json.Key("m_Chara");
    PrintCharacter(json, r.m_Chara);
  }
};

template <>
struct RecordJson<cSaveStageRec> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"bSetVar", "nSetVar", "nSetValue", "nBest"},
                                   {"strPath", "strKey"}};
    return names;
  }
};

template <>
struct RecordJson<cSavePair> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"bCleared", "nBest"}, {}};
    return names;
  }
};

template <>
struct RecordJson<cSaveData> {
  static const RecordNames& Names() {
    static const RecordNames names{{"nReserved",     "nMapX",           "nMapY",
                                    "nWorldEntry",   "nRunCount",       "bSetVar",
                                    "nSetVar",       "nSetValue",       "nStageFlag",
                                    "nChainStage",   "nStartLives",     "nLives",
                                    "nStageScore",   "nScoreTotal",     "nStageTotal",
                                    "nSum16",        "nSum17",          "nSum18",
                                    "nSum19",        "bSubStage",       "nStageBgm",
                                    "bStageBgmLoop", "nWalkerState",    "bReturnToMap",
                                    "nReturnX",      "nReturnY",        "nChallengeProgress",
                                    "nSlot",         "bAutoSave",       "bShowRanking",
                                    "nRankingSel",   "bNextStart",      "nNextStartX",
                                    "nNextStartY",   "nNextStartFacing"},
                                   {"strStagePath", "strStageKey", "strName"}};
    return names;
  }
  static void Nested(JsonWriter& json, cSaveData& r) {
    const SYSTEMTIME& t = r.stSaveTime;
    PrintValues(json, "stSaveTime",
                std::vector<int32_t>{t.wYear, t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute,
                                     t.wSecond, t.wMilliseconds});
    PrintValues(json, "vCarryStored", r.vCarryStored);
    PrintRecordList(json, "vChara", r.vChara);
    PrintRecordList(json, "vStageRec", r.vStageRec);
    PrintRecordList(json, "vChallenge", r.vChallenge);
    PrintValues(json, "vStageFlags", r.vStageFlags);
    PrintValues(json, "vCommonVars", r.vCommonVars);
  }
};

void PrintSaveDataMembers(JsonWriter& json, cSaveData& save) {
  PrintBaseBlock(json, save, RecordJson<cSaveData>::Names());
  RecordJson<cSaveData>::Nested(json, save);
}

namespace {

class SaveKind : public DataKind {
 public:
  SaveKind(const char* name, int32_t pathEntry) : name_(name), pathEntry_(pathEntry) {}

  const char* Name() const override { return name_; }
  int32_t PathEntry() const override { return pathEntry_; }
  int32_t Load(const std::string& path) override {
    // As the player reads a slot: the whole file, or nothing.
    save_ = cSaveData();
    return LoadSaveFile(save_, path);
  }
  void Print(JsonWriter& json) override { PrintSaveDataMembers(json, save_); }
  int32_t Save(const std::string& path) override { return save_.SaveToFile(path); }
  int32_t SaveDefaults(const std::string& path) override { return cSaveData().SaveToFile(path); }

 private:
  const char* name_;
  int32_t pathEntry_;
  cSaveData save_;
};

void RegisterSaveKinds() {
  // A story slot has no fixed file: write-defaults makes none.
  RegisterKind(std::make_unique<SaveKind>("Story", -1));
  RegisterKind(std::make_unique<SaveKind>("Challenge", kPathChallengeSave));
}

const KindGroup kSaveKinds(500, RegisterSaveKinds);

}  // namespace
