#pragma once
// The text layer under the fonts: what the fonts ask of the platform's font
// functions (make a font of a face name and size, measure a line, put a
// line of glyphs on a surface), built on the glyphs of platform/font_face.h.
//
// Sizes: the em is the asked height (a negative height means the same
// size; 0 takes kDefaultHeight); a non-zero width is the average width of
// a character, half the em, so the em is twice that wide.  A line is drawn
// with the top of its cell at y: the baseline lies the face's ascent below.
// Glyph pixels take the colour exactly (no smoothing); everything else is
// left as it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "media/draw/dd_types.h"
#include "platform/font_face.h"

struct FONTFACE {
  fontface::FACESIZE Size;
  fontface::FACEMETRICS Metrics;
};

constexpr int32_t kDefaultHeight = 12;

// A face for the name and size asked (see above).
FONTFACE FontFaceCreate(const std::string& face, int32_t width, int32_t height);

// The bytes of the character at text[i]: 2 for a lead byte with a valid
// trail byte after it, else 1.
int32_t FontCharBytes(std::string_view text, size_t i);
// The CP932 code of the character of `bytes` bytes at text[i].
uint32_t FontCharCode(std::string_view text, size_t i, int32_t bytes);

// Width of one line (the advances of its characters) and the height of a
// cell (ascent + descent).
int32_t FontLineWidth(const FONTFACE& face, std::string_view line);
int32_t FontCellHeight(const FONTFACE& face);

// Puts one line on the surface with the top of its cell at (x, y), in the
// colour 0xRRGGBB, clipped to the surface's logical size (alias and virtual
// back buffer followed in texture mode) and, when given, to `clip`.  A lost
// surface takes nothing.
void FontTextOut(DDSURFACEDATA* surface, const FONTFACE& face, int32_t x, int32_t y,
                 std::string_view line, uint32_t rgb, const RECT* clip = nullptr);
