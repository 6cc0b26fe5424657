#pragma once
// The start layouts of the formations: where the first emission of a row
// starts, the steps along the row and, for some layouts, the velocity.
// Every layout ends by adding the row's start offset.
#include <cstdint>

#include "engine/shots/shot_angles.h"
#include "engine/shots/shot_spawn.h"

class cChara;
class cEdShot;

// A character's drawn rectangle (screen pixels) with its drawn size.
struct cShotFrame {
  int32_t L = 0;
  int32_t T = 0;
  int32_t R = 0;
  int32_t B = 0;
  int32_t W = 0;
  int32_t H = 0;
};
cShotFrame FrameOf(const cChara& c);

// Half of an int, rounded down.
inline int32_t Half(int32_t v) { return v >> 1; }
// Degrees to radians.
double Radians(double degrees);
// vx = -cos(a) x s, vy = -sin(a) x s.
void VelocityByAngle(SHOTSPAWN& spawn, double angle);

void LayoutEdge(const cChara& firer, const cEdShot& def, SHOTSPAWN& spawn);
void LayoutEdgeRotated(cChara& firer, cEdShot& def, SHOTSPAWN& spawn);
void LayoutStraightA(const cChara& firer, const cEdShot& def, SHOTSPAWN& spawn);
void LayoutStraightARotated(cChara& firer, cEdShot& def, SHOTSPAWN& spawn);
void LayoutStraightB(const cChara& firer, const cEdShot& def, SHOTSPAWN& spawn);
void LayoutStraightBAimed(cChara& firer, cEdShot& def, SHOTSPAWN& spawn);
void LayoutCentre(const cChara& firer, SHOTSPAWN& spawn);
// `base` is the character the shots line up with.
void LayoutThunder(const cChara& base, const cEdShot& def, SHOTSPAWN& spawn);
void LayoutThunderAimed(const cChara& base, const cEdShot& def, SHOTSPAWN& spawn);
// The start of a row turned by `c` degrees about the firer's centre.
void RotateRowStart(const cChara& firer, SHOTSPAWN& spawn, double c);
