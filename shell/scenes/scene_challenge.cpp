#include "shell/scenes/scene_challenge.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "content/stage_file.h"
#include "core/msgbox.h"
#include "core/strings.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/fx/fx_palette.h"
#include "media/input/input.h"
#include "media/sound/sound.h"
#include "media/text/system_fonts.h"
#include "platform/cp932_literal.h"
#include "project/file_paths.h"
#include "project/ranking.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/menu.h"
#include "scene/palette_cycle.h"
#include "scene/ranking_draw.h"
#include "scene/requests.h"
#include "scene/scene_manager.h"

namespace {

// The system surface rows of the scene's pictures.
constexpr int32_t kChallengeRows[] = {kSysRowAccessory, kSysRowWindow};

constexpr int32_t kChallengeMusicSlot = 2;
constexpr uint16_t kChallengeLatchMask =
    kButtonDecide | kButtonCancel | kButtonRanking | kButtonRankingKind;
constexpr int32_t kChallengeSmallFont = 1;
constexpr int32_t kChallengeLargeFont = 2;
constexpr uint32_t kChallengeLeaveColour = 16;
constexpr int32_t kChallengeRowsShown = 10;
constexpr int32_t kChallengeRowHeight = 32;
constexpr int32_t kChallengeListY = 160;
constexpr int32_t kChallengeCursorX = 32;
constexpr int32_t kChallengeRankingX = 292;
constexpr int32_t kChallengeRankingY = 108;

// Entries of the project's lists that the page shows.
constexpr int32_t kChallengeTitleItem = 2;  // the title menu's challenge entry
constexpr int32_t kChallengeTextStage = 0;
constexpr int32_t kChallengeTextBest = 3;
constexpr int32_t kChallengeTextTotal = 4;
constexpr int32_t kChallengeStageExt = 1;     // stg4
}  // namespace

std::string ChallengeStagePath(int32_t n) {
  std::string path;
  FormatString(path, "%s%02d-1.%s", g_FilePathTable[kPathChallengeStagePrefix], n,
               g_FileExtList[kChallengeStageExt]);
  return path;
}

cSceneChallenge::cSceneChallenge()
    : cMenuScene({kSceneChallenge, kChallengeRows, kChallengeMusicSlot, kChallengeLatchMask,
                  kChallengeLeaveColour}) {
  SetStepTable({[](cScene& s) { static_cast<cSceneChallenge&>(s).StepMain(); }});
}

void cSceneChallenge::CountRows() {
  const int32_t listed =
      g_SystemData.bChallengeAllOpen != 0 ? ChallengeStageCount() : g_SaveData.nChallengeProgress;
  m_nListed = std::clamp(listed, 0, kMaxChallengeStages);
  m_nVisible = std::clamp(m_nListed - m_nTop, 0, kChallengeRowsShown);
}

void cSceneChallenge::SelectStage(int32_t n) {
  g_SaveData.SetStage(ChallengeStagePath(n), 0, 0, 0);
  if (g_SceneManager.m_bRankingOn != 0)
    LoadRankingFile(g_Ranking, g_SceneManager.m_nGameMode, g_SaveData.strStagePath,
                    g_SaveData.bSetVar, g_SaveData.nSetVar, g_SaveData.nSetValue);
}

void cSceneChallenge::Enter() {
  EnterMenuScene();

  // The row and top row kept from the last visit; a top row past a list
  // that has become shorter comes back to its last page.
  MENUCURSORPOS& cursor = g_MenuCursor.Current();
  cursor.nRow = g_SceneManager.m_nChallengeRow;
  m_nTop = 0;
  CountRows();
  m_nTop =
      std::clamp(g_SceneManager.m_nChallengeTop, 0, std::max(m_nListed - kChallengeRowsShown, 0));
  SelectStage(cursor.nRow + 1);

  if (RemakeScenePicture(640, 480, 0)) DrawList();
  m_nStepState = 0;
}

