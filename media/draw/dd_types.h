#pragma once
// The drawing layer's records: the configuration, the surface record
// DDSURFACEDATA with its two back-end records, the surface descriptors and
// the state of each back end.
//
// The layer is one software renderer with two modes.  Texture mode is the
// textured back end (ARGB with real alpha, render targets, the virtual back
// buffer); surface mode is the surface back end (raw pixel values compared
// against one transparent value).  Which one runs is told by which state
// object exists: `lpDTCon` for texture mode, `g_lpDD` for surface mode.
// Every surface's pixels are a cPixelSurface.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/winmsg.h"
#include "media/draw/pixel_format.h"
#include "media/draw/pixel_surface.h"

struct DDSURFACEDATA;

// Where a texture lives.  Our textures all live in memory; the type still
// decides whether the surface is a render target (drawn on with blending)
// or a plain texture (written pixel by pixel).
enum DTMEMORYTYPE : int32_t {
  DTMEMORYTYPE_VIDEO_RT = 0,    // render target
  DTMEMORYTYPE_SYSTEM = 1,      // plain texture
  DTMEMORYTYPE_VIDEO_NORT = 2,  // not supported: made as DTMEMORYTYPE_VIDEO_RT
};

struct PALETTEENTRY {
  uint8_t peRed = 0;
  uint8_t peGreen = 0;
  uint8_t peBlue = 0;
  uint8_t peFlags = 0;
};
constexpr uint8_t PC_RESERVED = 0x01;
constexpr uint8_t PC_EXPLICIT = 0x02;
using PALETTE = std::array<PALETTEENTRY, 256>;

struct RGBTRIPLE {
  uint8_t rgbtBlue = 0;
  uint8_t rgbtGreen = 0;
  uint8_t rgbtRed = 0;
};

// Size and format of texture level 0.
struct D3DSURFACE_DESC {
  D3DFORMAT Format = FMT_UNKNOWN;
  int32_t Width = 0;
  int32_t Height = 0;
};

// Texture-mode record of a surface.
struct DTSURFACE {
  int32_t nID = 0;  // serial number; the back buffer is 0, aliases have none
  // The pixels of texture level 0; for BackBuffer the device's back buffer.
  // Null for an alias, which draws from another surface's texture.
  std::shared_ptr<cPixelSurface> lpSurface;
  D3DSURFACE_DESC Desc;
  int32_t nMemType = DTMEMORYTYPE_VIDEO_RT;
  int32_t bColorKey = 0;      // drawn with the transparent colour
  int32_t bRenderTarget = 0;  // drawn on through the device (blended)
  // Palette-index map: one byte per pixel, rows of the pitch; empty: none.
  std::vector<uint8_t> lpPixels;
};

// Surface-mode record of a surface.
struct DDRAWSURFACE {
  std::shared_ptr<cPixelSurface> lpDDSurface;
  std::vector<uint8_t> lpPixels;  // palette-index map as above
  // The surface's own colour key, fixed when it is created: the transparent
  // value of that moment.
  int32_t bColorKey = 0;
  uint32_t dwColorKey = 0;
  // The display's loss count when the surface was made or last restored; a
  // video-memory surface is lost while this is behind the display's count.
  uint32_t nLossCount = 0;

  // Records alive now: what surface mode still holds when it is released.
  inline static int32_t nAlive = 0;
  // Losses of the display so far (each loses every video-memory surface).
  inline static uint32_t nDisplayLosses = 0;
  DDRAWSURFACE() : nLossCount(nDisplayLosses) { ++nAlive; }
  ~DDRAWSURFACE() { --nAlive; }
  DDRAWSURFACE(const DDRAWSURFACE&) = delete;
  DDRAWSURFACE& operator=(const DDRAWSURFACE&) = delete;
};

