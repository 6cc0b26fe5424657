// Surfaces from bitmap files, mirrored frames and palette-index maps.
#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "core/load_stop.h"
#include "core/msgbox.h"
#include "core/report.h"
#include "media/draw/bitmap_depths.h"
#include "media/draw/bmp_reader.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_internal.h"
#include "media/draw/dd_scene.h"
#include "media/draw/dd_surface.h"
#include "media/draw/picture_budget.h"
#include "media/draw/picture_share.h"
#include "media/draw/pixel_convert16.h"
#include "media/draw/surface_lock.h"
#include "platform/cp932_literal.h"

using namespace media_detail;

namespace {

// The transparent colour as surface mode's bitmaps meet it.
BITMAPKEY SurfaceBitmapKey() {
  BITMAPKEY key;
  if (g_lpDDState != nullptr) key.rgb = g_lpDDState->rgbTransmit16;
  key.dwValue = g_DDTransmit;
  return key;
}

// Surface mode: the bitmap's pixels into the surface at the screen's depth,
// mirrored by frames.
bool CopyImage(DDSURFACEDATA* surface, const BmpImage& image, const std::string& file,
               int32_t nMirrorWidth, int32_t nMirrorHeight) {
  cSurfaceLock lock(surface);
  if (!lock.Locked()) return false;
  return CopySurfaceBitmap(lock, image, file, nMirrorWidth, nMirrorHeight, SurfaceBitmapKey(),
                           g_Palette, g_PixelFormatTexture);
}

std::vector<uint8_t>* IndexMapOf(DDSURFACEDATA* surface) {
  if (surface->lpDT) return &surface->lpDT->lpPixels;
  if (surface->lpDDraw) return &surface->lpDDraw->lpPixels;
  return nullptr;
}

int32_t FinishSurfaceMode(DDSURFACEDATA* surface, const BmpImage& image, const std::string& file,
                          int32_t nBpp, int32_t bIndexMap, int32_t nMirrorWidth,
                          int32_t nMirrorHeight) {
  if (!CopyImage(surface, image, file, nMirrorWidth, nMirrorHeight)) return 0;
  surface->nMirrorWidth = nMirrorWidth;
  surface->nMirrorHeight = nMirrorHeight;
  surface->szFileName = file;
  if (bIndexMap && nBpp > 8) return CloseStopsLoad() ? 0 : DDBuildPaletteIndexMap(surface);
  surface->lpDDraw->lpPixels.clear();
  return 1;
}

// `decoded` is the file's picture, null when it could not be decoded.
int32_t FromFileSurfaceMode(DDSURFACEDATA* surface, const BmpImage* decoded,
                            const std::string& file, int32_t bColorKey, int32_t nBpp,
                            int32_t nMemoryType, int32_t bIndexMap, int32_t nMirrorWidth,
                            int32_t nMirrorHeight, int32_t bRecreate) {
  if (decoded == nullptr) {
    DebugLogPrintf("%s", file.c_str());
    return DDSURF_LOADIMAGE_ERR;
  }
  const BmpImage& image = *decoded;
  if (!DDCreateSurface(surface, image.nWidth, image.nHeight, bColorKey, nMemoryType, 0, 0,
                       bRecreate))
    return DDSURF_CREATESURFACE_ERR;
  // Each pass over a large picture takes a while: a close waiting stops
  // the making between them.
  if (CloseStopsLoad()) return DDSURF_LOADIMAGE_ERR;
  if (!FinishSurfaceMode(surface, image, file, nBpp, bIndexMap, nMirrorWidth, nMirrorHeight))
    return DDSURF_LOADIMAGE_ERR;
  return DDSURF_OK;
}

// The bitmap's pixels into a texture; texels of the colour key (opaque
// ARGB) become 0, transparent black.  A 16-bit texture (A1R5G5B5) takes
// every other colour narrowed, so a colour one step from the key stays
// opaque whatever it narrows to.  False when a close stopped it between
// rows (core/load_stop.h).
bool CopyKeyed(cPixelSurface& texture, const BmpImage& image, uint32_t key) {
  if (texture.Bytes() == 2) {
    for (int32_t y = 0; y < image.nHeight; ++y) {
      if (CloseStopsLoad()) return false;
      const uint32_t* src = &image.pixels[static_cast<size_t>(y) * image.nWidth];
      uint16_t* dst = texture.Row16(y);
      for (int32_t x = 0; x < image.nWidth; ++x)
        dst[x] = src[x] == key ? uint16_t{0} : Narrow16(src[x], FMT_A1R5G5B5);
    }
    return true;
  }
  if (texture.Bytes() != 4) return true;
  for (int32_t y = 0; y < image.nHeight; ++y) {
    if (CloseStopsLoad()) return false;
    const uint32_t* src = &image.pixels[static_cast<size_t>(y) * image.nWidth];
    uint32_t* dst = texture.Row32(y);
    for (int32_t x = 0; x < image.nWidth; ++x) dst[x] = src[x] == key ? 0 : src[x];
  }
  return true;
}

// The texture of a surface loaded from a file: made in the memory asked
// for (video memory falling back to system memory), with the image copied
// in and its transparent colour cleared.
int32_t MakeFileTexture(DDSURFACEDATA* surface, const BmpImage& image, const std::string& file,
                        int32_t nMemType, int32_t bRecreate) {
  DTSURFACE& dt = *surface->lpDT;
  int32_t texW = image.nWidth;
  int32_t texH = image.nHeight;
  DDAdjustTextureSize(&texW, &texH);
  if (!DDCheckTextureSize(texW, texH))
    ReportPrintfDebug("%s(%s)", "上記の理由でテクスチャの描画が失敗する可能性があります。"_sj,
                      file.c_str());
  // The loader's key: the 16-bit form of the transparent colour at 16 bits.
  const RGBTRIPLE& rgb =
      g_DDConfig.nBpp == 16 ? lpDTCon->rgbTransmit16 : lpDTCon->rgbTransmit;
  const uint32_t key =
      0xFF000000u | uint32_t{rgb.rgbtRed} << 16 | uint32_t{rgb.rgbtGreen} << 8 | rgb.rgbtBlue;

  int32_t type = nMemType;
  if (type == DTMEMORYTYPE_VIDEO_NORT)
    DebugLogPrintf("%s",
                   "DDCreateSurfaceFromFile Err "
                   "DTMEMORYTYPE_VIDEO_NORTの指定は未対応です。DTMEMORYTYPE_VIDEO_"_sj
                   "RTでテクスチャを作成します。"_sj);
  type = NormalMemType(type);
  std::shared_ptr<cPixelSurface> pixels;
  if (type == DTMEMORYTYPE_VIDEO_RT) {
    const int32_t hr = MakeTexture(image.nWidth, image.nHeight, true, pixels);
    if (hr == kErrOutOfVideoMemory) {
      ReportPrintfDebug("%s(%s)", "VRAM不足のためシステムメモリにテクスチャを作成します。"_sj,
                        file.c_str());
      type = DTMEMORYTYPE_SYSTEM;
    } else if (hr != 0) {
      ReportPrintfDebug("%s(%s)", "テクスチャの作成に失敗。"_sj, file.c_str());
      return hr;
    }
  }
  if (type == DTMEMORYTYPE_SYSTEM) {
    if (bRecreate && dt.lpSurface) {
      pixels = dt.lpSurface;  // a plain texture outlives a lost device
    } else {
      const int32_t hr = MakeTexture(image.nWidth, image.nHeight, false, pixels);
      if (hr != 0) {
        ReportPrintfDebug("D3DXCreateTextureFromFileEx Err %x %s", static_cast<uint32_t>(hr),
                          file.c_str());
        TextureFailureExit();
        return hr;
      }
    }
  }
  if (pixels != dt.lpSurface && !CopyKeyed(*pixels, image, key)) return DDSURF_LOADIMAGE_ERR;
  dt.lpSurface = std::move(pixels);
  dt.Desc = D3DSURFACE_DESC{dt.lpSurface->Format(), image.nWidth, image.nHeight};
  dt.bRenderTarget = 0;
  surface->nWidth = image.nWidth;
  surface->nHeight = image.nHeight;
  surface->nTexWidth = dt.Desc.Width;
  surface->nTexHeight = dt.Desc.Height;
  return DDSURF_OK;
}

// The mirrored frames of a surface loaded from a file, made from a second,
// plain copy of the image.
int32_t AddFileMirror(DDSURFACEDATA* surface, const BmpImage& image, const std::string& file,
                      int32_t bColorKey, int32_t nBpp, int32_t nMemoryType, int32_t nMemType,
                      int32_t nMirrorWidth, int32_t nMirrorHeight) {
  DDSURFACEDATA temp;
  const int32_t made = DDCreateSurfaceFromImage(&temp, image, file, bColorKey, nBpp,
                                                nMemoryType, nMemType, 0, 0, 0, 0, 0);
  const bool stopped = CloseStopsLoad();
  const bool mirrored = made == DDSURF_OK && !stopped &&
                        DDCreateMirror(surface, &temp, nMirrorWidth, nMirrorHeight);
  DDReleaseSurface(&temp);
  if (stopped) return DDSURF_LOADIMAGE_ERR;
  if (!mirrored) {
    ReportPrintfDebug("CreateMirror Err");
    return DDSURF_MIRROR_ERR;
  }
  return DDSURF_OK;
}

int32_t FromFileTextureMode(DDSURFACEDATA* surface, const BmpImage* decoded,
                            const std::string& file, int32_t bColorKey, int32_t nBpp,
                            int32_t nMemoryType, int32_t nMemType, int32_t bAlias,
                            int32_t bIndexMap, int32_t nMirrorWidth, int32_t nMirrorHeight,
                            int32_t bRecreate) {
  if (!bRecreate) DDFreeSurfaceData(surface);
  DDAllocSurfaceData(surface);
  DTSURFACE& dt = *surface->lpDT;
  if (!bRecreate) {
    surface->szName = "OffScreenFromFile";
    surface->szFileName = file;
    dt.nMemType = nMemType;
    dt.bColorKey = bColorKey == 1 ? 1 : 0;
    if (!bAlias) dt.nID = lpDTCon->nNextID++;
  }
  if (decoded == nullptr) {
    if (!file.empty()) ReportPrintfDebug("LoadImage Err %s", file.c_str());
    return DDSURF_LOADIMAGE_ERR;
  }
  const BmpImage& image = *decoded;

  if (bAlias) {
    // An alias draws the frames of the surface it shares, mirrored when it
    // is drawn; nothing of that surface's texture is touched here.
    surface->nWidth = surface->nTexWidth = image.nWidth;
    surface->nHeight = surface->nTexHeight = image.nHeight;
  } else {
    const int32_t made = MakeFileTexture(surface, image, file, nMemType, bRecreate);
    if (made != DDSURF_OK) return made;
    if (nMirrorWidth != 0 || nMirrorHeight != 0) {
      // The mirror is two more passes over the picture: not after a close.
      if (CloseStopsLoad()) return DDSURF_LOADIMAGE_ERR;
      const int32_t mirrored = AddFileMirror(surface, image, file, bColorKey, nBpp, nMemoryType,
                                             nMemType, nMirrorWidth, nMirrorHeight);
      if (mirrored != DDSURF_OK) return mirrored;
    }
    if (!bRecreate) ListSurface(surface);
  }
  surface->nMirrorHeight = nMirrorHeight;
  surface->nMirrorWidth = nMirrorWidth;
  surface->nMemoryType = nMemoryType;
  if (bIndexMap && nBpp != 8) {
    DDBuildPaletteIndexMap(surface);
  } else {
    dt.lpPixels.clear();
  }
  return DDSURF_OK;
}

}  // namespace

