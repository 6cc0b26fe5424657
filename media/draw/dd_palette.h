#pragma once
// Palette numbers and the transparent colour.
//
// Every colour game data gives is a palette number 0..255 into g_Palette.
// In texture mode number 0 means transparent; in surface mode it is entry
// 0's colour like any other.
#include <cstdint>
#include <string>

#include "media/draw/dd_types.h"

// The pixel value of a palette number.  Texture mode at 32 bits: 0 gives the
// transparent texel value, others 0xFF000000 | red << 16 | green << 8 | blue.
// Surface mode: at 8 bits the number itself (an index), at 16 bits the
// entry's components (kept in the screen format's ranges) packed, at 32
// bits red << 16 | green << 8 | blue.  A number above 255 is debug-logged
// and gives 0 in both modes.
uint32_t PalNumToRGB(uint32_t dwPalNum);
// Surface mode at 16 bits: entry `n` packed in the screen's format.  Texture
// mode debug-logs that it has none and gives 0.
uint32_t DDPalToRGB16(uint32_t n);

// Sets the transparent colour.  Surface mode takes every form of it from
// this one colour: the state record's two triples (the second is what
// bitmaps are compared with when they are converted) and, at 16 and 32
// bits, the transparent value (16 bits: each component a Field16, as bitmaps,
// with a debug-log text and, while the debug log is on, a box showing the
// value).  At 8 bits the transparent value is an index and stays.
void DDSetTransmit(uint8_t cbRed, uint8_t cbGreen, uint8_t cbBlue);
// Takes the transparent colour from the first pixel of a bitmap file.
// Surface mode: its colour as the file gives it sets every form as
// DDSetTransmit does; at 8 bits the transparent value is the pixel's index
// in an 8-bit file, index 0 for a file of another depth.  1, or 0 when the
// file cannot be loaded.
int32_t DDSetTransmitFromFile(const std::string& file);
// Reads `palette` from a bitmap file.  At 8 bits (surface mode): an 8-bit
// file's colour table, any other file's pixels as DDSetPalette_UnPal reads
// them (as bytes); entries 0..9 and 246..255 flagged PC_EXPLICIT, the
// others PC_RESERVED; then all 256 entries go to the display palette.
// Above 8 bits: the pixels of the file loaded at the screen's depth.  1, or
// 0 when the file is not a loadable BMP; a file that loads but cannot be
// made a surface leaves the table as it was.
int32_t DDLoadPaletteFromFile(PALETTE& palette, const std::string& file);
// Reads a palette from the 16 x 16 pixels at columns 0..15 of rows 8..23 of
// a surface (entry 16 r + c from pixel (c, 8 + r)); pixels the surface does
// not have leave their entries as they were.  Texture mode takes only
// pixels with alpha, with the alpha byte as the flag.  Surface mode at 16
// bits keeps the components in the screen format's ranges.  Nothing at 8
// bits.  Returns 1.
int32_t DDSetPalette_UnPal(PALETTE& palette, DDSURFACEDATA* surface);
