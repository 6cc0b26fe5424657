#include "shell/scenes/scene_world_map.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "content/ed_stage.h"
#include "content/stage_file.h"
#include "core/msgbox.h"
#include "core/strings.h"
#include "core/winmsg.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/fx/fx_palette.h"
#include "media/input/input.h"
#include "media/sound/sound.h"
#include "media/text/system_fonts.h"
#include "platform/cp932_literal.h"
#include "project/ranking.h"
#include "project/save_data.h"
#include "project/save_data_slots.h"
#include "project/system_data.h"
#include "project/system_data_text.h"
#include "project/world_icon_rules.h"
#include "project/world_map.h"
#include "scene/ranking_draw.h"
#include "scene/requests.h"
#include "scene/scene_manager.h"

namespace {

// The system surface rows of the map's pictures.
constexpr int32_t kMapRows[] = {kSysRowMapBack, kSysRowMapChip, kSysRowMapEvent, kSysRowAccessory,
                                kSysRowWindow, kSysRowWork};

constexpr int32_t kMapTile = 32;
constexpr int32_t kMapViewColumns = 20;
constexpr int32_t kMapViewRows = 15;
constexpr int32_t kMapHeroColumn = 9;  // the hero's cell within the view
constexpr int32_t kMapHeroRow = 7;
constexpr int32_t kMapHeroX = 288;
constexpr int32_t kMapHeroY = 224;
constexpr int32_t kMapMenuY = 260;
constexpr int32_t kMapMenuCentre = 304;
constexpr int32_t kMapMenuFirstText = 10;
constexpr int32_t kMapScoreText = 2;
constexpr int32_t kMapRankingX = 367;
constexpr int32_t kMapRankingY = 64;
constexpr int32_t kMapRankingWidth = 272;
constexpr int32_t kMapRankingHeight = 352;
constexpr int32_t kMapMessageFont = 1;
constexpr int32_t kMapLeaveColour = 16;
constexpr uint16_t kMapLatchMask =
    kButtonDecide | kButtonCancel | kButtonRanking | kButtonRankingKind;
constexpr int32_t kMapMusicSlot = 1;
constexpr int32_t kMapFromMenu = kSceneMapMenu;
constexpr int32_t kMapFromGame = kSceneGame;

enum : int32_t { kMapFadeIn = 0, kMapWalk = 1, kMapStageMenu = 2, kMapFadeOut = 3 };

// The view drawn into the map surface last, the walking animation's frame
// count and whether the stage menu's stage file was loaded.
int32_t g_MapDrawnViewX = -1;
int32_t g_MapDrawnViewY = -1;
int32_t g_MapHeroAnime = 0;
int32_t g_MapStageLoaded = 0;

void StageLoadFailed(const std::string& path) {
  ErrorBoxF("%s%s%s", "ステージファイル "_sj, path.c_str(), " が読み込めません！"_sj);
}

// Decimal digits of a count of lives (a minus sign counts as one).
int32_t LivesDigits(int32_t lives) {
  if (lives == kUnlimitedLives) return 1;
  return DecimalLength(lives);
}

}  // namespace

void ResetWorldMapStatics() {
  g_MapDrawnViewX = g_MapDrawnViewY = -1;
  g_MapHeroAnime = 0;
  g_MapStageLoaded = 0;
}

cSceneWorldMap::cSceneWorldMap()
    : cMenuScene({kSceneWorldMap, kMapRows, kMapMusicSlot, kMapLatchMask, kMapLeaveColour}) {
  SetStepTable({[](cScene& s) { static_cast<cSceneWorldMap&>(s).StepWalk(); },
                [](cScene& s) { static_cast<cSceneWorldMap&>(s).StepStageMenu(); }});
}

