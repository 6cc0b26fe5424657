#pragma once
// The option page: the player's own settings of Option.dat (the 8-bit
// palette variant, music on or off, the sound-effect volume, the ranking
// registration mode and the registered name).  The palette and the volume
// change at once, the music when the page is left; the options are saved
// whichever way the page is left, and the page always returns to the title.
//
// Steps: 0 fade-in, 1 the page, 2 fade-out.  Inside the page the sub-state
// is 0 (not set up), 1 (choosing a row) or 2 (changing the row's value;
// up raises it, down lowers it, both wrap around; decide keeps the new
// value, cancel puts the old one back).
#include <cstdint>

#include "project/interface_texts.h"
#include "scene/menu_scene.h"

// The rows: a row's kind is its index in the project's option list.
enum : int32_t {
  kOptionPalette = 0,
  kOptionMusic = 1,
  kOptionVolume = 2,
  kOptionRankingMode = 3,
  kOptionName = 4,
  kOptionBack = 5,
};

class cSceneOption : public cMenuScene {
 public:
  cSceneOption();

  void Enter() override;
  void FadeIn() override;
  void FadeOut() override;
  void StepMain();

  // Brings the music player in line with the music switch: a running
  // player is released when the switch is off; a stopped one is made again
  // (with the title's tracks) when it is on.  After either change the
  // manager counts no scene music as playing, so that the next scene asks
  // for its own.
  static void ApplyBgmSwitch();
  // Writes Option.dat with the values the page holds (a row being changed
  // counts with the value it shows).  A page left with an unwritable
  // Option.dat keeps its choices for this run only.
  static void SaveOptions();
  // The window closed while the option page is the current scene: the
  // page is left as by its own ways out, so its values are written; a page
  // whose pictures or surface could not be made showed nothing and writes
  // nothing.
  static void SaveOnWindowClose();

  int32_t m_nRows = 0;                         // visible rows, 1 to 6
  int32_t m_nRowKind[kOptionMenuCount] = {};   // the kind of each row
  int32_t m_nChangingKind = 0;                 // the kind being changed
  int32_t m_nValueBefore = 0;                  // its value before the change
  int32_t* m_lpValue = nullptr;                // the value being changed
  int32_t m_nLowest = 0;
  int32_t m_nHighest = 0;
  int32_t m_bPageMade = 0;                     // pictures and page surface made

 private:
  // The page surface made again (the scenes' surface list emptied first)
  // and drawn; a failure posts the close request.
  void BuildPageSurface();
  void DrawPageSurface();
  // The page, and a step of the colour cycling.
  void DrawPageFrame();
  // What a new value of `kind` changes at once.
  static void ApplyValue(int32_t kind);
  void StepChoose();
  void StepChange();
};
