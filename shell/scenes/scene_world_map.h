#pragma once
// The world map of the story mode: the hero's figure walks the map cell by
// cell, stands on icons and enters the stage an icon offers.  It leads to
// the game scene when a stage starts and to the world-map menu on cancel.
//
// Steps: 0 fade-in (which may start the stage under the hero by itself),
// 1 walking, 2 the stage menu of the icon under the hero, 3 fade-out to
// the scene kind chosen.
//
// The hero's cell is the top of the menu cursor stack (column, row; the
// figure's screen place in x, y).  The view (the cell at the screen's
// top-left) follows the hero with each step; putting the hero back (a
// stage menu closed, an unfinished stage left) moves only the cell, so the
// view stays on the stage cell until the next step.
#include <cstdint>

#include "project/world_icon.h"
#include "scene/menu.h"
#include "scene/menu_scene.h"

class cSceneWorldMap : public cMenuScene {
 public:
  cSceneWorldMap();

  void Enter() override;
  void FadeIn() override;
  void FadeOut() override;
  void StepWalk();
  void StepStageMenu();

  int32_t m_nViewX = 0;  // the cell at the screen's top-left
  int32_t m_nViewY = 0;
  const cWorldIcon* m_pIcon = nullptr;   // the icon under the hero
  const cWorldEntry* m_pEntry = nullptr;  // its entry offered now
  int32_t m_nFacing = 0;                 // 0 down, 1 up, 2 left, 3 right
  MENUCURSORPOS m_PrevPos;               // the hero before the last step
  int32_t m_nInfoX = -1;  // the cell whose stage information was read last
  int32_t m_nInfoY = -1;
  int32_t m_nBestScore = 0;  // best score of the stage offered

 private:
  bool EntryIsStage() const { return m_pEntry != nullptr && m_pEntry->nKind == kWorldEntryStage; }
  void LookUpEntry();
  void MoveHero(uint16_t dir);
  void RefreshStageInfo();
  void OpenStageMenu();
  void CloseStageMenu();
  void StartStageRun();
  void RankingButtons(uint16_t buttons);
  void DrawMapSurface();
  void DrawRankingSurface();
  void DrawFrame(bool withInfo);
  void DrawHero();
  void DrawLives();
  void DrawStageInfo();
};

// The walking animation, the view drawn last and the stage menu's load
// result as at program start (tests).
void ResetWorldMapStatics();