namespace {

// The last picture asked of DDCreateSurfaceFromFile was refused for the sum.
bool g_bRefusedForSum = false;

// The surface's pixels count among what the loaded pictures hold.
void CountPicture(DDSURFACEDATA* surface) {
  if (surface->lpDT && surface->lpDT->lpSurface) surface->lpDT->lpSurface->CountAsPicture();
  if (surface->lpDDraw && surface->lpDDraw->lpDDSurface)
    surface->lpDDraw->lpDDSurface->CountAsPicture();
}

int32_t FromDecoded(DDSURFACEDATA* surface, const BmpImage* decoded, const std::string& file,
                    int32_t bColorKey, int32_t nBpp, int32_t nMemoryType, int32_t nMemType,
                    int32_t bAlias, int32_t bIndexMap, int32_t nMirrorWidth, int32_t nMirrorHeight,
                    int32_t bRecreate) {
  if (surface == nullptr) return DDSURF_CREATESURFACE_ERR;
  int32_t made = DDSURF_CREATESURFACE_ERR;
  if (DDIsTextureMode())
    made = FromFileTextureMode(surface, decoded, file, bColorKey, nBpp, nMemoryType, nMemType,
                               bAlias, bIndexMap, nMirrorWidth, nMirrorHeight, bRecreate);
  else if (DDIsSurfaceMode())
    made = FromFileSurfaceMode(surface, decoded, file, bColorKey, nBpp, nMemoryType, bIndexMap,
                               nMirrorWidth, nMirrorHeight, bRecreate);
  if (made == DDSURF_OK) CountPicture(surface);
  return made;
}

}  // namespace

