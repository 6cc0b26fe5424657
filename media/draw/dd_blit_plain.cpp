// Surface mode's blits: raw pixel values, the source's colour key compared
// on the colour bits (the spare byte of a 32-bit pixel is not part of it;
// palette indices and 16-bit pixels compare whole).  The pixel size is
// looked at once per blit: 32-bit pixels go through CopyRect, indices and
// 16-bit pixels through CopyPlainRect.
// Stretched blits sample at pixel centres; a source rectangle given
// backwards is refused, as the platform refuses an inverted rectangle.
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_internal.h"
#include "media/draw/dd_restore.h"
#include "media/draw/plain_copy.h"

namespace media_detail {

void PlainBlt(DDSURFACEDATA* target, QUADRECT r, DDSURFACEDATA* source, int32_t bTransparent) {
  if (target == nullptr || source == nullptr || !target->lpDDraw || !source->lpDDraw) return;
  cPixelSurface* to = target->lpDDraw->lpDDSurface.get();
  const cPixelSurface* from = source->lpDDraw->lpDDSurface.get();
  if (to == nullptr || from == nullptr) return;
  if (DDIsSurfaceLost(target) || DDIsSurfaceLost(source)) return;
  if (!DDClipBlt(target, &r.x, &r.y, &r.w, &r.h, source, &r.sx, &r.sy, &r.sw, &r.sh)) return;
  if (r.sw < 0 || r.sh < 0) return;
  const bool keyed = bTransparent && source->lpDDraw->bColorKey;
  if (to->Bytes() != 4) {
    CopyPlainRect(*to, target->nWidth, target->nHeight, r, *from, source->nWidth, source->nHeight,
                  keyed, source->lpDDraw->dwColorKey);
    return;
  }
  COPYKEY key;
  if (keyed) {
    key.nKind = COPYKEY::kValue;
    key.dwMask = 0x00FFFFFFu;
    key.dwValue = source->lpDDraw->dwColorKey & key.dwMask;
  }
  CopyRect(*to, target->nWidth, target->nHeight, r, *from, source->nWidth, source->nHeight,
           SampleRule::kCentre, key, 0);
}

}  // namespace media_detail

bool DDTradePixels(DDSURFACEDATA* to, DDSURFACEDATA* from) {
  if (DDIsTextureMode()) return media_detail::TextureTradePixels(to, from);
  if (!DDIsSurfaceMode() || to == nullptr || from == nullptr || to == from || !to->lpDDraw ||
      !from->lpDDraw)
    return false;
  cPixelSurface* a = to->lpDDraw->lpDDSurface.get();
  cPixelSurface* b = from->lpDDraw->lpDDSurface.get();
  if (a == nullptr || b == nullptr || a == b) return false;
  if (DDIsSurfaceLost(to) || DDIsSurfaceLost(from)) return false;
  if (to->nWidth != a->Width() || to->nHeight != a->Height() || from->nWidth != b->Width() ||
      from->nHeight != b->Height())
    return false;
  return a->TradePixels(*b);
}
