// A stage file and the common palette as kinds of the dump tool.  Members
// are shown under their names in the program; the movement and shot
// parameters under their field numbers.
//
// A stage inherits from and refers to the common palette, so the Stage kind
// reads it against one: the project's, with --project; otherwise
// CommonPalette.cplt4 in the folder above the stage's folder (stages live in
// data\stg4\), when there is one, or a new palette.  The JSON names the one
// used.
#include <functional>
#include <string>
#include <vector>

#include "content/palette.h"
#include "content/palette_scope.h"
#include "content/stage_file.h"
#include "core/paths.h"
#include "platform/host_files.h"
#include "project/file_paths.h"
#include "tools/data_dump/content_names.h"
#include "tools/data_dump/data_kind.h"
#include "tools/data_dump/project_load.h"
#include "tools/data_dump/record_json.h"

const RecordNames& EdCharaNames() {
  static const RecordNames names{
      {"m_nInheritSource", "m_sInheritIndex", "m_nCondMode", "m_bCondOnce", "m_nFacing",
       "m_nCopies", "m_sOffsetXBase", "m_sOffsetXStep", "m_sOffsetYBase", "m_sOffsetYStep",
       "m_bMirrorX", "m_bMirrorY", "m_sGraphic", "m_nGraphicKind", "m_sPattern", "m_sAnimeSet",
       "m_nZ", "m_bTransparent", "m_sCharaEffect1", "m_nCharaEffect1Type",
       "m_nCharaEffect1Start", "m_sCharaEffect2", "m_nCharaEffect2Type", "m_nSetting127",
       "m_sSymbol", "m_nOperation", "m_nPlayer", "m_nSetting132", "m_nCharaId", "m_nFlying",
       "m_bFacingLock", "m_nInvincible", "m_nInvincibleTint", "m_nSetting138", "m_cScale",
       "m_bScrollSync", "m_bViewLimit", "m_nViewRange", "m_nMaxHp", "m_nMaxSp", "m_sStopEase",
       "m_nHitBox", "m_nRamPower", "m_cRamImpact", "m_sEffect", "m_nDefence", "m_nImpactResist",
       "m_nScore", "m_nSetting176", "m_bGroupMember", "m_sGroup", "m_nActivity", "m_nAppear"},
      {"m_strName"}};
  return names;
}

