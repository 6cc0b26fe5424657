#pragma once
// The one kind of pixel memory behind every surface of the drawing layer:
// width x height pixels of one format, rows top to bottom, `Pitch()` pixels
// apart.  Both back ends keep their textures, back buffers and off-screen
// surfaces in it.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "media/draw/pixel_format.h"

class cPixelSurface {
 public:
  // Largest side and largest pixel count a surface may have.
  static constexpr int32_t kMaxSide = 16384;
  static constexpr int64_t kMaxPixels = int64_t{1} << 26;

  // A surface of the size with every bit 0; null when a side is below 1 or
  // above the limits, the format is unknown, or the memory cannot be had.
  static std::shared_ptr<cPixelSurface> Make(int32_t width, int32_t height, D3DFORMAT format);
  ~cPixelSurface();
  cPixelSurface(const cPixelSurface&) = delete;
  cPixelSurface& operator=(const cPixelSurface&) = delete;

  // Counts the surface's pixels among what the loaded pictures hold
  // (picture_budget.h) until it is freed; once, however often it is asked.
  void CountAsPicture();

  int32_t Width() const { return m_nWidth; }
  int32_t Height() const { return m_nHeight; }
  // Distance between rows, in pixels.
  int32_t Pitch() const { return m_nPitch; }
  int32_t Bytes() const { return m_nBytes; }
  D3DFORMAT Format() const { return m_Format; }
  bool HasAlpha() const { return FormatHasAlpha(m_Format); }

  // The writable views mark the surface as possibly drawn on, and each
  // counts as a write.
  void* Bits() {
    MarkWritten();
    return m_Words.get();
  }
  const void* Bits() const { return m_Words.get(); }
  uint32_t* Row32(int32_t y) { return reinterpret_cast<uint32_t*>(WritableRow(y)); }
  const uint32_t* Row32(int32_t y) const { return reinterpret_cast<const uint32_t*>(RowBytes(y)); }
  uint16_t* Row16(int32_t y) { return reinterpret_cast<uint16_t*>(WritableRow(y)); }
  const uint16_t* Row16(int32_t y) const { return reinterpret_cast<const uint16_t*>(RowBytes(y)); }
  uint8_t* Row8(int32_t y) { return WritableRow(y); }
  const uint8_t* Row8(int32_t y) const { return RowBytes(y); }

  // Writes `value` into every pixel (the low bytes of it below 32 bits).
  // Writing 0 into a surface nothing was drawn on since it was made costs
  // nothing: it is 0 already.
  void Fill(uint32_t value);
  // Writes `value` into the pixels of a rectangle that lies inside.
  void FillRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t value);

  // Trades pixels with a surface of the same size, pitch and format (false,
  // and nothing done, for one that is not): each then holds what the other
  // held, counted as a write of both.
  bool TradePixels(cPixelSurface& other);

  // Writable views given out so far: what a reader notes about the pixels
  // holds while this stays the same.
  uint64_t Writes() const { return m_nWrites; }
  // A note a reader keeps beside the pixels (the rasteriser's summaries of
  // alphas and of colour keys, alpha_summary.h, and the blit cover's
  // answers): its bytes, the count of
  // writes it was made at, what it was made for, and the pixels read since
  // then.
  struct ReaderNote {
    std::vector<uint8_t> bytes;
    uint64_t writes = 0;
    uint64_t tag = 0;
    int64_t pixelsRead = 0;
    int64_t notWhole = -1;  // an alpha summary's blocks not kWhole; -1 when not counted
  };
  ReaderNote& Note() const { return m_Note; }
  ReaderNote& KeyNote() const { return m_KeyNote; }
  // Which of its cells hide what a blit of them lands on (blt_cover.h).
  ReaderNote& CoverNote() const { return m_CoverNote; }

 private:
  cPixelSurface() = default;
  void MarkWritten() {
    m_bUntouched = false;
    ++m_nWrites;
  }
  uint8_t* WritableRow(int32_t y) {
    MarkWritten();
    return RowBytes(y);
  }
  uint8_t* RowBytes(int32_t y) {
    return reinterpret_cast<uint8_t*>(m_Words.get()) +
           static_cast<size_t>(y) * static_cast<size_t>(m_nPitch) * static_cast<size_t>(m_nBytes);
  }
  const uint8_t* RowBytes(int32_t y) const { return const_cast<cPixelSurface*>(this)->RowBytes(y); }

  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_nPitch = 0;
  int32_t m_nBytes = 0;
  D3DFORMAT m_Format = FMT_UNKNOWN;
  // Every bit is still the 0 it was made with: no writable view was given
  // out and nothing but 0 was filled in.
  bool m_bUntouched = true;
  uint64_t m_nWrites = 0;
  int64_t m_nPictureCount = 0;  // the pixels counted as a picture's
  mutable ReaderNote m_Note;
  mutable ReaderNote m_KeyNote;
  mutable ReaderNote m_CoverNote;
  struct FreeWords {
    void operator()(uint32_t* words) const { std::free(words); }
  };
  // Whole words keep every row aligned.  The memory comes zeroed from
  // calloc, which takes fresh pages from the system as they are (already
  // 0) instead of writing them: a large surface costs no time and no
  // resident memory until it is drawn on.
  std::unique_ptr<uint32_t[], FreeWords> m_Words;
};