int32_t DDCreateSurfaceFromFile(DDSURFACEDATA* surface, const std::string& file, int32_t bColorKey,
                                int32_t nBpp, int32_t nMemoryType, int32_t nMemType, int32_t bAlias,
                                int32_t bIndexMap, int32_t nMirrorWidth, int32_t nMirrorHeight,
                                int32_t bRecreate) {
  if (surface == nullptr || (!DDIsTextureMode() && !DDIsSurfaceMode()))
    return DDSURF_CREATESURFACE_ERR;
  // Memory that runs out while the picture is read or made into a surface
  // is that picture's failure; so is a picture past the room the loaded
  // ones leave.  A texture-mode alias holds no pixels of its own, and one
  // made again after a lost device was counted before: neither is held to
  // the room.
  // The rows of one load that name the same file share its decode
  // (picture_share.h); an alias needs only the picture's size.
  g_bRefusedForSum = false;
  try {
    const bool holdsNone = bRecreate || (bAlias && DDIsTextureMode());
    const int64_t room = holdsNone ? kMaxBmpPixels : PicturePixelsLeft();
    std::shared_ptr<const BmpImage> image;
    const BmpError error = LoadSharedBmp(
        file, room, holdsNone && !bRecreate ? PictureNeed::kSize : PictureNeed::kPixels, image);
    g_bRefusedForSum = error == BmpError::kPastRoom;
    // A picture a close stopped is not made into a surface, nor is one
    // shared by an earlier row once a close waits: making it costs as much
    // as its decode.
    if (CloseStopsLoad()) return DDSURF_LOADIMAGE_ERR;
    return FromDecoded(surface, image.get(), file, bColorKey, nBpp, nMemoryType, nMemType, bAlias,
                       bIndexMap, nMirrorWidth, nMirrorHeight, bRecreate);
  } catch (const std::bad_alloc&) {
    return DDSURF_LOADIMAGE_ERR;
  }
}

