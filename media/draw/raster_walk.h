#pragma once
// The rasteriser's description of one draw (quad_raster.cpp): the rows it
// walks and where each of their pixels reads, and what a textured quad or
// a raw copy does with them.
#include <cstdint>

#include "media/draw/alpha_summary.h"
#include "media/draw/row_kernels.h"

namespace raster_detail {

// The rows of one draw: the visible destination rectangle and where each
// of its pixels reads.
struct RowWalk {
  uint32_t* dst = nullptr;  // the first visible pixel
  int32_t dstPitch = 0;
  int32_t n = 0;  // pixels a row
  int32_t rows = 0;
  const uint32_t* src = nullptr;  // source pixel (0, 0)
  int32_t srcPitch = 0;
  const int32_t* rowMap = nullptr;  // source row of each row; null: firstRow + row
  int32_t firstRow = 0;
  const int32_t* colMap = nullptr;  // source column of each pixel; null: firstCol + pixel
  int32_t firstCol = 0;
  int32_t colLo = 0;  // with colMap: the columns read lie in [colLo, colHi)
  int32_t colHi = 0;
  bool reversed = false;  // with colMap: columns colHi - 1 down to colLo, one each (a mirror)
  uint32_t* texels = nullptr;  // room for a gathered row of n texels

  int32_t SourceRow(int32_t i) const { return rowMap != nullptr ? rowMap[i] : firstRow + i; }
  const uint32_t* Row(int32_t sy) const {
    return src + static_cast<size_t>(sy) * static_cast<size_t>(srcPitch);
  }
  uint32_t* Dst(int32_t i) const {
    return dst + static_cast<size_t>(i) * static_cast<size_t>(dstPitch);
  }
};

// A textured quad's rows through the stage.
struct TEXDRAW {
  RowWalk walk;
  StageKind kind = StageKind::kGeneral;
  uint32_t fill = 0;  // ORed into every texel: 0xFF000000 for a source without alpha
  bool dstAlpha = false;
  uint32_t scale = 255;  // kScaledAlpha: the vertex alpha
  const TEXSTAGE* stage = nullptr;
  // kOpaque: every source alpha is 255 already (its alpha summary says
  // so), and the rows are copied as they are.
  bool wholeSource = false;
  // The source's alpha summary (a source with alpha; columns read straight
  // with kIdentity and kScaledAlpha, or mirrored inside one block of it
  // with kIdentity); null without one.
  const uint8_t* summary = nullptr;
  int32_t blocksPerRow = 0;
};

// A raw copy's rows.
struct COPYDRAW {
  RowWalk walk;
  COPYKEY key;
  uint32_t orMask = 0;
  bool holes = false;  // some column lies outside the source (-1 in the map)
  // A keyed copy's summary of the source (columns read straight): blocks
  // of `block` pixels, kClear left out, kWhole copied whole; null without.
  const uint8_t* summary = nullptr;
  int32_t block = 0;
  int32_t blocksPerRow = 0;
};

// A row of texels gathered through the column map, ORed with `fill`.
ROW_BODY void GatherRow(uint32_t* __restrict out, const uint32_t* __restrict row,
                        const int32_t* __restrict cols, int32_t n, uint32_t fill) {
  for (int32_t i = 0; i < n; ++i) out[i] = row[cols[i]] | fill;
}

// The same for a reversed map: the n texels ending at `last`, last first.
ROW_BODY void ReversedRow(uint32_t* __restrict out, const uint32_t* __restrict last, int32_t n,
                          uint32_t fill) {
  for (int32_t i = 0; i < n; ++i) out[i] = last[-i] | fill;
}

ROW_BODY void GatherRow(const RowWalk& w, const uint32_t* row, uint32_t fill) {
  if (w.reversed)
    ReversedRow(w.texels, row + w.colHi - 1, w.n, fill);
  else
    GatherRow(w.texels, row, w.colMap, w.n, fill);
}

// What the runs of a draw put on the target (alpha_summary.h): a run of
// one class of texels through the identity stage.
inline constexpr uint32_t kWroteByClass[4] = {
    kWroteKept,                // kClear
    kWroteWhole,               // kWhole
    kWroteWhole | kWroteKept,  // kKeyed
    kWroteOther,               // kMixed
};

}  // namespace raster_detail
