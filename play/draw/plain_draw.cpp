#include "play/draw/plain_draw.h"

#include "content/ed_stage.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/drawing.h"

namespace {

constexpr int32_t kBackdrop = 16;
constexpr int32_t kFirstLayerSurface = 55;
constexpr int32_t kLayerSurfaces = 8;
constexpr int32_t kBlockSheet = 2;

DDSURFACEDATA* LayerSurface(size_t layer) {
  if (layer >= static_cast<size_t>(kLayerSurfaces)) return nullptr;
  DDSURFACEDATA* s = &g_SystemSurface[kFirstLayerSurface + static_cast<int32_t>(layer)];
  return s->nWidth > 0 && s->nHeight > 0 ? s : nullptr;
}

int32_t Trunc(double v) { return static_cast<int32_t>(v); }

int32_t Wrap(int32_t v, int32_t size) {
  const int32_t m = v % size;
  return m < 0 ? m + size : m;
}

// The layer's picture over the whole screen from the offsets (ox, oy).
void TileLayer(DDSURFACEDATA* dst, DDSURFACEDATA* pic, int32_t ox, int32_t oy, int32_t opaque) {
  const int32_t w = pic->nWidth;
  const int32_t h = pic->nHeight;
  const int32_t startY = Wrap(oy, h);
  const int32_t startX = Wrap(ox, w);
  int32_t rows = 0;
  for (int32_t y = 0, sy = startY; y < 480 && rows < 1000; ++rows) {
    const int32_t ph = h - sy;
    int32_t cols = 0;
    for (int32_t x = 0, sx = startX; x <= 639 && cols < 1000; ++cols) {
      const int32_t pw = w - sx;
      DDBlt(dst, x, y, pw, ph, pic, sx, sy, opaque ? 0 : 1);
      x += pw;
      sx = 0;
    }
    y += ph;
    sy = 0;
  }
}

}  // namespace

DDSURFACEDATA* PlainTarget() {
  return g_DDConfig.bInitialized && g_DDBackBuffer.nWidth > 0 ? &g_DDBackBuffer : nullptr;
}

void ScrollBgLayers(int32_t step) {
  if (step == 3) return;
  for (size_t i = 0; i < g_Stage.m_BgLayers.size(); ++i) {
    cEdBgLayer& layer = g_Stage.m_BgLayers[i];
    const DDSURFACEDATA* pic = LayerSurface(i);
    const double w = pic != nullptr ? pic->nWidth : 0;
    const double h = pic != nullptr ? pic->nHeight : 0;
    if (layer.m_bAutoX) {
      layer.m_dOffsetX -= layer.m_dFactorX;
      if (layer.m_dOffsetX < 0)
        layer.m_dOffsetX += w;
      else if (w > 0 && layer.m_dOffsetX >= w)
        layer.m_dOffsetX -= w;
    }
    if (layer.m_bAutoY) {
      layer.m_dOffsetY -= layer.m_dFactorY;
      if (layer.m_dOffsetY < 0)
        layer.m_dOffsetY += h;
      else if (h > 0 && layer.m_dOffsetY >= h)
        layer.m_dOffsetY -= h;
    }
  }
}

void DrawPlainBackgrounds(const cGameState& game, int32_t front) {
  DDSURFACEDATA* dst = PlainTarget();
  if (dst == nullptr) return;
  const std::vector<cEdBgLayer>& layers = g_Stage.m_BgLayers;
  bool anyShown = false;
  for (const cEdBgLayer& l : layers) anyShown = anyShown || l.m_bShown != 0;
  if (front == 0 && !anyShown) {
    DDFillRect(dst, 0, 0, 640, 480, kBackdrop);
    return;
  }
  const cScrollAxis& ax = game.m_ScrollX;
  const cScrollAxis& ay = game.m_ScrollY;
  int32_t drawn = 0;
  DDBeginQueue(0);
  for (size_t i = 0; i < layers.size(); ++i) {
    const cEdBgLayer& l = layers[i];
    if (l.m_nFront != front || !l.m_bShown) continue;
    if (l.m_bPlainFill) {
      DDFillRect(dst, 0, 0, 640, 480, static_cast<uint32_t>(l.m_nFillColour));
      ++drawn;
      continue;
    }
    DDSURFACEDATA* pic = LayerSurface(i);
    if (pic == nullptr) continue;
    const int32_t ox = l.m_bAutoX
                           ? Trunc(ax.m_dPos + l.m_dOffsetX - ax.m_nMargin * 32)
                           : Trunc((Trunc(ax.m_dPos + 0.5) - ax.m_nMargin * 32) * l.m_dFactorX);
    const int32_t oy = l.m_bAutoY ? Trunc(ay.m_dPos + l.m_dOffsetY - ay.m_nMargin * 32)
                                  : Trunc((Trunc(ay.m_dPos) - ay.m_nMargin * 32) * l.m_dFactorY);
    TileLayer(dst, pic, ox, oy, front == 0 && drawn == 0);
    ++drawn;
  }
  DDFlushQueue();
  if (front == 0 && drawn == 0) DDFillRect(dst, 0, 0, 640, 480, kBackdrop);
}

void DrawPlainTiles(cGameState& game, int32_t layer) {
  DDSURFACEDATA* dst = PlainTarget();
  const int32_t sx = Trunc(game.m_ScrollX.m_dPos);
  const int32_t sy = Trunc(game.m_ScrollY.m_dPos);
  const int32_t mapW = g_Stage.m_nWidth + 2 * kMapMargin;
  const int32_t mapH = g_Stage.m_nHeight + 2 * kMapMargin;
  const int32_t shift = MapRowShift(g_Stage.m_nWidth);
  const int32_t col0 = sx >> 5;
  const int32_t row0 = sy >> 5;
  if (dst != nullptr) DDBeginQueue(1);
  for (int32_t r = 0; r < 16; ++r) {
    const int32_t row = row0 + r;
    if (row < 0 || row >= mapH) continue;
    for (int32_t c = 0; c < 21; ++c) {
      const int32_t col = col0 + c;
      if (col < 0 || col >= mapW) continue;
      const size_t index = static_cast<size_t>(col + (row << shift));
      if (index >= g_MapTiles.size()) continue;
      cMapTile& tile = g_MapTiles[index];
      if (tile.m_sGraphic == 0 || tile.m_bFront != layer) continue;
      if (!game.CheckBlockConds(tile) || tile.m_bHidden) continue;
      if (dst == nullptr) continue;
      const cDrawRect rc{c * 32 - (sx & 31), r * 32 - (sy & 31), 0, 0};
      const int32_t g = tile.m_sGraphic;
      DrawPlainCell(rc, 32, 32, kBlockSheet, (g % 15) * 32, (g / 15) * 32, kPlainTile);
    }
  }
  if (dst != nullptr) DDFlushQueue();
}

void DrawPlainCell(const cDrawRect& rc, int32_t w, int32_t h, int32_t sheet, int32_t srcX,
                   int32_t srcY, uint32_t colour) {
  DDSURFACEDATA* dst = PlainTarget();
  if (dst == nullptr || w <= 0 || h <= 0) return;
  DDSURFACEDATA* src =
      sheet >= 0 && sheet < kSystemSurfaceCount ? &g_SystemSurface[sheet] : nullptr;
  if (src != nullptr && srcX >= 0 && srcY >= 0 && srcX + w <= src->nWidth &&
      srcY + h <= src->nHeight) {
    DDBlt(dst, rc.left, rc.top, w, h, src, srcX, srcY, 1);
    return;
  }
  DDFillRect(dst, rc.left, rc.top, w, h, colour);
}
