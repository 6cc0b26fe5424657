#pragma once
// An 8-bit picture on the demo palette, drawn by code: filled and framed
// rectangles, discs, lines, triangles and text (the IPA Gothic glyphs the
// fonts of the drawing layer use), written as an 8-bit BMP file.
// Drawing outside the picture is clipped.
#include <cstdint>
#include <string>
#include <vector>

namespace demo {

class Canvas {
 public:
  Canvas(int32_t width, int32_t height, uint8_t fill = 0);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  uint8_t Get(int32_t x, int32_t y) const;
  void Set(int32_t x, int32_t y, uint8_t colour);

  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour);
  // A one-pixel outline of the rectangle.
  void Frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour);
  // Pixels whose centre lies within `radius` of (cx, cy), in halves of a
  // pixel: (2 cx + 1) / 2 is the centre of pixel cx.
  void Disc(int32_t cx2, int32_t cy2, int32_t radius2, uint8_t colour);
  void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);
  // Fills the triangle (pixels whose centre is inside or on an edge).
  void Triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                uint8_t colour);
  // Rows y to y + h - 1 coloured from `from` to `to` shade by shade (the
  // palette numbers between them, in order).
  void VerticalRamp(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t from, uint8_t to);

  // CP932 text at the given em (fixed-pitch face), its cell's top-left at
  // (x, y); with an outline colour other than 0 each glyph gets a
  // one-pixel outline.  Returns the pen's advance.
  int32_t Text(int32_t x, int32_t y, int32_t em, const std::string& text, uint8_t colour,
               uint8_t outline = 0);
  // The advance of a text at an em, without drawing.
  static int32_t TextWidth(int32_t em, const std::string& text);
  // Text centred in the box.
  void TextCentred(int32_t x, int32_t y, int32_t w, int32_t h, int32_t em, const std::string& text,
                   uint8_t colour, uint8_t outline = 0);

  // Copies another canvas (its pixels of colour 0 skipped) to (x, y).
  void Paste(const Canvas& from, int32_t x, int32_t y);
  // The picture mirrored left to right.
  Canvas Mirrored() const;

  // The 8-bit BMP file (bottom-up, 256-colour table of the demo palette).
  std::string Bmp() const;

 private:
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int32_t width_;
  int32_t height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace demo
