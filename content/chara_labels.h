#pragma once
// Words for the values of character-definition fields.  The flag statuses
// of the status operations take over those of flying, invincible and scale;
// the others are the editor's.
#include <cstdint>

// Flying: "OFF", then on through blocks, hitting blocks, dying on blocks.
extern const char* const g_CharaBlockHitLabels[5];
// Invincible: "OFF", then on with shots hitting, on with shots passing.
extern const char* const g_CharaShotHitLabels[4];
// Scale: entry k names scale k + 1: "しない", "×4" ... "×100".
extern const char* const g_CharaGridLabels[11];

// Operation: player or computer.
extern const char* const g_CharaOperationLabels[3];
// Player number: "1".
extern const char* const g_CharaPlayerLabels[2];
// A switch: "OFF", "ON".
extern const char* const g_CharaSwitchLabels[3];
// The scales above 1: "×4" ... "×100" for 0 to 8.
extern const char* const g_CharaGridLabels2[10];
// An area around a character: the screen, circles and squares.
extern const char* const g_CharaAreaLabels[6];
// Hit box: the three boxes of the character and shots, or a fixed 32 x 32.
extern const char* const g_CharaHitBoxLabels[5];
// Activity range: on the screen, x only, y only, anywhere.
extern const char* const g_CharaScreenLabels[5];
// Appearance rule: how activity range and group combine.
extern const char* const g_CharaAppearLabels[4];
