#include "ui/ui_text.h"

#include <cstdlib>

#include "platform/font_face.h"
#include "platform/text_codec.h"

namespace ui {
namespace {

constexpr fontface::FACESIZE kTextFace{fontface::kFaceProportional, kTextEm, kTextEm};

fontface::FACESIZE FaceAt(int32_t em) {
  return fontface::FACESIZE{fontface::kFaceProportional, em, em};
}

uint32_t CodeAt(const std::string& t, size_t pos, int32_t bytes) {
  const auto c = static_cast<unsigned char>(t[pos]);
  if (bytes == 2) return (static_cast<uint32_t>(c) << 8) | static_cast<unsigned char>(t[pos + 1]);
  return c;
}

bool Invisible(uint32_t code) { return code == '\r' || code == '\n'; }

}  // namespace

int32_t LineHeight() {
  const fontface::FACEMETRICS m = fontface::Metrics(kTextFace);
  return m.bLoaded ? m.nAscent + m.nDescent : kTextEm + 2;
}

int32_t Ascent() {
  const fontface::FACEMETRICS m = fontface::Metrics(kTextFace);
  return m.bLoaded ? m.nAscent : kTextEm;
}

int32_t CharBytes(const std::string& text, size_t pos) {
  if (pos >= text.size()) return 0;
  if (pos + 1 < text.size() && text::IsLeadByte(static_cast<unsigned char>(text[pos])) &&
      text::IsTrailByte(static_cast<unsigned char>(text[pos + 1])))
    return 2;
  return 1;
}

size_t PrevCharStart(const std::string& text, size_t pos) {
  size_t i = 0, last = 0;
  while (i < pos && i < text.size()) {
    last = i;
    i += static_cast<size_t>(CharBytes(text, i));
  }
  return last;
}

int32_t TextWidth(const std::string& cp932) { return TextWidth(cp932, cp932.size()); }

int32_t TextWidth(const std::string& cp932, size_t bytes) {
  int32_t w = 0;
  for (size_t i = 0; i < bytes && i < cp932.size();) {
    const int32_t n = CharBytes(cp932, i);
    const uint32_t code = CodeAt(cp932, i, n);
    if (!Invisible(code)) w += fontface::Glyph(kTextFace, code).nAdvance;
    i += static_cast<size_t>(n);
  }
  return w;
}

namespace {

int32_t DrawAt(Canvas& canvas, int32_t x, int32_t baseline, const std::string& cp932,
               uint32_t colour, const fontface::FACESIZE& face) {
  for (size_t i = 0; i < cp932.size();) {
    const int32_t n = CharBytes(cp932, i);
    const uint32_t code = CodeAt(cp932, i, n);
    i += static_cast<size_t>(n);
    if (Invisible(code)) continue;
    const fontface::GLYPHBITMAP& g = fontface::Glyph(face, code);
    for (int32_t gy = 0; gy < g.nHeight; ++gy)
      for (int32_t gx = 0; gx < g.nWidth; ++gx)
        if (g.Bits[static_cast<size_t>(gy * g.nWidth + gx)] != 0)
          canvas.Put(x + g.nLeft + gx, baseline - g.nTop + gy, colour);
    x += g.nAdvance;
  }
  return x;
}

}  // namespace

int32_t DrawText(Canvas& canvas, int32_t x, int32_t y, const std::string& cp932, uint32_t colour) {
  return DrawAt(canvas, x, y + Ascent(), cp932, colour, kTextFace);
}

void DrawTextCentred(Canvas& canvas, const Rect& r, const std::string& cp932, uint32_t colour,
                     int32_t em) {
  if (em == kTextEm) {
    DrawText(canvas, r.x + (r.w - TextWidth(cp932)) / 2, r.y + (r.h - LineHeight()) / 2, cp932,
             colour);
    return;
  }
  const fontface::FACESIZE face = FaceAt(em);
  const fontface::FACEMETRICS m = fontface::Metrics(face);
  int32_t w = 0;
  for (size_t i = 0; i < cp932.size(); ++i)
    w += fontface::Glyph(face, static_cast<unsigned char>(cp932[i])).nAdvance;
  DrawAt(canvas, r.x + (r.w - w) / 2, r.y + (r.h - m.nAscent - m.nDescent) / 2 + m.nAscent, cp932,
         colour, face);
}

size_t OffsetAtX(const std::string& cp932, int32_t x) {
  int32_t pen = 0;
  for (size_t i = 0; i < cp932.size();) {
    const int32_t n = CharBytes(cp932, i);
    const int32_t advance = TextWidth(cp932.substr(i, static_cast<size_t>(n)));
    if (x < pen + advance / 2) return i;
    pen += advance;
    i += static_cast<size_t>(n);
  }
  return cp932.size();
}

}  // namespace ui
