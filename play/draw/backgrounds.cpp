// The stage's background layers: the auto-scrolling ones move every frame
// outside the pause, and each shown layer covers the screen with its
// picture repeated from its scroll offset, or with its fill colour.
#include <vector>

#include "content/ed_stage.h"
#include "core/numeric.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_system_surfaces.h"
#include "play/draw/scr_effect_work.h"
#include "play/scene_game.h"

namespace {

constexpr int32_t kFirstLayerSurface = 55;
constexpr int32_t kLayerSurfaces = 8;
constexpr int32_t kMaxPieces = 1000;

// The picture of layer `i`, or null when it has none (a missing file
// leaves it without pixels, or of no size).
DDSURFACEDATA* LayerPicture(size_t i) {
  if (i >= static_cast<size_t>(kLayerSurfaces)) return nullptr;
  DDSURFACEDATA* s = &g_SystemSurface[kFirstLayerSurface + static_cast<int32_t>(i)];
  return s->Pixels() != nullptr && s->nWidth > 0 && s->nHeight > 0 ? s : nullptr;
}

int32_t Wrap(int32_t v, int32_t size) {
  const int32_t m = ModInt32(v, size);
  return m < 0 ? m + size : m;
}

// Moves an auto-scrolling offset by its speed, back into 0 .. size.
void ScrollOffset(double& offset, double speed, double size) {
  offset -= speed;
  if (offset < 0)
    offset += size;
  else if (offset >= size)
    offset -= size;
}

// The picture repeated over the screen, its point (ox, oy) at the top-left.
void TileLayer(DDSURFACEDATA* dst, DDSURFACEDATA* pic, int32_t ox, int32_t oy, int32_t opaque) {
  const int32_t w = pic->nWidth;
  const int32_t h = pic->nHeight;
  int32_t rows = 0;
  for (int32_t y = 0, sy = Wrap(oy, h); y < kScreenHeight && rows < kMaxPieces; ++rows) {
    int32_t cols = 0;
    for (int32_t x = 0, sx = Wrap(ox, w); x < kScreenWidth && cols < kMaxPieces; ++cols) {
      DDBlt(dst, x, y, w - sx, h - sy, pic, sx, sy, opaque ? 0 : 1);
      x += w - sx;
      sx = 0;
    }
    y += h - sy;
    sy = 0;
  }
}

}  // namespace

void cSceneGame::ScrollBackgrounds() {
  if (m_nStep == kStepPause) return;
  for (size_t i = 0; i < g_Stage.m_BgLayers.size(); ++i) {
    cEdBgLayer& layer = g_Stage.m_BgLayers[i];
    const DDSURFACEDATA* pic = LayerPicture(i);
    const double w = pic != nullptr ? pic->nWidth : 0;
    const double h = pic != nullptr ? pic->nHeight : 0;
    if (layer.m_bAutoX) ScrollOffset(layer.m_dOffsetX, layer.m_dFactorX, w);
    if (layer.m_bAutoY) ScrollOffset(layer.m_dOffsetY, layer.m_dFactorY, h);
  }
}

void cSceneGame::DrawBackgrounds(DDSURFACEDATA* surface, int32_t front) {
  if (surface == nullptr) return;
  const std::vector<cEdBgLayer>& layers = g_Stage.m_BgLayers;
  bool anyShown = false;
  for (const cEdBgLayer& l : layers) anyShown = anyShown || l.m_bShown != 0;
  if (front == 0 && !anyShown) {
    DDFillRect(surface, 0, 0, kScreenWidth, kScreenHeight, kBackdropColour);
    return;
  }
  const cScrollAxis& ax = m_ScrollX;
  const cScrollAxis& ay = m_ScrollY;
  int32_t drawn = 0;
  DDBeginQueue(0);
  for (size_t i = 0; i < layers.size(); ++i) {
    const cEdBgLayer& l = layers[i];
    if (l.m_nFront != front || !l.m_bShown) continue;
    if (l.m_bPlainFill) {
      DDFillRect(surface, 0, 0, kScreenWidth, kScreenHeight,
                 static_cast<uint32_t>(l.m_nFillColour));
      ++drawn;
      continue;
    }
    DDSURFACEDATA* pic = LayerPicture(i);
    if (pic == nullptr) continue;
    const int32_t ox =
        l.m_bAutoX
            ? DoubleToInt32(ax.m_dPos + l.m_dOffsetX - ax.m_nMargin * 32)
            : DoubleToInt32((DoubleToInt32(ax.m_dPos + 0.5) - ax.m_nMargin * 32) * l.m_dFactorX);
    const int32_t oy =
        l.m_bAutoY ? DoubleToInt32(ay.m_dPos + l.m_dOffsetY - ay.m_nMargin * 32)
                   : DoubleToInt32((DoubleToInt32(ay.m_dPos) - ay.m_nMargin * 32) * l.m_dFactorY);
    TileLayer(surface, pic, ox, oy, front == 0 && drawn == 0);
    ++drawn;
  }
  DDFlushQueue();
  if (front == 0 && drawn == 0)
    DDFillRect(surface, 0, 0, kScreenWidth, kScreenHeight, kBackdropColour);
}
