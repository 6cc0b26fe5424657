#include "media/text/dd_digits.h"

#include "core/numeric.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_restore.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/text/system_fonts.h"

int32_t CreateDigitFonts(DDSURFACEDATA* lpSurfaces, const BMPFILEDESC* lpBmpDesc, int32_t nCount,
                         cFont* lpFonts, const FONTDESC* lpFontDesc) {
  if (nCount <= 0) return 1;
  if (lpSurfaces == nullptr || lpBmpDesc == nullptr || lpFonts == nullptr || lpFontDesc == nullptr)
    return 0;
  int32_t ok = 1;
  for (int32_t i = 0; i < nCount; ++i) {
    const BMPFILEDESC& b = lpBmpDesc[i];
    const int64_t width = int64_t{lpFontDesc[i].nSpacing} * 10;
    const int32_t height = lpFontDesc[i].nLineHeight;
    if (width < 1 || width > cPixelSurface::kMaxSide ||
        !DDCreateSurface(&lpSurfaces[i], static_cast<int32_t>(width), height, b.bColorKey,
                         b.nMemoryType, b.nMemType, b.bAlias, 0)) {
      DDReleaseSurface(&lpSurfaces[i]);
      ok = 0;
      continue;
    }
    DrawDigitSheet(&lpSurfaces[i], &lpFonts[i]);
  }
  return ok;
}

void DrawDigitSheet(DDSURFACEDATA* surface, cFont* font) {
  if (surface == nullptr || font == nullptr) return;
  DDFillSurfaceTransparent(surface);
  font->Draw(surface, 0, 0, "0123456789");
}

void RestoreDigitSheets(DDSURFACEDATA* lpSurfaces, cFont* lpFonts, int32_t nCount) {
  if (lpSurfaces == nullptr || lpFonts == nullptr) return;
  for (int32_t i = 0; i < nCount; ++i) {
    DDSURFACEDATA* sheet = &lpSurfaces[i];
    DDRestoreLost(sheet);
    if (!sheet->bLost) continue;
    DrawDigitSheet(sheet, &lpFonts[i]);
    sheet->bLost = 0;
  }
}

void RestoreExtraSurfaces() {
  static_assert(kExtraSurfaceCount == kSystemFontCount, "one digit sheet per system font");
  RestoreDigitSheets(g_ExtraSurface, g_SystemFont, kExtraSurfaceCount);
}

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
    if (FitsInt32(pen) && FitsInt32(sx))
      DDBlt(lpDst, static_cast<int32_t>(pen), y, nCellWidth, nCellHeight, lpStrip,
            static_cast<int32_t>(sx), nStripY, bTransparent);
  }
}