namespace {

template <class T>
void PrintList(JsonWriter& json, const char* key, std::vector<T>& list,
               const std::function<void(JsonWriter&, T&)>& print) {
  json.Key(key);
  json.BeginArray();
  for (T& element : list) print(json, element);
  json.EndArray();
}

void PrintPlain(JsonWriter& json, cRecord& record, const RecordNames& names) {
  json.BeginObject();
  PrintBaseBlock(json, record, names);
  json.EndObject();
}

void PrintCond(JsonWriter& json, cEdCond& cond) {
  static const RecordNames names{
      {"m_nKind", "m_nValue", "m_nRandMin", "m_nRandMax", "m_nSubject", "m_nStatus",
       "m_nLeftSource", "m_nLeftScope", "m_sVarIndex", "m_nRightSource", "m_nRightSubject",
       "m_nRightStatus", "m_nRightScope", "m_sRightVarIndex", "m_nOperator", "m_bPercent",
       "m_nShape"},
      {}};
  PrintPlain(json, cond, names);
}

void PrintConds(JsonWriter& json, std::vector<cEdCond>& conds) {
  PrintList<cEdCond>(json, "m_Conds", conds, PrintCond);
}

void PrintFlow(JsonWriter& json, cEdFlow& flow);

void PrintCmd(JsonWriter& json, cEdCmd& cmd) {
  static const RecordNames names{{"m_nCategory", "m_nKind", "m_sDuration", "m_sDurationStep",
                                  "m_bNoWait", "m_wSound", "m_bSoundOnScreen", "m_wAnime"},
                                 {"m_strName"}};
  static const RecordNames numbered{{}, {}};
  json.BeginObject();
  PrintBaseBlock(json, cmd, names);
  PrintValues(json, "m_Params", cmd.m_Params);
  json.Key("m_pMove");
  if (cmd.m_pMove) PrintPlain(json, *cmd.m_pMove, numbered); else json.Utf8("none");
  json.Key("m_pShot");
  if (cmd.m_pShot) PrintPlain(json, *cmd.m_pShot, numbered); else json.Utf8("none");
  json.Key("m_pCondList");
  if (cmd.m_pCondList) {
    json.BeginObject();
    PrintBaseBlock(json, *cmd.m_pCondList, RecordNames{{"m_bEnabled", "m_nMode"}, {}});
    PrintConds(json, cmd.m_pCondList->m_Conds);
    json.EndObject();
  } else {
    json.Utf8("none");
  }
  PrintList<cEdFlow>(json, "m_Flows", cmd.m_Flows, PrintFlow);
  json.EndObject();
}

void PrintKeyCond(JsonWriter& json, cEdKeyCond& key) {
  json.BeginObject();
  PrintBaseBlock(json, key,
                 RecordNames{{"m_bMirror", "m_wMinHold", "m_wMaxHold", "m_bAnyHold", "m_nMode"}, {}});
  PrintValues(json, "m_KeyStates", key.m_KeyStates);
  json.EndObject();
}

void PrintFlow(JsonWriter& json, cEdFlow& flow) {
  static const RecordNames names{{"m_nId", "m_nGroup", "m_bTestPlay", "m_nCondMode", "m_bCondOnce",
                                  "m_nTrigger", "m_bPartnerTarget", "m_nTargetSlot",
                                  "m_nKeyTolerance", "m_bKeyHold"},
                                 {"m_strName"}};
  json.BeginObject();
  PrintBaseBlock(json, flow, names);
  PrintConds(json, flow.m_Conds);
  PrintList<cEdKeyCond>(json, "m_KeyConds", flow.m_KeyConds, PrintKeyCond);
  PrintList<cEdCmd>(json, "m_Cmds", flow.m_Cmds, PrintCmd);
  json.EndObject();
}

template <class T>
void PrintTileAndFlags(JsonWriter& json, T& def) {
  json.Key("m_wTileX");
  json.Int(def.m_wTileX);
  json.Key("m_wTileY");
  json.Int(def.m_wTileY);
  PrintValues(json, "m_InheritFlags", def.m_InheritFlags);
}

void PrintBlock(JsonWriter& json, cEdBlock& block) {
  static const RecordNames names{
      {"m_nInheritSource", "m_sInheritIndex", "m_nCondMode", "m_bCondOnce", "m_sGraphic",
       "m_nGraphicKind", "m_sPattern", "m_bFront", "m_bHidden", "m_bOverlay", "m_sOverlay",
       "m_nCollision", "m_cPassGroup", "m_nFootEffect", "m_nFootValue", "m_nItemSource",
       "m_sItemIndex", "m_bFixed"},
      {"m_strName"}};
  json.BeginObject();
  PrintBaseBlock(json, block, names);
  PrintTileAndFlags(json, block);
  PrintConds(json, block.m_Conds);
  json.EndObject();
}

void PrintChara(JsonWriter& json, cEdChara& chara) {
  const RecordNames& names = EdCharaNames();
  json.BeginObject();
  PrintBaseBlock(json, chara, names);
  PrintTileAndFlags(json, chara);
  json.Key("m_nCarriedItem");
  json.Int(chara.m_nCarriedItem);
  PrintConds(json, chara.m_Conds);
  PrintList<cEdFlow>(json, "m_Flows", chara.m_Flows, PrintFlow);
  json.EndObject();
}

void PrintItem(JsonWriter& json, cEdItem& item) {
  static const RecordNames names{
      {"m_nInheritSource", "m_sInheritIndex", "m_nCondMode", "m_bCondOnce", "m_sOffsetX",
       "m_sOffsetY", "m_sGraphic", "m_nGraphicKind", "m_sPattern", "m_nSpare", "m_bHidden",
       "m_bOverlay", "m_sOverlay", "m_bPickupDisplay", "m_nTakeMode", "m_cScale", "m_sSound"},
      {"m_strName"}};
  json.BeginObject();
  PrintBaseBlock(json, item, names);
  PrintTileAndFlags(json, item);
  PrintConds(json, item.m_Conds);
  PrintList<cEdCmd>(json, "m_Cmds", item.m_Cmds, PrintCmd);
  json.EndObject();
}

void PrintPaletteLists(JsonWriter& json, cEdPalette& palette) {
  PrintList<cEdBlock>(json, "m_Blocks", palette.m_Blocks, PrintBlock);
  PrintList<cEdChara>(json, "m_Charas", palette.m_Charas, PrintChara);
  PrintList<cEdItem>(json, "m_Items", palette.m_Items, PrintItem);
}

const RecordNames& StageNames() {
  static const RecordNames names = [] {
    RecordNames n{{"m_nWidth", "m_nSetting184", "m_nSetting188", "m_nHeight", "m_bXStartLimit",
                   "m_bXEndLimit", "m_bYStartLimit", "m_bYEndLimit", "m_nXStartTile",
                   "m_nXEndTile", "m_nYStartTile", "m_nYEndTile", "m_nFrameRate", "m_bTimeLimit",
                   "m_nTimeLimit", "m_nTimeWarning", "m_nXAutoScroll", "m_nYAutoScroll",
                   "m_nXAutoSpeed", "m_nYAutoSpeed", "m_dGravity", "m_nHitLevel",
                   "m_nAttackChecks", "m_nBgm", "m_nBgmLoop", "m_bKeepBgm", "m_bDrawLayers",
                   "m_bCarryIn", "m_bCarryOut", "m_nSetting308", "m_nSetting304",
                   "m_bStageCaption", "m_bStartCaption", "m_nSetting320", "m_nSetting324"},
                  {"m_strName"}};
    static std::vector<std::string> hitBoxes;
    for (int32_t i = 1; i <= kStageHitBoxValues; ++i)
      hitBoxes.push_back("hit-box value " + std::to_string(i));
    for (const std::string& h : hitBoxes) n.fields.push_back(h.c_str());
    for (const char* f : {"m_nExtentX", "m_nExtentY", "m_nFrameScale", "m_dFrameScale",
                          "m_dFrameScale2", "m_dSpeedLimit", "m_dGravityStep",
                          "m_dSpeedLimitStep", "m_nAirFrames", "m_nSetting972",
                          "m_nRepeatGuardCom", "m_nInvincibleCom", "m_nRepeatGuardPlayer",
                          "m_nInvinciblePlayer"})
      n.fields.push_back(f);
    return n;
  }();
  return names;
}

void PrintArea(JsonWriter& json, cEdStageParam& area) {
  PrintPlain(json, area,
             RecordNames{{"m_bLeft", "m_bRight", "m_bTop", "m_bBottom", "m_nLeft", "m_nRight",
                          "m_nTop", "m_nBottom"},
                         {}});
}

void PrintLayer(JsonWriter& json, cEdBgLayer& layer) {
  PrintPlain(json, layer,
             RecordNames{{"m_bShown", "m_bPlainFill", "m_nFillColour", "m_nFront", "m_dFactorX",
                          "m_dFactorY", "m_bAutoX", "m_bAutoY", "m_dOffsetX", "m_dOffsetY"},
                         {"m_strPicture"}});
}

void PrintName(JsonWriter& json, cEdNameEntry& name) { json.Text(name.m_strName); }

}  // namespace

