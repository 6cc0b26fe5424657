#include "media/draw/dd_palette.h"

#include <algorithm>

#include "core/load_stop.h"
#include "core/msgbox.h"
#include "core/report.h"
#include "media/draw/bmp_reader.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/pixel_convert16.h"
#include "media/draw/pixel_format.h"
#include "media/draw/surface_lock.h"
#include "platform/cp932_literal.h"

namespace {

uint32_t Rgb(const PALETTEENTRY& e) {
  return uint32_t{e.peRed} << 16 | uint32_t{e.peGreen} << 8 | e.peBlue;
}

uint32_t Pack16(const PALETTEENTRY& e, const PIXELFORMATINFO& f) {
  return (e.peRed & static_cast<uint32_t>(f.nMaxR)) << f.nShiftR |
         (e.peGreen & static_cast<uint32_t>(f.nMaxG)) << f.nShiftG |
         (e.peBlue & static_cast<uint32_t>(f.nMaxB)) << f.nShiftB;
}

// A surface that lives only while a file is read into it.
struct TemporarySurface {
  DDSURFACEDATA surface;
  ~TemporarySurface() { DDReleaseSurface(&surface); }
  // From the file's picture, decoded already.
  int32_t Load(const BmpImage& image, const std::string& file) {
    return DDCreateSurfaceFromImage(&surface, image, file, 0, g_DDConfig.nBpp, 1,
                                    DTMEMORYTYPE_SYSTEM, 0, 0, 0, 0, 0);
  }
};

// Surface mode: every form of the transparent colour from one colour: both
// byte triples of the state record and, above 8 bits, the pixel value (at
// 16 bits each component a Field16, as bitmaps are converted).  At 8 bits
// the value is an index, set on its own.
void SetSurfaceKey(uint8_t red, uint8_t green, uint8_t blue) {
  if (g_lpDDState != nullptr) {
    g_lpDDState->rgbTransmit = RGBTRIPLE{blue, green, red};
    g_lpDDState->rgbTransmit16 = RGBTRIPLE{blue, green, red};
  }
  const int32_t bpp = g_DDConfig.nBpp;
  if (bpp == 16) {
    const PIXELFORMATINFO& f = g_PixelFormatTexture;
    g_DDTransmit = Field16(red, f.nMaxR) << f.nShiftR | Field16(green, f.nMaxG) << f.nShiftG |
                   Field16(blue, f.nMaxB) << f.nShiftB;
  } else if (bpp == 32) {
    g_DDTransmit = uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
  }
}

// Palette mode: the table from a bitmap, and the display palette from the
// table (all 256 entries).  An 8-bit file gives its colour table; any other
// file its pixels, entry 16 r + c from pixel (c, 8 + r).  Entries 0..9 and
// 246..255 are PC_EXPLICIT, the others PC_RESERVED.
void PaletteFromBitmap(PALETTE& palette, const BmpImage& image) {
  if (image.nBitCount == 8) {
    const size_t n = std::min<size_t>(image.palette.size(), 256);
    for (size_t i = 0; i < n; ++i) {
      const BmpColor& c = image.palette[i];
      palette[i].peRed = c.r;
      palette[i].peGreen = c.g;
      palette[i].peBlue = c.b;
    }
  } else {
    for (int32_t r = 0; r < 16 && 8 + r < image.nHeight; ++r) {
      for (int32_t c = 0; c < 16 && c < image.nWidth; ++c) {
        const uint32_t p = image.pixels[static_cast<size_t>(8 + r) * image.nWidth + c];
        PALETTEENTRY& e = palette[static_cast<size_t>(16 * r + c)];
        e.peRed = static_cast<uint8_t>(p >> 16);
        e.peGreen = static_cast<uint8_t>(p >> 8);
        e.peBlue = static_cast<uint8_t>(p);
      }
    }
  }
  for (size_t i = 0; i < 256; ++i)
    palette[i].peFlags = i <= 9 || i >= 246 ? PC_EXPLICIT : PC_RESERVED;
  g_lpDD->Palette = palette;
}

}  // namespace

