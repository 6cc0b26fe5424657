#pragma once
// The shot command's emitter and the six formations it (and the summon
// emitters) lay their emissions out with.  Each formation fills the start
// of a row through a start layout, then hands every emission to the spawn
// dispatcher.
#include <cstdint>
#include <list>

#include "content/shot_param_desc.h"
#include "engine/shots/shot_angles.h"
#include "engine/shots/shot_spawn.h"

class cChara;
class cRunCmd;
class cEdShot;
class cShot;

// One execution of the shot command: every clone row of the definition.
// `list` is the game's shot list.
void EmitShots(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def);

// The direction code a definition's direction resolves to for the firer:
// front and back by its facing, the input direction of the running flow.
int32_t ResolveShotDirection(const cChara& firer, int32_t code);

// The angle from (x, y) (stage pixels) to the firer's target in the aim
// slot, leading it when the screen scrolls by itself; may change the
// record's speed.  With the slot empty: 180 facing right, else 0.  The
// caller truncates the result.
double AimShotAtTarget(int32_t x, int32_t y, cChara& firer, cEdShot& def, SHOTSPAWN& spawn);

using ShotFormationFn = void (*)(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                                 SHOTSPAWN& spawn);
void FormationStraightA(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                        SHOTSPAWN& spawn);
void FormationStraightB(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                        SHOTSPAWN& spawn);
void FormationSpread(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                     SHOTSPAWN& spawn);
void FormationThunder(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                      SHOTSPAWN& spawn);
void FormationBurst(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                    SHOTSPAWN& spawn);
void FormationSurround(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                       SHOTSPAWN& spawn);
extern const ShotFormationFn ShotFormationTable[kShotFormationCount];
// Runs the definition's formation; a formation number outside the table
// emits nothing.
void RunFormation(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                  SHOTSPAWN& spawn);