void PrintStageMembers(JsonWriter& json, cEdStage& stage) {
  PrintBaseBlock(json, stage, StageNames());
  PrintValues(json, "m_RankingSwitches", stage.m_RankingSwitches);
  json.Key("m_Areas");
  json.BeginArray();
  for (cEdStageParam& area : stage.m_Areas) PrintArea(json, area);
  json.EndArray();
  json.Key("m_Palette");
  json.BeginObject();
  PrintPaletteLists(json, stage.m_Palette);
  json.EndObject();
  PrintList<cEdBlock>(json, "m_PlacedBlocks", stage.m_PlacedBlocks, PrintBlock);
  PrintList<cEdChara>(json, "m_PlacedCharas", stage.m_PlacedCharas, PrintChara);
  PrintList<cEdItem>(json, "m_PlacedItems", stage.m_PlacedItems, PrintItem);
  PrintList<cEdBgLayer>(json, "m_BgLayers", stage.m_BgLayers, PrintLayer);
  PrintList<cEdNameEntry>(json, "m_Names", stage.m_Names, PrintName);
}

namespace {

class CommonPaletteKind : public DataKind {
 public:
  const char* Name() const override { return "CommonPalette"; }
  int32_t PathEntry() const override { return kPathCommonPalette; }
  int32_t Load(const std::string& path) override {
    SetPaletteLookup(&GamePalettes());
    return LoadPaletteFile(palette_, path);
  }
  void Print(JsonWriter& json) override { PrintPaletteLists(json, palette_); }
  int32_t Save(const std::string& path) override {
    const cPaletteScope scope(kPaletteRefCommon, palette_);
    return palette_.SaveToFile(path);
  }
  int32_t SaveDefaults(const std::string& path) override {
    cEdPalette defaults;
    const cPaletteScope scope(kPaletteRefCommon, defaults);
    return defaults.SaveToFile(path);
  }

