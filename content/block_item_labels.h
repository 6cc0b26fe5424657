#pragma once
// Words for the values of block and item definition fields and of the
// palette references they hold, for the editor.
#include <cstdint>

// Graphic kind of a block, character or item picture: block sheet,
// character, item, shot, own bitmap.  Two arrays of the same words.
extern const char* const g_BlockGraphicKindLabels[6];
extern const char* const g_BlockGraphicKindLabels2[6];
// Collision: none, solid, deadly to the hero.
extern const char* const g_BlockCollisionLabels[4];
// Pass group: entry 0 names -1 (none), entry g + 1 names group g.
extern const char* const g_BlockPassGroupLabels[10];
// Foot effect on a character standing on the block.
extern const char* const g_BlockFootEffectLabels[7];
// Inherit source: none, the common palette, the stage palette; and the
// shortened lists of palettes that may inherit only from the common
// palette, only from the stage palette, or not at all.
extern const char* const g_InheritSourceLabels[4];
extern const char* const g_InheritSourceCommonLabels[3];
extern const char* const g_InheritSourceStageLabels[3];
extern const char* const g_InheritSourceNoneLabels[2];
// Item source of a block: none, the common palette, the stage palette; and
// the list without the stage palette for blocks of the common palette.
extern const char* const g_ItemRefLabels[4];
extern const char* const g_ItemRefCommonLabels[3];
// Which palette: the stage's or the common one.
extern const char* const g_PaletteKindLabels[3];
// Display of a block in the editor.
extern const char* const g_BlockDisplayLabels[4];
// Take mode of an item: once, any number of times, never.
extern const char* const g_ItemTakeLabels[4];
