#include "media/text/dd_digits.h"

#include "media/draw/dd_blit.h"

namespace {

bool Fits(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

}  // namespace

void DDDrawNumber(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nCellWidth,
                  int32_t nCellHeight, DDSURFACEDATA* lpStrip, int32_t nStripX, int32_t nStripY,
                  int32_t bTransparent, int32_t value, int32_t digits, int32_t bCentre) {
  if (lpDst == nullptr || lpStrip == nullptr) return;
  int64_t magnitude = value < 0 ? -int64_t{value} : int64_t{value};
  int32_t d[10];  // most significant last
  int32_t count = 0;
  do {
    d[count++] = static_cast<int32_t>(magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  int64_t pen = x;
  if (count < digits) {
    int64_t shift = int64_t{nCellWidth} * (digits - count);
    if (bCentre) shift /= 2;
    pen += shift;
  }
  for (int32_t i = count - 1; i >= 0; --i, pen += nCellWidth) {
    const int64_t sx = nStripX + int64_t{nCellWidth} * d[i];
    if (Fits(pen) && Fits(sx))
      DDBlt(lpDst, static_cast<int32_t>(pen), y, nCellWidth, nCellHeight, lpStrip,
            static_cast<int32_t>(sx), nStripY, bTransparent);
  }
}
