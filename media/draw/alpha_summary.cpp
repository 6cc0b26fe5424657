#include "media/draw/alpha_summary.h"

#include <algorithm>

#include "media/draw/row_kernels.h"

namespace {

ROW_KERNEL void SummariseAlphas(uint8_t* out, const cPixelSurface& source) {
  const int32_t w = source.Width();
  for (int32_t y = 0; y < source.Height(); ++y) {
    const uint32_t* row = source.Row32(y);
    for (int32_t x = 0; x < w; x += kAlphaBlock)
      *out++ = static_cast<uint8_t>(ClassifyAlpha(row + x, std::min(kAlphaBlock, w - x)));
  }
}

ROW_KERNEL void SummariseKeys(uint8_t* out, const cPixelSurface& source, uint32_t mask,
                              uint32_t value) {
  const int32_t w = source.Width();
  for (int32_t y = 0; y < source.Height(); ++y) {
    const uint32_t* row = source.Row32(y);
    for (int32_t x = 0; x < w; x += kKeyBlock) {
      const int32_t n = std::min(kKeyBlock, w - x);
      int32_t keyed = 0;
      for (int32_t i = 0; i < n; ++i) keyed += (row[x + i] & mask) == value;
      *out++ = static_cast<uint8_t>(keyed == n   ? AlphaClass::kClear
                                    : keyed == 0 ? AlphaClass::kWhole
                                                 : AlphaClass::kMixed);
    }
  }
}

// The note's bytes, made by `make` into `perRow` bytes a row when the
// draws since the last write (for the same tag) have read as much as
// making it reads, so that a source drawn from now and then between
// writes costs at most twice its reads; null before.
template <class Make>
const uint8_t* Summary(const cPixelSurface& source, cPixelSurface::ReaderNote& note, uint64_t tag,
                       int64_t pixelsRead, int32_t perRow, Make make) {
  if (source.Bytes() != 4) return nullptr;
  if (note.writes != source.Writes() || note.tag != tag) {
    note.writes = source.Writes();
    note.tag = tag;
    note.pixelsRead = 0;
    note.bytes.clear();
  }
  if (!note.bytes.empty()) return note.bytes.data();
  note.pixelsRead += pixelsRead;
  const int64_t size = int64_t{source.Width()} * source.Height();
  if (note.pixelsRead < size) return nullptr;
  note.bytes.resize(static_cast<size_t>(perRow) * static_cast<size_t>(source.Height()));
  make(note.bytes.data());
  return note.bytes.data();
}

}  // namespace

const uint8_t* AlphaSummaryOf(const cPixelSurface& source, int64_t pixelsRead) {
  return Summary(source, source.Note(), 0, pixelsRead, AlphaBlocksPerRow(source),
                 [&](uint8_t* out) { SummariseAlphas(out, source); });
}

const uint8_t* KeySummaryOf(const cPixelSurface& source, uint32_t mask, uint32_t value,
                            int64_t pixelsRead) {
  return Summary(source, source.KeyNote(), uint64_t{mask} << 32 | value, pixelsRead,
                 KeyBlocksPerRow(source),
                 [&](uint8_t* out) { SummariseKeys(out, source, mask, value); });
}
