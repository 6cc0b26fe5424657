// Fuzz target: a bitmap file into surfaces in both modes of the renderer
// (texture mode also at 16 bits, surface mode at 32, 16 and 8 bits).
// The file is decoded from memory, then, in texture mode and in surface
// mode each, loaded as a surface (with and without the colour key and the
// palette-index map, mirrored by frames), read back, recopied after a
// simulated loss, and used as a palette file and as the transparent
// colour's file.  The BMP header's four reserved bytes, which the reader
// ignores, choose the options: byte 6 the flags, byte 7 the mirror width
// in pixels, byte 8 the mirror height.  A flag makes the rows of each mode
// one load, sharing the file's decode (picture_share.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/winmsg.h"
#include "fuzz/support/fuzz_game.h"
#include "media/draw/bmp_reader.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_image.h"
#include "media/draw/dd_init.h"
#include "media/draw/dd_palette.h"
#include "media/draw/dd_restore.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_test_hooks.h"
#include "media/draw/picture_share.h"
#include "media/fx/fx_tint.h"
#include "platform/mouse_cursor.h"

namespace {

struct Options {
  int32_t colorKey = 0;
  int32_t indexMap = 0;
  int32_t alias = 0;
  int32_t memType = DTMEMORYTYPE_VIDEO_RT;
  int32_t mirrorWidth = 0;
  int32_t mirrorHeight = 0;
  bool shared = false;
};

Options OptionsOf(const uint8_t* data, size_t size) {
  Options o;
  const uint8_t flags = size > 6 ? data[6] : 0;
  o.colorKey = flags & 1;
  o.indexMap = (flags >> 1) & 1;
  o.alias = (flags >> 2) & 1;
  o.memType = (flags >> 3) % 3;
  o.shared = ((flags >> 5) & 1) != 0;
  o.mirrorWidth = size > 7 ? data[7] : 0;
  o.mirrorHeight = size > 8 ? data[8] : 0;
  return o;
}

// Texture mode windowed at 32 bits or full screen at 16; surface mode
// windowed at 32 bits or full screen at 8 and 16 (palette indices, R5G6B5).
void InMode(bool texture, int32_t bpp, const Options& o) {
  const int32_t windowed = bpp == 32 ? 1 : 0;
  if (!DDInit(texture ? 1 : 0, g_hMainWindow, 64, 48, bpp, 0, windowed, 1, 60, 0, nullptr, nullptr,
              0)) {
    DDRelease();
    return;
  }
  DDSetTransmit(255, 0, 255);
  std::vector<uint32_t> pixels;
  std::optional<cPictureShareScope> share;
  if (o.shared) share.emplace();
  {
    DDSURFACEDATA plain;
    if (DDCreateSurfaceFromFile(&plain, "pic.bmp", o.colorKey, bpp, 0, o.memType, 0, o.indexMap, 0,
                                0, 0) == DDSURF_OK) {
      DDReadSurfacePixels(&plain, pixels, nullptr, nullptr);
      // The display lost and made again: the surface reloaded from its file.
      if (texture) {
        DDTestLoseDevice(0);
        DDRestoreSurface();
      } else {
        DDTestLoseSurfaces();
        DDRestoreLost(&plain);
        DDRecopySurface(&plain, bpp);
      }
      if (o.alias) {
        DDSURFACEDATA alias;
        DDCreateSurfaceFromFile(&alias, "pic.bmp", o.colorKey, bpp, 0, o.memType, 1, 0,
                                o.mirrorWidth, 0, 0);
        DDReleaseSurface(&alias);
      }
    }
    DDReleaseSurface(&plain);
  }
  {
    DDSURFACEDATA mirrored;
    if (DDCreateSurfaceFromFile(&mirrored, "pic.bmp", o.colorKey, bpp, 1, o.memType, 0, o.indexMap,
                                o.mirrorWidth, o.mirrorHeight, 0) == DDSURF_OK)
      DDReadSurfacePixels(&mirrored, pixels, nullptr, nullptr);
    DDReleaseSurface(&mirrored);
  }
  int32_t over = 0;
  DDCheckBitmapSize(&over, "pic.bmp", 640, 480);
  PALETTE palette{};
  DDLoadPaletteFromFile(palette, "pic.bmp");
  DDSetTransmitFromFile("pic.bmp");
  ReadFile64K("pic.bmp", g_BlendTable);
  share.reset();
  DDRelease();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  DDTestResetHooks();
  hostcursor::ResetCursor();
  g_Palette = PALETTE{};
  g_PaletteSaved = PALETTE{};
  g_DDTransmit = 0;
  g_BlendTable = BLENDTABLE{};

  BmpImage image;
  DecodeBmp(data, size, image);
  fuzz::WriteGameFile("pic.bmp", data, size);
  const Options o = OptionsOf(data, size);
  InMode(true, 32, o);
  InMode(true, 16, o);
  for (const int32_t bpp : {32, 16, 8}) InMode(false, bpp, o);

  DDTestResetHooks();
  hostcursor::ResetCursor();
  g_Palette = PALETTE{};
  g_PaletteSaved = PALETTE{};
  g_DDTransmit = 0;
  g_BlendTable = BLENDTABLE{};
  return 0;
}