void cSceneWorldMap::Enter() {
  g_SystemBmpDesc[kSysRowMapBack].szFileName = g_WorldMapData.strBackPicture;
  EnterMenuScene();
  g_SaveData.RecalcTotal();

  MENUCURSORPOS& hero = g_MenuCursor.Current();
  hero = MENUCURSORPOS{g_SaveData.nMapX, g_SaveData.nMapY, kMapHeroX, kMapHeroY};
  m_nViewX = hero.nColumn - kMapHeroColumn;
  m_nViewY = hero.nRow - kMapHeroRow;
  m_nFacing = g_SaveData.nWalkerState;
  LookUpEntry();
  m_PrevPos = hero;

  RemakeScenePicture(kMapRankingWidth, kMapRankingHeight, 1);
  DrawRankingSurface();
  if (EntryIsStage()) RefreshStageInfo();
  if (g_SaveData.bAutoSave != 0 && g_SceneManager.m_nEntryMode == kMapFromGame)
    g_SaveData.SaveToSlot(g_SaveData.nSlot);
  DrawMapSurface();
  m_nStepState = 0;
}

void cSceneWorldMap::LookUpEntry() {
  m_pIcon = g_WorldMapData.FindIconAt(g_MenuCursor.Current());
  m_pEntry = GetActiveEntry(m_pIcon, g_SaveData);
}

void cSceneWorldMap::RefreshStageInfo() {
  const cWorldEntry& entry = *m_pEntry;
  g_SaveData.SetStage(entry.strStageFile, entry.bSetVar, entry.nSetVar, entry.nSetValue);
  m_nBestScore = g_SaveData.GetStageScore(g_SaveData.strStageKey);
  if (g_SceneManager.m_bRankingOn == 0) return;
  LoadRankingFile(g_Ranking, g_SceneManager.m_nGameMode, g_SaveData.strStagePath,
                  g_SaveData.bSetVar, g_SaveData.nSetVar, g_SaveData.nSetValue);
  g_SaveData.StepSelection(g_SceneManager.m_nGameMode, 0);
  DrawRankingSurface();
}

void cSceneWorldMap::FadeIn() {
  if (g_DDConfig.nBpp == 8) DrawRankingSurface();
  DrawFrame(g_SaveData.bReturnToMap == 0);
  if (!FadeInStepDone()) return;
  if (!EntryIsStage()) return;
  if (g_SaveData.bReturnToMap != 0) {
    // Back from a stage left unfinished: the hero goes back to the cell it
    // came from, unless the stage was cleared meanwhile.
    g_SaveData.bReturnToMap = 0;
    if (!IsCleared(*m_pEntry, g_SaveData)) {
      MENUCURSORPOS& hero = g_MenuCursor.Current();
      hero.nColumn = g_SaveData.nReturnX;
      hero.nRow = g_SaveData.nReturnY;
      DrawMapSurface();
    }
    return;
  }
  if (g_SceneManager.m_nEntryMode == kMapFromMenu || CanPass(m_pEntry, g_SaveData)) return;
  // A stage that must be played before the hero goes on starts by itself.
  if (!LoadStageFile(m_pEntry->strStageFile, 1, &g_Stage2)) {
    StageLoadFailed(m_pEntry->strStageFile);
    PostCloseRequest(RunEnd::kFailure);
    return;
  }
  StartStageRun();
  g_SaveData.nReturnX = g_MenuCursor.Current().nColumn;
  g_SaveData.nReturnY = g_MenuCursor.Current().nRow;
  g_SceneManager.m_nNextKind = kSceneGame;
  SetStep(kMapFadeOut);
}

void cSceneWorldMap::MoveHero(uint16_t dir) {
  MENUCURSORPOS& hero = g_MenuCursor.Current();
  if ((dir & (kMenuLeft | kMenuRight | kMenuUp | kMenuDown)) == 0) return;
  g_SaveData.nReturnX = hero.nColumn;
  g_SaveData.nReturnY = hero.nRow;
  m_PrevPos = hero;
  const int32_t lastColumn = g_WorldMapData.nWidth - 1;
  const int32_t lastRow = g_WorldMapData.nHeight - 1;
  if ((dir & kMenuLeft) != 0) {
    m_nFacing = 2;
    hero.nColumn = std::max(hero.nColumn - 1, 0);
  } else if ((dir & kMenuRight) != 0) {
    m_nFacing = 3;
    hero.nColumn = std::min(hero.nColumn + 1, lastColumn);
  } else if ((dir & kMenuUp) != 0) {
    m_nFacing = 1;
    hero.nRow = std::max(hero.nRow - 1, 0);
  } else {
    m_nFacing = 0;
    hero.nRow = std::min(hero.nRow + 1, lastRow);
  }
  const cWorldEntry* entry = GetActiveEntry(g_WorldMapData.FindIconAt(hero), g_SaveData);
  const bool blocked = entry == nullptr
                           ? g_WorldMapData.GetChip(hero.nColumn, hero.nRow).bBlock != 0
                           : entry->nKind == kWorldEntryWall;
  if (blocked) {
    // The figure turns but stays.
    hero = m_PrevPos;
    return;
  }
  m_nViewX = hero.nColumn - kMapHeroColumn;
  m_nViewY = hero.nRow - kMapHeroRow;
  g_SaveData.nWalkerState = m_nFacing;
  if (m_nViewX != g_MapDrawnViewX || m_nViewY != g_MapDrawnViewY) DrawMapSurface();
}

