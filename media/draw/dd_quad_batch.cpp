// Texture mode's quad batch: fills of render targets kept while it is open
// and drawn in order when it ends.  A quad of the batch takes its colour
// from the vertex (SELECTARG2 of the diffuse colour) with the alpha
// operation disabled, so it is blended by the colour's own alpha, exactly
// as a fill drawn at once.
#include "media/draw/dd_globals.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_scene.h"
#include "media/draw/quad_raster.h"

QUADBATCH& g_QuadBatch = *new QUADBATCH;

void DDBeginQuadBatch() {
  if (!DDIsTextureMode()) return;
  g_QuadBatch.Entries.clear();
  g_QuadBatch.bOpen = 1;
}

void DDEndQuadBatch() {
  if (!g_QuadBatch.bOpen) return;
  std::vector<QUADFILL> entries;
  entries.swap(g_QuadBatch.Entries);
  g_QuadBatch.bOpen = 0;
  if (!DDIsTextureMode()) return;
  // Runs of one target share the scene and the render target.
  for (size_t begin = 0; begin < entries.size();) {
    size_t end = begin + 1;
    while (end < entries.size() && entries[end].lpTarget == entries[begin].lpTarget) ++end;
    DDSURFACEDATA* target = entries[begin].lpTarget;
    if (DDBeginScene() && DDSetRenderTarget(target)) {
      cPixelSurface& pixels = *target->lpDT->lpSurface;
      for (size_t i = begin; i < end; ++i) {
        const QUADFILL& q = entries[i];
        DrawColorQuad(pixels, target->nWidth, target->nHeight, q.x, q.y, q.nWidth, q.nHeight,
                      q.dwColor);
      }
    }
    DDRestoreRenderTarget();
    begin = end;
  }
}
