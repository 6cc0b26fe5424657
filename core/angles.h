#pragma once
// The circle's constants.  Angles in the game's data are degrees; the
// arithmetic is in radians.
//
// Two conversions keep factors a hair off the exact ones, as the game's
// movements and effects have always been computed with them: an angle
// turned by one of them differs in its last bits, and so would a position,
// a frame hash or a picture.  Use each only where it is named below.
#include <numbers>

constexpr double kPi = std::numbers::pi;

// 180 / pi and pi / 180, as exact as a double holds them.
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// 180 / pi nine units in the last place high: the shots' flights that turn
// a velocity's direction into degrees and back.
constexpr double kShotDegreesPerRadian = 57.29577951308239;
// pi to fourteen decimals (3.14159265358979) / 180: the rotations and
// fades of media/fx.
constexpr double kFxRadiansPerDegree = 0.017453292519943278;
