// Chasing a point with the drawn rectangle's centre, and the centre of the
// drawn rectangle moved by a movement's offsets.
#include "engine/objects/object.h"

namespace {

// The point is reached: both rectangles are current, then the centre goes
// onto it and the speeds stop there.
void Refresh(cObject& self, const cObject* target, int32_t refresh) {
  if (!refresh) return;
  self.UpdateRect();
  if (target != nullptr) const_cast<cObject*>(target)->UpdateRect();
}

}  // namespace

int32_t cObject::ChaseRect(double& vx, double& vy, int32_t& dir, const cObject* target, int32_t toX,
                           int32_t toY, double speed, int32_t stop, int32_t refresh,
                           int32_t* hits) {
  const int32_t arrived =
      AimAt(vx, vy, dir, target, CentreX(), CentreY(), toX, toY, speed, 0, 1, stop);
  if (!(stop && arrived)) return 0;
  Refresh(*this, target, refresh);
  SetCenterClear(toX, toY, hits);
  vx = vy = 0;
  return 1;
}

int32_t cObject::ChaseRectX(double& vx, double& vy, int32_t& dir, const cObject* target,
                            int32_t toX, double speed, int32_t stop, int32_t refresh,
                            int32_t* hits) {
  const int32_t arrived = AimAtX(vx, dir, vy, target, CentreX(), toX, speed, 0, stop);
  if (!(stop && arrived)) return 0;
  Refresh(*this, target, refresh);
  SetCenterXClear(toX, hits);
  vx = 0;
  return 1;
}

int32_t cObject::ChaseRectY(double& vx, double& vy, int32_t& dir, const cObject* target,
                            int32_t toY, double speed, int32_t stop, int32_t refresh,
                            int32_t* hits) {
  const int32_t arrived = AimAtY(vy, dir, vx, target, CentreY(), toY, speed, 0, stop);
  if (!(stop && arrived)) return 0;
  Refresh(*this, target, refresh);
  SetCenterYClear(toY, hits);
  vy = 0;
  return 1;
}

void cObject::CenterOffset(int32_t& x, int32_t& y, int32_t offX, int32_t offY, int32_t useX,
                           int32_t useY) const {
  if (useX) x = static_cast<int32_t>(int64_t{CentreX()} + offX);
  if (useY) y = static_cast<int32_t>(int64_t{CentreY()} + offY);
}
