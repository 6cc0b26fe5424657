#pragma once
// The frame the menu scenes share (title, world map, world-map menu,
// challenge list, option page), each configured by its setup:
//  - the frame: player 0's directions repeated and the latched buttons
//    kept as pressed edges, then the scene entered on its first frame and
//    its current step run;
//  - entering: the scene's music asked for when it is not playing yet (a
//    slot without music asks every time), the scene's system sheets
//    loaded (a failure posts the close request) and the cursor stack reset;
//  - the fade-in and fade-out of the palette; a fade-out that has ended
//    fills the back buffer with the leave colour, resets the cursor stack
//    and hands the manager over to the next kind;
//  - leaving: the scenes' picture list (g_ScenePic, where a menu scene
//    keeps the pictures it draws itself) and the scene's sheets released.
#include <cstdint>
#include <span>

#include "media/input/input.h"
#include "scene/scene.h"

struct DDSURFACEDATA;

// What sets a menu scene apart from the others in the shared frame.
struct MenuSceneSetup {
  int32_t kind = 0;                  // the scene kind (scene/scene_manager.h)
  std::span<const int32_t> sheets;   // the system sheet rows it loads
  int32_t musicSlot = 0;             // its slot of the project's scene music
  uint16_t latchMask = 0;            // buttons that act once per press
  uint32_t leaveColour = 0;          // the back buffer's fill when the fade-out ends
};

class cMenuScene : public cScene {
 public:
  // `setup` refers to the sheet list, which must outlive the scene.
  explicit cMenuScene(const MenuSceneSetup& setup);
  ~cMenuScene() override;

  void Frame() override;
  void FadeOut() override;

  // Player 0's input record (PlayerInput: made when there is none), its
  // and whether a button bit is set.
  static cInput& Input();
  static uint16_t Dir() { return static_cast<uint16_t>(Input().m_wDir); }
  static bool Pressed(uint16_t button) { return (Input().m_wButton & button) != 0; }
  // System sheet `row`.
  static DDSURFACEDATA& Sheet(int32_t row);

 protected:
  // The music check, the sheets and the cursor reset; false when a sheet
  // could not be loaded (the close request is posted then).
  bool EnterMenuScene();
  // A step of the palette fade-in; at its end the scene goes to step 1.
  // True when it has ended.
  bool FadeInStepDone();
  // A step of the palette fade-out; at its end the back buffer is filled
  // with the leave colour.  True when it has ended.
  bool FadeOutStepDone();
  // The cursor stack reset and the manager handed over to the next kind.
  void LeaveMenuScene();
  // The scenes' picture list emptied and one picture of width x height
  // made in it (colour-keyed when `colourKey` is 1); false, with the close
  // request posted, when it cannot be made.
  static bool RemakeScenePicture(int32_t width, int32_t height, int32_t colourKey);

 private:
  MenuSceneSetup m_Setup;
};
