#pragma once
// Digit sheets and the numbers drawn from them.
//
// A digit sheet is a strip of ten cells, "0123456789" drawn by a font of
// fixed pitch: cell width the font's spacing, height its line height.  The
// program has one per system font (g_ExtraSurface, from g_ExtraBmpDesc).
// A number is drawn from any strip of digit cells: digit d is the cell at
// (strip x + cell width x d, strip y).
#include <cstdint>

#include "media/draw/dd_types.h"
#include "media/text/font.h"

// Makes surface i empty, spacing x 10 by line height of font row i (with
// descriptor i's colour key, memory types and alias) and draws the digits
// on it with font i.  1, or 0 when a surface could not be made.
int32_t CreateDigitFonts(DDSURFACEDATA* lpSurfaces, const BMPFILEDESC* lpBmpDesc, int32_t nCount,
                         cFont* lpFonts, const FONTDESC* lpFontDesc);
// Fills the surface with its transparent value (DDFillSurfaceTransparent:
// palette colour 0 in texture mode and on a sheet without a key) and draws
// "0123456789" at (0, 0).
void DrawDigitSheet(DDSURFACEDATA* surface, cFont* font);

// After a lost device or lost surfaces, once the fonts have their glyph
// sheets again: a sheet lost in surface mode is restored (one in system
// memory is never lost), and every sheet that came back empty, flagged
// `bLost`, is drawn again with font i and the flag cleared.
void RestoreDigitSheets(DDSURFACEDATA* lpSurfaces, cFont* lpFonts, int32_t nCount);
// The program's three sheets with the system fonts (the recovery of
// dd_restore.h calls it right after the fonts' own restore).
void RestoreExtraSurfaces();

// Draws the decimal digits of `value` from x on, one cell each.  A number
// shorter than `digits` is right-aligned in that many cells, or centred
// (half the shift, rounded down) with bCentre; a longer one starts at x.
// A negative value draws the digits of its magnitude.
void DDDrawNumber(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nCellWidth,
                  int32_t nCellHeight, DDSURFACEDATA* lpStrip, int32_t nStripX, int32_t nStripY,
                  int32_t bTransparent, int32_t value, int32_t digits, int32_t bCentre);
