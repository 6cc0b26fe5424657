#include "media/fx/dd_frame.h"

#include "core/numeric.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_queue_scope.h"

namespace {

// Values outside int32 are left undrawn.

void Bar(DDSURFACEDATA* surface, int64_t x, int64_t y, int64_t w, int64_t h, uint32_t palNum) {
  if (FitsInt32(x) && FitsInt32(y) && FitsInt32(w) && FitsInt32(h))
    DDFillRect(surface, static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(w),
               static_cast<int32_t>(h), palNum);
}

}  // namespace

void DDDrawFrame(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                 int32_t thickness, uint32_t palNum) {
  if (surface == nullptr) return;
  cBatchScope batch;
  const int64_t t = thickness;
  Bar(surface, x, y, width, t, palNum);
  Bar(surface, x, int64_t{y} + height - t, width, t, palNum);
  Bar(surface, x, y, t, height, palNum);
  Bar(surface, int64_t{x} + width - t, y, t, height, palNum);
}

void DDDrawFramedBox(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                     DDSURFACEDATA* lpBox, int32_t thickness, uint32_t palNum) {
  if (surface == nullptr) return;
  DDBlt(surface, x, y, width, height, lpBox, 0, 0, 0);
  const int64_t t = thickness;
  const int64_t fx = x - t, fy = y - t, fw = width + 2 * t, fh = height + 2 * t;
  if (FitsInt32(fx) && FitsInt32(fy) && FitsInt32(fw) && FitsInt32(fh))
    DDDrawFrame(surface, static_cast<int32_t>(fx), static_cast<int32_t>(fy),
                static_cast<int32_t>(fw), static_cast<int32_t>(fh), thickness, palNum);
}
