#pragma once
// A picture the dialogs draw into: ARGB pixels (0xAARRGGBB, alpha kept at
// 0xFF), rows top first, with one clipping rectangle that every drawing
// call keeps to.
#include <cstdint>
#include <vector>

namespace ui {

struct Rect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  int32_t Right() const { return x + w; }
  int32_t Bottom() const { return y + h; }
  bool Contains(int32_t px, int32_t py) const {
    return px >= x && py >= y && px < x + w && py < y + h;
  }
  Rect Moved(int32_t dx, int32_t dy) const { return Rect{x + dx, y + dy, w, h}; }
  Rect Inset(int32_t d) const { return Rect{x + d, y + d, w - 2 * d, h - 2 * d}; }
  bool operator==(const Rect&) const = default;
};

Rect Intersect(const Rect& a, const Rect& b);

class Canvas {
 public:
  Canvas(int32_t width, int32_t height, uint32_t fill = 0xFF000000u);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  const std::vector<uint32_t>& Pixels() const { return pixels_; }
  std::vector<uint32_t>& Pixels() { return pixels_; }
  uint32_t At(int32_t x, int32_t y) const;

  // Drawing keeps inside the clip; SetClip intersects with the canvas.
  void SetClip(const Rect& clip);
  void ResetClip();
  const Rect& Clip() const { return clip_; }

  void Put(int32_t x, int32_t y, uint32_t colour);
  void Fill(const Rect& r, uint32_t colour);
  void HLine(int32_t x, int32_t y, int32_t w, uint32_t colour);
  void VLine(int32_t x, int32_t y, int32_t h, uint32_t colour);
  // A one-pixel outline.
  void Frame(const Rect& r, uint32_t colour);
  // Top and left in one colour, bottom and right in the other.
  void Bevel(const Rect& r, uint32_t topLeft, uint32_t bottomRight);
  // Every other pixel of the outline (the focus mark).
  void DottedFrame(const Rect& r, uint32_t colour);
  // Darkens the whole clip area to `percent` of its brightness.
  void Dim(int32_t percent);

 private:
  int32_t width_;
  int32_t height_;
  Rect clip_;
  std::vector<uint32_t> pixels_;
};

}  // namespace ui
