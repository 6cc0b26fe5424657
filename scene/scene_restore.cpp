// Recovery after a display change (surface mode) and the frame's input
// poll.
#include "core/report.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_restore.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "media/text/dd_digits.h"
#include "scene/scene_manager.h"

namespace {

template <class List>
bool RestoreList(List& list) {
  for (DDSURFACEDATA& surface : list)
    if (cSceneManager::RestoreOneSurface(surface) == 0) return false;
  return true;
}

}  // namespace

int32_t cSceneManager::RestoreOneSurface(DDSURFACEDATA& surface) {
  // Only a surface-mode surface in video memory can be lost; one in system
  // memory keeps its pixels.  The drawing layer brings it back: one without
  // a file flagged for its owner to draw again, one with a file loaded from
  // it again; a file that cannot be loaded fails the restore.
  if (!surface.lpDDraw) return 1;
  return DDRestoreLost(&surface) < 0 ? 0 : 1;
}

void cSceneManager::RestoreExtraSurfaces() { ::RestoreExtraSurfaces(); }

int32_t cSceneManager::RestoreLostSurfaces() {
  if (!DDIsSurfaceMode()) return 1;
  if (!DDIsSurfaceLost(&g_DDPrimary)) return 1;
  if (!DDRestore()) return 0;
  if (!RestoreList(g_StageBmp) || !RestoreList(g_EffectBmp) || !RestoreList(g_SwordBmp) ||
      !RestoreList(g_PictureBmp) || !RestoreList(g_ScenePic) || !RestoreList(Off_Msg))
    return 0;
  RestoreExtraSurfaces();
  if (!Off_Msg.empty())
    DebugLogPrintf("if ( !RestoreSurface(Off_Msg) ) Off_Msg[0].bLost = %d", Off_Msg.front().bLost);
  return 1;
}

void cSceneManager::PollInput(std::vector<cInput>& inputs) { ::PollInput(inputs); }
