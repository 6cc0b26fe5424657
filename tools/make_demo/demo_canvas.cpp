#include "tools/make_demo/demo_canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/font_face.h"
#include "platform/text_codec.h"
#include "tests/media/draw/bmp_builder.h"
#include "tools/make_demo/demo_palette.h"

namespace demo {
namespace {

// The CP932 codes of a text: one byte, or lead << 8 | trail.
std::vector<uint32_t> Codes(const std::string& text) {
  std::vector<uint32_t> codes;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (text::IsLeadByte(c) && i + 1 < text.size()) {
      codes.push_back(static_cast<uint32_t>(c) << 8 | static_cast<unsigned char>(text[i + 1]));
      ++i;
    } else {
      codes.push_back(c);
    }
  }
  return codes;
}

fontface::FACESIZE Face(int32_t em) {
  fontface::FACESIZE size;
  size.nFile = fontface::kFaceFixed;
  size.nEmWidth = em;
  size.nEmHeight = em;
  return size;
}

// Twice the signed area of (a, b, p), p given in halves of a pixel.
int64_t Edge(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t px2, int32_t py2) {
  return int64_t{2 * bx - 2 * ax} * (py2 - 2 * ay) - int64_t{2 * by - 2 * ay} * (px2 - 2 * ax);
}

}  // namespace

Canvas::Canvas(int32_t width, int32_t height, uint8_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

uint8_t Canvas::Get(int32_t x, int32_t y) const {
  return Inside(x, y) ? pixels_[static_cast<size_t>(y) * width_ + x] : 0;
}

void Canvas::Set(int32_t x, int32_t y, uint8_t colour) {
  if (Inside(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

void Canvas::Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
  for (int32_t j = std::max(y, 0); j < std::min(y + h, height_); ++j)
    for (int32_t i = std::max(x, 0); i < std::min(x + w, width_); ++i) Set(i, j, colour);
}

void Canvas::Frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
  Fill(x, y, w, 1, colour);
  Fill(x, y + h - 1, w, 1, colour);
  Fill(x, y, 1, h, colour);
  Fill(x + w - 1, y, 1, h, colour);
}

void Canvas::Disc(int32_t cx2, int32_t cy2, int32_t radius2, uint8_t colour) {
  const int64_t limit = int64_t{radius2} * radius2;
  for (int32_t y = (cy2 - radius2) / 2 - 1; y <= (cy2 + radius2) / 2 + 1; ++y)
    for (int32_t x = (cx2 - radius2) / 2 - 1; x <= (cx2 + radius2) / 2 + 1; ++x) {
      const int64_t dx = 2 * x + 1 - cx2, dy = 2 * y + 1 - cy2;
      if (dx * dx + dy * dy <= limit) Set(x, y, colour);
    }
}

void Canvas::Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  const int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int32_t err = dx + dy;
  for (;;) {
    Set(x0, y0, colour);
    if (x0 == x1 && y0 == y1) return;
    const int32_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::Triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      uint8_t colour) {
  const int32_t left = std::min({x0, x1, x2}), right = std::max({x0, x1, x2});
  const int32_t top = std::min({y0, y1, y2}), bottom = std::max({y0, y1, y2});
  for (int32_t y = top; y <= bottom; ++y)
    for (int32_t x = left; x <= right; ++x) {
      const int64_t a = Edge(x0, y0, x1, y1, 2 * x + 1, 2 * y + 1);
      const int64_t b = Edge(x1, y1, x2, y2, 2 * x + 1, 2 * y + 1);
      const int64_t c = Edge(x2, y2, x0, y0, 2 * x + 1, 2 * y + 1);
      if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) Set(x, y, colour);
    }
}

void Canvas::VerticalRamp(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t from, uint8_t to) {
  const int32_t steps = std::abs(to - from) + 1;
  for (int32_t j = 0; j < h; ++j) {
    const int32_t k = j * steps / std::max(h, 1);
    Fill(x, y + j, w, 1, static_cast<uint8_t>(from <= to ? from + k : from - k));
  }
}

int32_t Canvas::Text(int32_t x, int32_t y, int32_t em, const std::string& text, uint8_t colour,
                     uint8_t outline) {
  const fontface::FACESIZE face = Face(em);
  const int32_t ascent = fontface::Metrics(face).nAscent;
  int32_t pen = 0;
  for (const uint32_t code : Codes(text)) {
    const fontface::GLYPHBITMAP& g = fontface::Glyph(face, code);
    const int32_t left = x + pen + g.nLeft, top = y + ascent - g.nTop;
    for (int32_t pass = outline != 0 ? 0 : 1; pass < 2; ++pass)
      for (int32_t j = 0; j < g.nHeight; ++j)
        for (int32_t i = 0; i < g.nWidth; ++i) {
          if (g.Bits[static_cast<size_t>(j) * g.nWidth + i] == 0) continue;
          if (pass == 1) {
            Set(left + i, top + j, colour);
            continue;
          }
          for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) Set(left + i + dx, top + j + dy, outline);
        }
    pen += g.nAdvance;
  }
  return pen;
}

int32_t Canvas::TextWidth(int32_t em, const std::string& text) {
  int32_t pen = 0;
  for (const uint32_t code : Codes(text)) pen += fontface::Glyph(Face(em), code).nAdvance;
  return pen;
}

void Canvas::TextCentred(int32_t x, int32_t y, int32_t w, int32_t h, int32_t em,
                         const std::string& text, uint8_t colour, uint8_t outline) {
  const fontface::FACEMETRICS m = fontface::Metrics(Face(em));
  const int32_t textHeight = m.nAscent + m.nDescent;
  Text(x + (w - TextWidth(em, text)) / 2, y + (h - textHeight) / 2, em, text, colour, outline);
}

void Canvas::Paste(const Canvas& from, int32_t x, int32_t y) {
  for (int32_t j = 0; j < from.height_; ++j)
    for (int32_t i = 0; i < from.width_; ++i)
      if (const uint8_t c = from.Get(i, j); c != 0) Set(x + i, y + j, c);
}

Canvas Canvas::Mirrored() const {
  Canvas out(width_, height_);
  for (int32_t j = 0; j < height_; ++j)
    for (int32_t i = 0; i < width_; ++i) out.Set(width_ - 1 - i, j, Get(i, j));
  return out;
}

std::string Canvas::Bmp() const {
  std::vector<uint32_t> table;
  for (const Rgb& c : DemoPalette())
    table.push_back(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
  return Bmp8(width_, height_, table,
              [this](int32_t x, int32_t y) { return static_cast<uint32_t>(Get(x, y)); });
}

}  // namespace demo
