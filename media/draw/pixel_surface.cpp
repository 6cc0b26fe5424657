#include "media/draw/pixel_surface.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include "media/draw/alpha_summary.h"
#include "media/draw/picture_budget.h"
#include "media/draw/row_kernels.h"

std::shared_ptr<cPixelSurface> cPixelSurface::Make(int32_t width, int32_t height,
                                                   D3DFORMAT format) {
  const int32_t bytes = FormatBytes(format);
  if (bytes == 0 || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    return nullptr;
  if (int64_t{width} * height > kMaxPixels) return nullptr;
  // Rows start on a 4-byte boundary, as the platform's surfaces do.
  const int32_t pitch = (width * bytes + 3) / 4 * 4 / bytes;
  std::shared_ptr<cPixelSurface> surface(new (std::nothrow) cPixelSurface);
  if (!surface) return nullptr;
  const size_t words =
      static_cast<size_t>(pitch) * static_cast<size_t>(bytes) * static_cast<size_t>(height) / 4;
  surface->m_Words.reset(static_cast<uint32_t*>(std::calloc(words, sizeof(uint32_t))));
  if (!surface->m_Words) return nullptr;
  surface->m_nWidth = width;
  surface->m_nHeight = height;
  surface->m_nPitch = pitch;
  surface->m_nBytes = bytes;
  surface->m_Format = format;
  return surface;
}

cPixelSurface::~cPixelSurface() { AddPicturePixels(-m_nPictureCount); }

void cPixelSurface::CountAsPicture() {
  if (m_nPictureCount != 0) return;
  m_nPictureCount = int64_t{m_nWidth} * m_nHeight;
  AddPicturePixels(m_nPictureCount);
}

namespace {

// `n` pixels of `value` from `d` on, in the widest stores the processor has.
WIDE_KERNEL void FillPixels32(uint32_t* d, size_t n, uint32_t value) {
  for (size_t i = 0; i < n; ++i) d[i] = value;
}

}  // namespace

void cPixelSurface::Fill(uint32_t value) { FillRect(0, 0, m_nWidth, m_nHeight, value); }

void cPixelSurface::FillRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t value) {
  const uint32_t stored = m_nBytes == 4 ? value : m_nBytes == 2 ? value & 0xFFFFu : value & 0xFFu;
  if (stored == 0 && m_bUntouched) return;
  if (m_nBytes == 4 && width > 0 && height > 0) {
    const bool held = HoldsAlphaSummary(*this);
    uint32_t* d = Row32(y) + x;
    // Whole rows follow one another: one run.
    if (width == m_nPitch)
      FillPixels32(d, static_cast<size_t>(width) * static_cast<size_t>(height), value);
    else
      for (int32_t row = 0; row < height; ++row, d += m_nPitch)
        FillPixels32(d, static_cast<size_t>(width), value);
    const uint32_t a = value >> 24;
    KeepAlphaSummary(*this, held, x, y, x + width, y + height,
                     a == 255 ? kWroteWhole
                     : a == 0 ? kWroteClear
                              : kWroteOther);
    return;
  }
  for (int32_t row = y; row < y + height; ++row) {
    switch (m_nBytes) {
      case 4: std::fill_n(Row32(row) + x, width, value); break;
      case 2: std::fill_n(Row16(row) + x, width, static_cast<uint16_t>(value)); break;
      default: std::fill_n(Row8(row) + x, width, static_cast<uint8_t>(value)); break;
    }
  }
}

bool cPixelSurface::TradePixels(cPixelSurface& other) {
  if (other.m_nWidth != m_nWidth || other.m_nHeight != m_nHeight || other.m_nPitch != m_nPitch ||
      other.m_Format != m_Format)
    return false;
  // The alpha notes go with the pixels they describe: a note that held
  // before holds after the trade, on the other surface.
  const bool mineHeld = m_Note.writes == m_nWrites;
  const bool theirsHeld = other.m_Note.writes == other.m_nWrites;
  std::swap(m_Words, other.m_Words);
  std::swap(m_bUntouched, other.m_bUntouched);
  std::swap(m_Note, other.m_Note);
  ++m_nWrites;
  ++other.m_nWrites;
  m_Note.writes = theirsHeld ? m_nWrites : m_nWrites - 1;
  other.m_Note.writes = mineHeld ? other.m_nWrites : other.m_nWrites - 1;
  return true;
}