bool DDPictureRefusedForSum() { return g_bRefusedForSum; }

int32_t DDCreateSurfaceFromImage(DDSURFACEDATA* surface, const BmpImage& image,
                                 const std::string& file, int32_t bColorKey, int32_t nBpp,
                                 int32_t nMemoryType, int32_t nMemType, int32_t bAlias,
                                 int32_t bIndexMap, int32_t nMirrorWidth, int32_t nMirrorHeight,
                                 int32_t bRecreate) {
  return FromDecoded(surface, &image, file, bColorKey, nBpp, nMemoryType, nMemType, bAlias,
                     bIndexMap, nMirrorWidth, nMirrorHeight, bRecreate);
}

bool DDSurfaceErrorName(int32_t code) {
  const char* name = nullptr;
  switch (code) {
    case DDSURF_CREATESURFACE_ERR: name = "CREATESURFACE_ERR"; break;
    case DDSURF_LOADIMAGE_ERR: name = "LOADIMAGE_ERR"; break;
    case DDSURF_SETCOLORKEY_ERR: name = "SETCOLORKEY_ERR"; break;
    default: return true;
  }
  DebugLogPrintf("%s", name);
  return false;
}

bool CopyBitmap(DDSURFACEDATA* surface, const std::string& file, int32_t nBpp, int32_t bIndexMap,
                int32_t nMirrorWidth, int32_t nMirrorHeight) {
  if (DDIsTextureMode() || file.empty()) return true;
  if (surface == nullptr || !surface->lpDDraw) return false;
  BmpImage image;
  if (LoadBmpFile(file, image) != BmpError::kNone) return false;
  return FinishSurfaceMode(surface, image, file, nBpp, bIndexMap, nMirrorWidth, nMirrorHeight) == 1;
}