uint32_t PalNumToRGB(uint32_t dwPalNum) {
  if (dwPalNum > 255) {
    DebugLogPrintf("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %d", static_cast<int32_t>(dwPalNum));
    return 0;
  }
  const PALETTEENTRY& e = g_Palette[dwPalNum];
  const int32_t bpp = g_DDConfig.nBpp;
  if (bpp == 8) return dwPalNum;
  if (DDIsTextureMode()) {
    if (dwPalNum == 0) return lpDTCon->dwTransmitTex;
    return 0xFF000000u | Rgb(e);
  }
  if (bpp == 16) return Pack16(e, g_PixelFormatTexture);
  return Rgb(e);
}

uint32_t DDPalToRGB16(uint32_t n) {
  if (DDIsTextureMode()) {
    DebugLogPrintf("%s", "DDPalToRGB16はDirect3Dでは未対応"_sj);
    return 0;
  }
  if (n > 255) return 0;
  return Pack16(g_Palette[n], g_PixelFormatTexture);
}

void DDSetTransmit(uint8_t cbRed, uint8_t cbGreen, uint8_t cbBlue) {
  const int32_t bpp = g_DDConfig.nBpp;
  if (DDIsTextureMode()) {
    // Every form of the transparent colour comes from the one colour given.
    DTCONTEXT& t = *lpDTCon;
    t.rgbTransmit = RGBTRIPLE{cbBlue, cbGreen, cbRed};
    t.rgbTransmit16 = t.rgbTransmit;
    DebugLogPrintf(
        "SetTrans lpDTCon->rgbTransmit.rgbtRed = %d,lpDTCon->rgbTransmit.rgbtGreen = "
        "%d,lpDTCon->rgbTransmit.rgbtBlue = %d",
        cbRed, cbGreen, cbBlue);
    t.dwTransmitTex = 0;
    t.dwTransmitBack = 0xFF000000u | uint32_t{cbRed} << 16 | uint32_t{cbGreen} << 8 | cbBlue;
    t.wTransmit_16 = 0;
    if (bpp == 16) {
      // The opaque colour in the back buffer's format, each byte scaled
      // into its field as the back buffer is cleared with it.
      t.wTransmitBack_16 = Narrow16(t.dwTransmitBack, t.fmtBackBuffer);
      g_DDTransmit = t.wTransmit_16;
    } else if (bpp == 32) {
      t.wTransmitBack_16 = 0;
      g_DDTransmit = t.dwTransmitTex;
    }
    return;
  }
  if (!DDIsSurfaceMode()) return;
  SetSurfaceKey(cbRed, cbGreen, cbBlue);
  if (bpp == 16) {
    DebugLogPrintf("%s", "※16bit色で　DDSetTransmit(BYTE cbRed,BYTE cbGreen,BYTE cbBlue)　は未対応！"_sj);
    const PIXELFORMATINFO& f = g_PixelFormatTexture;
    auto back = [](uint32_t v, int32_t shift, int32_t max) {
      return static_cast<int32_t>(((v >> shift) & static_cast<uint32_t>(max)) * 255 /
                                  static_cast<uint32_t>(max));
    };
    DebugErrorBoxF("Tr %d RGB32(%d,%d,%d) -> RGB16(%d,%d,%d)", static_cast<int32_t>(g_DDTransmit),
                   cbRed, cbGreen, cbBlue, back(g_DDTransmit, f.nShiftR, f.nMaxR),
                   back(g_DDTransmit, f.nShiftG, f.nMaxG), back(g_DDTransmit, f.nShiftB, f.nMaxB));
  }
}

