#pragma once
// The dialogs' own text: CP932 strings drawn in the proportional IPA Gothic
// face at 12 pixels (the size of a 9-point dialog font), monochrome, with
// the glyphs of platform/font_face.  It needs nothing of the drawing layer,
// so boxes and dialogs draw before it starts and after it has ended.
#include <cstdint>
#include <string>

#include "ui/ui_canvas.h"

namespace ui {

constexpr int32_t kTextEm = 12;

// The height of one line and where its baseline lies below the line's top.
int32_t LineHeight();
int32_t Ascent();

// Bytes of the character at `pos` (2 for a lead byte followed by a
// trail byte, else 1; 0 at the end).
int32_t CharBytes(const std::string& text, size_t pos);
// The start of the character before `pos` (0 at the start).
size_t PrevCharStart(const std::string& text, size_t pos);

// Width in pixels of a text of one line (a line feed and a carriage return
// draw nothing).
int32_t TextWidth(const std::string& cp932);
// The width of the first `bytes` bytes.
int32_t TextWidth(const std::string& cp932, size_t bytes);

// Draws one line with its top at y; returns the pen's x after it.
int32_t DrawText(Canvas& canvas, int32_t x, int32_t y, const std::string& cp932, uint32_t colour);
// Draws a line centred in a rectangle (vertically too), at the dialogs'
// size or at another em (the icons' marks).
void DrawTextCentred(Canvas& canvas, const Rect& r, const std::string& cp932, uint32_t colour,
                     int32_t em = kTextEm);

// The byte offset of the character boundary nearest to `x` pixels from
// the start of the line.
size_t OffsetAtX(const std::string& cp932, int32_t x);

}  // namespace ui
