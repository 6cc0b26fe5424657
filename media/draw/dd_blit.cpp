// The blit core of both modes and texture mode's blend state.
#include "media/draw/dd_blit.h"

#include "core/report.h"
#include "media/draw/alpha_summary.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_internal.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_scene.h"
#include "media/draw/surface_lock.h"

using namespace media_detail;

namespace {

bool IsRenderTarget(const DDSURFACEDATA* s) { return s->lpDT->bRenderTarget != 0; }
bool IsSystemTexture(const DDSURFACEDATA* s) { return s->lpDT->nMemType == DTMEMORYTYPE_SYSTEM; }

// A render target drawn on as a quad: queued while the queue is open,
// drawn at once otherwise.
void QuadBlit(DDSURFACEDATA* dst, QUADRECT r, DDSURFACEDATA* src, const DDSURFACEDATA* given,
              int32_t bTransparent) {
  if (!DDClipBlt(dst, &r.x, &r.y, &r.w, &r.h, src, &r.sx, &r.sy, &r.sw, &r.sh)) return;
  const DTCONTEXT& t = *lpDTCon;
  if (g_DrawQueue.bOpen) {
    DRAWQUEUEENTRY e;
    // A layer registered as the surface the caller names, or as the one
    // it draws from.
    e.nLayer = g_DrawQueue.bDepthPerSurface ? DDQueueDepthOf(given) : 0;
    if (e.nLayer == 0 && g_DrawQueue.bDepthPerSurface) e.nLayer = DDQueueDepthOf(src);
    e.nDepth = e.nLayer + g_DrawQueue.nSequence++;
    e.lpDst = dst;
    e.lpSrc = src;
    e.nDstX = r.x;
    e.nDstY = r.y;
    e.nDstWidth = r.w;
    e.nDstHeight = r.h;
    e.nSrcX = r.sx;
    e.nSrcY = r.sy;
    e.nSrcWidth = r.sw;
    e.nSrcHeight = r.sh;
    e.bTransparent = bTransparent;
    e.dwDiffuse = t.dwDiffuse;
    e.nColorOp = t.nColorOp;
    e.nAlphaOp = t.nAlphaOp;
    g_DrawQueue.Entries.push_back(e);
    return;
  }
  if (!DDBeginScene()) return;
  if (DDSetRenderTarget(dst)) {
    if (bTransparent == 0 && src->lpDT->bColorKey) ClearToTransparent(dst, r);
    DrawBlitQuad(dst, src, r, t.dwDiffuse, t.nColorOp, t.nAlphaOp);
  }
  DDRestoreRenderTarget();
}

// A destination that is no render target, or a source in system memory:
// pixel by pixel inside both surfaces, no blending; transparent texels
// (alpha 0) are left out when the blit is transparent.  Each destination
// pixel reads the source at its position scaled by source / destination,
// truncated; a mirrored extent reads from its start - 1 backwards.
void PixelBlit(DDSURFACEDATA* dst, const QUADRECT& r, DDSURFACEDATA* src, int32_t bTransparent) {
  cPixelSurface* target = dst->lpDT->lpSurface.get();
  const cPixelSurface* source = src->lpDT->lpSurface.get();
  if (target == nullptr || source == nullptr) {
    DebugLogPrintf("FAILED( lpSD->lpDT->lpSystemSurface->LockRect(&lock, NULL, 0) )");
    return;
  }
  if (r.w <= 0 || r.h <= 0 || r.sw == 0 || r.sh == 0) return;
  COPYKEY key;
  if (bTransparent) key.nKind = COPYKEY::kAlphaZero;
  CopyRect(*target, dst->nWidth, dst->nHeight, r, *source, src->nWidth, src->nHeight,
           SampleRule::kTruncated, key, target->HasAlpha() ? 0u : 0xFF000000u);
}

// Both surfaces are the whole of their pixel stores.
bool SurfacesAreWholeStores(const DDSURFACEDATA* to, const cPixelSurface& a,
                            const DDSURFACEDATA* from, const cPixelSurface& b) {
  return to->nWidth == a.Width() && to->nHeight == a.Height() && from->nWidth == b.Width() &&
         from->nHeight == b.Height();
}

// The kind of the texture stage the context sets now, with `nAlphaOp` for
// its alpha operation.
StageKind CurrentStageKind(int32_t nAlphaOp) {
  const DTCONTEXT& t = *lpDTCon;
  TEXSTAGE stage;
  stage.nColorOp = t.nColorOp;
  stage.nAlphaOp = nAlphaOp;
  stage.dwDiffuse = t.dwDiffuse;
  stage.dwTextureFactor = g_lpDevice->dwTextureFactor;
  return ClassifyStage(stage);
}

}  // namespace

