// DDAlphaBlt, DDHalfAlphaBlt, DDChangeColor.
#include "core/report.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_scene.h"
#include "media/fx/fx_loops.h"
#include "media/fx/fx_tint.h"
#include "media/draw/quad_raster.h"
#include "media/draw/row_kernels.h"
#include "platform/cp932_literal.h"

namespace {

// Surface mode: the half sum, taking the source where the destination is
// transparent.
uint32_t SurfaceMix(const PIXELRULES& rules, uint32_t s, uint32_t d, const BLENDTABLE& table) {
  if (rules.nBpp == 8) return d == 0 ? s : table[(d & 0xFF) * 256 + (s & 0xFF)];
  if (d == rules.dwTransmit) return rules.nBpp == 32 ? (d & 0xFF000000u) | (s & 0x00FFFFFFu) : s;
  const FXRGB a = FxSplit(rules, s), b = FxSplit(rules, d);
  if (rules.nBpp == 32)
    return FxCompose(rules, d, FXRGB{(a.r + b.r) >> 1, (a.g + b.g) >> 1, (a.b + b.b) >> 1});
  const PIXELFORMATINFO& f = rules.fmtTexture;
  auto half = [](uint32_t x, uint32_t y, int32_t max) {
    return FxFromByte((FxToByte(x, max) + FxToByte(y, max)) >> 1, max);
  };
  return FxCompose(
      rules, d, FXRGB{half(a.r, b.r, f.nMaxR), half(a.g, b.g, f.nMaxG), half(a.b, b.b, f.nMaxB)});
}

// Texture mode: the half sum, written by the texture rules.  The 16-bit
// full-screen back buffer is read in its own format (R5G6B5), its green
// mixed with the source's doubled.
uint32_t TextureMix(const PIXELRULES& rules, uint32_t s, uint32_t d) {
  const FXRGB a = FxSplit(rules, s);
  if (rules.nBpp == 16 && rules.bFullScreenBack) {
    const PIXELFORMATINFO& b = rules.fmtBack;
    const uint32_t dr = (d >> b.nShiftR) & static_cast<uint32_t>(b.nMaxR);
    const uint32_t dg = (d >> b.nShiftG) & static_cast<uint32_t>(b.nMaxG);
    const uint32_t db = (d >> b.nShiftB) & static_cast<uint32_t>(b.nMaxB);
    const uint32_t green = ((2 * a.g + dg) >> 1) & static_cast<uint32_t>(b.nMaxG);
    return ComposePixel(rules, d, (a.r + dr) >> 1, 0, (a.b + db) >> 1) | green << b.nShiftG;
  }
  const FXRGB b = FxSplit(rules, d);
  return FxCompose(rules, d, FXRGB{(a.r + b.r) >> 1, (a.g + b.g) >> 1, (a.b + b.b) >> 1});
}

// Both mixes at 32 bits, row after row with no branch on the pixel: the
// half sum of two bytes is (s >> 1) + (d >> 1) + (s & d & 1).
ROW_KERNEL void HalfSumRows(uint32_t* __restrict d, int32_t dPitch, const uint32_t* __restrict s,
                            int32_t sPitch, int32_t n, int32_t rows, bool transparent,
                            const PIXELRULES& rules) {
  const bool texture = rules.bTexture != 0;
  const uint32_t key = rules.dwTransmit;
  for (int32_t y = 0; y < rows; ++y, d += dPitch, s += sPitch) {
    for (int32_t i = 0; i < n; ++i) {
      const uint32_t p = s[i], q = d[i];
      const uint32_t half =
          ((p & 0x00FEFEFEu) >> 1) + ((q & 0x00FEFEFEu) >> 1) + (p & q & 0x00010101u);
      uint32_t out;
      bool skip;
      if (texture) {
        out = 0xFF000000u | half;
        skip = transparent && (p >> 24) == 0;
      } else {
        const uint32_t onKey = 0u - static_cast<uint32_t>(q == key);
        out = (q & 0xFF000000u) | (((p & 0x00FFFFFFu) & onKey) | (half & ~onKey));
        skip = transparent && p == key;
      }
      const uint32_t m = 0u - static_cast<uint32_t>(!skip);
      d[i] = (out & m) | (q & ~m);
    }
  }
}

}  // namespace

void FxAlphaLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, bool transparent,
                 const PIXELRULES& rules, const BLENDTABLE& table) {
  if (rules.nBpp != 16 && rules.nBpp != 32 && (rules.nBpp != 8 || rules.bTexture)) return;
  const FXSPAN cols = FxColsOf(r, dst, src);
  const FXSPAN rows = FxRowsOf(r, dst, src);
  if (cols.Empty() || rows.Empty()) return;
  if (rules.nBpp == 32 && dst.nBytes == 4 && src.nBytes == 4 && !r.bMirrorX && !r.bMirrorY) {
    HalfSumRows(dst.Row<uint32_t>(r.y + rows.lo) + (r.x + cols.lo), dst.nPitch,
                src.Row<uint32_t>(r.sy + rows.lo) + (r.sx + cols.lo), src.nPitch,
                static_cast<int32_t>(cols.hi - cols.lo), static_cast<int32_t>(rows.hi - rows.lo),
                transparent, rules);
    return;
  }
  for (int64_t y = rows.lo; y < rows.hi; ++y) {
    for (int64_t x = cols.lo; x < cols.hi; ++x) {
      const uint32_t s = src.Get(FxSourceAt(r.sx, x, r.bMirrorX), FxSourceAt(r.sy, y, r.bMirrorY));
      // 8 bits: palette number 0 is the transparent one.
      if (transparent && (rules.nBpp == 8 ? s == 0 : IsTransparentPixel(rules, s))) continue;
      const int64_t dx = r.x + x, dy = r.y + y;
      const uint32_t d = dst.Get(dx, dy);
      dst.Put(dx, dy, rules.bTexture ? TextureMix(rules, s, d) : SurfaceMix(rules, s, d, table));
    }
  }
}