bool DDCreateMirror(DDSURFACEDATA* surface, DDSURFACEDATA* source, int32_t nMirrorWidth,
                    int32_t nMirrorHeight) {
  if (nMirrorWidth <= 0 || nMirrorHeight != 0) return true;
  if (surface == nullptr || source == nullptr || !DDIsTextureMode()) return true;
  if (DDSetRenderTarget(surface)) {
    cPixelSurface& pixels = *surface->lpDT->lpSurface;
    pixels.Fill(PixelOfArgb(lpDTCon->dwTransmitTex, pixels.Format()));
    DDRestoreRenderTarget();
  }
  // Each whole frame drawn turned round onto itself: the source read from
  // the frame's right edge backwards.
  const int32_t w = nMirrorWidth;
  const int32_t frames = source->nWidth / w;
  for (int32_t i = 0; i < frames; ++i)
    DDStretchBlt(surface, i * w, 0, w, surface->nHeight, source, (i + 1) * w, 0, -w,
                 surface->nHeight, 0);
  return true;
}

int32_t DDRecopySurface(DDSURFACEDATA* surface, int32_t nBpp) {
  if (DDIsTextureMode()) return 1;
  if (surface == nullptr || !surface->lpDDraw || !surface->HasFile()) return 0;
  const int32_t hasMap = surface->lpDDraw->lpPixels.empty() ? 0 : 1;
  return CopyBitmap(surface, surface->szFileName, nBpp, hasMap, surface->nMirrorWidth,
                    surface->nMirrorHeight)
             ? 1
             : 0;
}

int32_t DDCheckBitmapSize(int32_t* lpbOver, const std::string& file, int32_t nMaxWidth,
                          int32_t nMaxHeight) {
  if (DDIsTextureMode()) {
    if (lpbOver != nullptr) *lpbOver = 0;
    return 1;
  }
  std::shared_ptr<const BmpImage> image;
  if (LoadSharedBmp(file, kMaxBmpPixels, PictureNeed::kSize, image) != BmpError::kNone) return 0;
  if (lpbOver != nullptr) *lpbOver = image->nWidth > nMaxWidth || image->nHeight > nMaxHeight;
  return 1;
}

