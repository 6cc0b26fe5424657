#pragma once
// Words for the values of character-definition fields that the flag
// statuses of the status operations take over.
#include <cstdint>

// Flying: "OFF", then on through blocks, hitting blocks, dying on blocks.
extern const char* const g_CharaBlockHitLabels[5];
// Invincible: "OFF", then on with shots hitting, on with shots passing.
extern const char* const g_CharaShotHitLabels[4];
// Scale: entry k names scale k + 1: "しない", "×4" ... "×100".
extern const char* const g_CharaGridLabels[11];
