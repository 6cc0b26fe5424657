#include "scene/menu_scene.h"

#include <vector>

#include "core/load_stop.h"
#include "core/winmsg.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/fx/fx_palette.h"
#include "project/system_data.h"
#include "scene/menu.h"
#include "scene/requests.h"
#include "scene/scene_manager.h"

namespace {

void ReleaseScenePictures() {
  DDReleaseSurfaces(g_ScenePic);
  g_ScenePic.clear();
  g_ScenePicDesc.clear();
}

}  // namespace

cMenuScene::cMenuScene(const MenuSceneSetup& setup) : m_Setup(setup) {}

cMenuScene::~cMenuScene() {
  ReleaseScenePictures();
  for (int32_t row : m_Setup.sheets) DDReleaseSurface(&Sheet(row));
}

cInput& cMenuScene::Input() { return PlayerInput(); }

DDSURFACEDATA& cMenuScene::Sheet(int32_t row) { return g_SystemSurface[row]; }

void cMenuScene::Frame() {
  cInput& input = Input();
  input.ApplyRepeat();
  input.LatchButtons(m_Setup.latchMask);
  EnterAndStep();
}

bool cMenuScene::EnterMenuScene() {
  const std::vector<int32_t>& music = g_SystemData.vSceneBgm;
  const size_t slot = static_cast<size_t>(m_Setup.musicSlot);
  const int32_t bgm = slot < music.size() ? music[slot] : 0;
  if (bgm == 0 || bgm != g_SceneManager.m_nBgmPlaying) {
    g_SceneManager.m_nBgmPlaying = bgm;
    RequestSceneBgm(m_Setup.musicSlot);
  }
  const bool loaded = DDLoadSurfaces(g_SystemSurface, m_Setup.sheets.data(),
                                     static_cast<int32_t>(m_Setup.sheets.size()));
  // Pictures a close stopped end the run as that close does: it is taken
  // at the next pump.
  if (!loaded && !LoadStoppedForClose()) PostCloseRequest(RunEnd::kFailure);
  g_MenuCursor.Reset();
  return loaded;
}

bool cMenuScene::FadeInStepDone() {
  const int32_t done =
      DDFadeIn(g_Palette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_PaletteSaved, 0);
  if ((done & 0xFF) == 0) return false;
  SetStep(1);
  return true;
}

bool cMenuScene::FadeOutStepDone() {
  const int32_t done =
      DDFadeOut(g_Palette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_PaletteSaved, 0);
  if ((done & 0xFF) == 0) return false;
  DDFillSurface(&g_DDBackBuffer, m_Setup.leaveColour);
  return true;
}

void cMenuScene::LeaveMenuScene() {
  g_MenuCursor.Reset();
  FinishSceneFadeOut(m_Setup.kind);
}

bool cMenuScene::RemakeScenePicture(int32_t width, int32_t height, int32_t colourKey) {
  ReleaseScenePictures();
  if (DDAddSurface(g_ScenePic, g_ScenePicDesc, width, height, colourKey, 0, DTMEMORYTYPE_VIDEO_RT,
                   0))
    return true;
  PostCloseRequest(RunEnd::kFailure);
  return false;
}

void cMenuScene::FadeOut() {
  if (FadeOutStepDone()) LeaveMenuScene();
}
