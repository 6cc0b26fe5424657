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

}  // namespace

const uint8_t* AlphaSummaryOf(const cPixelSurface& source, int64_t pixelsRead) {
  if (source.Bytes() != 4) return nullptr;
  cPixelSurface::ReaderNote& note = source.Note();
  if (note.writes != source.Writes()) {
    note.writes = source.Writes();
    note.pixelsRead = 0;
    note.bytes.clear();
  }
  if (!note.bytes.empty()) return note.bytes.data();
  // Made when the draws since the last write have read as much as making
  // it reads, so that a source drawn from now and then between writes
  // costs at most twice its reads.
  note.pixelsRead += pixelsRead;
  const int64_t size = int64_t{source.Width()} * source.Height();
  if (note.pixelsRead < size) return nullptr;
  note.bytes.resize(static_cast<size_t>(AlphaBlocksPerRow(source)) *
                    static_cast<size_t>(source.Height()));
  SummariseAlphas(note.bytes.data(), source);
  return note.bytes.data();
}
