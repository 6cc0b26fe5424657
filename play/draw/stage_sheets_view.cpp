// The rotation sheets and the limited-view mask.
#include "core/msgbox.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/fx/fx_geometry.h"
#include "play/draw/stage_sheets.h"
#include "play/scene_game.h"
#include "project/system_data.h"

namespace {

// The shot sheets: 30 rows of four 32 x 16 cells, each cell two 16 x 16
// pictures.  The rotation sheets give each picture a 32 x 32 cell of its
// own with the picture in the middle, so that it turns in place; around it
// the sheet holds what its transparent blits leave out.
constexpr int32_t kShotRows = 30;
constexpr int32_t kShotCells = 4;
constexpr int32_t kShotPicture = 16;

void BuildRotationSheet(DDSURFACEDATA* sheet, DDSURFACEDATA* shots) {
  DDFillSurfaceTransparent(sheet);
  for (int32_t r = 0; r < kShotRows; ++r)
    for (int32_t c = 0; c < kShotCells; ++c)
      for (int32_t half = 0; half < 2; ++half)
        DDBlt(sheet, 8 + 64 * c + 32 * half, 8 + 32 * r, kShotPicture, kShotPicture, shots,
              32 * c + kShotPicture * half, kShotPicture * r, 0);
}

// The view modes of a hero whose view is round; the others are square.
bool RoundView(int32_t mode) { return mode == 1 || mode == 2; }

// A square the mask shows the stage through: the project's transparent
// colour when it sets one, else colour 0 (which is the transparent colour
// then).  Both views use it, so that a square view also lets the stage
// through in surface mode when colour 0 is an ordinary colour.
void FillSeeThrough(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t size) {
  if (g_SystemData.nColourMode != 0)
    DDFillRectColor(surface, x, y, size, size,
                    DDIsTextureMode() ? lpDTCon->dwTransmitTex : g_DDTransmit);
  else
    DDFillRect(surface, x, y, size, size, 0);
}

}  // namespace

bool RotationSheetsLost() {
  return g_SystemSurface[kSysRowRotation].bLost != 0 ||
         g_SystemSurface[kSysRowRotation + 1].bLost != 0;
}

void cSceneGame::BuildShotSheets() {
  for (int32_t i = 0; i < 2; ++i) {
    BuildRotationSheet(&g_SystemSurface[kSysRowRotation + i],
                       &g_SystemSurface[kSysRowShots + i]);
    g_SystemSurface[kSysRowRotation + i].bLost = 0;
  }
}

void cSceneGame::CreateViewMask() {
  CreateViewMask(&g_SystemSurface[kSysRowViewMask], &g_SystemSurface[kSysRowViewDisc]);
}

void cSceneGame::CreateViewMask(DDSURFACEDATA* mask, DDSURFACEDATA* disc) {
  DDReleaseSurface(mask);
  DDReleaseSurface(disc);
  // Only a damaged file gives a range beyond 40 half blocks: it sees as
  // far as the widest view, and the mask stays bounded.
  if (m_nViewRadius < 0 || m_nViewRadius > kMaxViewRadius) m_nViewRadius = kMaxViewRadius;
  const int32_t r = m_nViewRadius;
  const int32_t width = 1280 + 2 * r;
  const int32_t height = 960 + 2 * r;
  if (!DDCreateSurface(mask, width, height, 1, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0)) {
    OutOfMemoryExit();
    return;
  }
  DDFillSurface(mask, kViewMaskColour);
  if (r == 0) return;
  const cHero* hero = TheHero();
  const int32_t mode = hero != nullptr ? hero->m_Def.m_bViewLimit : 0;
  if (!RoundView(mode)) {
    FillSeeThrough(mask, width / 2 - r, height / 2 - r, 2 * r);
    return;
  }
  if (!DDCreateSurface(disc, 2 * r, 2 * r, 1, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0)) return;
  FillSeeThrough(disc, 0, 0, 2 * r);
  DDBltDisc(mask, width / 2, height / 2, r, r, r, 1, disc, r, r, 0);
}
