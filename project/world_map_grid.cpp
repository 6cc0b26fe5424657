// The cell grid of the world map: resizing and cell lookups.
#include <algorithm>
#include <bit>

#include "core/checked.h"
#include "core/msgbox.h"
#include "platform/cp932_literal.h"
#include "project/world_map.h"

namespace {

// x + (y << shift) as the grid arithmetic has always been done: in 32 bits,
// wrapping, with the shift count taken modulo 32.  Values that a damaged
// file gives thus make a bad index, never undefined arithmetic.
int32_t GridIndex(int32_t x, int32_t y, int32_t shift) {
  const uint32_t index = static_cast<uint32_t>(x) +
                         (static_cast<uint32_t>(y) << (static_cast<uint32_t>(shift) & 31u));
  return static_cast<int32_t>(index);
}

}  // namespace

int32_t cWorldMapData::SetSize(int32_t width, int32_t height) {
  if (width == 0 || height == 0) {
    DebugErrorBoxF("%s", "SetSize()で 0 を指定しました！"_sj);
    return 0;
  }
  // A negative size or one beyond the limit would make a grid no memory
  // holds.
  if (width < 0 || height < 0) return 0;
  // Width - 1 halved until it reaches 0: 1 gives 0, 20 gives 5, 33 gives 6.
  const int32_t shift = std::bit_width(static_cast<uint32_t>(width - 1));
  const int64_t pitch = int64_t{1} << shift;
  if (pitch * height > kMaxWorldMapCells) return 0;

  std::vector<uint32_t> oldCells;
  const int32_t oldWidth = nWidth, oldHeight = nHeight, oldShift = nPitch_Shift;
  const bool keep = !vCell.empty();
  if (keep) {
    DebugErrorBoxF("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d", nWidth, nPitch,
                   nPitch_Shift);
    oldCells.swap(vCell);
  }
  nWidth = width;
  nHeight = height;
  nPitch_Shift = shift;
  nPitch = static_cast<int32_t>(pitch);
  vCell.assign(static_cast<size_t>(pitch * height), 0);
  if (keep) {
    const int32_t rows = std::min(oldHeight, height), columns = std::min(oldWidth, width);
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < columns; ++c) {
        const int32_t from = GridIndex(c, r, oldShift);
        if (from < 0 || static_cast<size_t>(from) >= oldCells.size()) {
          // The old grid values did not fit its cells: the bad index is
          // reported once and the cells not yet copied stay 0.
          CheckedAt(oldCells, from);
          return 1;
        }
        CheckedAt(vCell, GridIndex(c, r, shift)) = oldCells[static_cast<size_t>(from)];
      }
    }
  }
  return 1;
}

int32_t cWorldMapData::CellIndex(int32_t x, int32_t y) const {
  x = std::max(std::min(x, nWidth - 1), 0);
  if (y < 0) return x;
  return GridIndex(x, std::min(y, nHeight - 1), nPitch_Shift);
}

uint32_t cWorldMapData::GetCell(int32_t x, int32_t y) const {
  const int32_t index = CellIndex(x, y);
  if (vCell.empty()) {
    checked_detail::ReportBadIndex('V', index, 0, OriginalSizeOf<uint32_t>::value);
    return 0;
  }
  return CheckedAt(vCell, index);
}

const cWorldChip& cWorldMapData::GetChip(int32_t x, int32_t y) const {
  const int32_t chip = static_cast<int32_t>(GetCell(x, y));
  if (vChip.empty()) {
    static const cWorldChip none = MakeClearedRecord<cWorldChip>();
    checked_detail::ReportBadIndex('V', chip, 0, OriginalSizeOf<cWorldChip>::value);
    return none;
  }
  return CheckedAt(vChip, chip);
}

int32_t WorldMapCellIndex(int32_t x, int32_t y) { return g_WorldMapData.CellIndex(x, y); }
