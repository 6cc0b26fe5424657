// Measuring text, and the message-window frame with text inside it.
#include <algorithm>
#include <cstdarg>

#include "media/fx/dd_frame.h"
#include "media/text/font.h"

namespace {

int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

std::string_view BoxCText(const std::string& text) { return std::string_view(text.c_str()); }

}  // namespace

FONTEXTENT cFont::GetTextExtentFixed(const std::string& text) const {
  const std::string_view t = BoxCText(text);
  int64_t lines = 1;
  int64_t longest = 0;
  int64_t chars = 0;
  for (size_t i = 0; i < t.size();) {
    const int32_t n = FontCharBytes(t, i);
    if (n == 1 && t[i] == '\n') {
      ++lines;
      chars = 0;
    } else {
      longest = std::max(longest, ++chars);
    }
    i += static_cast<size_t>(n);
  }
  return FONTEXTENT{Saturate(longest * m_nSpacing), Saturate(lines * m_nLineHeight)};
}

FONTEXTENT cFont::GetTextExtent(const std::string& text) const {
  if (m_nSpacing != 0) return GetTextExtentFixed(text);
  const std::string_view t = BoxCText(text);
  int64_t lines = 0;
  int32_t widest = 0;
  for (size_t start = 0; start <= t.size(); ++lines) {
    size_t end = t.find('\n', start);
    if (end == std::string_view::npos) end = t.size();
    widest = std::max(widest, FontLineWidth(m_Face, t.substr(start, end - start)));
    start = end + 1;
  }
  return FONTEXTENT{widest, Saturate(lines * m_nLineHeight)};
}

void cFont::DrawFrame(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t w, int32_t h) {
  CentreOnFrame(&x, &y, w, h);
  DDDrawFramedBox(target, x, y, w, h, m_lpFrameSurface, m_nFrameSize,
                  static_cast<uint32_t>(m_nFrameColor));
}

void cFont::DrawInBox(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t w, int32_t h,
                      const std::string& text, int32_t nMargin) {
  if (w == 0 || h == 0) {
    const FONTEXTENT e = GetTextExtent(text);
    if (w == 0) w = Saturate(int64_t{nMargin} + e.cx);
    if (h == 0) h = e.cy;
  }
  CentreOnFrame(&x, &y, w, h);
  DDDrawFramedBox(target, x, y, w, h, m_lpFrameSurface, m_nFrameSize,
                  static_cast<uint32_t>(m_nFrameColor));
  Draw(target, Saturate(int64_t{x} + nMargin), y, text, 0);
}

void cFont::CentreOnFrame(int32_t* x, int32_t* y, int32_t w, int32_t h) const {
  const int32_t imageW = m_lpFrameSurface != nullptr ? m_lpFrameSurface->nWidth : 0;
  const int32_t imageH = m_lpFrameSurface != nullptr ? m_lpFrameSurface->nHeight : 0;
  if (*x == kCentre) *x = imageW / 2 - w / 2;
  if (*y == kCentre) *y = imageH / 2 - h / 2;
}

void cFont::DrawInBoxColor(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t w, int32_t h,
                           const std::string& text, int32_t nMargin, int32_t nColor) {
  (void)nColor;
  DrawInBox(target, x, y, w, h, text, nMargin);
}

void cFont::DrawInBoxF(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t w, int32_t h,
                       int32_t nMargin, const char* format, ...) {
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  std::string text = VFormat(format, args);
  va_end(args);
  TruncateText(text, 255);
  DrawInBox(target, x, y, w, h, text, nMargin);
}
