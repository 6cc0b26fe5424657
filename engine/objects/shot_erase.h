#pragma once
// What the vanish rules need from a shot (engine/objects/shot_erase.cpp).
#include <cstdint>

class cShot;

// 1 while the shot is in play (not yet going).
int32_t IsShotAlive(const cShot& shot);
// While the game walks its shot list the shot only gets its erase flag;
// otherwise it leaves its side's list and the game's list and is
// destroyed.
void EraseShot(cShot& shot);
