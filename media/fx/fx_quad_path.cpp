// Texture mode's quad path of the tint and the translucent copy.
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_scene.h"
#include "media/fx/fx_frame.h"
#include "media/draw/quad_raster.h"

FXQUADPATH FxPrepareQuadPath(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth,
                             int32_t nHeight, DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY) {
  FXQUADPATH p;
  int32_t sw = nWidth, sh = nHeight;
  DDWrapMirrorRect(lpSrc, &nSrcX, &nSrcY, &sw, &sh);
  DDResolveAlias(&lpDst);
  DDResolveAlias(&lpSrc);
  DDResolveVirtual(&lpDst);
  DDResolveVirtual(&lpSrc);
  p.lpDst = lpDst;
  p.lpSrc = lpSrc;
  p.r = FXRECT{x, y, nWidth, nHeight, nSrcX, nSrcY, sw < 0, sh < 0};
  p.bQuad = lpDst != nullptr && lpSrc != nullptr && lpDst->lpDT && lpSrc->lpDT &&
            lpDst->lpDT->bRenderTarget && lpSrc->lpDT->nMemType != DTMEMORYTYPE_SYSTEM;
  return p;
}

void FxDrawQuadPath(const FXQUADPATH& path, const TEXSTAGE& stage) {
  DDSURFACEDATA* dst = path.lpDst;
  DDSURFACEDATA* src = path.lpSrc;
  cPixelSurface* target = dst->lpDT->lpSurface.get();
  const cPixelSurface* texture = src->lpDT->lpSurface.get();
  if (target == nullptr || texture == nullptr) return;
  if (!DDBeginScene()) return;
  if (DDSetRenderTarget(dst)) {
    const FXRECT& r = path.r;
    FXVIEW d, s;
    d.nWidth = std::min(dst->nWidth, target->Width());
    d.nHeight = std::min(dst->nHeight, target->Height());
    s.nWidth = std::min(src->nWidth, texture->Width());
    s.nHeight = std::min(src->nHeight, texture->Height());
    const FXSPAN cols = FxColsOf(r, d, s);
    const FXSPAN rows = FxRowsOf(r, d, s);
    if (!cols.Empty() && !rows.Empty()) {
      const int64_t w = cols.hi - cols.lo, h = rows.hi - rows.lo;
      QUADRECT q;
      q.x = static_cast<int32_t>(r.x + cols.lo);
      q.y = static_cast<int32_t>(r.y + rows.lo);
      q.w = static_cast<int32_t>(w);
      q.h = static_cast<int32_t>(h);
      q.sx = static_cast<int32_t>(r.bMirrorX ? r.sx - cols.lo : r.sx + cols.lo);
      q.sy = static_cast<int32_t>(r.bMirrorY ? r.sy - rows.lo : r.sy + rows.lo);
      q.sw = static_cast<int32_t>(r.bMirrorX ? -w : w);
      q.sh = static_cast<int32_t>(r.bMirrorY ? -h : h);
      DrawTexturedQuad(*target, d.nWidth, d.nHeight, q, *texture, stage);
    }
  }
  DDRestoreRenderTarget();
}
