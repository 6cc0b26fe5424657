#include "media/text/system_fonts.h"
#include "platform/cp932_literal.h"

cFont g_SystemFont[kSystemFontCount];

// Face, width, height, spacing, line height, colour, frame surface, frame
// line size and colour, icon surface, glyph sheets.
FONTDESC g_SystemFontDesc[kSystemFontCount] = {
    {"ＭＳ ゴシック"_sj, 0, 9, 10, 10, 241, 45, 1, 240, 50, 2},
    {"ＭＳ ゴシック"_sj, 0, 16, 16, 16, 241, 45, 1, 240, 50, 2},
    {"ＭＳ ゴシック"_sj, 0, 30, 32, 32, 241, 45, 1, 240, 50, 0},
};
