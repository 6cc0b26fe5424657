#pragma once
// The character the user operates: its body and hit boxes come from the
// stage's hero sizes, the camera follows it, it moves and jumps under the
// keys, and it keeps the lists of the items it takes.
#include <cstdint>
#include <list>
#include <vector>

#include "content/ed_cmd.h"
#include "engine/objects/chara.h"
#include "engine/objects/run_flow.h"

// One box of the box display: type (0 body, 1 the character box, 3 the
// shot box, 2 the item box), mode (0 none, 1 filled, 2 frame), palette
// colour, the box's offset in the cell and its size, and a blink counter
// (0 to 31).
struct cBoxShow {
  int32_t nType = 0;
  int32_t nMode = 0;
  int32_t nColour = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  int32_t nBlink = 0;
};

class cHero : public cChara {
 public:
  cHero() { m_nOperation = 0; }

  // Builds the hero from its definition (scale 0 taken as 1): sizes from
  // the stage's hero settings, flying state, scale, facing, jump and block
  // state cleared, box display, its own flows installed.
  void Create(int32_t key, const cEdChara& def, int32_t place0, int32_t place1, int32_t place2,
              int32_t place3);
  // The body (collision) box for walking or flying: offsets and size.
  static void GetBodyBox(int32_t flying, int32_t& ofsX, int32_t& ofsY, int32_t& w, int32_t& h);

  void OnMovedX() override;
  void OnMovedY() override;
  void OnScaleChanged(int32_t scale) override;
  void UpdateRectX() override;
  void UpdateRectY() override;
  int32_t MoveX() override;
  int32_t MoveY() override;
  int32_t RunFlows(int32_t dying) override;
  void Jump(cRunCmd& run) override;
  // Sub-steps a jump of initial speed `speed` must be held before a
  // release no longer cuts it: half its rise.
  int32_t JumpMinHold(double speed) const;
  void SetPassSpeeds() override;
  void AfterFlowPass() override;
  using cChara::MoveX;
  using cChara::MoveY;

  // The camera follows the hero unless the axis scrolls by itself; then
  // the hero is held in the stage (in the scroll limits while flying).
  void FollowCameraX();
  void FollowCameraY();

  // Sets the flying state (fly type 0 to 3), the body and hit boxes for
  // it, with `rescale` multiplied by the size, and rebuilds the box
  // display.
  void SetFlying(int32_t type, int32_t rescale);
  // The four boxes with the stage's display settings, largest first (equal
  // areas keep their order).
  void BuildBoxDisplay();
  std::vector<cBoxShow> m_BoxDisplay;

  // The changes the arrange item commands of the running item queued.
  std::list<cParamChange> m_ParamChanges;
  // Keys of the take-any-number-of-times items the hero is touching now.
  std::list<int32_t> m_Touching;
  int32_t IsNotTouching(int32_t key) const;
  void RemoveTouching(int32_t key);

  // Runs an item's command list on the hero: 0, the first non-zero result
  // of a command, or 2 once the hero's HP has run out (item_cmds.h).
  int32_t RunItemCmds(std::vector<cEdCmd>& cmds);
  // The flow-change item commands taken while the hero's own flows ran;
  // they run after the pass (RunPendingFlowChanges).
  std::vector<cEdCmd> m_PendingFlowChanges;
  // Taking an item that shows what was gained: its picture by graphic
  // kind, index and pattern, shown over the hero.
  void AddItemGain(int32_t kind, int32_t index, int32_t pattern);
  void ShowItemMessage(int32_t kind, int32_t index, int32_t pattern);

  // 2 while a block summoned over the hero holds it (the squeeze and
  // crush tests leave it alone).
  int32_t m_bEmbedded = 0;
  // The play step hides the direction keys, or the buttons, from the hero
  // while these are set.
  int32_t m_bDirInputOff = 0;
  int32_t m_bButtonInputOff = 0;

  // The item box (offsets and sizes current then base) and its edges; the
  // shot box is the character's shot box.
  int32_t m_ItemBox[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  double m_ItemBoxEdge[4] = {0, 0, 0, 0};

  // Jump state: passes the jump has been held, ready for a new jump, the
  // started flag, and the jump evaluated in this pass.  The map's blocks
  // write airborne (a release no longer cuts the jump), the jump-block
  // flag of a no-jump block, and the apex time of a bounce in sub-steps.
  int32_t m_nJumpHold = 0;
  int32_t m_bJumpReady = 1;
  int32_t m_bJumpStarted = 0;
  int32_t m_bJumpDone = 0;
  int32_t m_bJumpAirborne = 0;
  int32_t m_bJumpBlocked = 0;
  int32_t m_nJumpApex = 0;
  // The effect of the block stood on (3 speed factor, 4 and 5 conveyors),
  // its value and the sub-steps it still acts; the block item's timer; the
  // base speed the speed factor scales.
  int32_t m_nBlockEffect = 0;
  double m_dBlockEffect = 0;
  int32_t m_nBlockEffectCount = 0;
  int32_t m_nBlockItemTimer = 0;
  double m_dBaseSpeed = 0;
  // The tile last landed on, as it stood at the start of the sub-step.
  int32_t m_nSavedSupport = -1;
  int32_t m_nSavedDir = 0;
  int32_t m_nFrameCount = 0;

  void SaveState() { m_nSavedSupport = m_nFrameSupport; }
  void SaveFacing() { m_nSavedDir = m_nDir; }
  // The drawn rectangle from the position and the scroll: while an axis
  // scrolls by itself both are cut to integers before subtracting,
  // otherwise their difference is cut.
  void UpdateScreenRect();
  // Drawing (play/draw/hero_draw.cpp): the character with its box display,
  // and the limited view's mask over the screen.
  void Draw(DDSURFACEDATA* dst, int32_t frozen);
  void DrawOverlay(DDSURFACEDATA* dst);

 private:
  void SetBoxes(int32_t rescale);
};

// Palette numbers of the box display's colour indexes; each box blinks
// through four numbers from its own.
int32_t BoxPaletteColour(int32_t index);
