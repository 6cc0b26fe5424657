// The scene of a kind whose class the shell has not registered: it fades in
// on palette colour 16 and shows it until its step is set to the fade-out.
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/fx/fx_palette.h"
#include "scene/scene_manager.h"

namespace {

constexpr uint32_t kPlainColour = 16;

class cPlainScene : public cScene {
 public:
  explicit cPlainScene(int32_t kind) : m_nKind(kind) { SetStepTable({&cPlainScene::ShowStep}); }

  void FadeIn() override {
    DDFillSurface(&g_DDBackBuffer, kPlainColour);
    const int32_t done =
        DDFadeIn(g_Palette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_PaletteSaved, 0);
    if ((done & 0xFF) != 0) SetStep(1);
  }

  void FadeOut() override {
    DDFillSurface(&g_DDBackBuffer, kPlainColour);
    const int32_t done =
        DDFadeOut(g_Palette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_PaletteSaved, 0);
    if ((done & 0xFF) != 0) FinishSceneFadeOut(m_nKind);
  }

 private:
  static void ShowStep(cScene&) { DDFillSurface(&g_DDBackBuffer, kPlainColour); }

  int32_t m_nKind;
};

}  // namespace

cScene* MakePlainScene(int32_t kind) { return new cPlainScene(kind); }