// One drawable surface.  A record is empty (Clear) until created; it owns
// its back-end record and may be moved (collections grow), never copied.
// Moving keeps the surface list and the render target pointing at it;
// alias links (`lpAlias`) made by callers are theirs to keep right.
struct DDSURFACEDATA {
  static constexpr int32_t kOriginalSize = 564;  // as the checked-access line prints it

  std::unique_ptr<DTSURFACE> lpDT;
  std::unique_ptr<DDRAWSURFACE> lpDDraw;
  std::string szName;
  int32_t nWidth = 0;  // logical size, as asked
  int32_t nHeight = 0;
  int32_t nTexWidth = 0;  // allocated size (equal to the logical size)
  int32_t nTexHeight = 0;
  std::string szFileName;   // the file loaded, "E" (or empty) for none
  int32_t nMemoryType = 0;  // surface-mode placement: 0 video, 1 system
  int32_t nMirrorWidth = 0;
  int32_t nMirrorHeight = 0;
  DDSURFACEDATA* lpAlias = nullptr;  // the surface whose texture this one draws from
  int32_t bLost = 0;

  DDSURFACEDATA() = default;
  ~DDSURFACEDATA();
  DDSURFACEDATA(DDSURFACEDATA&& other) noexcept;
  DDSURFACEDATA& operator=(DDSURFACEDATA&& other) noexcept;
  DDSURFACEDATA(const DDSURFACEDATA&) = delete;
  DDSURFACEDATA& operator=(const DDSURFACEDATA&) = delete;

  // Releases whatever the record holds and empties it.
  void Clear();
  // True when the surface came from a file (a name neither "E" nor empty).
  bool HasFile() const { return !szFileName.empty() && szFileName != "E"; }
  // The pixels of its own back-end record (no alias followed); null if none.
  cPixelSurface* Pixels() const;

 private:
  void TakeFrom(DDSURFACEDATA& other);
};

// How to create one surface; the program's tables of these are its rows.
struct BMPFILEDESC {
  static constexpr int32_t kOriginalSize = 300;

  std::string szFileName;  // bitmap to load; "E": an empty surface
  int32_t bColorKey = 0;
  int32_t nMemoryType = 0;  // surface mode: 0 video, 1 system memory
  int32_t nMemType = 0;     // texture mode: DTMEMORYTYPE
  int32_t bAlias = 0;       // texture mode: no texture of its own
  int32_t bIndexMap = 0;    // build the palette-index map
  int32_t bOptional = 0;    // a failure is ignored silently
  int32_t nMirrorWidth = 0;
  int32_t nMirrorHeight = 0;
  int32_t nWidth = 0;  // size of an empty surface
  int32_t nHeight = 0;
};

// The layer's configuration, stored by DDInit.
struct DDCONFIG {
  int32_t bUseDirect3D = 0;  // texture mode
  int32_t bInitialized = 0;
  HWND hWnd = 0;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  int32_t nBpp = 0;
  int32_t nBytesPerPixel = 0;
  int32_t bWindowed = 0;
  int32_t nBackBufferChoice = 0;  // surface mode full screen: 1 one back buffer, else two
  int32_t bVSync = 0;
  int32_t nRefreshRate = 0;
  int32_t bVSyncForMode = 0;
  DDSURFACEDATA* lpSystemSurface = nullptr;
  BMPFILEDESC* lpSystemBmpDesc = nullptr;
  int32_t nSystemSurfaces = 0;
  uint8_t bSetupDone = 0;
};

// Presentation values of texture mode, kept for a later reset.
struct DTPRESENT {
  int32_t BackBufferWidth = 0;
  int32_t BackBufferHeight = 0;
  D3DFORMAT BackBufferFormat = FMT_UNKNOWN;
  int32_t BackBufferCount = 0;
  int32_t SwapEffect = 0;  // 1 discard, 3 copy
  int32_t Windowed = 0;
  int32_t FullScreen_RefreshRateInHz = 0;
  int32_t PresentationInterval = 0;  // 0 default (vsync), 0x80000000 immediate
  int32_t Flags = 0;                 // 1 lockable back buffer
};
constexpr int32_t kPresentIntervalDefault = 0;
constexpr int32_t kPresentIntervalImmediate = static_cast<int32_t>(0x80000000u);

