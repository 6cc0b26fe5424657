// The project's settings (System.dat), the player's options (Option.dat)
// and the start-up settings (Boot.dat, Window.dat) as kinds of the dump
// tool.  Members are shown under their names in the program.
#include "core/paths.h"
#include "core/record.h"
#include "project/boot_data.h"
#include "project/database.h"
#include "project/database_files.h"
#include "project/file_paths.h"
#include "project/option_data.h"
#include "project/system_data.h"
#include "project/window_data.h"
#include "tools/data_dump/data_kind.h"
#include "tools/data_dump/project_load.h"
#include "tools/data_dump/record_json.h"

namespace {

void PrintTexts(JsonWriter& json, const char* key, const std::vector<std::string>& texts) {
  json.Key(key);
  json.BeginArray();
  for (const std::string& t : texts) json.Text(t);
  json.EndArray();
}

}  // namespace

template <>
struct RecordJson<cStatusItem> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{
        {"bShow", "bIcon", "nDigits", "bShowValue", "nThreshold", "bPercent"}, {"strName"}};
    return names;
  }
};

template <>
struct RecordJson<cMenuFlags> {
  static const RecordNames& Names() {
    static const RecordNames names{{"bUse"}, {}};
    return names;
  }
  static void Nested(JsonWriter& json, cMenuFlags& r) { PrintValues(json, "vItems", r.vItems); }
};

template <>
struct RecordJson<cStartOption> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"nKind", "nValue"}, {"strName", "strText"}};
    return names;
  }
};

template <>
struct RecordJson<cNamedValue> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"nValue"}, {"strText"}};
    return names;
  }
};

template <>
struct RecordJson<cSystemData> {
  static const RecordNames& Names() {
    static const RecordNames names{
        {"bExtraLife",          "nExtraLifeScore",       "bPauseHidesStage",
         "bFontIcons",          "nFontIndex",            "bFontCentre",
         "bKeepTestFlows",      "bReplaySave",           "bTitleMenuBitmap",
         "bCarryLives",         "bMissMenu",             "bMapLives",
         "nChallengeStages",    "bChallengeAllOpen",     "bMapOption",
         "bMapMenuTotal",       "bRestoreVarsStory",     "bStoryRetry",
         "bChallengeHighScore", "bChallengeTotal",       "bRestoreVarsChallenge",
         "bChallengeRetry",     "bRestoreVarsFree",      "bRestoreVarsDirect",
         "nColourMode",         "rgbTransparent red",    "rgbTransparent green",
         "rgbTransparent blue", "nCompat214",            "nCompat261",
         "bOption272",          "bOption287",            "nPaletteAnimStep",
         "bPaletteAnim",        "bStoryBackToMap",       "nCompat525",
         "nCompat555",          "nCompat637",            "nCompat669",
         "nCompat677",          "nCompat695",            "nCompat696",
         "nCompat697",          "nCompat721",            "nCompat728",
         "nCompat733",          "nCompat744",            "nCompat749",
         "nCompat752",          "nCompat763a",           "nCompat763b",
         "nCompat768",          "nCompat773",            "nCompat781",
         "nCompat782",          "nCompat783",            "nCompat793",
         "nCompat805",          "nCompat808",            "nD3DDepth",
         "nDDDepth"},
        {"strTitle"}};
    return names;
  }
  static void Nested(JsonWriter& json, cSystemData& r) {
    PrintValues(json, "vCarryOver", r.vCarryOver);
    PrintValues(json, "vCarryReset", r.vCarryReset);
    PrintRecordList(json, "vStatusItems", r.vStatusItems);
    PrintValues(json, "vStartLives", r.vStartLives);
    PrintValues(json, "vInfiniteLives", r.vInfiniteLives);
    PrintRecordList(json, "vRankings", r.vRankings);
    PrintTexts(json, "vTexts", r.vTexts);
    PrintTexts(json, "vSystemSounds", r.vSystemSounds);
    PrintValues(json, "vSceneBgm", r.vSceneBgm);
    PrintValues(json, "vSceneBgmLoop", r.vSceneBgmLoop);
    PrintRecordList(json, "vTitleMenu", r.vTitleMenu);
    PrintRecordList(json, "vMapMenu", r.vMapMenu);
    PrintRecordList(json, "vOptionMenu", r.vOptionMenu);
    PrintTexts(json, "vRankingModeTexts", r.vRankingModeTexts);
    PrintRecordList(json, "vStartOptions", r.vStartOptions);
  }
};

template <>
struct RecordJson<cOptionData> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"nHbtPalette", "bBgm", "nSeVolume", "nRankingMode"},
                                   {"strRankingName"}};
    return names;
  }
};

template <>
struct RecordJson<cBootData> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"nDrawMode", "bNoAsk"}, {}};
    return names;
  }
};

template <>
struct RecordJson<cWindowData> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"x", "y", "width", "height", "bMaximized"}, {}};
    return names;
  }
};

namespace {

// One record that is a whole file.
template <class T>
class SettingsKind : public DataKind {
 public:
  SettingsKind(const char* name, int32_t pathEntry) : name_(name), pathEntry_(pathEntry) {}

  const char* Name() const override { return name_; }
  int32_t PathEntry() const override { return pathEntry_; }
  int32_t Load(const std::string& path) override {
    BeforeLoad(path);
    data_ = T();
    return LoadRecordFile(data_, path);
  }
  void Print(JsonWriter& json) override {
    PrintBaseBlock(json, data_, RecordJson<T>::Names());
    RecordJson<T>::Nested(json, data_);
  }
  int32_t Save(const std::string& path) override { return data_.SaveToFile(path); }
  int32_t SaveDefaults(const std::string& path) override { return T().SaveToFile(path); }

 private:
  void BeforeLoad(const std::string& path);

  const char* name_;
  int32_t pathEntry_;
  T data_;
};

// The player loads the databases before System.dat, whose scene music
// must name entries of the Bgm database: with --project the project's is
// in place; otherwise take the one beside the file (database\Bgm.dat), or
// the default one when there is none.
template <>
void SettingsKind<cSystemData>::BeforeLoad(const std::string& path) {
  if (ProjectLoaded()) return;
  g_Database.m_Bgm = cDatabase().m_Bgm;
  const size_t slash = FindLastSeparator(path);
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  LoadBgmFile(g_Database.m_Bgm, folder + "database\\Bgm.dat");
}

template <>
void SettingsKind<cOptionData>::BeforeLoad(const std::string&) {}
template <>
void SettingsKind<cBootData>::BeforeLoad(const std::string&) {}
// Shown as stored: the player pulls the placement onto the display only
// when it moves its window there.
template <>
void SettingsKind<cWindowData>::BeforeLoad(const std::string&) {}

void RegisterSettingsKinds() {
  RegisterKind(std::make_unique<SettingsKind<cSystemData>>("System", kPathSystem));
  RegisterKind(std::make_unique<SettingsKind<cOptionData>>("Option", kPathOption));
  RegisterKind(std::make_unique<SettingsKind<cBootData>>("Boot", kPathBoot));
  RegisterKind(std::make_unique<SettingsKind<cWindowData>>("Window", kPathWindow));
}

const KindGroup kSettingsKinds(200, RegisterSettingsKinds);

}  // namespace
