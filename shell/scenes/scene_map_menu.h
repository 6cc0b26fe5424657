#pragma once
// The world-map menu, opened by cancel on the world map: saves the story
// run to a save slot, switches auto-save on or off, goes back to the map,
// or back to the title after a confirmation.
//
// Steps: 0 fade-in, 1 menu, 2 save, 3 auto-save, 4 back to the map, 5 to
// the title, 6 fade-out.  An item's step is its kind + 2; cancel in the
// menu is step 4.  The fade-out puts the scene back to "not entered" and
// leaves the cursor stack to the next scene.
#include <cstdint>

#include "scene/menu_scene.h"

// The menu items: an item's kind is its index in the map-menu list.
enum : int32_t {
  kMapMenuSave = 0,
  kMapMenuAutoSave = 1,
  kMapMenuResume = 2,
  kMapMenuToTitle = 3,
  kMapMenuKindCount = 4
};

// The steps of the scene.
enum : int32_t {
  kMapMenuStepFadeIn = 0,
  kMapMenuStepMenu = 1,
  kMapMenuStepSave = 2,
  kMapMenuStepAutoSave = 3,
  kMapMenuStepResume = 4,
  kMapMenuStepToTitle = 5,
  kMapMenuStepFadeOut = 6
};

class cSceneMapMenu : public cMenuScene {
 public:
  cSceneMapMenu();

  void Enter() override;
  void FadeIn() override;
  void FadeOut() override;
  void StepMenu();
  void StepSave();
  void StepAutoSave();
  void StepResume();
  void StepToTitle();

  int32_t m_nItems = 0;                         // visible items, 1 to 4
  int32_t m_nItemKind[kMapMenuKindCount] = {};  // the kind of each visible row
  int32_t m_nSlotTop = 0;                       // first row shown of the slot list
  int32_t m_nSlotRows = 0;                      // rows shown, at most 10

 private:
  // The screen filled, the item box, the total-score line when the
  // project shows it, and a step of the colour cycling.
  void DrawMenuPicture();
  // The save step's confirmation; the save itself with its outcome.
  void StepSaveConfirm();
  void SaveToChosenSlot(int32_t slot);
  // Sound 3 and the box that names the slot a save could not be written to.
  static void ReportRefusedSave(int32_t slot);
};
