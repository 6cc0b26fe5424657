#pragma once
// The movement types of flying shots, one function per type, indexed by
// the definition's movement type; cShot::Move calls the shot's one every
// sub-step.
#include <cstdint>

class cShot;

constexpr int32_t kShotMoveTypes = 10;
using ShotMoveFunc = void (*)(cShot& shot);
extern const ShotMoveFunc ShotMoveTable[kShotMoveTypes];

void ShotMoveStraight(cShot& shot);
// Types 1 to 3 turn once toward the hero, the nearest character of a
// faction or the target.
void ShotMoveAimHero(cShot& shot);
void ShotMoveAimNearest(cShot& shot);
void ShotMoveAimTarget(cShot& shot);
// Types 4 to 7 home between a start and an end; both "nearest character"
// types search anew every sub-step and share one function.
void ShotMoveHomeHero(cShot& shot);
void ShotMoveHomeNearest(cShot& shot);
void ShotMoveHomeTarget(cShot& shot);
void ShotMoveWave(cShot& shot);
void ShotMoveFall(cShot& shot);
