#include "media/text/font_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "media/draw/dd_globals.h"
#include "media/draw/surface_lock.h"
#include "platform/text_codec.h"

namespace {

int32_t EmOf(int32_t value) {
  const int64_t v = std::llabs(int64_t{value});
  return static_cast<int32_t>(v > fontface::kMaxEm ? fontface::kMaxEm : v);
}

// 8 bits: the first palette entry of exactly the colour, else the nearest
// (squared distance, the lowest number on ties).
uint32_t NearestPaletteNumber(uint32_t red, uint32_t green, uint32_t blue) {
  uint32_t best = 0;
  int64_t bestDistance = INT64_MAX;
  for (uint32_t i = 0; i < 256; ++i) {
    const PALETTEENTRY& e = g_Palette[i];
    const int64_t dr = int64_t{e.peRed} - red, dg = int64_t{e.peGreen} - green,
                  db = int64_t{e.peBlue} - blue;
    const int64_t distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
      if (distance == 0) break;
    }
  }
  return best;
}

// A byte entering a field of maximum m.
uint32_t IntoField(uint32_t c, int32_t max) {
  return max <= 0 ? 0 : (c * static_cast<uint32_t>(max) + 127) / 255;
}

// The value of text pixels below 32 bits: 8 bits a palette number; 16 bits
// each byte put into its field, in texture mode with the alpha bit, or in
// the full-screen back buffer's own format.
uint32_t TextValue(const PIXELRULES& rules, uint32_t red, uint32_t green, uint32_t blue) {
  if (rules.nBpp == 8) return NearestPaletteNumber(red, green, blue);
  const bool back = rules.bTexture && rules.bFullScreenBack;
  const PIXELFORMATINFO& f = back ? rules.fmtBack : rules.fmtTexture;
  uint32_t v = IntoField(red, f.nMaxR) << f.nShiftR | IntoField(green, f.nMaxG) << f.nShiftG |
               IntoField(blue, f.nMaxB) << f.nShiftB;
  if (rules.bTexture && !back) v |= (static_cast<uint32_t>(f.nMaxA) & 1) << f.nShiftA;
  return v;
}

// One glyph's set pixels written into the locked surface, clipped to it
// and to `clip`: at 32 bits the colour 0xRRGGBB, below that `value`.
void PutGlyph(const cSurfaceLock& lock, const PIXELRULES& rules, const fontface::GLYPHBITMAP& g,
              int64_t left, int64_t top, uint32_t rgb, uint32_t value, const RECT& clip) {
  const int64_t x0 = std::max<int64_t>({left, 0, clip.left});
  const int64_t y0 = std::max<int64_t>({top, 0, clip.top});
  const int64_t x1 = std::min<int64_t>({left + g.nWidth, lock.m_nWidth, clip.right});
  const int64_t y1 = std::min<int64_t>({top + g.nHeight, lock.m_nHeight, clip.bottom});
  const uint32_t r = (rgb >> 16) & 0xFF, gr = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  const bool wide = rules.nBpp == 32;
  // Texture mode's 32-bit text is opaque.
  if (wide && rules.bTexture && x0 < x1 && y0 < y1)
    lock.WroteWhole(static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1),
                    static_cast<int32_t>(y1));
  for (int64_t y = y0; y < y1; ++y) {
    const uint8_t* bits = g.Bits.data() + static_cast<size_t>(y - top) * g.nWidth;
    const int32_t row = static_cast<int32_t>(y);
    for (int64_t x = x0; x < x1; ++x) {
      if (bits[x - left] == 0) continue;
      const int32_t column = static_cast<int32_t>(x);
      lock.Put(column, row, wide ? ComposePixel(rules, lock.Get(column, row), r, gr, b) : value);
    }
  }
}

}  // namespace

FONTFACE FontFaceCreate(const std::string& face, int32_t width, int32_t height) {
  FONTFACE f;
  const int32_t em = height == 0 ? kDefaultHeight : EmOf(height);
  f.Size.nFile = fontface::FaceFileOfName(face);
  f.Size.nEmHeight = em;
  const int64_t twice = std::llabs(int64_t{width}) * 2;
  f.Size.nEmWidth =
      width == 0 ? em : static_cast<int32_t>(std::min<int64_t>(twice, fontface::kMaxEm));
  f.Size = fontface::ClampSize(f.Size);
  f.Metrics = fontface::Metrics(f.Size);
  return f;
}

int32_t FontCharBytes(std::string_view text, size_t i) {
  if (i + 1 < text.size() && text::IsLeadByte(static_cast<unsigned char>(text[i])) &&
      text::IsTrailByte(static_cast<unsigned char>(text[i + 1])))
    return 2;
  return 1;
}

uint32_t FontCharCode(std::string_view text, size_t i, int32_t bytes) {
  const uint32_t first = static_cast<unsigned char>(text[i]);
  if (bytes < 2) return first;
  return first << 8 | static_cast<unsigned char>(text[i + 1]);
}

int32_t FontLineWidth(const FONTFACE& face, std::string_view line) {
  int64_t width = 0;
  for (size_t i = 0; i < line.size();) {
    const int32_t n = FontCharBytes(line, i);
    width += fontface::Glyph(face.Size, FontCharCode(line, i, n)).nAdvance;
    i += static_cast<size_t>(n);
  }
  return static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX));
}

int32_t FontCellHeight(const FONTFACE& face) {
  return face.Metrics.nAscent + face.Metrics.nDescent;
}

void FontTextOut(DDSURFACEDATA* surface, const FONTFACE& face, int32_t x, int32_t y,
                 std::string_view line, uint32_t rgb, const RECT* clip) {
  if (surface == nullptr || line.empty()) return;
  cSurfaceLock lock(surface);
  if (!lock.Locked()) return;
  const RECT bounds = clip != nullptr ? *clip : RECT{0, 0, lock.m_nWidth, lock.m_nHeight};
  const PIXELRULES rules = DDPixelRules(lock.m_lpSD);
  const uint32_t value =
      rules.nBpp == 32 ? 0 : TextValue(rules, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  int64_t pen = x;
  const int64_t baseline = int64_t{y} + face.Metrics.nAscent;
  for (size_t i = 0; i < line.size();) {
    const int32_t n = FontCharBytes(line, i);
    const fontface::GLYPHBITMAP& g = fontface::Glyph(face.Size, FontCharCode(line, i, n));
    i += static_cast<size_t>(n);
    PutGlyph(lock, rules, g, pen + g.nLeft, baseline - g.nTop, rgb, value, bounds);
    pen += g.nAdvance;
    if (pen - face.Size.nEmWidth >= lock.m_nWidth) break;  // nothing further can show
  }
}
