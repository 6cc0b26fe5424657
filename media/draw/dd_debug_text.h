#pragma once
// Debug text: single-byte characters drawn from a font image whose cells
// are laid out 16 to a row by character code.
#include <cstdint>
#include <string>

#include "core/report.h"
#include "media/draw/dd_types.h"

// The cell of a character: column = low four bits, row = high four bits,
// less 10 for 0xA6..0xBF and less 4 for 0xC0..0xDD (the half-width kana
// packed into rows the sheet has free).
void DDDebugTextCell(uint8_t c, int32_t* column, int32_t* row);

// Draws `text` at (x, y) with cells of the given size, each glyph a
// transparent blit.  The pen moves on by the cell width; a line feed, or
// the pen reaching the screen's width, goes on at x one cell lower.  In
// texture mode the glyphs go through the draw queue (the caller's, when one
// is open).
void DDDebugText(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nCellWidth,
                 int32_t nCellHeight, DDSURFACEDATA* lpFont, const std::string& text);
// The same with a printf format (at most 255 bytes of text).
void DDDebugTextF(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nCellWidth,
                  int32_t nCellHeight, DDSURFACEDATA* lpFont, const char* format, ...)
    PLAYER_PRINTF(7, 8);

// The frame timing's overlay writer: 8 x 16 cells on BackBuffer.
void DDOverlayText(DDSURFACEDATA* lpFont, int32_t x, int32_t y, const std::string& text);
