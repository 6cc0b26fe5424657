#pragma once
// The challenge list: the project's numbered challenge stages, which of
// them are cleared and their best scores, the ranking of the stage under
// the cursor on request (button 3; button 4 the next ranking kind), and
// the chosen stage started in the game scene.  Cancel goes back to the
// title.  The scene manager keeps the cursor row and the list's top row,
// so the list reopens where it was left, also after a played stage.
//
// Steps: 0 fade-in, 1 the list, 2 fade-out.
#include <cstdint>
#include <string>

#include "scene/menu_scene.h"

// The stage file of challenge stage n (from 1): the challenge prefix, n
// as two digits at least, "-1." and the stage extension; the stage loader
// finds its newest numbered variant.
std::string ChallengeStagePath(int32_t n);

class cSceneChallenge : public cMenuScene {
 public:
  cSceneChallenge();

  void Enter() override;
  void FadeIn() override;
  void StepMain();

  int32_t m_nTop = 0;      // first row shown
  int32_t m_nListed = 0;   // stages listed
  int32_t m_nVisible = 0;  // rows shown, at most 10

 private:
  // The listed and visible counts from the progress and the top row.
  void CountRows();
  // Stage n becomes the run's stage; its ranking is loaded when rankings
  // are on.
  void SelectStage(int32_t n);
  // Loads the stage at the cursor and starts it; false, with the refusal
  // sound and a box, when it cannot be loaded.
  bool StartStage(int32_t row);
  void DrawList();
  // The list surface (drawn again when it lost its contents) and a step
  // of the colour cycling.
  void DrawListFrame();
};
