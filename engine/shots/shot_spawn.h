#pragma once
// The record an emitter fills for each emission of a formation, and the
// angle tables of the direction codes.  Angles are degrees of the motion
// (-cos a, -sin a) in screen axes: 0 left, 90 up, 180 right, 270 down.
#include <cstdint>

struct SHOTSPAWN {
  int32_t level = 0;   // clone value (row index)
  double speed = 0;    // pixels per frame
  int32_t angle = 0;   // added to the direction's base angle
  int32_t range = 0;   // half blocks
  int32_t life = 0;    // tenths of a second
  double vx = 0;       // pixels per frame
  double vy = 0;
  int32_t x = 0;       // stage position of the emission being made
  int32_t y = 0;
  int32_t startX = 0;  // the first emission of a row
  int32_t startY = 0;
  int32_t stepX = 0;   // from one emission of a row to the next
  int32_t stepY = 0;
  int32_t colStepX = 0;  // between columns
  int32_t colStepY = 0;
  int32_t w = 0;       // size of one emission in pixels
  int32_t h = 0;
  int32_t offX = 0;    // start offset of this row, mirrored by facing
  int32_t offY = 0;
  int32_t dir = 0;     // resolved direction code 2 to 11
};

constexpr int32_t kDirAngleCount = 14;
// Base angles by direction code; codes 0, 1, 4, 5, 12 and 13 hold 0.
extern const double DirAngleTable[kDirAngleCount];
extern const int32_t DirAngleTableInt[kDirAngleCount];
// The base angle of a code; 0 outside the table.
double DirAngle(int32_t dir);
int32_t DirAngleInt(int32_t dir);

// 1 / sqrt 2, set once at start-up.
extern double DiagonalFactor;
