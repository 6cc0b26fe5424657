// The stage's background layers: the auto-scrolling ones move every frame
// outside the pause, and each shown layer covers the screen with its
// picture repeated from its scroll offset, or with its fill colour.  The
// back layers leave out the cells that the back tiles drawn next hide (a
// tile cover, tile_cover.h): each fill and blit is cut to what is left,
// which draws the same pixels there in the same order.
#include <algorithm>
#include <vector>

#include "content/ed_stage.h"
#include "core/numeric.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_system_surfaces.h"
#include "play/draw/scr_effect_work.h"
#include "play/draw/tile_cover.h"
#include "play/scene_game.h"

namespace {

constexpr int32_t kLayerSurfaces = 8;
constexpr int32_t kMaxPieces = 1000;

// The picture of layer `i`, or null when it has none (a missing file
// leaves it without pixels, or of no size).
DDSURFACEDATA* LayerPicture(size_t i) {
  if (i >= static_cast<size_t>(kLayerSurfaces)) return nullptr;
  DDSURFACEDATA* s = &g_SystemSurface[kSysRowFirstLayer + static_cast<int32_t>(i)];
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

// The window's cells reach past the screen's edges at any scroll position.
static_assert(kMapWindowColumns * kMapCell - 31 >= kScreenWidth &&
              kMapWindowRows * kMapCell - 31 >= kScreenHeight);

const cTileCover* g_BackCover = nullptr;

// The pieces of a picture repeated along one axis from source position s0
// (in [0, size)): piece 0 is [0, size - s0) showing s0 on, piece k > 0
// starts at size - s0 + (k - 1) x size showing 0 on.
struct LayerPieces {
  int32_t size;
  int32_t s0;
  int32_t Start(int32_t k) const { return k == 0 ? 0 : size - s0 + (k - 1) * size; }
  int32_t Source(int32_t k) const { return k == 0 ? s0 : 0; }
  // The piece holding position p >= 0.
  int32_t At(int32_t p) const { return p < size - s0 ? 0 : 1 + (p - (size - s0)) / size; }
};

// The picture repeated over the screen, its point (ox, oy) at the
// top-left: the part of it inside `in`, drawn piece by piece as the whole
// screen would be.
void TileLayer(DDSURFACEDATA* dst, DDSURFACEDATA* pic, int32_t ox, int32_t oy, int32_t opaque,
               const SCREENSPAN& in) {
  const LayerPieces px{pic->nWidth, Wrap(ox, pic->nWidth)};
  const LayerPieces py{pic->nHeight, Wrap(oy, pic->nHeight)};
  const int32_t x1 = std::min(in.x + in.w, kScreenWidth);
  const int32_t y1 = std::min(in.y + in.h, kScreenHeight);
  for (int32_t j = py.At(in.y); j < kMaxPieces && py.Start(j) < y1; ++j) {
    const int32_t top = std::max(py.Start(j), in.y);
    const int32_t bottom = std::min(py.Start(j + 1), y1);
    for (int32_t i = px.At(in.x); i < kMaxPieces && px.Start(i) < x1; ++i) {
      const int32_t left = std::max(px.Start(i), in.x);
      const int32_t right = std::min(px.Start(i + 1), x1);
      DDBlt(dst, left, top, right - left, bottom - top, pic, px.Source(i) + left - px.Start(i),
            py.Source(j) + top - py.Start(j), opaque ? 0 : 1);
    }
  }
}

}  // namespace

void SetBackgroundCover(const cTileCover* cover) { g_BackCover = cover; }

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
  // What is left to draw: the screen, or the parts of it the cover leaves.
  // With nothing left, one pixel under the cover is drawn all the same:
  // every fill and blit then leaves the device's state as it always does.
  static std::vector<SCREENSPAN> spans;
  spans.assign(1, SCREENSPAN{0, 0, kScreenWidth, kScreenHeight});
  if (front == 0 && g_BackCover != nullptr) {
    UncoveredSpans(*g_BackCover, kScreenWidth, kScreenHeight, spans);
    if (spans.empty()) spans.push_back(SCREENSPAN{0, 0, 1, 1});
  }
  auto fill = [&](uint32_t colour) {
    for (const SCREENSPAN& r : spans) DDFillRect(surface, r.x, r.y, r.w, r.h, colour);
  };
  const std::vector<cEdBgLayer>& layers = g_Stage.m_BgLayers;
  bool anyShown = false;
  for (const cEdBgLayer& l : layers) anyShown = anyShown || l.m_bShown != 0;
  if (front == 0 && !anyShown) {
    fill(kBackdropColour);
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
      fill(static_cast<uint32_t>(l.m_nFillColour));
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
    for (const SCREENSPAN& r : spans) TileLayer(surface, pic, ox, oy, front == 0 && drawn == 0, r);
    ++drawn;
  }
  DDFlushQueue();
  if (front == 0 && drawn == 0) fill(kBackdropColour);
}