void cSceneChallenge::DrawList() {
  if (g_ScenePic.empty()) return;
  DDSURFACEDATA* surface = &g_ScenePic.front();
  surface->bLost = 0;
  cFont& large = g_SystemFont[kChallengeLargeFont];
  cFont& small = g_SystemFont[kChallengeSmallFont];
  large.DrawFrame(surface, 1, 1, 638, 478);

  const std::vector<cNamedValue>& titleMenu = g_SystemData.vTitleMenu;
  if (static_cast<size_t>(kChallengeTitleItem) < titleMenu.size()) {
    const std::string& header = titleMenu[kChallengeTitleItem].strText;
    large.DrawF(surface, 320 - 16 * CountChars(header), 32, "%s", header.c_str());
  }
  const int32_t total = g_SaveData.nStageTotal;
  if (g_SystemData.bChallengeTotal != 0 && total > 0) {
    const std::string& label = SystemText(kChallengeTextTotal);
    small.DrawF(surface, 320 - 8 * (CountChars(label) + DecimalLength(total)), 88, "%s%d",
                label.c_str(), total);
  }
  if (g_SaveData.bShowRanking == 0 && g_SystemData.bChallengeHighScore != 0)
    large.DrawF(surface, 32, 128, "         %s", SystemText(kChallengeTextBest).c_str());

  const std::string& label = SystemText(kChallengeTextStage);
  const int32_t labelChars = CountChars(label);
  for (int32_t i = 0; i < m_nVisible; ++i) {
    const int32_t y = kChallengeListY + kChallengeRowHeight * i;
    const int32_t n = m_nTop + i;
    large.DrawF(surface, 64, y, "%s%d", label.c_str(), n + 1);
    if (n < 0 || static_cast<size_t>(n) >= g_SaveData.vChallenge.size()) continue;
    const cSavePair& record = g_SaveData.vChallenge[static_cast<size_t>(n)];
    if (record.bCleared != 0)
      DDBlt(surface, 32 * (labelChars + 4), y, 32, 32, &Sheet(kSysRowAccessory), 96, 0,
            1);
    if (g_SystemData.bChallengeHighScore != 0)
      large.DrawF(surface, 32 * labelChars + 192, y, "%d", record.nBest);
  }
  if ((RankingsKept(kModeChallenge) != 0) && g_SaveData.bShowRanking != 0)
    DrawRanking(g_Ranking, surface, kChallengeRankingX, kChallengeRankingY, g_SaveData.nRankingSel,
                -1);
}

void cSceneChallenge::DrawListFrame() {
  if (!g_ScenePic.empty()) {
    DDSURFACEDATA* list = &g_ScenePic.front();
    if (list->bLost != 0) DrawList();
    DDBlt(&g_DDBackBuffer, 0, 0, list->nWidth, list->nHeight, list, 0, 0, 0);
  }
  AnimatePalette();
}

void cSceneChallenge::FadeIn() {
  if (g_DDConfig.nBpp == 8) DrawList();
  DrawListFrame();
  FadeInStepDone();
}

bool cSceneChallenge::StartStage(int32_t row) {
  const std::string path = ChallengeStagePath(row + 1);
  if (!LoadStageFile(path, 1, &g_Stage2)) {
    RequestSound(kSoundRefused);
    ErrorBoxF("%s %s %s", "ステージファイル"_sj, path.c_str(), "が読み込めません！"_sj);
    return false;
  }
  RequestSound(kSoundDecide);
  cSaveData& run = g_SaveData;
  run.SetStage(g_Stage.m_strPath, 0, 0, 0);
  run.nStageFlag = row + 1;
  run.nChainStage = 1;
  run.GiveStartLives(kModeChallenge);
  run.bSubStage = 1;
  cSceneManager& m = g_SceneManager;
  m.m_nChallengeRow = row;
  m.m_nChallengeTop = m_nTop;
  m.m_nNextKind = kSceneGame;
  m.m_nEntryMode = kSceneChallenge;
  SetStep(LastStep());
  return true;
}

void cSceneChallenge::StepMain() {
  CountRows();
  const uint16_t dir = Dir();
  const MENULISTGEOMETRY list{.axis = 1, .base = kChallengeListY, .step = kChallengeRowHeight,
                              .other = kChallengeCursorX, .page = m_nVisible};
  g_MenuCursor.MoveList(dir, list, &m_nTop, m_nListed, 1);
  DSPlayCursor(dir, 3, kSoundCursor);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  if ((dir & (kMenuLeft | kMenuRight | kMenuUp | kMenuDown)) != 0) {
    SelectStage(cursor.nRow + 1);
    DrawList();
  }
  if (Pressed(kButtonDecide)) {
    StartStage(cursor.nRow);
    return;
  }
  if (Pressed(kButtonCancel)) {
    RequestSound(kSoundCancel);
    g_SceneManager.m_nNextKind = kSceneTitle;
    g_SceneManager.m_nEntryMode = kSceneChallenge;
    SetStep(LastStep());
    return;
  }
  if (Pressed(kButtonRanking)) {
    if ((RankingsKept(kModeChallenge) != 0)) {
      RequestSound(kSoundRanking);
      g_SaveData.bShowRanking = g_SaveData.bShowRanking != 0 ? 0 : 1;
      DrawList();
    } else {
      g_SaveData.bShowRanking = 0;
    }
  }
  if (Pressed(kButtonRankingKind) && (RankingsKept(kModeChallenge) != 0)) {
    const int32_t mode = g_SceneManager.m_nGameMode;
    if (mode >= 0 && mode < kGameModeCount && g_SystemData.CountEnabledItems(mode) >= 2) {
      RequestSound(kSoundRanking);
      g_SaveData.StepSelection(mode, 1);
    }
    DrawList();
  }
  DrawListFrame();
  DDBlt(&g_DDBackBuffer, cursor.x, cursor.y, 32, 32, &Sheet(kSysRowAccessory), 0, 0,
        1);
}