void cSceneWorldMap::StepWalk() {
  const cInput& input = Input();
  const uint16_t dir = static_cast<uint16_t>(input.m_wDir);
  const uint16_t buttons = static_cast<uint16_t>(input.m_wButton);
  MoveHero(dir);
  DSPlayCursor(dir, 3, kSoundCursor);

  LookUpEntry();
  const MENUCURSORPOS& hero = g_MenuCursor.Current();
  if (EntryIsStage()) {
    if (hero.nColumn != m_nInfoX || hero.nRow != m_nInfoY) {
      RefreshStageInfo();
      m_nInfoX = hero.nColumn;
      m_nInfoY = hero.nRow;
    }
    if (!CanPass(m_pEntry, g_SaveData)) {
      OpenStageMenu();
    } else if ((buttons & kButtonDecide) != 0) {
      if (!IsCleared(*m_pEntry, g_SaveData) || m_pEntry->bReplay != 0) OpenStageMenu();
    }
    RankingButtons(buttons);
  }
  if ((buttons & kButtonCancel) != 0) {
    RequestSound(kSoundMenuOpen);
    g_SaveData.nMapX = hero.nColumn;
    g_SaveData.nMapY = hero.nRow;
    g_SceneManager.m_nNextKind = kSceneMapMenu;
    SetStep(kMapFadeOut);
    return;
  }
  DrawFrame(true);
}

void cSceneWorldMap::OpenStageMenu() {
  const MENUCURSORPOS& hero = g_MenuCursor.Current();
  g_SaveData.nMapX = hero.nColumn;
  g_SaveData.nMapY = hero.nRow;
  g_MenuCursor.Push(0);
  SetStep(kMapStageMenu);
}

void cSceneWorldMap::RankingButtons(uint16_t buttons) {
  if ((buttons & kButtonRanking) != 0) {
    if (RankingsKept(kModeStory) != 0) {
      RequestSound(kSoundRanking);
      g_SaveData.bShowRanking = g_SaveData.bShowRanking != 0 ? 0 : 1;
      DrawRankingSurface();
    } else if (g_SaveData.bShowRanking != 0) {
      g_SaveData.bShowRanking = 0;
      DrawRankingSurface();
    }
  }
  if ((buttons & kButtonRankingKind) != 0 && RankingsKept(kModeStory) != 0 &&
      g_SystemData.CountEnabledItems(g_SceneManager.m_nGameMode) >= 2) {
    RequestSound(kSoundRanking);
    g_SaveData.StepSelection(g_SceneManager.m_nGameMode, 1);
    DrawRankingSurface();
  }
}

