#pragma once
// The three system fonts made from their built-in rows, drawn without
// glyph sheets (so that both drawing modes draw their text alike).
#include "media/text/system_fonts.h"

inline int32_t CreatePlainSystemFonts() {
  FONTDESC rows[kSystemFontCount];
  for (int32_t i = 0; i < kSystemFontCount; ++i) {
    rows[i] = g_SystemFontDesc[i];
    rows[i].nFast = 0;
  }
  return CreateFonts(g_SystemFont, rows, kSystemFontCount);
}
