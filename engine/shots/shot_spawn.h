#pragma once
// The spawn record an emitter fills for one emission and hands to the
// object it makes (a shot, or a summoned block, character or item).
#include <cstdint>

struct SHOTSPAWN {
  int32_t level = 0;      // clone value (row index)
  double speed = 0;       // pixels per frame
  int32_t angle = 0;      // added to the direction's base angle
  int32_t range = 0;      // half blocks
  int32_t life = 0;       // tenths of a second
  double vx = 0;          // pixels per frame
  double vy = 0;
  int32_t x = 0;          // stage position of this emission
  int32_t y = 0;
  int32_t startX = 0;     // position of the first emission of a row
  int32_t startY = 0;
  int32_t stepX = 0;      // from one emission of a row to the next
  int32_t stepY = 0;
  int32_t colStepX = 0;   // between columns
  int32_t colStepY = 0;
  int32_t w = 0;          // size of one emission in pixels
  int32_t h = 0;
  int32_t offX = 0;       // start offset of this row
  int32_t offY = 0;
  int32_t dir = 0;        // resolved direction code 2 to 11
};
