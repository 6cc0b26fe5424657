// Aiming a mover at a point, with the corrections for an auto-scrolling
// screen.
#include <cmath>

#include "engine/objects/object.h"
#include "engine/state/game_state.h"

namespace {

int32_t DirOf(double vx) { return vx < 0 ? 1 : (vx > 0 ? 2 : 0); }

// The smallest positive time at which a mover of speed `s` leaving now
// meets a point at (dx, dy) that moves by (ux, uy) per sub-step; 0 when
// there is none.
double MeetTime(double dx, double dy, double ux, double uy, double s) {
  const double a = ux * ux + uy * uy - s * s;
  const double b = 2 * (dx * ux + dy * uy);
  const double c = dx * dx + dy * dy;
  if (std::fabs(a) < 1e-12) {
    if (b >= 0) return 0;
    return -c / b;
  }
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return 0;
  const double root = std::sqrt(disc);
  const double t1 = (-b - root) / (2 * a);
  const double t2 = (-b + root) / (2 * a);
  const double lo = std::fmin(t1, t2);
  const double hi = std::fmax(t1, t2);
  if (lo > 0) return lo;
  if (hi > 0) return hi;
  return 0;
}

}  // namespace

int32_t cObject::AimAt(double& vx, double& vy, int32_t& dir, const cObject* target, double fromX,
                       double fromY, double toX, double toY, double speed, int32_t relation,
                       int32_t direct, int32_t arrive) {
  const cGameState& game = *g_lpSceneGame;
  const cScrollAxis& ax = game.m_ScrollX;
  const cScrollAxis& ay = game.m_ScrollY;
  const double dx = toX - fromX;
  const double dy = toY - fromY;
  double d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) d = 1;
  const bool away = speed < 0 && direct == 0;
  if (away) {
    const double s = std::fabs(speed) * (1 / std::sqrt(2.0));
    vx = toX <= fromX ? s : -s;
    vy = toY <= fromY ? s : -s;
  } else {
    vx = speed * dx / d;
    vy = speed * dy / d;
  }
  const bool moveX = ax.IsAutoMoving();
  const bool moveY = ay.IsAutoMoving();
  if (moveX || moveY) {
    if (game.m_Rules.bCarryWithScroll) {
      if (moveX) vx += ax.m_dAutoSpeed;
      if (moveY) vy += ay.m_dAutoSpeed;
    } else if (target != nullptr) {
      const bool rides = target->m_bRideScroll != 0;
      bool reduce;
      if (away) {
        reduce = (relation == 0 && rides) || (relation == 1 && !rides);
      } else {
        reduce = !rides;
      }
      if (reduce) {
        if (moveX) vx -= ax.m_dAutoSpeed;
        if (moveY) vy -= ay.m_dAutoSpeed;
      } else if (!away && relation == 0 && rides) {
        const double ux = moveX ? ax.m_dAutoSpeed : 0;
        const double uy = moveY ? ay.m_dAutoSpeed : 0;
        const double t = MeetTime(dx, dy, ux, uy, std::fabs(speed));
        if (t > 0) {
          // The longer axis is solved; the shorter follows from the time.
          if (std::fabs(dx) >= std::fabs(dy)) {
            vx = dx / t + ux;
            vy = dy / t + uy;
          } else {
            vy = dy / t + uy;
            vx = dx / t + ux;
          }
        }
      }
    }
  }
  dir = DirOf(vx);
  if (arrive && !away)
    return std::fabs(dx) <= std::fabs(speed) && std::fabs(dy) <= std::fabs(speed) ? 1 : 0;
  return 0;
}

int32_t cObject::AimAtX(double& vx, int32_t& dir, double& vyOut, const cObject* target,
                        double fromX, double toX, double speed, int32_t /*relation*/,
                        int32_t arrive) {
  const cGameState& game = *g_lpSceneGame;
  if (fromX >= toX) {
    vx = -speed;
    dir = 1;
  } else {
    vx = speed;
    dir = 2;
  }
  if (game.m_Rules.bCarryWithScroll && target != nullptr && target->m_bRideScroll &&
      game.m_ScrollX.IsAutoMoving())
    vx += game.m_ScrollX.m_dAutoSpeed;
  vyOut = 0;
  return arrive && std::fabs(speed) > std::fabs(fromX - toX) ? 1 : 0;
}

int32_t cObject::AimAtY(double& vy, int32_t& dir, double& vxOut, const cObject* target,
                        double fromY, double toY, double speed, int32_t /*relation*/,
                        int32_t arrive) {
  const cGameState& game = *g_lpSceneGame;
  vy = fromY >= toY ? -speed : speed;
  dir = 0;
  if (game.m_Rules.bCarryWithScroll && target != nullptr && target->m_bRideScroll &&
      game.m_ScrollY.IsAutoMoving())
    vy += game.m_ScrollY.m_dAutoSpeed;
  vxOut = 0;
  return arrive && std::fabs(speed) > std::fabs(fromY - toY) ? 1 : 0;
}
