// The rich project of tests/tools/rich_project.h, written by the program's
// own record classes; make_rich_project_main.cpp is the tool around it.
#include "tests/tools/rich_project.h"

#include <cstdio>
#include <string>

#include "content/cmd_kinds.h"
#include "content/ed_stage.h"
#include "content/palette.h"
#include "content/palette_scope.h"
#include "content/replay_input.h"
#include "core/record_file.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "project/database.h"
#include "project/database_files.h"
#include "project/database_view.h"
#include "project/file_paths.h"
#include "project/option_data.h"
#include "project/replay_file.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "project/world_map.h"

namespace {

// Entries past the defaults of every database list; the other files refer
// to entry kExtra.
constexpr int32_t kExtra = 3;

bool ok = true;

void Check(int32_t written, const std::string& path) {
  if (written != 0) return;
  std::fprintf(stderr, "make_rich_project: cannot write %s\n", path.c_str());
  ok = false;
}

template <class T>
void Grow(std::vector<T>& list, const char* name) {
  while (list.size() <= static_cast<size_t>(kExtra + 1)) list.emplace_back();
  for (size_t i = 1; i < list.size(); ++i)
    list[i].m_strName = std::string(name) + std::to_string(i) + "\r\n行"_sj;
}

void WriteDatabases() {
  cDatabase& d = g_Database;
  Grow(d.m_AnimeSet, "set");
  d.m_AnimeSet[kExtra].m_nOffset1 = 12;
  d.m_AnimeSet[kExtra].m_Postures[2].m_Frames.resize(3);
  d.m_AnimeSet[kExtra].m_Postures[2].m_Frames[1].m_nDuration = 7;
  Grow(d.m_Anime, "anime");
  d.m_Anime[kExtra].m_Frames.resize(2);
  d.m_Anime[kExtra].m_Frames[1].m_nPicture = 9;
  d.m_Anime[kExtra].m_Frames[1].m_bLock = 1;
  Grow(d.m_BmpCharaExc, "bmp");
  d.m_BmpCharaExc[kExtra].m_strFile = "bmp\\own.bmp";
  d.m_BmpCharaExc[kExtra].m_bLargeCells = 1;
  Grow(d.m_SwordType, "sword");
  d.m_SwordType[kExtra].m_Frames.resize(2);
  d.m_SwordType[kExtra].m_Frames[1].m_nTime = 4;
  d.m_SwordType[kExtra].m_Frames[1].m_nPosition = kSwordAbove;
  Grow(d.m_Effect, "effect");
  d.m_Effect[kExtra].m_nCellWidth = 48;
  d.m_Effect[kExtra].m_Frames.resize(4);
  Grow(d.m_CharaEffect, "chara effect");
  d.m_CharaEffect[kExtra].m_nKind = 5;
  d.m_CharaEffect[kExtra].m_nParam[4] = -3;
  Grow(d.m_ScrEffect, "screen effect");
  d.m_ScrEffect[kExtra].m_nKind = 2;
  d.m_ScrEffect[kExtra].m_nParam[0] = 40;
  Grow(d.m_Picture, "picture");
  d.m_Picture[kExtra].m_strFile = "picture\\p.bmp";
  Grow(d.m_Sound, "sound");
  d.m_Sound[kExtra].m_strFile = "sound\\s.wav";
  Grow(d.m_Bgm, "bgm");
  d.m_Bgm[kExtra].m_strFile = "bgm\\b.ogg";
  d.m_Bgm[kExtra].m_nExtra = 2;

  const auto path = [](int32_t entry) { return std::string(g_FilePathTable[entry]); };
  Check(SaveDatabaseFile(d.m_AnimeSet, path(15)), path(15));
  Check(SaveDatabaseFile(d.m_Anime, path(17)), path(17));
  Check(SaveDatabaseFile(d.m_BmpCharaExc, path(19)), path(19));
  Check(SaveDatabaseFile(d.m_SwordType, path(21)), path(21));
  Check(SaveDatabaseFile(d.m_Effect, path(23)), path(23));
  Check(SaveDatabaseFile(d.m_CharaEffect, path(25)), path(25));
  Check(SaveDatabaseFile(d.m_ScrEffect, path(27)), path(27));
  Check(SaveDatabaseFile(d.m_Picture, path(29)), path(29));
  Check(SaveDatabaseFile(d.m_Sound, path(31)), path(31));
  Check(SaveDatabaseFile(d.m_Bgm, path(33)), path(33));
}

void WriteSystemData() {
  cSystemData& s = g_SystemData;
  s.strTitle = "題名\r\n二行目"_sj;
  s.bKeepTestFlows = 1;
  s.nChallengeStages = 12;
  s.vSceneBgm = {kExtra, 0, 1, kExtra};
  s.vTexts[3] = "改行\r\nあり"_sj;
  s.vTexts.push_back("追加"_sj);
  s.vTitleMenu[2].nValue = 0;
  s.vTitleMenu[4].strText = "リプレイ\r\n"_sj;
  s.vStatusItems[1].nThreshold = 20;
  s.vRankings[3].vItems = {0, 1, 0, 1, 0};
  s.vStartOptions[8].strText = "data\\stg4\\rich.stg4_809";
  s.nCompat808 = 1;
  Check(s.SaveToFile(g_FilePathTable[kPathSystem]), g_FilePathTable[kPathSystem]);
}

void WriteWorldMap() {
  cWorldMapData& map = g_WorldMapData;
  map.SetSize(24, 18);
  map.nStartX = 2;
  map.nStartY = 3;
  map.strName = "地図\r\n"_sj;
  map.vChip.emplace_back();
  map.vChip.back().strName = "新しい"_sj;
  map.vChip.back().nGraphic = 10;
  for (size_t i = 0; i < map.vCell.size(); i += 3) map.vCell[i] = static_cast<uint32_t>(i % 11);
  cWorldIcon icon;
  icon.nX = 4;
  icon.nY = 5;
  icon.strName = "ステージ"_sj;
  icon.vEntry[0].strStageFile = "rich.stg4_809";
  icon.vEntry[0].nClearFlag = 7;
  icon.vEntry[0].bSetVar = 1;
  icon.vEntry[0].nSetVar = 3;
  icon.vEntry[0].nSetValue = 2;
  icon.vEntry.emplace_back();
  icon.vEntry[1].nKind = kWorldEntryWall;
  icon.vEntry[1].nNeedTotal = 500;
  map.vIcon.push_back(icon);
  Check(map.SaveToFile(g_FilePathTable[kPathWorldMap]), g_FilePathTable[kPathWorldMap]);
}

cEdFlow Flow(uint8_t trigger, uint8_t testPlay) {
  cEdFlow flow;
  flow.m_nTrigger = trigger;
  flow.m_bTestPlay = testPlay;
  flow.m_nId = static_cast<uint8_t>(trigger + 1);
  flow.m_KeyConds.resize(1);
  flow.m_KeyConds[0].m_KeyStates.assign(19, 0);
  flow.m_KeyConds[0].m_KeyStates[11] = 1;
  flow.m_KeyConds[0].m_wMaxHold = 30;
  cEdCmd wait;
  wait.m_nKind = kCmdWait;
  wait.m_Params.assign(static_cast<size_t>(wait.ParamCount()), 0);
  wait.m_sDuration = 15;
  wait.m_wSound = kExtra;
  wait.m_wAnime = kExtra;
  flow.m_Cmds.push_back(wait);
  return flow;
}

// One command of every kind of `category` from kind `first` on, the
// movements with their movement records, the shot with its shot record, the
// last with conditions of its own.
std::vector<cEdCmd> EveryCommand(uint8_t category, int32_t first) {
  const int32_t count = category == kCmdCategoryAction ? kCmdKindCount : kItemCmdKindCount;
  std::vector<cEdCmd> cmds;
  for (int32_t kind = first; kind < count; ++kind) {
    cEdCmd cmd;
    cmd.m_nCategory = category;
    cmd.m_nKind = static_cast<uint8_t>(kind);
    cmd.m_Params.assign(static_cast<size_t>(cmd.ParamCount()), 0);
    if (!cmd.m_Params.empty()) cmd.m_Params[0] = 1;
    cmd.m_sDuration = static_cast<int16_t>(kind);
    if (category == kCmdCategoryAction && kind >= kCmdLinearMove && kind <= kCmdJump) cmd.NewMove();
    if (category == kCmdCategoryAction && kind == kCmdShot) cmd.NewShot();
    cmds.push_back(cmd);
  }
  cmds.back().NewCondList();
  return cmds;
}

cEdChara Character(bool hero) {
  cEdChara chara;
  chara.m_strName = hero ? "主人公\r\n"_sj : "敵"_sj;
  chara.m_nOperation = hero ? kCharaByPlayer : kCharaByComputer;
  chara.m_nGraphicKind = 4;  // an own bitmap of the project
  chara.m_sGraphic = kExtra;
  chara.m_sAnimeSet = kExtra;
  chara.m_sCharaEffect1 = kExtra;
  chara.m_sEffect = kExtra;
  chara.m_nMaxHp = hero ? 30 : 5;
  chara.m_Conds.resize(1);
  chara.m_Conds[0].m_nValue = 4;
  chara.m_Flows = {Flow(1, 0), Flow(2, 1), Flow(3, 0)};
  for (const cEdCmd& cmd : EveryCommand(kCmdCategoryAction, kCmdLinearMove))
    chara.m_Flows[2].m_Cmds.push_back(cmd);
  return chara;
}

void WritePalette() {
  cEdPalette& palette = g_CommonPalette;
  palette.m_Charas.push_back(Character(false));
  palette.m_Blocks.emplace_back();
  palette.m_Blocks.back().m_strName = "壁\r\n"_sj;
  palette.m_Blocks.back().m_nFootValue = 9;
  palette.m_Items.emplace_back();
  palette.m_Items.back().m_sSound = kExtra;
  palette.m_Items.back().m_Cmds = EveryCommand(kCmdCategoryItem, kItemCmdFlowChange);
  palette.m_Items.back().m_strName = "薬"_sj;
  const cPaletteScope scope(kPaletteRefCommon, palette);
  Check(palette.SaveToFile(g_FilePathTable[kPathCommonPalette]),
        g_FilePathTable[kPathCommonPalette]);
}

cEdStage Stage() {
  cEdStage stage;
  stage.m_strName = "ステージ\r\n一"_sj;
  stage.m_nBgm = kExtra;
  stage.m_nTimeLimit = 200;
  stage.m_RankingSwitches = {1, 0, 1, 0, 1};
  stage.m_Areas[2].m_bLeft = 1;
  stage.m_Areas[2].m_nLeft = 6;
  stage.m_Palette.m_Charas.push_back(Character(false));
  cEdChara hero = Character(true);
  hero.m_wTileX = 3;
  hero.m_wTileY = 4;
  stage.m_PlacedCharas.push_back(hero);
  cEdChara enemy = Character(false);
  enemy.m_wTileX = 9;
  enemy.m_nCopies = 2;
  stage.m_PlacedCharas.push_back(enemy);
  stage.m_PlacedBlocks.emplace_back();
  stage.m_PlacedBlocks.back().m_wTileX = 5;
  stage.m_PlacedItems.emplace_back();
  stage.m_PlacedItems.back().m_wTileY = 2;
  stage.m_PlacedItems.back().m_strName = "宝\r\n"_sj;
  stage.m_BgLayers.emplace_back();
  stage.m_BgLayers.back().m_strPicture = "bg\\sky.bmp";
  stage.m_Names.resize(kStageNameEntries);
  stage.m_Names[5].m_strName = "変数\r\n五"_sj;
  return stage;
}

cSaveData Progress(int32_t slot) {
  cSaveData save;
  save.nMapX = 20;
  save.nMapY = 16;
  save.nLives = 4;
  save.nSlot = slot;
  save.nChallengeProgress = 9;
  save.strName = "名前\r\n"_sj;
  save.SetStage("data\\stg4\\rich.stg4_809", 1, 3, 2);
  save.RecordStageScore(save.strStagePath, save.strStageKey, 1, 3, 2, 700);
  save.stSaveTime = SYSTEMTIME{2024, 5, 3, 9, 8, 7, 6, 5};
  save.vCarryStored[kExtra] = 1;
  save.vChara[0].nBgm = kExtra;
  save.vChara[0].m_Chara = Character(true);
  save.vChallenge.resize(12);
  save.vChallenge[4].bCleared = 1;
  save.vChallenge[4].nBest = 350;
  save.vStageFlags[7] = 1;
  save.vCommonVars[3] = -12;
  return save;
}

void WriteStageAndSaves() {
  cEdStage stage = Stage();
  const std::string stagePath = kRichStagePath;
  Check(stage.SaveToFile(stagePath), stagePath);

  cSaveData story = Progress(0);
  const std::string slot = std::string(g_FilePathTable[kPathStorySavePrefix]) + "01.dat";
  Check(story.SaveToFile(slot), slot);
  cSaveData challenge = Progress(-1);
  challenge.nRunCount = 2;
  Check(challenge.SaveToFile(g_FilePathTable[kPathChallengeSave]),
        g_FilePathTable[kPathChallengeSave]);

  cOptionData option;
  option.nHbtPalette = 5;
  option.bBgm = 0;
  option.nSeVolume = 3;
  option.nRankingMode = 2;
  option.strRankingName = "名\r\n"_sj;
  Check(option.SaveToFile(g_FilePathTable[kPathOption]), g_FilePathTable[kPathOption]);

  // The replay: the stage as played, the settings part kept when it was
  // loaded, the input and the snapshot.
  cEdStage keep;
  stage.CopySettingsTo(keep);
  cReplayInput stream;
  stream.nSeed = 123456;
  const int16_t frames[][2] = {{0, 0}, {0, 0}, {1, 0}, {1, 2}, {4, 2}, {4, 0}};
  for (const auto& words : frames) stream.RecordFrame(words);
  const std::string replay = RichReplayPath();
  Check(SaveReplayFile(stream, replay, stage, keep, story), replay);
}

}  // namespace

bool WriteRichProject() {
  ok = true;
  bStripCR = 0;
  InstallProjectDatabaseView();
  SetPaletteLookup(&GamePalettes());
  // In the order the player reads them, each in place before what refers
  // to it is written.
  WriteDatabases();
  WriteSystemData();
  WriteWorldMap();
  WritePalette();
  WriteStageAndSaves();
  return ok;
}

std::string RichReplayPath() { return std::string(kReplayFolder) + "rich." + ReplayExtension(); }
