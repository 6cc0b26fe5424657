#pragma once
// The base of every scene the game thread shows: title, world map, world-map
// menu, challenge list, game and option page.
//
// A scene walks its own table of step handlers.  m_nStep is the index of
// the current step (-1 until the scene has been entered); m_nStepState is a
// sub-state inside that step, cleared by the scene whenever it changes
// step.  The first entry of the table is always FadeInStep, the last
// always FadeOutStep.
//
// Frame is the per-frame function.  A scene that overrides it does its own
// input filtering first and then calls EnterAndStep, which enters the scene
// on its first frame (Enter, with a thrown char* written to the debug log
// and a close request) and then runs the handler of the current step.
#include <cstdint>
#include <initializer_list>
#include <vector>

class cScene {
 public:
  using StepHandler = void (*)(cScene& scene);

  cScene();
  virtual ~cScene();
  cScene(const cScene&) = delete;
  cScene& operator=(const cScene&) = delete;

  virtual void Frame();
  virtual void Enter();
  virtual void FadeIn();
  virtual void FadeOut();

  // Table entries that call the FadeIn and FadeOut slots.
  static void FadeInStep(cScene& scene);
  static void FadeOutStep(cScene& scene);

  // Enters the scene when m_nStep is -1 (then m_nStep := 0), then runs the
  // handler at m_nStep.  An index outside the table runs nothing and is
  // written to the debug log.
  void EnterAndStep();
  // Moves to another step and clears the sub-state.
  void SetStep(int32_t step) {
    m_nStep = step;
    m_nStepState = 0;
  }
  // The index of the last entry (FadeOutStep).
  int32_t LastStep() const { return static_cast<int32_t>(m_StepTable.size()) - 1; }

  int32_t m_nStep = -1;
  int32_t m_nStepState = 0;
  std::vector<StepHandler> m_StepTable;

 protected:
  // The table: FadeInStep, the scene's own handlers, FadeOutStep.
  void SetStepTable(std::initializer_list<StepHandler> middle);
};

// What a scene does when its kind switch is complete: the manager's entry
// mode becomes `ownKind` and its current kind the next kind.  The scenes'
// FadeOut calls it once its fade has ended.
void FinishSceneFadeOut(int32_t ownKind);
