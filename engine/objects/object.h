#pragma once
// The base of everything that moves on the stage map: characters, items
// and shots.  Positions are map pixels (the margin included) as doubles;
// speeds are pixels per hit-check sub-step.
#include <cstdint>
#include <list>
#include <vector>

#include "engine/objects/anim_seq.h"

class cChara;
class cEdStageParam;

// The drawn rectangle on the screen (right = left + width - 1).
struct cDrawRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

class cObject {
 public:
  cObject() = default;
  cObject(const cObject&) = default;
  cObject& operator=(const cObject&) = default;
  virtual ~cObject() = default;

  int32_t m_nKey = 0;
  int32_t m_nLife = 0;  // sub-steps left; 2147483647 unlimited
  int32_t m_nDir = 0;   // 0 left, 1 right
  int16_t m_sClone = 0;
  int32_t m_nGraphic = 0;
  cAnimSeq m_Anime;
  cDrawRect m_rcDraw;
  int32_t m_nDrawOfsX = 0;
  int32_t m_nDrawOfsY = 0;
  int32_t m_nDrawW = 0;
  int32_t m_nDrawH = 0;
  int32_t m_nBaseDrawOfsX = 0;
  int32_t m_nBaseDrawOfsY = 0;
  int32_t m_nBaseDrawW = 0;
  int32_t m_nBaseDrawH = 0;
  int32_t m_nOperation = 0;  // 0 the user's, 1 the computer's
  int32_t m_nPlayer = 0;
  int32_t m_nCollisionKind = 0;
  int32_t m_nTileL = 0;
  int32_t m_nTileT = 0;
  int32_t m_nTileR = 0;
  int32_t m_nTileB = 0;
  double m_dVx = 0;
  double m_dVy = 0;
  double m_dMoveVx = 0;
  double m_dMoveVy = 0;
  double m_dDecel = 0;
  int32_t m_bRideScroll = 0;
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_nBaseWidth = 0;
  int32_t m_nBaseHeight = 0;
  int32_t m_bFlying = 0;
  uint8_t m_cFlyMode = 0;
  // Last, next to what a derived object keeps first: the passes over every
  // object of a list read the box and the flags together.
  double m_dX = 0;
  double m_dY = 0;
  double m_dRight = 0;
  double m_dBottom = 0;
  int32_t m_bActive = 0;
  int32_t m_bOnScreen = 0;

  // Slots of the object, in order.
  virtual void CopyBase(const cObject& from);
  virtual void SetScale(int32_t scale, int32_t old);
  virtual void OnScaleChanged(int32_t /*scale*/) {}
  virtual void AdjustForScale(int32_t /*scale*/, int32_t /*old*/) {}
  virtual void UpdateRectX() {}
  virtual void UpdateRectY() {}
  virtual void SetCenter(int32_t /*x*/, int32_t /*y*/) {}
  virtual void SetCenterClear(int32_t /*x*/, int32_t /*y*/, int32_t* /*hits*/) {}
  virtual void SetCenterX(int32_t /*x*/) {}
  virtual void SetCenterXClear(int32_t /*x*/, int32_t* /*hits*/) {}
  virtual void SetCenterY(int32_t /*y*/) {}
  virtual void SetCenterYClear(int32_t /*y*/, int32_t* /*hits*/) {}

  // `anime` (may be null) becomes the sequencer's table and `firstAnime`
  // starts with force.
  void Setup(int32_t key, int32_t operation, int32_t player, int32_t collisionKind, int32_t graphic,
             const std::vector<std::vector<cAnimStep>>* anime, int32_t firstAnime, int32_t drawOfsX,
             int32_t drawOfsY, int32_t width, int32_t height, int32_t drawW, int32_t drawH,
             int32_t dir, int32_t flyType, int16_t clone);
  void SetFlyType(int32_t type);
  // Keeps the box centred horizontally across a change of scale, then the
  // object's own adjustment.
  void RecentreForScale(int32_t scale, int32_t old);
  int32_t DirSign() const { return m_nDir == 1 ? 1 : -1; }
  void UpdateRect();
  int32_t LimitX(int32_t mode);
  int32_t LimitY(int32_t mode);
  int32_t IsOnScreen() const;
  int32_t IsOnScreenAxes(int32_t skipX, int32_t skipY) const;
  int32_t IsInArea(int32_t whole) const;
  int32_t MoveX(int32_t mode);
  int32_t MoveY(int32_t mode);
  void ApplyGravity();
  void Decelerate(double& speed, int32_t on) const;
  int32_t OverlapsBox(double left, double top, double right, double bottom) const;
  int32_t CornerOnTile() const;
  int32_t CornerHitsBlock() const;
  int32_t CheckLeaveArea(const cEdStageParam& area) const;
  // The nearest character to the centre of the drawn rectangle.
  cChara* FindNearestToSelf(std::list<cChara*>& list) const;
  // The centre of the drawn rectangle, half sizes truncated.
  int32_t CentreX() const { return m_rcDraw.left + m_nDrawW / 2; }
  int32_t CentreY() const { return m_rcDraw.top + m_nDrawH / 2; }

  // Aiming (engine/objects/object_aim.cpp).  Speeds in pixels per
  // sub-step; `target` may be null.
  static int32_t AimAt(double& vx, double& vy, int32_t& dir, const cObject* target, double fromX,
                       double fromY, double toX, double toY, double speed, int32_t relation,
                       int32_t direct, int32_t arrive);
  static int32_t AimAtX(double& vx, int32_t& dir, double& vyOut, const cObject* target,
                        double fromX, double toX, double speed, int32_t relation, int32_t arrive);
  static int32_t AimAtY(double& vy, int32_t& dir, double& vxOut, const cObject* target,
                        double fromY, double toY, double speed, int32_t relation, int32_t arrive);
  // Chasing a point in screen pixels from the centre of the drawn
  // rectangle (engine/objects/object_chase.cpp): both axes, x only, y only.
  // With `stop` set and the point reached, both rectangles are refreshed
  // (when `refresh`), the centre is put on the point, the speeds of the
  // chased axes become 0 and the result is 1.
  int32_t ChaseRect(double& vx, double& vy, int32_t& dir, const cObject* target, int32_t toX,
                    int32_t toY, double speed, int32_t stop, int32_t refresh, int32_t* hits);
  int32_t ChaseRectX(double& vx, double& vy, int32_t& dir, const cObject* target, int32_t toX,
                     double speed, int32_t stop, int32_t refresh, int32_t* hits);
  int32_t ChaseRectY(double& vx, double& vy, int32_t& dir, const cObject* target, int32_t toY,
                     double speed, int32_t stop, int32_t refresh, int32_t* hits);
  // The centre of the drawn rectangle moved by the offsets, for each axis
  // whose flag is set; the other axis keeps its value.
  void CenterOffset(int32_t& x, int32_t& y, int32_t offX, int32_t offY, int32_t useX,
                    int32_t useY) const;
};

// Stage timing: the sub-steps per frame, gravity per sub-step and the fall
// limit per sub-step, as the stage record derives them from its level.
int32_t FrameScale();
double GravityStep();
double FallLimitStep();
// A per-second value as a per-sub-step one: p / N / 60.
double ToFrameSpeed(double p);

// Wave speeds of wave movements and shots: `phase` advances by `step` and
// wraps once at 360 x N.
double WaveStep(double amplitude, double frequency, double offset, double& phase, double step);
double WaveStep2(double amplitude, double frequency, double offset, double& phase, double step);
