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
