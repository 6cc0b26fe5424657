// Placeholders until the shot rules bring the shot's alive and erase flags
// and its place in the game's lists; they fill these bodies.
#include "engine/objects/shot_erase.h"

int32_t IsShotAlive(const cShot&) { return 0; }

void EraseShot(cShot&) {}
