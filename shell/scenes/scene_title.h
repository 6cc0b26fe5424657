#pragma once
// The title scene: the first menu of the game and its hub.  It starts a
// new story game, continues one from a save slot, opens challenge mode,
// plays a stage file or a replay chosen in a file dialog, opens the option
// page, or quits.
//
// Steps: 0 fade-in, 1 menu, 2 the save-slot list of "continue", 3
// fade-out to the scene kind chosen.  Quit posts the close request and
// stays in the menu, drawing, until the window closes.
#include <cstdint>

#include "project/interface_texts.h"
#include "scene/menu_scene.h"

// A screen position of the title: x, y and two unused fields.
struct TITLEPOS {
  int32_t x = 0;
  int32_t y = 0;
  int32_t nUnused1 = 0;
  int32_t nUnused2 = 0;
};
// Where the menu is drawn, (192, 240) at program start; a menu drawn from
// the menu picture moves its x, for the rest of the run, so that the
// picture is centred on 288.  The save-slot list is at (160, 160).
extern TITLEPOS g_TitleMenuPos;
extern TITLEPOS g_TitleSlotListPos;
// Both positions as at program start (tests).
void ResetTitlePositions();

class cSceneTitle : public cMenuScene {
 public:
  cSceneTitle();

  void Enter() override;
  void FadeIn() override;
  void StepMenu();
  void StepContinue();

  int32_t m_nItems = 0;                    // visible items, 1 to 7
  int32_t m_nItemKind[kTitleMenuCount] = {};  // the kind of each visible row
  int32_t m_nSlotTop = 0;                  // first row shown of the slot list
  int32_t m_nSlotRows = 0;                 // rows shown, at most 10

 private:
  // The menu surface made again (the scenes' surface list emptied first)
  // and drawn; a failure posts the close request.
  void BuildMenuSurface();
  void DrawMenuSurface();
  // The title picture, the menu over it, and a step of the colour cycling.
  void DrawFramePicture();
};

// Resets the run for a new story game: the record as a reset leaves it,
// the hero on the world map's start cell, run count 0, and the story's
// lives (both counters unlimited when the story's lives are).
void StartNewGame();

// Registers the menu scenes' constructors with the scene manager.
void InstallMenuScenes();