void cSceneWorldMap::StepStageMenu() {
  if (m_nStepState == 0) {
    RequestSound(kSoundDecide);
    g_MapStageLoaded = LoadStageFile(m_pEntry->strStageFile, 1, &g_Stage2);
    if (g_MapStageLoaded == 0) StageLoadFailed(m_pEntry->strStageFile);
    g_MenuCursor.Current().nRow = 1;
    m_nStepState = 1;
  }
  const cInput& input = Input();
  const uint16_t dir = static_cast<uint16_t>(input.m_wDir);
  const uint16_t buttons = static_cast<uint16_t>(input.m_wButton);
  const int32_t x = GetTextBlockLeft(kMapMenuCentre, kMapMenuFirstText, 2, 1);
  g_MenuCursor.MoveGrid(dir, x, kMapMenuY, 0, 16, 1, 2);
  DSPlayCursor(dir, 2, kSoundCursor);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  if ((buttons & kButtonDecide) != 0) {
    RequestSound(kSoundDecide);
    if (cursor.nRow == 0 && g_MapStageLoaded != 0) {
      g_SaveData.nWalkerState = m_nFacing;
      StartStageRun();
      g_SceneManager.m_nNextKind = kSceneGame;
      SetStep(kMapFadeOut);
    } else {
      CloseStageMenu();
    }
    return;
  }
  if ((buttons & kButtonCancel) != 0) {
    RequestSound(kSoundCancel);
    CloseStageMenu();
    return;
  }
  RankingButtons(buttons);
  DrawFrame(true);
  DrawTextBlock(&g_DDBackBuffer, x, kMapMenuY, kMapMenuFirstText, 2, 1);
  DDBlt(&g_DDBackBuffer, cursor.x, cursor.y, 16, 16, &Sheet(kSysRowAccessory), 64, 0, 1);
}

void cSceneWorldMap::CloseStageMenu() {
  // The menu's cursor level goes; a menu that opened by itself also puts
  // the hero back on the cell it came from.
  g_MenuCursor.Pop(1);
  if (!CanPass(m_pEntry, g_SaveData)) g_MenuCursor.Current() = m_PrevPos;
  SetStep(kMapWalk);
}

void cSceneWorldMap::StartStageRun() {
  const cWorldEntry& entry = *m_pEntry;
  g_SaveData.SetWorldEntry(m_pEntry);
  g_SaveData.SetStage(g_Stage.m_strPath, entry.bSetVar, entry.nSetVar, entry.nSetValue);
  g_SaveData.nChainStage = 1;
  g_SaveData.nStageFlag = entry.nClearFlag;
  if (g_SystemData.bCarryLives != 0) {
    // The game scene takes one life as the stage starts.
    g_SaveData.nStartLives = ModeSetting(g_SystemData.vInfiniteLives, kModeStory) != 0
                                 ? kUnlimitedLives
                                 : g_SaveData.nLives + 1;
  } else {
    g_SaveData.nStartLives = ModeSetting(g_SystemData.vStartLives, kModeStory);
  }
}

void cSceneWorldMap::FadeOut() {
  DrawFrame(true);
  cMenuScene::FadeOut();
}

void cSceneWorldMap::DrawRankingSurface() {
  if (g_ScenePic.empty()) return;
  DDSURFACEDATA* surface = &g_ScenePic.front();
  surface->bLost = 0;
  DDFillSurfaceTransparent(surface);
  DrawRanking(g_Ranking, surface, 0, 0, g_SaveData.nRankingSel, -1);
}

void cSceneWorldMap::DrawMapSurface() {
  DDSURFACEDATA* map = &Sheet(kSysRowWork);
  map->bLost = 0;
  g_MapDrawnViewX = m_nViewX;
  g_MapDrawnViewY = m_nViewY;
  const cWorldMapData& world = g_WorldMapData;
  DDFillSurface(map, static_cast<uint32_t>(world.nBackColor));
  if (world.bBackPicture != 0) {
    const int32_t dx = m_nViewX < 0 ? -kMapTile * m_nViewX : 0;
    const int32_t dy = m_nViewY < 0 ? -kMapTile * m_nViewY : 0;
    const int32_t sx = m_nViewX >= 0 ? kMapTile * m_nViewX : 0;
    const int32_t sy = m_nViewY >= 0 ? kMapTile * m_nViewY : 0;
    DDBlt(map, dx, dy, 640, 480, &Sheet(kSysRowMapBack), sx, sy, 0);
  }
  DDSURFACEDATA* chips = &Sheet(kSysRowMapChip);
  DDBeginQueue(0);
  for (int32_t i = 0; i < kMapViewRows; ++i) {
    const int32_t row = m_nViewY + i;
    if (row < 0 || row >= world.nHeight) continue;
    for (int32_t j = 0; j < kMapViewColumns; ++j) {
      const int32_t column = m_nViewX + j;
      if (column < 0 || column >= world.nWidth) continue;
      const uint32_t chip = world.GetCell(column, row);
      if (chip >= world.vChip.size()) continue;
      const int32_t picture = world.vChip[chip].nGraphic;
      DDBlt(map, kMapTile * j, kMapTile * i, kMapTile, kMapTile, chips, kMapTile * (picture % 5),
            kMapTile * (picture / 5), 1);
    }
  }
  DDFlushQueue();
  DDBeginQueue(0);
  for (const cWorldIcon& icon : world.vIcon) {
    const int32_t j = icon.nX - m_nViewX;
    const int32_t i = icon.nY - m_nViewY;
    if (j < 0 || j >= kMapViewColumns || i < 0 || i >= kMapViewRows) continue;
    const cWorldEntry* entry = GetActiveEntry(&icon, g_SaveData);
    if (entry == nullptr) continue;
    DDBlt(map, kMapTile * j, kMapTile * i, kMapTile, kMapTile, &Sheet(kSysRowMapEvent),
          IsCleared(*entry, g_SaveData) ? kMapTile : 0, kMapTile * entry->nGraphic, 1);
  }
  DDFlushQueue();
}

