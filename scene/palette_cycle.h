#pragma once
// The colour work of the menus: flash colours and colour cycling, once per
// drawn frame, and the 8-bit palette variants of the option page.
#include <cstdint>

#include "media/draw/dd_types.h"

// A flash colour: the colour a character is tinted with, and how.
struct FLASHCOLOR {
  int32_t nColor = 0;    // ARGB
  int32_t nColorOp = 0;  // texture colour operation: 7 add, 10 subtract
};
constexpr int32_t kFlashColorCount = 10;
// Entry 0 stays zero; entries 1 to 9 are rewritten by AnimatePalette.
extern FLASHCOLOR g_FlashColor[kFlashColorCount];

// The cycling state: nine values with their directions, the phase of the
// ninth entry and the call counter of the 8-bit cycling.
struct PALETTECYCLE {
  int32_t nValue[9] = {};
  int32_t nDirection[9] = {};
  int32_t nPhase = 0;
  int32_t nCallCount = 0;
};
extern PALETTECYCLE g_PaletteCycle;

// One step of a value that runs up and down between low and high.
// Direction 0 rises by step; when the value would reach high or more it
// stays and the direction becomes 1.  Direction 1 falls by step; when it
// would reach low or less it stays, the direction becomes 0 and 1 is
// returned (a cycle completed).  Otherwise 0.
int32_t PingPongStep(int32_t* value, int32_t* direction, int32_t step, int32_t low, int32_t high);

// One step of colour cycling.  Texture mode: flash colours 1 to 9 from the
// nine values, each then stepped by the project's cycling step.  Surface
// mode at 8 bits with the project's switch on: every sixth call turns each
// group of four entries from 208 to 239 by one place toward the start and
// sets those entries on the screen.
void AnimatePalette();

// The option page's palette setting (0 to 23), surface mode at 8 bits
// only (1 at once otherwise): reads "bmp\hbt\hbt<NN>.dat" into the blend
// table and the palette file, then arranges entries 16 to 207 (twelve
// blocks of 16, block 1 at entry 16): a variant v below 12 turns them by
// 16 v entries toward the start, so block b + v comes to block b; v from
// 12 fills all twelve blocks with block v - 11 (blocks beyond the palette
// leave the entries as loaded).  The result is the saved and the current
// palette, and entries 0 to 254 go to the screen.  0 when the table or
// the palette cannot be read (a "%s の読み込みに失敗！" box naming the file,
// and its run report line).
int32_t LoadHbtPalette(int32_t variant);
// The arrangement of entries 16 to 207 alone, on `palette`.
void ArrangeHbtPalette(int32_t variant, PALETTE& palette);

// Surface mode at 8 bits: entries first..last of g_Palette set on the
// screen, so that the next frame shows its indices in those colours.
// Nothing at other depths and in texture mode.
void ShowPaletteEntries(int32_t first, int32_t last);

// Back to the state of program start.
void ResetPaletteCycle();
