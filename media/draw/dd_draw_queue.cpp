// Texture mode's draw queue.
//
// The flush orders entries by the registered depth of their source and,
// within one depth, by submission.  (Each entry's depth also carries its
// sequence number, as the queue has always recorded it; ordering by the
// layer first keeps that order whatever the number of blits queued.)
#include <algorithm>

#include "media/draw/dd_globals.h"
#include "media/draw/dd_internal.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_scene.h"

using namespace media_detail;

DRAWQUEUE& g_DrawQueue = *new DRAWQUEUE;
std::vector<QUEUEDEPTH>& g_QueueDepths = *new std::vector<QUEUEDEPTH>;

namespace {

QUADRECT RectOf(const DRAWQUEUEENTRY& e) {
  return QUADRECT{e.nDstX, e.nDstY, e.nDstWidth, e.nDstHeight,
                  e.nSrcX, e.nSrcY, e.nSrcWidth, e.nSrcHeight};
}

bool SameRun(const DRAWQUEUEENTRY& a, const DRAWQUEUEENTRY& b) {
  return a.lpSrc == b.lpSrc && a.lpDst == b.lpDst && a.bTransparent == b.bTransparent &&
         a.dwDiffuse == b.dwDiffuse && a.nColorOp == b.nColorOp && a.nAlphaOp == b.nAlphaOp;
}

// One run: its opaque rectangles of a keyed source cleared first, then
// every quad.
void DrawRun(const DRAWQUEUEENTRY* first, const DRAWQUEUEENTRY* last) {
  DDSURFACEDATA* dst = first->lpDst;
  DDSURFACEDATA* src = first->lpSrc;
  // A surface released since it was queued has nothing left to draw.
  if (dst == nullptr || src == nullptr || !dst->lpDT || !src->lpDT) return;
  if (!DDBeginScene()) return;
  if (DDSetRenderTarget(dst)) {
    if (first->bTransparent == 0 && src->lpDT->bColorKey)
      for (const DRAWQUEUEENTRY* e = first; e != last; ++e) ClearToTransparent(dst, RectOf(*e));
    for (const DRAWQUEUEENTRY* e = first; e != last; ++e)
      DrawBlitQuad(dst, src, RectOf(*e), e->dwDiffuse, e->nColorOp, e->nAlphaOp);
  }
  DDRestoreRenderTarget();
}

// The entries in order of their layers, each layer's in submission order
// (what a stable sort by layer gives): the few layers of a flush found
// first (in order), then each layer's entries gathered in one pass.
constexpr size_t kFewLayers = 8;
void OrderByLayer(std::vector<DRAWQUEUEENTRY>& entries) {
  int32_t layers[kFewLayers];
  size_t count = 0;
  bool sorted = true;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int32_t layer = entries[i].nLayer;
    if (i > 0 && layer < entries[i - 1].nLayer) sorted = false;
    int32_t* at = std::lower_bound(layers, layers + count, layer);
    if (at != layers + count && *at == layer) continue;
    if (count == kFewLayers) {
      std::stable_sort(
          entries.begin(), entries.end(),
          [](const DRAWQUEUEENTRY& a, const DRAWQUEUEENTRY& b) { return a.nLayer < b.nLayer; });
      return;
    }
    std::copy_backward(at, layers + count, layers + count + 1);  // kept in order
    *at = layer;
    ++count;
  }
  if (sorted) return;
  thread_local std::vector<DRAWQUEUEENTRY> ordered;
  ordered.clear();
  ordered.reserve(entries.size());
  for (size_t k = 0; k < count; ++k)
    for (const DRAWQUEUEENTRY& e : entries)
      if (e.nLayer == layers[k]) ordered.push_back(e);
  entries.swap(ordered);
}

// The room of a flushed queue kept for the next one's blits (unless a
// draw queued anew meanwhile), so that a frame's queues grow once.
void KeepRoom(std::vector<DRAWQUEUEENTRY>& flushed) {
  if (!g_DrawQueue.Entries.empty() || flushed.capacity() <= g_DrawQueue.Entries.capacity()) return;
  flushed.clear();
  flushed.swap(g_DrawQueue.Entries);
}

void Empty() {
  g_DrawQueue.Entries.clear();
  g_QueueDepths.clear();
  g_DrawQueue.nSequence = 0;
}

}  // namespace

void DDBeginQueue(int32_t bDepthPerSurface) {
  if (!DDIsTextureMode()) return;
  g_DrawQueue.bOpen = 1;
  g_DrawQueue.bDepthPerSurface = bDepthPerSurface ? 1 : 0;
  Empty();
}

void DDSetQueueDepth(DDSURFACEDATA* surface) {
  if (!g_DrawQueue.bOpen || !g_DrawQueue.bDepthPerSurface || surface == nullptr) return;
  if (DDQueueDepthOf(surface) != 0) return;
  const int32_t n = static_cast<int32_t>(g_QueueDepths.size());
  g_QueueDepths.push_back(QUEUEDEPTH{surface, (n + 1) * kQueueDepthStep});
}

int32_t DDQueueDepthOf(const DDSURFACEDATA* surface) {
  for (const QUEUEDEPTH& d : g_QueueDepths)
    if (d.lpSurface == surface) return d.nDepth;
  return 0;
}

void DDFlushQueue() {
  if (!g_DrawQueue.bOpen) return;
  std::vector<DRAWQUEUEENTRY> entries;
  entries.swap(g_DrawQueue.Entries);
  const bool byDepth = g_DrawQueue.bDepthPerSurface != 0;
  Empty();
  g_DrawQueue.bOpen = 0;
  if (!DDIsTextureMode() || entries.empty()) {
    KeepRoom(entries);
    return;
  }
  if (byDepth) OrderByLayer(entries);
  const DRAWQUEUEENTRY* p = entries.data();
  const DRAWQUEUEENTRY* end = p + entries.size();
  while (p != end) {
    const DRAWQUEUEENTRY* q = p + 1;
    while (q != end && SameRun(*p, *q)) ++q;
    DrawRun(p, q);
    p = q;
  }
  KeepRoom(entries);
}

void DDQueueRepoint(const DDSURFACEDATA* from, DDSURFACEDATA* to) {
  for (QUADFILL& q : g_QuadBatch.Entries)
    if (q.lpTarget == from) q.lpTarget = to;
  std::erase_if(g_QuadBatch.Entries, [](const QUADFILL& q) { return q.lpTarget == nullptr; });
  for (DRAWQUEUEENTRY& e : g_DrawQueue.Entries) {
    if (e.lpDst == from) e.lpDst = to;
    if (e.lpSrc == from) e.lpSrc = to;
  }
  std::erase_if(g_DrawQueue.Entries,
                [](const DRAWQUEUEENTRY& e) { return e.lpDst == nullptr || e.lpSrc == nullptr; });
  for (QUEUEDEPTH& d : g_QueueDepths)
    if (d.lpSurface == from) d.lpSurface = to;
  std::erase_if(g_QueueDepths, [](const QUEUEDEPTH& d) { return d.lpSurface == nullptr; });
}

void DDResetQueues() {
  g_QuadBatch.Entries.clear();
  g_QuadBatch.bOpen = 0;
  g_DrawQueue.bOpen = 0;
  g_DrawQueue.bDepthPerSurface = 0;
  Empty();
}
