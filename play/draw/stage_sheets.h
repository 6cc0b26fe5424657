#pragma once
// The surfaces only play draws from: the stage's own character bitmaps,
// the sword and effect pictures of the databases (each entry a group of
// surfaces whose later members draw from the group's first), the two
// rotation sheets built from the shot sheets, and the limited-view mask.
// The game scene's members that build them are declared in scene_game.h.
#include <cstdint>

// Surfaces per entry of the three database sets.
constexpr int32_t kStageBmpPerEntry = 4;
constexpr int32_t kSwordBmpPerEntry = 4;
constexpr int32_t kEffectBmpPerEntry = 2;
// The widest view: 40 half blocks.
constexpr int32_t kMaxViewRadius = 40 * 16;
// The mask's colour outside the view, and inside a square view.
constexpr uint32_t kViewMaskColour = 16;

// Either rotation sheet came back empty from a lost display and must be
// built again before it is drawn from.
bool RotationSheetsLost();
// Releases and empties the three database sets (the scene's end).
void ReleaseStageSheets();