namespace media_detail {

// Texture mode's trade: the full-size opaque DDBlt it stands for is a
// plain copy of the source's pixels when the stage is the identity, the
// queue is shut (the blit would wait in it behind earlier draws) and every
// source pixel has alpha 255 (the identity stage then writes each texel
// as it is, onto a target with alpha or without).  The scene and render
// target are left as the blit would leave them.
bool TextureTradePixels(DDSURFACEDATA* to, DDSURFACEDATA* from) {
  if (to == nullptr || from == nullptr || lpDTCon == nullptr || g_lpDevice == nullptr ||
      g_lpDevice->bLost || lpDTCon->bCopyingVirtual || g_DrawQueue.bOpen)
    return false;
  DDResolveAlias(&to);
  DDResolveAlias(&from);
  DDResolveVirtual(&to);
  DDResolveVirtual(&from);
  if (to == from || !to->lpDT || !from->lpDT) return false;
  cPixelSurface* a = to->lpDT->lpSurface.get();
  cPixelSurface* b = from->lpDT->lpSurface.get();
  if (a == nullptr || b == nullptr || a == b) return false;
  if (!SurfacesAreWholeStores(to, *a, from, *b) || a->Format() != b->Format() ||
      a->Pitch() != b->Pitch())
    return false;
  if (CurrentStageKind(lpDTCon->nAlphaOp) != StageKind::kIdentity) return false;
  const bool quad = IsRenderTarget(to) && !IsSystemTexture(from);
  if (quad && !DDBeginScene()) return false;
  if (!AlphaAllWhole(*b, int64_t{b->Width()} * b->Height())) return false;
  if (!a->TradePixels(*b)) return false;
  if (quad) DDRestoreRenderTarget();
  return true;
}

bool TextureCopyIsVerbatim(DDSURFACEDATA* to, DDSURFACEDATA* from, int32_t nAlphaOp) {
  if (to == nullptr || from == nullptr || to == from || lpDTCon == nullptr ||
      g_lpDevice == nullptr || g_lpDevice->bLost || lpDTCon->bCopyingVirtual || g_DrawQueue.bOpen)
    return false;
  if (!to->lpDT || !from->lpDT || !IsRenderTarget(to) || IsSystemTexture(from)) return false;
  const cPixelSurface* a = to->lpDT->lpSurface.get();
  const cPixelSurface* b = from->lpDT->lpSurface.get();
  if (a == nullptr || b == nullptr || a == b || a->Bytes() != 4 || b->Bytes() != 4) return false;
  if (!SurfacesAreWholeStores(to, *a, from, *b) || a->Width() != b->Width() ||
      a->Height() != b->Height())
    return false;
  if (CurrentStageKind(nAlphaOp) != StageKind::kOpaque || !AlphaAllWhole(*b, 0)) return false;
  if (!DDBeginScene() || !DDSetRenderTarget(to)) return false;
  DDRestoreRenderTarget();
  return true;
}

}  // namespace media_detail

void DDStretchBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                  DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t nSrcWidth,
                  int32_t nSrcHeight, int32_t bTransparent) {
  DDWrapMirrorRect(lpSrc, &nSrcX, &nSrcY, &nSrcWidth, &nSrcHeight);
  if (lpDst == nullptr || lpSrc == nullptr) return;
  if (DDIsSurfaceMode()) {
    PlainBlt(lpDst, QUADRECT{x, y, nWidth, nHeight, nSrcX, nSrcY, nSrcWidth, nSrcHeight}, lpSrc,
             bTransparent);
    return;
  }
  if (!DDIsTextureMode()) return;
  const DDSURFACEDATA* given = lpSrc;
  DDResolveAlias(&lpDst);
  DDResolveAlias(&lpSrc);
  if (lpDTCon->bCopyingVirtual) {
    lpDst = &g_DDBackBuffer;
    lpSrc = &g_DDVirBackBuffer;
  } else {
    DDResolveVirtual(&lpDst);
    DDResolveVirtual(&lpSrc);
  }
  if (!lpDst->lpDT || !lpSrc->lpDT) return;
  const QUADRECT r{x, y, nWidth, nHeight, nSrcX, nSrcY, nSrcWidth, nSrcHeight};
  if (IsRenderTarget(lpDst) && !IsSystemTexture(lpSrc))
    QuadBlit(lpDst, r, lpSrc, given, bTransparent);
  else
    PixelBlit(lpDst, r, lpSrc, bTransparent);
}

void DDBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
           DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent) {
  DDStretchBlt(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nWidth, nHeight, bTransparent);
}

void DDBltEx(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
             DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent,
             const DDBLTEXPARAM& ex) {
  DDStretchBltEx(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nWidth, nHeight, bTransparent,
                 ex);
}

void DDStretchBltEx(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                    DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t nSrcWidth,
                    int32_t nSrcHeight, int32_t bTransparent, const DDBLTEXPARAM& ex) {
  DDSetDiffuse(ex.dwDiffuse);
  DDSetColorOp(ex.nColorOp);
  DDStretchBlt(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, nSrcWidth, nSrcHeight,
               bTransparent);
  DDResetDiffuse();
  DDResetColorOp();
}

void DDSetDiffuse(uint32_t dwDiffuse) {
  if (lpDTCon != nullptr) lpDTCon->dwDiffuse = dwDiffuse;
}
void DDResetDiffuse() { DDSetDiffuse(0xFFFFFFFFu); }
void DDSetColorOp(int32_t nOp) {
  if (lpDTCon != nullptr) lpDTCon->nColorOp = nOp;
}
void DDResetColorOp() { DDSetColorOp(D3DTOP_MODULATE); }
void DDSetAlphaOp(int32_t nOp) {
  if (lpDTCon != nullptr) lpDTCon->nAlphaOp = nOp;
}
void DDResetAlphaOp() { DDSetAlphaOp(D3DTOP_SELECTARG1); }