int32_t DDAlphaBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                   DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent,
                   const BLENDTABLE* lpBlendTable, int32_t nValue) {
  const BLENDTABLE& table = lpBlendTable != nullptr ? *lpBlendTable : g_BlendTable;
  FXRECT r{x, y, nWidth, nHeight, nSrcX, nSrcY};
  DDSURFACEDATA* dst = lpDst;
  DDSURFACEDATA* src = lpSrc;
  if (DDIsTextureMode()) {
    const FXQUADPATH path = FxPrepareQuadPath(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY);
    if (path.bQuad) {
      TEXSTAGE stage;  // MODULATE (texture, diffuse) for colour and alpha
      stage.nAlphaOp = D3DTOP_MODULATE;
      stage.dwDiffuse = static_cast<uint32_t>(255 - FxClamp(nValue, 0, 255)) << 24 | 0x00FFFFFFu;
      if (g_lpDevice != nullptr) stage.dwTextureFactor = g_lpDevice->dwTextureFactor;
      FxDrawQuadPath(path, stage);
      return 1;
    }
    dst = path.lpDst;
    src = path.lpSrc;
    r = path.r;
  }
  cFxLocks locks(dst, src);
  if (!locks.Locked()) return 0;
  FxAlphaLoop(locks.dst, locks.src, r, bTransparent != 0, locks.rules, table);
  return 1;
}

int32_t DDHalfAlphaBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                       DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent,
                       const BLENDTABLE* lpBlendTable) {
  return DDAlphaBlt(lpDst, x, y, nWidth, nHeight, lpSrc, nSrcX, nSrcY, bTransparent, lpBlendTable,
                    128);
}

int32_t DDChangeColor(DDSURFACEDATA* lpDstSD, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                      int32_t nAlpha, uint8_t bRed, uint8_t bGreen, uint8_t bBlue) {
  if (!DDIsTextureMode()) {
    DebugLogPrintf(
        "%s",
        "DDrawでは DDChangeColor(DDSURFACEDATA *lpDstSD,int x,int y,int nWidth,int nHeight,int "_sj
        "nAlpha,BYTE bRed,BYTE bGreen,BYTE bBlue) は未対応"_sj);
    return 1;
  }
  return DDChangeColorEx(lpDstSD, x, y, nWidth, nHeight, lpDstSD, nAlpha, bRed, bGreen, bBlue);
}

int32_t DDChangeColorEx(DDSURFACEDATA* lpDstSD, int32_t x, int32_t y, int32_t nWidth,
                        int32_t nHeight, DDSURFACEDATA* lpSrcSD, int32_t nAlpha, uint8_t bRed,
                        uint8_t bGreen, uint8_t bBlue) {
  (void)x, (void)y, (void)nWidth, (void)nHeight;  // the whole surface is changed
  if (!DDIsTextureMode()) return 1;
  DDResolveAlias(&lpDstSD);
  DDResolveAlias(&lpSrcSD);
  DDResolveVirtual(&lpDstSD);
  DDResolveVirtual(&lpSrcSD);
  if (lpDstSD == nullptr || lpSrcSD == nullptr || !lpDstSD->lpDT || !lpSrcSD->lpDT) return 1;
  cPixelSurface* target = lpDstSD->lpDT->lpSurface.get();
  const cPixelSurface* texture = lpSrcSD->lpDT->lpSurface.get();
  if (target == nullptr || texture == nullptr || !DDBeginScene()) return 1;
  if (DDSetRenderTarget(lpDstSD)) {
    TEXSTAGE stage;  // MODULATE (texture, diffuse) for colour and alpha
    stage.nAlphaOp = D3DTOP_MODULATE;
    stage.dwDiffuse = static_cast<uint32_t>(255 - FxClamp(nAlpha, 0, 255)) << 24 |
                      uint32_t{bRed} << 16 | uint32_t{bGreen} << 8 | bBlue;
    if (g_lpDevice != nullptr) stage.dwTextureFactor = g_lpDevice->dwTextureFactor;
    const int32_t w = lpDstSD->nWidth, h = lpDstSD->nHeight;
    DrawTexturedQuad(*target, w, h, QUADRECT{0, 0, w, h, 0, 0, w, h}, *texture, stage);
  }
  DDRestoreRenderTarget();
  return 1;
}
