// Drawing text: where it is composed, the fixed-pitch and proportional
// layouts, single glyphs and icons.
#include <cstdarg>

#include "core/numeric.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_queue_scope.h"
#include "media/text/font.h"
#include "media/draw/surface_lock.h"
#include "platform/cp932_literal.h"

namespace {

// Text as a C string holds it: up to its first zero byte.
std::string_view DrawCText(std::string_view text) { return text.substr(0, text.find('\0')); }


constexpr std::string_view kFullWidthSpace = "　"_sj;

}  // namespace

void cFont::Draw(DDSURFACEDATA* target, int32_t x, int32_t y, const std::string& text,
                 int32_t bLettersAsText) {
  if (target == nullptr || !m_bCreated) return;
  const std::string& t = text;
  const int32_t icon = m_bIcon && !bLettersAsText ? 1 : 0;
  if (DDIsTextureMode()) {
    DDSURFACEDATA* resolved = target;
    DDResolveAlias(&resolved);
    DDResolveVirtual(&resolved);
    if (!resolved->lpDT) return;
    if (resolved->lpDT->bRenderTarget) {
      LayoutText(target, x, y, target, x, y, t, icon);
      DrawIcon(target, x, y, t, icon);
      return;
    }
    const FONTEXTENT e = GetTextExtent(t);
    DDFillRectTransparent(&m_Work, 0, 0, e.cx, e.cy);
    LayoutText(&m_Work, 0, 0, target, x, y, t, icon);
    DrawIcon(&m_Work, 0, 0, t, icon);
    DDBlt(target, x, y, e.cx, e.cy, &m_Work, 0, 0, 1);
    return;
  }
  if (!DDIsSurfaceMode()) return;
  const FONTEXTENT e = GetTextExtent(t);
  DDFillRectTransparent(&m_Work, 0, 0, e.cx, e.cy);
  LayoutText(&m_Work, 0, 0, target, x, y, t, icon);
  DDBlt(target, x, y, e.cx, e.cy, &m_Work, 0, 0, 1);
  DrawIcon(target, x, y, t, icon);
}

void cFont::DrawF(DDSURFACEDATA* target, int32_t x, int32_t y, const char* format, ...) {
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  std::string text = VFormat(format, args);
  va_end(args);
  TruncateText(text, 255);
  Draw(target, x, y, text, 0);
}

void cFont::LayoutText(DDSURFACEDATA* dst, int32_t x, int32_t y, DDSURFACEDATA* target, int32_t tx,
                       int32_t ty, const std::string& text, int32_t bIcon) {
  const std::string_view t = DrawCText(text);
  cQueueScope queue(1);
  const uint32_t rgb = TextRgb();
  if (m_nSpacing == 0) {
    int64_t line = y;
    for (size_t start = 0; start <= t.size();) {
      size_t end = t.find('\n', start);
      if (end == std::string_view::npos) end = t.size();
      if (FitsInt32(line))
        FontTextOut(dst, m_Face, x, static_cast<int32_t>(line), t.substr(start, end - start), rgb);
      line += m_nLineHeight;
      start = end + 1;
    }
    return;
  }
  const bool fast = UsesSheets() && target != nullptr;
  const bool icons = bIcon && HasIconSurface();
  cFastFont* half = m_lpFastFont_Half.get();
  cFastFont* full = m_lpFastFont_FullAdd.get();
  int64_t column = 0;
  int64_t line = 0;
  for (size_t i = 0; i < t.size();) {
    const int32_t n = FontCharBytes(t, i);
    const std::string_view ch = t.substr(i, static_cast<size_t>(n));
    i += static_cast<size_t>(n);
    const int64_t px = x + column, py = y + line;
    const int64_t qx = tx + column, qy = ty + line;
    const bool drawable = FitsInt32(px) && FitsInt32(py) && FitsInt32(qx) && FitsInt32(qy);
    const auto X = [](int64_t v) { return static_cast<int32_t>(v); };
    if (n == 1) {
      const char c = ch[0];
      if (c == '\n') {
        line += m_nLineHeight;
        column = 0;
        continue;
      }
      if (c != ' ' && !(icons && c >= 'a' && c <= 'z') && drawable) {
        if (fast)
          half->DrawHalf(target, X(qx), X(qy), static_cast<uint8_t>(c), 1);
        else
          DrawGlyph(dst, X(px), X(py), ch);
      }
      column += m_nSpacing;
      continue;
    }
    if (drawable) {
      if (ch == kFullWidthSpace || !fast) {
        DrawGlyph(dst, X(px), X(py), ch);
      } else if (!full->DrawFull(target, X(qx), X(qy), ch.data(), 1)) {
        if (full->AddChar(ch.data())) {
          const int32_t cell = full->m_nCount - 1;
          DrawGlyphInCell(*full, cell, ch);
          full->DrawFull(target, X(qx), X(qy), ch.data(), 1);
        } else {
          DrawGlyph(dst, X(px), X(py), ch);
        }
      }
    }
    column += m_nSpacing;
  }
}

void cFont::DrawGlyph(DDSURFACEDATA* dst, int32_t x, int32_t y, std::string_view ch,
                      const RECT* clip) {
  int64_t gx = x;
  int64_t gy = y;
  if (m_bCentre) {
    gx += (int64_t{m_nSpacing} - FontLineWidth(m_Face, ch)) / 2;
    gy += (int64_t{m_nLineHeight} - FontCellHeight(m_Face)) / 2;
  } else if (ch.size() == 1) {
    gx += m_nSpacing / 8;
    gy += m_nLineHeight / 16 - 1;
  }
  if (FitsInt32(gx) && FitsInt32(gy))
    FontTextOut(dst, m_Face, static_cast<int32_t>(gx), static_cast<int32_t>(gy), ch, TextRgb(),
                clip);
}

void cFont::DrawGlyphInCell(cFastFont& sheet, int32_t cell, std::string_view ch) {
  const int32_t x = sheet.CellX(cell), y = sheet.CellY(cell);
  const RECT bounds{x, y, x + sheet.m_nCellWidth, y + sheet.m_nCellHeight};
  DrawGlyph(&sheet.m_Sheet, x, y, ch, &bounds);
}

void cFont::DrawIcon(DDSURFACEDATA* target, int32_t x, int32_t y, const std::string& text,
                     int32_t bIcon) {
  if (!bIcon || !HasIconSurface() || m_nSpacing == 0) return;
  const std::string_view t = DrawCText(text);
  cQueueScope queue(0);
  int64_t column = 0;
  int64_t line = 0;
  for (size_t i = 0; i < t.size();) {
    const int32_t n = FontCharBytes(t, i);
    const char c = t[i];
    i += static_cast<size_t>(n);
    if (n == 1 && c == '\n') {
      line += m_nLineHeight;
      column = 0;
      continue;
    }
    const int64_t cell = int64_t{c - 'a'} * m_nSpacing;
    if (n == 1 && c >= 'a' && c <= 'z' && FitsInt32(x + column) && FitsInt32(y + line) && FitsInt32(cell))
      DDBlt(target, static_cast<int32_t>(x + column), static_cast<int32_t>(y + line), m_nSpacing,
            m_nLineHeight, m_lpIconSurface, static_cast<int32_t>(cell), 0, 1);
    column += m_nSpacing;
  }
}
