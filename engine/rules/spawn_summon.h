#pragma once
// The summon commands' emitters, and what one emission of their formation
// becomes: a block, a character or an item of the palette the command
// names, handed to the placing rules at the emission's position.
#include <cstdint>

class cChara;
class cEdShot;
class cRunCmd;

// One execution of a summon command (kinds 13, 14 and 15): nothing for an
// entry outside the palette's list or a character the user operates; the
// formation otherwise.
void EmitSummonBlock(cChara& firer, cRunCmd& run, cEdShot& def);
void EmitSummonChara(cChara& firer, cRunCmd& run, cEdShot& def);
void EmitSummonItem(cChara& firer, cRunCmd& run, cEdShot& def);

// `kind` is the running command's kind: 13 a block, 14 a character, 15 an
// item; any other kind makes nothing.
void SpawnSummoned(int32_t kind, double x, double y, cChara& firer, const cEdShot& def);