void cSceneWorldMap::DrawFrame(bool withInfo) {
  DDSURFACEDATA* map = &Sheet(kSysRowWork);
  if (map->bLost != 0) DrawMapSurface();
  DDBlt(&g_DDBackBuffer, 0, 0, 640, 480, map, 0, 0, 0);
  DrawHero();
  if (g_SystemData.bMapLives != 0) DrawLives();
  if (withInfo && EntryIsStage()) DrawStageInfo();
}

void cSceneWorldMap::DrawHero() {
  static constexpr int32_t kHeroSource[4][2] = {{0, 64}, {64, 64}, {64, 96}, {0, 96}};
  const int32_t facing = std::clamp(m_nFacing, 0, 3);
  if (++g_MapHeroAnime >= 80) g_MapHeroAnime = 0;
  const int32_t step = g_MapHeroAnime > 40 ? kMapTile : 0;
  DDBlt(&g_DDBackBuffer, kMapHeroX, kMapHeroY, kMapTile, kMapTile, &Sheet(kSysRowAccessory),
        kHeroSource[facing][0] + step, kHeroSource[facing][1], 1);
}

void cSceneWorldMap::DrawLives() {
  const int32_t lives = g_SaveData.nLives;
  const int32_t digits = LivesDigits(lives);
  const int32_t x = 605 - 16 * digits;
  cFont& font = g_SystemFont[kMapMessageFont];
  font.DrawFrame(&g_DDBackBuffer, x, 17, 16 * (digits + 1), 20);
  DDBlt(&g_DDBackBuffer, x, 19, 16, 16, &Sheet(kSysRowAccessory), 0, 48, 1);
  if (lives == kUnlimitedLives)
    font.Draw(&g_DDBackBuffer, x + 16, 19, "∞"_sj);
  else
    font.DrawF(&g_DDBackBuffer, x + 16, 19, "%d", lives);
}

void cSceneWorldMap::DrawStageInfo() {
  if (RankingsKept(kModeStory) != 0 && g_SaveData.bShowRanking != 0 && !g_ScenePic.empty()) {
    DDSURFACEDATA* ranking = &g_ScenePic.front();
    if (ranking->bLost != 0) DrawRankingSurface();
    DDBlt(&g_DDBackBuffer, kMapRankingX, kMapRankingY, ranking->nWidth, ranking->nHeight, ranking,
          0, 0, 0);
  }
  const bool score = g_SystemData.bMapOption != 0 && m_nBestScore > 0;
  const int32_t y = score ? 184 : 204;
  cFont& font = g_SystemFont[kMapMessageFont];
  const std::string& name = m_pEntry->strCaption;
  const int32_t nameChars = CountChars(name);
  if (nameChars > 0) {
    const int32_t width = 16 * nameChars;
    font.DrawInBox(&g_DDBackBuffer, kMapMenuCentre - width / 2, y, width, 0, name, 0);
  }
  if (!score) return;
  const std::string& label = SystemText(kMapScoreText);
  const int32_t width = 16 * (CountChars(label) + DecimalLength(m_nBestScore));
  font.DrawInBoxF(&g_DDBackBuffer, kMapMenuCentre - width / 2, y + 20, width, 0, 0, "%s%d",
                  label.c_str(), m_nBestScore);
}
