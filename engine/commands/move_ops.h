#pragma once
// The shared steps of the movement commands: the angle and target offset
// of a movement record, direction codes, the speed vectors they give, and
// the one step that feeds a speed into the character's motion.
#include <cstdint>

class cChara;
class cRunCmd;
class cEdMove;

// Direction codes of movement records.
enum : int32_t {
  kDirFront = 0,
  kDirBack = 1,
  kDirLeft = 2,
  kDirRight = 3,
  kDirFrontY = 4,
  kDirBackY = 5,
  kDirUp = 6,
  kDirDown = 7,
  kDirUpLeft = 8,
  kDirDownLeft = 9,
  kDirUpRight = 10,
  kDirDownRight = 11,
  kDirInput = 12
};

struct cMoveSpeed {
  double vx = 0;
  double vy = 0;
  int32_t face = 0;  // 0 none, 1 turn left, 2 turn right
};

int32_t MoveAngle(const cChara& c, const cEdMove& mv);
void MoveTargetOffset(const cChara& c, const cEdMove& mv, int32_t& x, int32_t& y);
// Front, back, front-Y and back-Y by the facing; the input direction from
// player 1's input now (`live`) or as held when the flow started
// (`keyIndex`), diagonals reduced for walkers.
int32_t ResolveDirection(int32_t code, int32_t live, int32_t keyIndex, int32_t facing,
                         int32_t flying, int32_t reduce = 1);
// The speed (or offset) of `s` along a resolved direction code; diagonals
// take 1 / sqrt 2 on each axis.
void DirectionVector(int32_t code, double s, double& vx, double& vy);
cMoveSpeed DirectionSpeed(const cChara& c, double s, int32_t code, int32_t keyIndex);
cMoveSpeed DirectionAngleSpeed(const cChara& c, double s, int32_t code, int32_t keyIndex,
                               int32_t angle);
cMoveSpeed TargetSpeed(const cChara& c, cRunCmd& run, const cEdMove& mv, double s);
void ApplyMoveSpeed(cChara& c, const cEdMove& mv, const cRunCmd& run, cMoveSpeed v, int32_t live);
