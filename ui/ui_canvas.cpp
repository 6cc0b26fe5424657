#include "ui/ui_canvas.h"

#include <algorithm>

namespace ui {

Rect Intersect(const Rect& a, const Rect& b) {
  const int32_t x0 = std::max(a.x, b.x);
  const int32_t y0 = std::max(a.y, b.y);
  const int32_t x1 = std::min(a.Right(), b.Right());
  const int32_t y1 = std::min(a.Bottom(), b.Bottom());
  if (x1 <= x0 || y1 <= y0) return Rect{x0, y0, 0, 0};
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

Canvas::Canvas(int32_t width, int32_t height, uint32_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      clip_{0, 0, width_, height_},
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

uint32_t Canvas::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Canvas::SetClip(const Rect& clip) { clip_ = Intersect(clip, Rect{0, 0, width_, height_}); }
void Canvas::ResetClip() { clip_ = Rect{0, 0, width_, height_}; }

void Canvas::Put(int32_t x, int32_t y, uint32_t colour) {
  if (!clip_.Contains(x, y)) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = colour;
}

void Canvas::Fill(const Rect& r, uint32_t colour) {
  const Rect c = Intersect(r, clip_);
  for (int32_t y = c.y; y < c.Bottom(); ++y) {
    uint32_t* row = pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    std::fill(row + c.x, row + c.Right(), colour);
  }
}

void Canvas::HLine(int32_t x, int32_t y, int32_t w, uint32_t colour) {
  Fill(Rect{x, y, w, 1}, colour);
}
void Canvas::VLine(int32_t x, int32_t y, int32_t h, uint32_t colour) {
  Fill(Rect{x, y, 1, h}, colour);
}

void Canvas::Frame(const Rect& r, uint32_t colour) { Bevel(r, colour, colour); }

void Canvas::Bevel(const Rect& r, uint32_t topLeft, uint32_t bottomRight) {
  if (r.w <= 0 || r.h <= 0) return;
  HLine(r.x, r.y, r.w, topLeft);
  VLine(r.x, r.y, r.h, topLeft);
  HLine(r.x, r.Bottom() - 1, r.w, bottomRight);
  VLine(r.Right() - 1, r.y, r.h, bottomRight);
}

void Canvas::DottedFrame(const Rect& r, uint32_t colour) {
  if (r.w <= 0 || r.h <= 0) return;
  for (int32_t x = r.x; x < r.Right(); x += 2) {
    Put(x, r.y, colour);
    Put(x, r.Bottom() - 1, colour);
  }
  for (int32_t y = r.y; y < r.Bottom(); y += 2) {
    Put(r.x, y, colour);
    Put(r.Right() - 1, y, colour);
  }
}

void Canvas::Dim(int32_t percent) {
  for (int32_t y = clip_.y; y < clip_.Bottom(); ++y)
    for (int32_t x = clip_.x; x < clip_.Right(); ++x) {
      uint32_t& p =
          pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      const uint32_t r = ((p >> 16) & 0xFF) * static_cast<uint32_t>(percent) / 100;
      const uint32_t g = ((p >> 8) & 0xFF) * static_cast<uint32_t>(percent) / 100;
      const uint32_t b = (p & 0xFF) * static_cast<uint32_t>(percent) / 100;
      p = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
}

}  // namespace ui
