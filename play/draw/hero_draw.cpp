// The hero's own drawing: its boxes shown over it, and the mask of a
// limited view.
#include <algorithm>

#include "core/screen_size.h"
#include "engine/objects/hero.h"
#include "engine/state/game_state.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/fx/dd_frame.h"
#include "project/system_data.h"
#include "play/draw/stage_sheets.h"

namespace {

constexpr int32_t kBlinkWrap = 32;
constexpr int32_t kBlinkSteps = 8;  // frames per colour of a box's four

}  // namespace

void cHero::Draw(DDSURFACEDATA* dst, int32_t frozen) {
  cChara::Draw(dst, frozen);
  const bool fixedColour = g_DDConfig.nBpp == 8 && g_SystemData.bPaletteAnim != 0;
  for (cBoxShow& box : m_BoxDisplay) {
    if (box.nMode == 0) continue;
    int32_t x = m_rcDraw.left + box.x;
    int32_t y = m_rcDraw.top + box.y;
    if (box.nType != 0) {
      x += m_nDrawOfsX;
      y += m_nDrawOfsY;
    }
    const uint32_t colour =
        static_cast<uint32_t>(fixedColour ? box.nColour : box.nColour + box.nBlink / kBlinkSteps);
    if (dst != nullptr) {
      if (box.nMode == 1)
        DDFillRect(dst, x, y, box.w, box.h, colour);
      else if (box.nMode == 2)
        DDDrawFrame(dst, x, y, box.w, box.h, 1, colour);
    }
    if (++box.nBlink >= kBlinkWrap) box.nBlink = 0;
  }
}

void cHero::DrawOverlay(DDSURFACEDATA* dst) {
  const int32_t mode = m_Def.m_bViewLimit;
  if (mode == 0 || dst == nullptr) return;
  DDSURFACEDATA* mask = &g_SystemSurface[kSysRowViewMask];
  const int32_t w = mask->nWidth;
  const int32_t h = mask->nHeight;
  if (w < kScreenWidth || h < kScreenHeight) return;  // no mask made
  const int32_t radius =
      g_lpSceneGame != nullptr ? std::clamp(g_lpSceneGame->m_nViewRadius, 0, kMaxViewRadius) : 0;
  int32_t sx = w / 2 - m_nDrawW / 2 - m_rcDraw.left;
  if (mode == 2 || mode == 4) sx += DirSign() * (m_nDrawW / 2 - radius);
  sx = std::clamp(sx, 0, w - kScreenWidth);
  const int32_t sy = std::clamp(h / 2 - m_nDrawH / 2 - m_rcDraw.top, 0, h - kScreenHeight);
  DDBlt(dst, 0, 0, kScreenWidth, kScreenHeight, mask, sx, sy, 1);
}
