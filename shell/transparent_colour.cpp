#include "shell/transparent_colour.h"

#include "core/load_stop.h"
#include "core/report.h"
#include "media/draw/bmp_reader.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_palette.h"
#include "platform/cp932_literal.h"
#include "project/system_data.h"

bool ChooseTransparentColour(const std::string& paletteFile, KEYCOLOUR& colour) {
  if (g_SystemData.nColourMode == 1) {
    colour = KEYCOLOUR{g_SystemData.rgbTransparent[0], g_SystemData.rgbTransparent[1],
                       g_SystemData.rgbTransparent[2]};
    return true;
  }
  BmpImage image;
  if (LoadBmpFile(paletteFile, image) != BmpError::kNone || image.pixels.empty()) return false;
  // The reader gives every depth's pixels as 8-bit components, top row first.
  const uint32_t first = image.pixels[0];
  colour = KEYCOLOUR{static_cast<uint8_t>(first >> 16), static_cast<uint8_t>(first >> 8),
                     static_cast<uint8_t>(first)};
  return true;
}

bool SetTransparentColour(const std::string& paletteFile) {
  KEYCOLOUR colour;
  if (!ChooseTransparentColour(paletteFile, colour)) {
    if (!LoadStoppedForClose()) DebugLogPrintf("%s", "DDSetTransmit失敗"_sj);
    return false;
  }
  DDSetTransmit(colour.r, colour.g, colour.b);
  // A palette screen keys by the index its pictures hold there (the colour
  // above is what pictures of other depths match); colour mode 1 never runs
  // on one.
  if (DDIsSurfaceMode() && g_DDConfig.nBpp == 8) {
    if (DDSetTransmitFromFile(paletteFile) == 0) {
      if (!LoadStoppedForClose()) DebugLogPrintf("%s", "DDSetTransmit失敗"_sj);
      return false;
    }
  }
  return true;
}