int32_t DDBuildPaletteIndexMap(DDSURFACEDATA* surface) {
  if (surface == nullptr) return 0;
  std::vector<uint8_t>* map = IndexMapOf(surface);
  cSurfaceLock lock(surface);
  if (map == nullptr || !lock.Locked()) {
    OutOfMemoryExit();
    return 0;
  }
  // Each colour with its entries in order, sorted for lookup: the first of
  // equal colours is the lowest entry.
  std::vector<std::pair<uint32_t, uint8_t>> colours;
  for (int32_t i = 0; i < 256; ++i) {
    const PALETTEENTRY& e = g_Palette[static_cast<size_t>(i)];
    colours.emplace_back(uint32_t{e.peRed} << 16 | uint32_t{e.peGreen} << 8 | e.peBlue,
                         static_cast<uint8_t>(i));
  }
  std::stable_sort(colours.begin(), colours.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  auto lookup = [&](uint32_t rgb) -> uint8_t {
    auto it = std::lower_bound(colours.begin(), colours.end(), rgb,
                               [](const auto& a, uint32_t v) { return a.first < v; });
    return it != colours.end() && it->first == rgb ? it->second : 0;  // no entry: 0
  };
  auto exact = [&](uint32_t rgb) {
    return std::binary_search(colours.begin(), colours.end(), std::make_pair(rgb, uint8_t{0}),
                              [](const auto& a, const auto& b) { return a.first < b.first; });
  };
  const PIXELFORMATINFO& f = g_PixelFormatTexture;
  const bool keyed16 = lock.m_nBpp == 16 && surface->lpDT && surface->lpDT->bColorKey;
  // Texture mode at 16 bits: a texel whose expanded colour is no entry's
  // (its fields lost the low bits of the entry it was loaded from) maps to
  // the first entry that narrows to the same texel.
  std::vector<int16_t> narrowed;
  if (lock.m_nBpp == 16 && surface->lpDT) {
    narrowed.assign(0x8000, -1);
    for (int32_t i = 255; i >= 0; --i) {
      const PALETTEENTRY& e = g_Palette[static_cast<size_t>(i)];
      const uint32_t rgb = uint32_t{e.peRed} << 16 | uint32_t{e.peGreen} << 8 | e.peBlue;
      narrowed[Narrow16(0xFF000000u | rgb, FMT_A1R5G5B5) & 0x7FFFu] = static_cast<int16_t>(i);
    }
  }
  // Surface mode at 16 bits: the palette holds the pixel format's own
  // components, so pixels are looked up as they are; a colour-keyed
  // surface's transparent pixels map to 0.
  const bool plain16 = lock.m_nBpp == 16 && surface->lpDDraw;
  const bool plainKeyed = plain16 && surface->lpDDraw->bColorKey;
  std::vector<uint8_t> out(static_cast<size_t>(lock.m_nHeight) * lock.m_nPitch, 0);
  for (int32_t y = 0; y < lock.m_nHeight; ++y) {
    for (int32_t x = 0; x < lock.m_nWidth; ++x) {
      const uint32_t p = lock.Get(x, y);
      uint32_t rgb = p & 0x00FFFFFFu;
      if (lock.m_nBpp == 16) {
        if (keyed16 && p == 0) continue;
        if (plainKeyed && p == (surface->lpDDraw->dwColorKey & 0xFFFFu)) continue;
        auto expand = [&](int32_t shift, int32_t max) {
          if (max == 0) return 0u;
          const uint32_t v = (p >> shift) & static_cast<uint32_t>(max);
          return plain16 ? v : v * 255 / static_cast<uint32_t>(max);
        };
        rgb = expand(f.nShiftR, f.nMaxR) << 16 | expand(f.nShiftG, f.nMaxG) << 8 |
              expand(f.nShiftB, f.nMaxB);
      }
      uint8_t index = lookup(rgb);
      if (index == 0 && !narrowed.empty() && !exact(rgb) && narrowed[p & 0x7FFFu] >= 0)
        index = static_cast<uint8_t>(narrowed[p & 0x7FFFu]);
      out[static_cast<size_t>(y) * lock.m_nPitch + x] = index;
    }
  }
  *map = std::move(out);
  return 1;
}