// The texture-mode state object.
struct DTCONTEXT {
  D3DFORMAT fmtBackBuffer = FMT_UNKNOWN;
  D3DFORMAT fmtTexture = FMT_UNKNOWN;
  DTPRESENT d3dpp;
  int32_t nAdapter = 0;
  int32_t nDeviceType = 1;
  int32_t nMaxTextureWidth = cPixelSurface::kMaxSide;  // the device's limits
  int32_t nMaxTextureHeight = cPixelSurface::kMaxSide;
  int32_t bPow2 = 0;  // textures must have power-of-two sides
  int32_t bSquareOnly = 0;
  int32_t bDynamicTextures = 1;
  int32_t bVirtual = 0;
  DDSURFACEDATA* lpRestoreTarget = nullptr;
  int32_t bCopyingVirtual = 0;
  // The present showed VirBackBuffer itself instead of copying it: BackBuffer
  // still owes that copy (dd_scene.h).
  int32_t bBackBehind = 0;
  RGBTRIPLE rgbTransmit;
  RGBTRIPLE rgbTransmit16;
  uint32_t dwTransmitTex = 0;   // the transparent colour as keyed texels hold it
  uint32_t dwTransmitBack = 0;  // the transparent colour, opaque
  uint16_t wTransmit_16 = 0;
  uint16_t wTransmitBack_16 = 0;
  int32_t bInScene = 0;
  uint32_t dwDiffuse = 0xFFFFFFFFu;
  int32_t nColorOp = 4;
  int32_t nAlphaOp = 4;
  int32_t nNextID = 0;
  int32_t nNextFontID = 0;
  std::string strTextureAdvice;
};

// The renderer's device in texture mode: the back buffer, the render target
// and the states the renderer honours.
struct DTDEVICE {
  std::shared_ptr<cPixelSurface> lpBackBuffer;
  DDSURFACEDATA* lpRenderTarget = nullptr;
  int32_t bHardwareVertexProcessing = 1;
  int32_t bAlphaBlend = 0;  // source alpha over the target
  int32_t bPointFilter = 0;
  int32_t bWrap = 0;
  int32_t bDialogBoxMode = 0;
  uint32_t dwTextureFactor = 0xFFFFFFFFu;  // the stage's constant colour
  // Lost-device state.  The renderer itself never loses anything: a test or
  // the debug switch loses the device, which then answers "not yet" to that
  // many tests of its state before it can be reset.
  int32_t bLost = 0;
  int32_t nNotYetAnswers = 0;
};

// Surface mode: the display, the flip chain, the palette and the clipper.
struct DDOBJECT {
  int32_t nCooperativeLevel = 0;  // 0 normal (windowed), 1 exclusive full screen
  int32_t nDisplayWidth = 0;
  int32_t nDisplayHeight = 0;
  int32_t nDisplayBpp = 0;
  int32_t nDisplayRefresh = 0;  // 0: the display's default rate
  int32_t nBackBufferCount = 0;
  std::vector<std::shared_ptr<cPixelSurface>> FlipChain;  // front, then back buffers
  PALETTE Palette{};
  int32_t bPalette = 0;
  int32_t bPaletteAttached = 0;
  int32_t bClipper = 0;
  HWND hClipperWnd = 0;
  int32_t bClipperAttached = 0;
  RECT rcClient;  // the window's client area on the screen
  int32_t nDesktopBpp = 32;
};

// Surface mode's small state record.
struct DDSTATE {
  RGBTRIPLE rgbTransmit;    // from DDSetTransmit
  RGBTRIPLE rgbTransmit16;  // start-up's colour for 16-bit conversion
  int32_t nNextFontID = 0;
};
