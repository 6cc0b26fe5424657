// Setting a stage up: every list of the running stage emptied and built
// again from the stage record, at each start and restart of a stage.
#include <new>

#include "content/ed_stage.h"
#include "content/replay_input.h"
#include "core/frame_timing.h"
#include "core/msgbox.h"
#include "core/report.h"
#include "core/winmsg.h"
#include "engine/objects/chara_lists.h"
#include "engine/shots/shot.h"
#include "engine/state/map_tiles.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_scene.h"
#include "media/input/input.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "platform/host_write.h"
#include "play/project_rules.h"
#include "play/scene_game.h"
#include "play/stage_setup.h"
#include "project/replay_file.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/menu.h"
#include "scene/palette_cycle.h"
#include "scene/requests.h"
#include "scene/scene_manager.h"

namespace {

// The replay is read again from its file, into the live stage, a scratch
// copy of its settings and the progress.  The lives stay those the pass
// before began with (put back before every end of a pass), so that every
// pass shows the lives of the first, not those the file recorded.  The file
// was read before: one that is gone or cannot be read now ends the game,
// saying why first, in one box and one line of the run report (a stage
// without a hero has the loader's box).
void ReloadReplay() {
  cEdStage scratch;
  const std::string path = g_Stage.m_strPath;
  bool noHero = false;
  const int32_t lives = g_SaveData.nLives;
  if (LoadReplayFile(g_ReplayStream, path, g_Stage, scratch, g_SaveData, &noHero)) {
    g_SaveData.nLives = lives;
    return;
  }
  const std::string shown = host::OneLinePath(path);
  if (noHero) {
    ReportPrintf("Replay %s : no hero is placed in its stage; it is not played again",
                 shown.c_str());
  } else {
    if (!host::IsFile(path))
      ReportPrintf("Replay %s : missing; it is not played again", shown.c_str());
    ErrorBox(kReplayLoadFailedMessage);
  }
  PostCloseRequest(RunEnd::kFailure);
}

bool AnyEdge(const cEdStageParam& area) {
  return area.m_bLeft != 0 || area.m_bRight != 0 || area.m_bTop != 0 || area.m_bBottom != 0;
}

}  // namespace

bool cSceneGame::IsReplayPlayback() const { return g_SceneManager.m_nTitleItem == kTitleReplay; }

void cSceneGame::SetStage(int32_t bLoadStage, int32_t bRestartMusic) {
  DebugLogPrintf("In SetStage bLoadStage = %d", bLoadStage);
  m_nFrame = 0;
  const bool playback = IsReplayPlayback();
  // Shots first: they let go of the characters they refer to.
  m_ShotFaction.assign(kFactionCount, {});
  m_ShotList.clear();
  m_bShotListBusy = 0;
  m_CharaFaction.assign(kFactionCount, {});
  // The characters and items are kept for the placing below to fill again.
  KeepStageSlots();
  HeroList.clear();

  if (bLoadStage) {
    if (playback) ReloadReplay();
    RestoreStageSettings(g_Stage, g_Stage2);
  }
  m_Rules = EngineRulesOf(g_SystemData);
  const cPlayRules rules = PlayRulesOf(g_SystemData);
  const int32_t seedMode = playback ? kSeedPlayback : rules.bRecordReplay ? kSeedRecord : kSeedKeep;
  ChooseStageSeed(seedMode, m_nRandSeed);
  m_nReplayVersion = playback ? g_ReplayStream.nFileVersion : -1;

  if (g_Stage.m_bCarryIn != 0)
    if (cEdChara* def = PlacedHeroDef()) g_SaveData.ApplyCarryOver(0, *def);

  const int32_t music = ChooseStageMusic(g_Stage.m_nBgm, g_Stage.m_bKeepBgm, g_SaveData.nStageBgm,
                                         bRestartMusic);
  if (music >= 0) PlayStageBgm(music, g_Stage.m_nBgmLoop);
  g_SceneManager.m_nBgmPlaying = 0;
  m_nCharaSerial = m_nItemSerial = m_nShotSerial = 0;

  g_Stage.SetHitLevel(g_Stage.m_nHitLevel);
  SetupScrollAxes(g_Stage);
  if (!BuildGrid()) {
    DropStageSlots();
    return;
  }

  m_nPlayerNum = 1;
  DebugLogPrintf("A");
  CreateHero();
  DebugLogPrintf("B");
  ScrollToHero();
  m_vStageVar.assign(kStageVarCount, 0);
  DebugLogPrintf("10");
  PlaceStageObjects();

  m_bEraseChara = AnyEdge(g_Stage.m_Areas[0]);
  m_bEraseBlockChara = AnyEdge(g_Stage.m_Areas[1]);
  m_bEraseItem = AnyEdge(g_Stage.m_Areas[2]);
  ClearDisplayParts();

  m_vAttackStep = MakeAttackSteps(g_Stage.m_nAttackChecks, g_Stage.m_nFrameScale);
  m_nEndRequest = m_nStepFrame = m_nStepFrame2 = 0;
  if (g_Stage.m_bTimeLimit != 0) {
    m_nTime = g_Stage.m_nTimeLimit;
    m_bNoTimeLimit = 0;
  } else {
    m_nTime = 999;
    m_bNoTimeLimit = 1;
  }
  m_nPlayFrame = m_nPlayTime = 0;
  m_vActiveGroup.assign(kActiveGroupCount, 0);
  m_nNextStage = 0;
  m_nHitStep = m_nHitStepTotal = 0;

  g_SaveData.nStageScore = 0;
  if (playback || (g_bFromEditor != 0 && g_bDirectStart != 0)) g_SaveData.ClearCounters();
  g_SaveData.BackupVariables();
  for (cInput& input : g_Input) {
    input.ClearHistory();
    input.ResetEvents();
  }
  g_MenuCursor.Reset();
  FrameSkipCount(0, static_cast<uint32_t>(g_Stage.m_nFrameRate));
  for (cEdBgLayer& layer : g_Stage.m_BgLayers) layer.m_dOffsetX = layer.m_dOffsetY = 0;
  // A palette screen starts every stage in the saved colours: a colour
  // tone that blended them before is gone.
  if (DDIsSurfaceMode() && g_DDConfig.nBpp == 8) {
    g_Palette = g_PaletteSaved;
    ShowPaletteEntries(0, 255);
  }
  g_SceneManager.m_nFps = g_Stage.m_nFrameRate;

  LinkAndStart(rules.nStartTriggerOrder);
  FlagActiveObjects();
  m_bShowHud = g_Stage.m_bShowHud;
  DDSetVirtualMode(0);
  DebugLogPrintf("Out SetStage");
}

bool cSceneGame::BuildGrid() {
  try {
    BuildMapGrid(g_Stage.m_nWidth, g_Stage.m_nHeight, g_Stage.m_PlacedBlocks);
    if (g_MapTiles.empty()) throw std::bad_alloc();
  } catch (const std::bad_alloc&) {
    g_MapTiles.clear();
    ErrorBox("メモリ不足により、ステージの初期設定に失敗しました！"_sj);
    PostCloseRequest(RunEnd::kFailure);
    return false;
  }
  return true;
}

void cSceneGame::PlayStageBgm(int32_t music, int32_t loop) {
  g_SaveData.bStageBgmLoop = loop;
  RequestStageBgm(music);
}
