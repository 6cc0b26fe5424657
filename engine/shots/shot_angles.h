#pragma once
// The angles of the direction codes.  Angles are degrees of the motion
// (-cos a, -sin a) in screen axes: 0 left, 90 up, 180 right, 270 down.
#include <cstdint>

constexpr int32_t kDirAngleCount = 14;
// Base angles by direction code; codes 0, 1, 4, 5, 12 and 13 hold 0.
extern const double DirAngleTable[kDirAngleCount];
extern const int32_t DirAngleTableInt[kDirAngleCount];
// The base angle of a code; 0 outside the table.
double DirAngle(int32_t dir);
int32_t DirAngleInt(int32_t dir);

// 1 / sqrt 2.
extern const double DiagonalFactor;
