#pragma once
// The system bitmaps of the demo: every file the system surface table
// names as required, and of the optional ones the game-mode picture and
// the other character sheets (so that loading the table finds every file
// it names), each an 8-bit picture on the demo palette drawn by code.
// Colour 0 is transparent wherever a row uses a colour key.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/make_demo/demo_canvas.h"

namespace demo {

struct DemoBitmap {
  const char* path;  // program path, as the surface table names it
  Canvas (*draw)();
};

// In the order of the surface table's rows.
const std::vector<DemoBitmap>& SystemBitmaps();

// Sheets of the stage's objects (demo_sheets.cpp).
Canvas DrawBlocks();      // 15 x 15 cells of 32 x 32, block n at column n mod 15
Canvas DrawCharacters();  // 15 characters across, 20 patterns down, 32 x 32, facing left
// The character sheet's column (and character picture) of the boss, which
// no other character uses.
constexpr int16_t kBossColumn = 14;
// Character sheets 2 to 8, which no demo character uses: one row of 15
// empty cells.
Canvas DrawSpareCharacters();
Canvas DrawShots();       // 30 rows of four 32 x 16 cells, two 16 x 16 shots in each
Canvas DrawItems();       // 15 items across, 2 rows of 32 x 64 (two frames each)
Canvas DrawSmallItems();  // the same at half size
Canvas DrawMarks();       // 2 columns of 15 marks of 32 x 32

// Screens and menus (demo_screens.cpp).
Canvas DrawWindow();       // 640 x 480 message-window background
Canvas DrawStatusBar();    // 640 x 20
Canvas DrawTitle();        // 640 x 480, shapes only
Canvas DrawWorldChips();   // 5 chips of 32 x 32 per row
Canvas DrawWorldEvents();  // stage icons: not cleared, cleared

// Parts with letters, digits and symbols (demo_parts.cpp).
Canvas DrawDebugFont();  // 16 x 10 cells of 8 x 16 by character code
Canvas DrawGameModes();  // one 32-pixel strip per title-menu kind
Canvas DrawAccessory();  // cursors, icons, the map walker, gauges
Canvas DrawSymbols();    // the 16-pixel font's 26 icons
Canvas DrawWords();      // the game scene's captions and digit strips

}  // namespace demo
