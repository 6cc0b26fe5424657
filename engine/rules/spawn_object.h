#pragma once
// What one emission of a formation becomes, by the kind of the command
// being run: a shot for the shot command; blocks, characters and items for
// the summon commands; nothing for the sword.
#include <list>

#include "engine/shots/shot_spawn.h"

class cChara;
class cRunCmd;
class cEdShot;
class cShot;

// `list` is the game's shot list (null for summons).
void SpawnObject(std::list<cShot>* list, SHOTSPAWN& spawn, cChara& firer, cRunCmd& run,
                 cEdShot& def);
