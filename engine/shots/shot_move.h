#pragma once
// The movement types of flying shots, one function per type, indexed by
// the definition's movement type; cShot::Move calls the shot's one every
// sub-step.
#include <cstdint>

class cShot;

constexpr int32_t kShotMoveTypes = 10;
using ShotMoveFunc = void (*)(cShot& shot);
extern const ShotMoveFunc ShotMoveTable[kShotMoveTypes];