 private:
  cEdPalette palette_;
};

class StageKind : public DataKind {
 public:
  const char* Name() const override { return "Stage"; }
  int32_t PathEntry() const override { return -1; }
  int32_t Load(const std::string& path) override {
    SetPaletteLookup(&GamePalettes());
    if (ProjectLoaded()) {
      palettePath_ = g_FilePathTable[kPathCommonPalette];
    } else if (!LoadPaletteBeside(path)) {
      return 0;
    }
    // As the stage loader reads it: the trailer, then the whole stage.
    if (!StageTrailerHolds(path)) return 0;
    stage_ = cEdStage();
    return LoadRecordFile(stage_, path);
  }
  void Print(JsonWriter& json) override {
    json.Key("common palette");
    if (palettePath_.empty()) json.Utf8("none"); else json.Text(palettePath_);
    PrintStageMembers(json, stage_);
  }
  int32_t Save(const std::string& path) override { return stage_.SaveToFile(path); }
  int32_t SaveDefaults(const std::string& path) override {
    cEdStage defaults;
    return defaults.SaveToFile(path);
  }

 private:
  // Without a project: the common palette of the folder above the stage's,
  // or a new one when there is none.  False when there is one that cannot
  // be read.
  bool LoadPaletteBeside(const std::string& path) {
    g_CommonPalette = cEdPalette();
    palettePath_.clear();
    const std::string palette = CommonPaletteBeside(path);
    if (palette.empty() || !host::IsFile(palette)) return true;
    if (!LoadPaletteFile(g_CommonPalette, palette)) return false;
    palettePath_ = palette;
    return true;
  }

  // data\stg4\a.stg4_809 -> data\CommonPalette.cplt4; empty when the stage
  // has no folder above its own.
  static std::string CommonPaletteBeside(const std::string& stagePath) {
    const size_t own = FindLastSeparator(stagePath);
    if (own == std::string::npos || own == 0) return "";
    const size_t above = FindLastSeparator(stagePath.substr(0, own));
    const std::string folder = above == std::string::npos ? "" : stagePath.substr(0, above + 1);
    return folder + "CommonPalette.cplt4";
  }

  cEdStage stage_;
  std::string palettePath_;
};

void RegisterStageKinds() {
  RegisterKind(std::make_unique<CommonPaletteKind>());
  RegisterKind(std::make_unique<StageKind>());
}

const KindGroup kStageKinds(400, RegisterStageKinds);

}  // namespace
