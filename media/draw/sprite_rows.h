#pragma once
// The rows of small sprites (quad_raster.cpp): textured quads and raw
// copies of one row width known when compiled, walked by their pitches.
#include <cstdint>

#include "media/draw/raster_walk.h"
#include "media/draw/row_kernels.h"

namespace raster_detail {

// The identity stage's rows of a draw whose columns lie inside one block
// of the summary (a small sprite): one class a row, no runs to find, and
// whole rows copied inline.  N is the width when it is known here (0:
// w.n), so that the rows of the common sprite widths go as fixed runs of
// vectors.  Rows read straight (Straight) walk the source, the target and
// the summary by their pitches.  A mirrored draw (Mirrored: a reversed
// column map) turns each row it draws into its texels first.
template <int32_t N, bool Straight, bool Mirrored>
ROW_BODY uint32_t OneBlockRowsOf(const TEXDRAW& t) {
  const RowWalk& w = t.walk;
  const int32_t n = N != 0 ? N : w.n;
  const int32_t col = Mirrored ? w.colLo : w.firstCol;  // the leftmost column read
  const uint8_t* classes = t.summary + col / kAlphaBlock;
  const size_t perRow = static_cast<size_t>(t.blocksPerRow);
  const size_t srcPitch = static_cast<size_t>(w.srcPitch);
  const size_t dstPitch = static_cast<size_t>(w.dstPitch);
  const uint8_t* cls = classes + static_cast<size_t>(w.firstRow) * perRow;
  const uint32_t* s = w.Row(w.firstRow) + col;
  uint32_t* d = w.dst;
  uint32_t wrote = 0;
  for (int32_t i = 0; i < w.rows; ++i, d += dstPitch) {
    if constexpr (!Straight) {
      const int32_t sy = w.rowMap[i];
      cls = classes + static_cast<size_t>(sy) * perRow;
      s = w.Row(sy) + col;
    }
    const uint8_t c = *cls & 3;
    wrote |= kWroteByClass[c];
    uint32_t* __restrict to = d;
    const uint32_t* __restrict from = s;
    if (Mirrored && c != static_cast<uint8_t>(AlphaClass::kClear)) {
      if constexpr (N != 0)
        ReversedRowOf<N>(w.texels, s);
      else
        ReversedRow(w.texels, s + n - 1, n, 0);
      from = w.texels;
    }
    if (c == static_cast<uint8_t>(AlphaClass::kKeyed)) {
      if constexpr (N != 0)
        SelectRowOf<N>(to, from);
      else
        SelectRow(to, from, n);
    } else if (c == static_cast<uint8_t>(AlphaClass::kWhole)) {
      if constexpr (N != 0)
        CopyRowOf<N>(to, from);
      else
        for (int32_t k = 0; k < n; ++k) to[k] = from[k];
    } else if (c != static_cast<uint8_t>(AlphaClass::kClear)) {
      BlendRow(to, from, n, t.dstAlpha);
    }
    if constexpr (Straight) {
      cls += perRow;
      s += srcPitch;
    }
  }
  return wrote;
}

template <int32_t N, bool Mirrored>
ROW_BODY uint32_t OneBlockRowsOf(const TEXDRAW& t) {
  if (t.walk.rowMap == nullptr) return OneBlockRowsOf<N, true, Mirrored>(t);
  return OneBlockRowsOf<N, false, Mirrored>(t);
}

template <bool Mirrored>
ROW_BODY uint32_t OneBlockRowsOf(const TEXDRAW& t) {
  if (t.walk.n == 32) return OneBlockRowsOf<32, Mirrored>(t);
  if (t.walk.n == 16) return OneBlockRowsOf<16, Mirrored>(t);
  return OneBlockRowsOf<0, Mirrored>(t);
}

// Whether the columns a draw reads lie inside one block of the summary.
inline bool InOneBlock(const RowWalk& w) {
  const int32_t c0 = w.colMap != nullptr ? w.colLo : w.firstCol;
  return c0 / kAlphaBlock == (c0 + w.n - 1) / kAlphaBlock;
}

// Rows and columns read straight: the source and the target walked by
// their pitches; N is the width when it is known here (0: w.n).
template <COPYKEY::Kind K, int32_t N>
ROW_BODY void StraightCopiedRowsOf(const COPYDRAW& c) {
  const RowWalk& w = c.walk;
  const uint32_t mask = c.key.dwMask, value = c.key.dwValue, orMask = c.orMask;
  const size_t srcPitch = static_cast<size_t>(w.srcPitch);
  const size_t dstPitch = static_cast<size_t>(w.dstPitch);
  const uint32_t* s = w.Row(w.firstRow) + w.firstCol;
  uint32_t* d = w.dst;
  for (int32_t i = 0; i < w.rows; ++i, s += srcPitch, d += dstPitch) {
    if constexpr (N != 0)
      KeyedCopyRowOf<K, N>(d, s, mask, value, orMask);
    else
      KeyedCopyRow<K>(d, s, w.n, mask, value, orMask);
  }
}

template <COPYKEY::Kind K>
ROW_BODY void StraightCopiedRowsOf(const COPYDRAW& c) {
  if (c.walk.n == 32) return StraightCopiedRowsOf<K, 32>(c);
  if (c.walk.n == 16) return StraightCopiedRowsOf<K, 16>(c);
  StraightCopiedRowsOf<K, 0>(c);
}

}  // namespace raster_detail
