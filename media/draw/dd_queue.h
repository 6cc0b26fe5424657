#pragma once
// Texture mode's quad batch (filled rectangles drawn together) and draw
// queue (blits drawn together, ordered by the layer of their source).
//
// The batch: while it is open, fills of render targets wait in it and are
// drawn, in order, when it ends.  The queue: while it is open, blits that
// would be drawn as quads wait in it; the flush draws them, first the
// blits from sources never registered, then those of the first registered
// source, and so on, each group in the order submitted.  Opening the queue
// drops what it held; a flush closes it.  Neither exists in surface mode,
// which draws everything at once.  (The three globals are never destroyed:
// surfaces leaving at exit still find them.)
#include <cstdint>
#include <vector>

#include "media/draw/dd_types.h"

// One filled rectangle of the batch.
struct QUADFILL {
  DDSURFACEDATA* lpTarget = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  uint32_t dwColor = 0;
};
struct QUADBATCH {
  std::vector<QUADFILL> Entries;
  int32_t bOpen = 0;
};
extern QUADBATCH& g_QuadBatch;

// One queued blit: its clipped rectangles and the blend state it was
// submitted with.
struct DRAWQUEUEENTRY {
  int32_t nDepth = 0;  // the source's registered depth + the sequence number
  DDSURFACEDATA* lpDst = nullptr;
  DDSURFACEDATA* lpSrc = nullptr;
  int32_t nDstX = 0;
  int32_t nDstY = 0;
  int32_t nDstWidth = 0;
  int32_t nDstHeight = 0;
  int32_t nSrcX = 0;
  int32_t nSrcY = 0;
  int32_t nSrcWidth = 0;
  int32_t nSrcHeight = 0;
  int32_t bTransparent = 0;
  uint32_t dwDiffuse = 0;
  int32_t nColorOp = 0;
  int32_t nAlphaOp = 0;
  int32_t nReserved = 0;
  int32_t nLayer = 0;  // the source's registered depth alone: the flush orders by it
};
struct DRAWQUEUE {
  std::vector<DRAWQUEUEENTRY> Entries;
  int32_t bOpen = 0;
  int32_t bDepthPerSurface = 0;
  int32_t nSequence = 0;
};
extern DRAWQUEUE& g_DrawQueue;

struct QUEUEDEPTH {
  DDSURFACEDATA* lpSurface = nullptr;
  int32_t nDepth = 0;
};
extern std::vector<QUEUEDEPTH>& g_QueueDepths;

constexpr int32_t kQueueDepthStep = 100000;

void DDBeginQuadBatch();
void DDEndQuadBatch();

// Opens the queue, dropping whatever it held; bDepthPerSurface orders the
// flush by the sources' registered depths.
void DDBeginQueue(int32_t bDepthPerSurface);
// Registers a source surface (while open with per-surface depths): the
// first gets depth 100000, the second 200000, and so on; again: nothing.
void DDSetQueueDepth(DDSURFACEDATA* surface);
// Draws what is queued and closes the queue.
void DDFlushQueue();

// The registered depth of a source (0 when none).
int32_t DDQueueDepthOf(const DDSURFACEDATA* surface);
// A surface moved (`to`) or gone (null): the batch, the queue and the
// registrations follow it or forget it.
void DDQueueRepoint(const DDSURFACEDATA* from, DDSURFACEDATA* to);
// Closes and empties both (the layer's release).
void DDResetQueues();
