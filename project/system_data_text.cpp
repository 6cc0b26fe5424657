#include "project/system_data_text.h"

#include "core/checked.h"
#include "core/strings.h"
#include "media/text/system_fonts.h"

TEXTBLOCK MakeTextBlock(const cSystemData& data, int32_t first, int32_t count, int32_t indent) {
  TEXTBLOCK block;
  int32_t widest = 0;
  int32_t lines = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int64_t index = static_cast<int64_t>(first) + i;
    if (index < 0 || static_cast<uint64_t>(index) >= data.vTexts.size()) {
      // The checked access's report, once: a caller asking past the list
      // would otherwise write one line per missing text.
      checked_detail::ReportBadIndex('V', static_cast<int32_t>(index),
                                     static_cast<int32_t>(data.vTexts.size()),
                                     OriginalSizeOf<std::string>::value);
      break;
    }
    const std::string& line = data.vTexts[static_cast<size_t>(index)];
    if (indent != 0) block.text += ' ';
    block.text += line;
    block.text += '\n';
    const int32_t chars = CountChars(line);
    if (chars > widest) widest = chars;
    ++lines;
  }
  if (lines == 0) return block;
  block.nWidth = (widest + (indent != 0 ? 1 : 0)) * 16;
  block.nHeight = lines * 16;
  return block;
}

int32_t GetTextBlockLeft(int32_t centreX, int32_t first, int32_t count, int32_t indent) {
  return centreX - MakeTextBlock(g_SystemData, first, count, indent).nWidth / 2;
}

void DrawTextBlock(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t first, int32_t count,
                   int32_t indent) {
  if (count <= 0 || target == nullptr) return;
  const TEXTBLOCK block = MakeTextBlock(g_SystemData, first, count, indent);
  if (block.nWidth == 0 || block.nHeight == 0) return;
  g_SystemFont[1].DrawInBox(target, x, y, block.nWidth, block.nHeight, block.text, 0);
}
