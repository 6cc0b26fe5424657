#pragma once
// The system surfaces: 71 surfaces that the whole program addresses by row
// number (2 the blocks, 4 the first character sheet, 45 the message-window
// frame, 67 the screen-size work surface, ...), made from the rows of the
// built-in table g_SystemBmpDesc; and the three digit sheets, one per
// system font, made from g_ExtraBmpDesc.
//
// Rows are created when they are needed (DDLoadSurfaces with the row
// numbers); until then a surface is empty.  The callers rewrite a few file
// names before they load: row 54 the world map's background picture, rows
// 55 to 62 the running stage's background layers.
//
// Each character sheet and the shot sheet appear four times: a plain copy
// (rows 4, 6, ... 20), a mirrored view of it (5, 7, ... 21: frames of 32
// pixels, 16 for the shots) and the same pair again in system memory (22
// to 39).  In texture mode the mirrored and system-memory rows own no
// texture: they draw from the plain copy through their alias link.
#include <cstdint>

#include "media/draw/dd_types.h"

constexpr int32_t kSystemSurfaceCount = 71;
constexpr int32_t kExtraSurfaceCount = 3;
// The number of alias links of the system surfaces.
constexpr int32_t kSystemAliasCount = 31;

// The rows of g_SystemSurface the program draws from by name (the table in
// dd_system_surfaces.cpp gives every row's file).
enum SystemSurfaceRow : int32_t {
  kSysRowBlocks = 2,
  kSysRowBlocksCopy = 3,       // the system-memory copy of the blocks
  kSysRowFirstChara = 4,       // the first character sheet
  kSysRowLastChara = 19,       // the eighth character sheet's mirrored view
  kSysRowShots = 20,           // the shot sheet; 21 its mirrored view
  kSysRowItems = 40,
  kSysRowItemsCopy = 41,
  kSysRowSmallItems = 42,
  kSysRowMarks = 43,           // the overlay cells blocks put over their picture
  kSysRowMarksCopy = 44,
  kSysRowWindow = 45,          // the message-window frame
  kSysRowStatusBar = 46,
  kSysRowTitle = 47,
  kSysRowGameMode = 48,        // the title menu's picture
  kSysRowAccessory = 49,       // cursors, icons and gauges
  kSysRowSymbol = 50,
  kSysRowWord = 51,            // captions and the digit strips
  kSysRowMapChip = 52,
  kSysRowMapEvent = 53,
  kSysRowMapBack = 54,         // the world map's picture
  kSysRowFirstLayer = 55,      // the stage's eight background layers, 55 to 62
  kSysRowRotation = 63,        // the rotation sheets built from the shot sheets, 63 and 64
  kSysRowViewMask = 65,
  kSysRowViewDisc = 66,
  kSysRowWork = 67,            // the screen-size work surface
  kSysRowWorkCopy = 68,
  kSysRowSpriteWorkSystem = 70,  // the sprite work sheet in system memory
};

// Zero-filled until start-up and the scenes create their rows.
extern DDSURFACEDATA g_SystemSurface[kSystemSurfaceCount];
// The built-in table: file names (no folder for the background layers,
// "E" for an empty surface of the row's size) and creation values.
extern BMPFILEDESC g_SystemBmpDesc[kSystemSurfaceCount];
// The digit sheets, made by CreateDigitFonts (media/text/dd_digits.h).
extern DDSURFACEDATA g_ExtraSurface[kExtraSurfaceCount];
// Their rows: no file, colour key 1, every other value 0.
extern BMPFILEDESC g_ExtraBmpDesc[kExtraSurfaceCount];

// One alias link: row `nAlias` draws from the texture of row `nShared`.
struct SYSTEMALIAS {
  int32_t nAlias;
  int32_t nShared;
};
extern const SYSTEMALIAS g_SystemAliases[kSystemAliasCount];

// Points the alias link (`lpAlias`) of each alias row of g_SystemSurface at
// the row it shares.  Start-up calls it once, right after DDInit and before
// any row is created; it allocates nothing and may be called again.
void LinkSystemAliases();