int32_t DDSetTransmitFromFile(const std::string& file) {
  BmpImage image;
  if (LoadBmpFile(file, image) != BmpError::kNone || image.pixels.empty()) {
    if (!LoadStoppedForClose()) DebugLogPrintf("%s %s", file.c_str(), "作成失敗！"_sj);
    return 0;
  }
  // Every form of the key comes from the colour of the file's first pixel
  // as bytes, whatever the depth.
  const uint32_t first = image.pixels[0];
  const uint8_t red = static_cast<uint8_t>(first >> 16);
  const uint8_t green = static_cast<uint8_t>(first >> 8);
  const uint8_t blue = static_cast<uint8_t>(first);
  if (DDIsSurfaceMode()) {
    // At 8 bits the key is the index the pixel has there (an 8-bit
    // file's), else index 0.
    SetSurfaceKey(red, green, blue);
    if (g_DDConfig.nBpp == 8)
      g_DDTransmit = image.nBitCount == 8 && !image.indices.empty() ? image.indices[0] : 0;
    return 1;
  }
  if (DDIsTextureMode()) {
    DDSetTransmit(red, green, blue);
    if (g_DDConfig.nBpp == 16)
      DebugLogPrintf("SetTrans(%s) lpDTCon->wTransmit_16 = (%x)", file.c_str(),
                     uint32_t{lpDTCon->wTransmit_16});
  }
  return 1;
}

int32_t DDLoadPaletteFromFile(PALETTE& palette, const std::string& file) {
  BmpImage image;
  if (LoadBmpFile(file, image) != BmpError::kNone) return 0;
  const int32_t bpp = g_DDConfig.nBpp;
  if (bpp == 8) {
    if (DDIsSurfaceMode()) PaletteFromBitmap(palette, image);
  } else if (bpp == 16 || bpp == 24 || bpp == 32) {
    TemporarySurface temp;
    if (temp.Load(image, file) == DDSURF_OK) DDSetPalette_UnPal(palette, &temp.surface);
  }
  return 1;
}

int32_t DDSetPalette_UnPal(PALETTE& palette, DDSURFACEDATA* surface) {
  cSurfaceLock lock(surface);
  if (!lock.Locked()) {
    if (DDIsTextureMode()) DebugLogPrintf("DDSetPalette_UnPal Lock Err");
    return 1;
  }
  const bool texture = DDIsTextureMode();
  const int32_t bpp = lock.m_nBpp;
  const PIXELFORMATINFO& f = g_PixelFormatTexture;
  for (int32_t r = 0; r < 16; ++r) {
    for (int32_t c = 0; c < 16; ++c) {
      if (!lock.Inside(c, 8 + r)) continue;
      PALETTEENTRY& e = palette[static_cast<size_t>(16 * r + c)];
      const uint32_t p = lock.Get(c, 8 + r);
      if (bpp == 32) {
        if (texture && (p >> 24) == 0) continue;
        e.peRed = static_cast<uint8_t>(p >> 16);
        e.peGreen = static_cast<uint8_t>(p >> 8);
        e.peBlue = static_cast<uint8_t>(p);
        if (texture) e.peFlags = static_cast<uint8_t>(p >> 24);
      } else if (bpp == 16) {
        auto component = [&](int32_t shift, int32_t max) {
          return max == 0 ? 0u : (p >> shift) & static_cast<uint32_t>(max);
        };
        const uint32_t red = component(f.nShiftR, f.nMaxR);
        const uint32_t green = component(f.nShiftG, f.nMaxG);
        const uint32_t blue = component(f.nShiftB, f.nMaxB);
        if (texture) {
          if (((p >> f.nShiftA) & 1) == 0) continue;
          e.peRed = static_cast<uint8_t>(red * 255 / static_cast<uint32_t>(f.nMaxR));
          e.peGreen = static_cast<uint8_t>(green * 255 / static_cast<uint32_t>(f.nMaxG));
          e.peBlue = static_cast<uint8_t>(blue * 255 / static_cast<uint32_t>(f.nMaxB));
        } else {
          e.peRed = static_cast<uint8_t>(red);
          e.peGreen = static_cast<uint8_t>(green);
          e.peBlue = static_cast<uint8_t>(blue);
        }
      }
    }
  }
  return 1;
}
