#include "scene/palette_cycle.h"

#include <algorithm>

#include "media/draw/dd_globals.h"
#include "project/system_data.h"

FLASHCOLOR g_FlashColor[kFlashColorCount];
PALETTECYCLE g_PaletteCycle;

namespace {

int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// An opaque colour; each component keeps its low byte.
int32_t Argb(int32_t r, int32_t g, int32_t b) {
  const uint32_t c = 0xFF000000u | (static_cast<uint32_t>(r) & 0xFFu) << 16 |
                     (static_cast<uint32_t>(g) & 0xFFu) << 8 | (static_cast<uint32_t>(b) & 0xFFu);
  return static_cast<int32_t>(c);
}

constexpr int32_t kOpAdd = 7;
constexpr int32_t kOpSubtract = 10;

void AnimateFlashColours() {
  PALETTECYCLE& p = g_PaletteCycle;
  const int32_t step = g_SystemData.nPaletteAnimStep;
  int32_t c[10] = {};
  int32_t ninthDone = 0;
  for (int32_t i = 1; i <= 9; ++i) {
    c[i] = p.nValue[i - 1];
    const int32_t done = PingPongStep(&p.nValue[i - 1], &p.nDirection[i - 1], step, 0, 255);
    if (i == 9) ninthDone = done;
  }
  auto set = [](int32_t i, int32_t colour, int32_t op) {
    g_FlashColor[i].nColor = colour;
    g_FlashColor[i].nColorOp = op;
  };
  set(1, Argb(c[1], c[1], c[1]), kOpAdd);
  set(2, Argb(c[2], c[2], c[2]), kOpSubtract);
  set(3, Argb(c[3], 0, 0), kOpAdd);
  set(4, Argb(0, c[4], 0), kOpAdd);
  set(5, Argb(0, 0, c[5]), kOpAdd);
  set(6, Argb(c[6], c[6], 0), kOpAdd);
  set(7, Argb(c[7], 0, c[7] >> 2), kOpAdd);
  set(8, Argb(c[8] >> 2, 0, c[8]), kOpAdd);
  switch (p.nPhase) {
    case 0:
      set(9, Argb(c[9], 0, 0), kOpAdd);
      break;
    case 1:
      set(9, Argb(0, c[9], 0), kOpAdd);
      break;
    case 2:
      set(9, Argb(0, 0, c[9]), kOpAdd);
      break;
    default:
      set(9, Argb(c[9], c[9], 0), kOpAdd);
      break;
  }
  if (ninthDone) p.nPhase = p.nPhase >= 3 ? 0 : p.nPhase + 1;
}

void CycleEightBitEntries() {
  PALETTECYCLE& p = g_PaletteCycle;
  if (++p.nCallCount < 6) return;
  p.nCallCount = 0;
  for (size_t group = 208; group < 240; group += 4) {
    const PALETTEENTRY first = g_Palette[group];
    for (size_t i = group; i < group + 3; ++i) g_Palette[i] = g_Palette[i + 1];
    g_Palette[group + 3] = first;
  }
  ShowPaletteEntries(208, 239);
}

}  // namespace

int32_t PingPongStep(int32_t* value, int32_t* direction, int32_t step, int32_t low, int32_t high) {
  const int32_t old = *value;
  if (*direction == 0) {
    *value = WrapAdd(old, step);
    if (*value >= high) {
      *value = old;
      *direction = 1;
    }
    return 0;
  }
  *value = static_cast<int32_t>(static_cast<uint32_t>(old) - static_cast<uint32_t>(step));
  if (*value <= low) {
    *value = old;
    *direction = 0;
    return 1;
  }
  return 0;
}

void AnimatePalette() {
  if (DDIsTextureMode()) {
    AnimateFlashColours();
  } else if (DDIsSurfaceMode()) {
    if (g_SystemData.bPaletteAnim != 0 && g_DDConfig.nBpp == 8) CycleEightBitEntries();
  }
}

void ShowPaletteEntries(int32_t first, int32_t last) {
  if (!DDIsSurfaceMode() || g_DDConfig.nBpp != 8) return;
  for (int32_t i = std::max(first, 0); i <= std::min(last, 255); ++i)
    g_lpDD->Palette[static_cast<size_t>(i)] = g_Palette[static_cast<size_t>(i)];
}

void ResetPaletteCycle() {
  for (FLASHCOLOR& f : g_FlashColor) f = FLASHCOLOR{};
  g_PaletteCycle = PALETTECYCLE{};
}
