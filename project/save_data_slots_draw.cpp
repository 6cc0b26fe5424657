// The drawing half of the slot list: what LayOutSaveSlotList lays out,
// drawn with the 16-pixel system font.
#include "media/draw/dd_fill.h"
#include "media/text/system_fonts.h"
#include "project/save_data_slots.h"

namespace {

constexpr int32_t kSlotListFont = 1;

}  // namespace

void cSaveSlotInfo::DrawDate(DDSURFACEDATA* surface, int32_t x, int32_t y) const {
  if (bUsed == 0) return;
  g_SystemFont[kSlotListFont].Draw(surface, x, y, DateText());
}

void DrawSaveSlotList(DDSURFACEDATA* surface, int32_t x, int32_t y,
                      const std::vector<cSaveSlotInfo>& slots, int32_t first, int32_t count) {
  const SaveSlotListLayout list = LayOutSaveSlotList(x, y, slots, first, count);
  cFont& font = g_SystemFont[kSlotListFont];
  font.DrawFrame(surface, list.nX, list.nY, list.nWidth, list.nHeight);
  for (const SaveSlotRow& row : list.rows) {
    if (row.bLine != 0)
      DDFillRect(surface, list.nX, row.nY + kSaveSlotRowHeight - 1, list.nWidth, 1,
                 kSaveSlotLineColour);
    if (row.nSlot < 0) continue;
    font.Draw(surface, list.nX + kSaveSlotNumberX, row.nY, row.strNumber);
    slots[static_cast<size_t>(row.nSlot)].DrawDate(surface, list.nX + kSaveSlotDateX, row.nY);
  }
}
