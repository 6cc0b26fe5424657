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
    note.notWhole = -1;
  }
  if (!note.bytes.empty()) return note.bytes.data();
  note.pixelsRead += pixelsRead;
  const int64_t size = int64_t{source.Width()} * source.Height();
  if (note.pixelsRead < size) return nullptr;
  note.bytes.resize(static_cast<size_t>(perRow) * static_cast<size_t>(source.Height()));
  make(note.bytes.data());
  note.notWhole = -1;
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

bool AlphaAllWhole(const cPixelSurface& source, int64_t pixelsRead) {
  if (source.Bytes() != 4 || !source.HasAlpha()) return false;
  if (AlphaSummaryOf(source, pixelsRead) == nullptr) return false;
  cPixelSurface::ReaderNote& note = source.Note();
  if (note.notWhole < 0)
    note.notWhole = static_cast<int64_t>(note.bytes.size()) -
                    std::count(note.bytes.begin(), note.bytes.end(),
                               static_cast<uint8_t>(AlphaClass::kWhole));
  return note.notWhole == 0;
}

namespace {

constexpr uint8_t kNoClass = 0xFF;

// The class of a block holding the pixels of classes a and b (kNoClass:
// none).
uint8_t Merge(uint8_t a, uint8_t b) {
  if (a == kNoClass || a == b) return b;
  if (b == kNoClass) return a;
  if (a == static_cast<uint8_t>(AlphaClass::kMixed) ||
      b == static_cast<uint8_t>(AlphaClass::kMixed))
    return static_cast<uint8_t>(AlphaClass::kMixed);
  return static_cast<uint8_t>(AlphaClass::kKeyed);  // alphas 0 and 255 alone
}

}  // namespace

bool HoldsAlphaSummary(const cPixelSurface& s) {
  const cPixelSurface::ReaderNote& note = s.Note();
  return s.Bytes() == 4 && s.HasAlpha() && note.writes == s.Writes() && note.tag == 0 &&
         !note.bytes.empty();
}

void KeepAlphaSummary(const cPixelSurface& s, bool held, int32_t x0, int32_t y0, int32_t x1,
                      int32_t y1, uint32_t wrote) {
  if (!held || x0 >= x1 || y0 >= y1) return;
  cPixelSurface::ReaderNote& note = s.Note();
  const int32_t perRow = AlphaBlocksPerRow(s);
  // What the write put into a block it covered whole.
  uint8_t written = kNoClass;
  if ((wrote & kWroteOther) != 0) written = static_cast<uint8_t>(AlphaClass::kMixed);
  if ((wrote & kWroteWhole) != 0)
    written = Merge(written, static_cast<uint8_t>(AlphaClass::kWhole));
  if ((wrote & kWroteClear) != 0)
    written = Merge(written, static_cast<uint8_t>(AlphaClass::kClear));
  const bool kept = (wrote & kWroteKept) != 0;
  // What a whole block becomes, covered whole or cut by an edge.
  constexpr uint8_t kWholeClass = static_cast<uint8_t>(AlphaClass::kWhole);
  const uint8_t cutWhole = Merge(written, kWholeClass);
  const uint8_t wholeWhole = kept ? cutWhole : written == kNoClass ? kWholeClass : written;
  note.writes = s.Writes();
  // A summary of whole blocks alone that the write leaves so (alpha 255
  // drawn on the back buffer) stays as it is.
  if (note.notWhole == 0 && wholeWhole == kWholeClass && cutWhole == kWholeClass) return;
  // Each class a block had before, to the class after: blocks covered
  // whole, and blocks the edges of the rectangle cut.
  uint8_t whole[4], cut[4];
  for (uint8_t c = 0; c < 4; ++c) {
    cut[c] = Merge(written, c);
    whole[c] = kept ? cut[c] : written == kNoClass ? c : written;
  }
  if (note.notWhole < 0)
    note.notWhole = static_cast<int64_t>(note.bytes.size()) -
                    std::count(note.bytes.begin(), note.bytes.end(), kWholeClass);
  const int32_t b0 = x0 / kAlphaBlock, b1 = (x1 - 1) / kAlphaBlock;
  const bool cutLeft = x0 % kAlphaBlock != 0;
  const bool cutRight = std::min((b1 + 1) * kAlphaBlock, s.Width()) > x1;
  int64_t change = 0;
  for (int32_t y = y0; y < y1; ++y) {
    uint8_t* row = note.bytes.data() + static_cast<size_t>(y) * static_cast<size_t>(perRow);
    for (int32_t b = b0; b <= b1; ++b) {
      const uint8_t was = row[b];
      const uint8_t now = ((b == b0 && cutLeft) || (b == b1 && cutRight) ? cut : whole)[was & 3];
      change += (now != kWholeClass) - (was != kWholeClass);
      row[b] = now;
    }
  }
  note.notWhole += change;
}
