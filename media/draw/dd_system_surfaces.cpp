#include "media/draw/dd_system_surfaces.h"

#include "core/screen_size.h"
#include "platform/cp932_literal.h"

DDSURFACEDATA g_SystemSurface[kSystemSurfaceCount];
DDSURFACEDATA g_ExtraSurface[kExtraSurfaceCount];

// Columns: file, colour key, surface-mode memory (0 video, 1 system),
// texture memory type, alias, index map, optional, mirror width and height,
// width and height of an empty surface.
BMPFILEDESC g_SystemBmpDesc[kSystemSurfaceCount] = {
    {"bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 0: read, never created
    {"bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"bmp\\Block.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"bmp\\Block.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},
    {"bmp\\Character1.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 4
    {"bmp\\Character1.bmp", 1, 0, 0, 1, 0, 0, 32, 0, 0, 0},
    {"bmp\\Character2.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character2.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character3.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character3.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character4.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 10
    {"bmp\\Character4.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character5.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character5.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character6.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character6.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character7.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character7.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character8.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character8.bmp", 1, 0, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Shot.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 20
    {"bmp\\Shot.bmp", 1, 0, 0, 1, 0, 0, 16, 0, 0, 0},
    {"bmp\\Character1.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 22: rows 4 to 21 again
    {"bmp\\Character1.bmp", 1, 1, 0, 1, 0, 0, 32, 0, 0, 0},
    {"bmp\\Character2.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character2.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character3.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character3.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character4.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character4.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character5.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0},  // 30
    {"bmp\\Character5.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character6.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character6.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character7.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character7.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Character8.bmp", 1, 1, 0, 1, 0, 1, 0, 0, 0, 0},
    {"bmp\\Character8.bmp", 1, 1, 0, 1, 0, 1, 32, 0, 0, 0},
    {"bmp\\Shot.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},
    {"bmp\\Shot.bmp", 1, 1, 0, 1, 0, 0, 16, 0, 0, 0},
    {"bmp\\Item.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 40
    {"bmp\\Item.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},
    {"bmp\\Item_Mini.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"bmp\\Mark.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"bmp\\Mark.bmp", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},
    {"bmp\\Window.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"bmp\\StatusWindow.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"bmp\\Title.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"bmp\\GameMode.bmp", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"bmp\\Accessory.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"bmp\\Symbol.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 50
    {"bmp\\Word.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"bmp\\WorldMapChip.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"bmp\\WorldEvent.bmp", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {"bmp\\WorldBack.bmp", 0, 1, 0, 0, 0, 1, 0, 0, 0, 0},  // 54: the world map's picture
    {"背景その1.bmp"_sj, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},    // 55: the stage's layers
    {"背景その2.bmp"_sj, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"背景その3.bmp"_sj, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"背景その4.bmp"_sj, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"背景その5.bmp"_sj, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"背景その6.bmp"_sj, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 60
    {"背景その7.bmp"_sj, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"背景その8.bmp"_sj, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {"E", 1, 1, 0, 0, 0, 0, 0, 0, 256, 960},  // 63: the composed shot sheets
    {"E", 1, 1, 0, 0, 0, 0, 0, 0, 256, 960},
    {"E", 1, 1, 0, 0, 0, 0, 0, 0, kScreenWidth, kScreenHeight},  // 65: the limited-view masks
    {"E", 0, 1, 0, 0, 0, 0, 0, 0, kScreenWidth, kScreenHeight},
    {"E", 1, 0, 0, 0, 0, 0, 0, 0, kScreenWidth, kScreenHeight},  // 67: the screen-size work surface
    {"E", 1, 1, 0, 1, 0, 0, 0, 0, kScreenWidth, kScreenHeight},
    {"E", 1, 0, DTMEMORYTYPE_VIDEO_NORT, 0, 0, 0, 0, 0, 1024, 1024},  // 69: sprite work
    {"E", 1, 1, DTMEMORYTYPE_SYSTEM, 0, 0, 0, 0, 0, 1024, 1024},      // 70
};

BMPFILEDESC g_ExtraBmpDesc[kExtraSurfaceCount] = {
    {"", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

const SYSTEMALIAS g_SystemAliases[kSystemAliasCount] = {
    {3, 2},   {5, 4},   {22, 4},  {23, 4},  {7, 6},   {24, 6},  {25, 6},  {9, 8},
    {26, 8},  {27, 8},  {11, 10}, {28, 10}, {29, 10}, {13, 12}, {30, 12}, {31, 12},
    {15, 14}, {32, 14}, {33, 14}, {17, 16}, {34, 16}, {35, 16}, {19, 18}, {36, 18},
    {37, 18}, {21, 20}, {38, 20}, {39, 20}, {41, 40}, {44, 43}, {68, 67},
};

void LinkSystemAliases() {
  for (const SYSTEMALIAS& a : g_SystemAliases)
    g_SystemSurface[a.nAlias].lpAlias = &g_SystemSurface[a.nShared];
}
