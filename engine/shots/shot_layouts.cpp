#include "engine/shots/shot_layouts.h"

#include <cmath>

#include "content/ed_shot.h"
#include "core/angles.h"
#include "core/numeric.h"
#include "engine/objects/chara.h"
#include "engine/shots/emit_shots.h"
#include "engine/state/game_state.h"

namespace {

// The view's position and its whole-pixel part on both axes.
struct cScroll {
  double SX = 0;
  double SY = 0;
  int32_t tSX = 0;
  int32_t tSY = 0;
};
cScroll Scroll() {
  cScroll s;
  s.SX = g_lpSceneGame->m_ScrollX.m_dPos;
  s.SY = g_lpSceneGame->m_ScrollY.m_dPos;
  s.tSX = DoubleToInt32(s.SX);
  s.tSY = DoubleToInt32(s.SY);
  return s;
}

int32_t ShotCount(const cEdShot& def) { return static_cast<int8_t>(def.m_nCount); }
// The spacing of a row, 16 pixels per half block.
int32_t Gap(const cEdShot& def) { return def.m_sFormationValue[0] * 16; }

bool InDirRange(int32_t dir) { return dir >= 2 && dir <= 11; }

// The velocity of speed `s` along a direction code; other codes keep it.
void DirVelocity(SHOTSPAWN& spawn, double s) {
  const double d = DiagonalFactor;
  switch (spawn.dir) {
    case 2:
      spawn.vx = -s, spawn.vy = 0;
      break;
    case 3:
      spawn.vx = s, spawn.vy = 0;
      break;
    case 6:
      spawn.vx = 0, spawn.vy = -s;
      break;
    case 7:
      spawn.vx = 0, spawn.vy = s;
      break;
    case 8:
      spawn.vx = -s * d, spawn.vy = -s * d;
      break;
    case 9:
      spawn.vx = -s * d, spawn.vy = s * d;
      break;
    case 10:
      spawn.vx = s * d, spawn.vy = -s * d;
      break;
    case 11:
      spawn.vx = s * d, spawn.vy = s * d;
      break;
    default:
      break;
  }
}

void AddOffsets(SHOTSPAWN& spawn) {
  spawn.startX += spawn.offX;
  spawn.startY += spawn.offY;
}

// The diagonal edge points of the firer, before any offset.
int32_t EdgeX8(const cShotFrame& f, const cScroll& v, int32_t w) {
  return DoubleToInt32(Half(f.W) + v.tSX + f.L + (1 - Half(f.W) - Half(w)) * DiagonalFactor -
                       Half(w));
}
int32_t EdgeX10(const cShotFrame& f, const cScroll& v, int32_t w) {
  return DoubleToInt32(Half(f.W) + v.tSX + f.L +
                       DiagonalFactor * (f.R + Half(w) - Half(f.W) - f.L + 1) - Half(w));
}
int32_t EdgeY8(const cShotFrame& f, const cScroll& v, int32_t h) {
  return DoubleToInt32(v.tSY + f.T + Half(f.H) - (Half(h) + Half(f.H)) * DiagonalFactor - Half(h));
}
int32_t EdgeY9(const cShotFrame& f, const cScroll& v, int32_t h) {
  return DoubleToInt32(v.tSY + f.T + Half(f.H) +
                       DiagonalFactor * (f.B + Half(h) - f.T - Half(f.H) + 1) - Half(h));
}

// The aimed angle as the formations use it: truncated.
int32_t AimedAngle(int32_t x, int32_t y, cChara& firer, cEdShot& def, SHOTSPAWN& spawn) {
  return DoubleToInt32(AimShotAtTarget(x, y, firer, def, spawn));
}

// The angle a turned row starts from: aimed from the firer's centre plus
// the offsets, or the direction's base angle; plus the record's angle.
int32_t TurnedRowAngle(cChara& firer, cEdShot& def, SHOTSPAWN& spawn) {
  int32_t c;
  if (def.m_bAim) {
    const cShotFrame f = FrameOf(firer);
    const cScroll v = Scroll();
    c = AimedAngle(v.tSX + f.L + Half(f.W) + spawn.offX, v.tSY + f.T + Half(f.H) + spawn.offY,
                   firer, def, spawn);
  } else {
    c = DirAngleInt(spawn.dir);
  }
  return c + spawn.angle;
}

// The aimed or plain base angle at the layout's start, plus the angle.
int32_t StartAngle(cChara& firer, cEdShot& def, SHOTSPAWN& spawn) {
  const int32_t c = def.m_bAim ? AimedAngle(spawn.startX + Half(spawn.w),
                                            spawn.startY + Half(spawn.h), firer, def, spawn)
                               : DirAngleInt(spawn.dir);
  return c + spawn.angle;
}

}  // namespace

cShotFrame FrameOf(const cChara& c) {
  cShotFrame f;
  f.L = c.m_rcDraw.left;
  f.T = c.m_rcDraw.top;
  f.R = c.m_rcDraw.right;
  f.B = c.m_rcDraw.bottom;
  f.W = c.m_nDrawW;
  f.H = c.m_nDrawH;
  return f;
}

double Radians(double degrees) { return degrees * kPi / 180; }

void VelocityByAngle(SHOTSPAWN& spawn, double angle) {
  const double r = Radians(angle);
  spawn.vx = -std::cos(r) * spawn.speed;
  spawn.vy = -std::sin(r) * spawn.speed;
}

void LayoutEdge(const cChara& firer, const cEdShot& /*def*/, SHOTSPAWN& spawn) {
  const cShotFrame f = FrameOf(firer);
  const cScroll v = Scroll();
  const int32_t w = spawn.w;
  const int32_t h = spawn.h;
  switch (spawn.dir) {
    case 2:
    case 3:
      spawn.startX = spawn.dir == 2 ? v.tSX + f.L - w + 1 : v.tSX + f.R + 1;
      spawn.startY = v.tSY + Half(f.H) + f.T - Half(h);
      break;
    case 6:
    case 7:
      spawn.startX = v.tSX + Half(f.W) + f.L - Half(w);
      spawn.startY = spawn.dir == 6 ? v.tSY + f.T - h : v.tSY + f.B + 1;
      break;
    case 8:
    case 9:
    case 10:
    case 11:
      spawn.startX = spawn.dir <= 9 ? EdgeX8(f, v, w) : EdgeX10(f, v, w);
      spawn.startY = (spawn.dir == 8 || spawn.dir == 10) ? EdgeY8(f, v, h) : EdgeY9(f, v, h);
      break;
    default:
      break;
  }
  AddOffsets(spawn);
}

void LayoutStraightA(const cChara& firer, const cEdShot& def, SHOTSPAWN& spawn) {
  const cShotFrame f = FrameOf(firer);
  const cScroll v = Scroll();
  const int32_t w = spawn.w;
  const int32_t h = spawn.h;
  const int32_t n = ShotCount(def);
  const int32_t g = Gap(def);
  const double d = DiagonalFactor;
  const int32_t rowY = v.tSY + Half(f.H) + f.T - (n - 1) * Half(g) - n * Half(h);
  const int32_t rowX = v.tSX + Half(f.W) + f.L - (n - 1) * Half(g) - n * Half(w);
  switch (spawn.dir) {
    case 2:
      spawn.startX = DoubleToInt32(f.L + v.SX + 1 - w);
      spawn.startY = rowY;
      spawn.stepX = 0, spawn.stepY = g + h;
      break;
    case 3:
      spawn.startX = DoubleToInt32(v.SX + f.R + 1);
      spawn.startY = rowY;
      spawn.stepX = 0, spawn.stepY = g + h;
      break;
    case 6:
    case 7:
      spawn.startX = rowX;
      spawn.startY = spawn.dir == 6 ? v.tSY + f.T - h : v.tSY + f.B + 1;
      spawn.stepX = g + w, spawn.stepY = 0;
      break;
    case 8:
    case 9:
    case 10:
    case 11: {
      const int32_t x0 = spawn.dir <= 9 ? EdgeX8(f, v, w) : EdgeX10(f, v, w);
      const int32_t y8 = EdgeY8(f, v, h);
      const int32_t y9 = EdgeY9(f, v, h);
      spawn.startX = DoubleToInt32(x0 - d * (n - 1) * (Half(g) + Half(w)));
      const int32_t across = (n - 1) * (Half(h) + Half(g));
      if (spawn.dir == 8) spawn.startY = DoubleToInt32(across * d + y8);
      if (spawn.dir == 9) spawn.startY = DoubleToInt32(y9 - across * d);
      if (spawn.dir == 10) spawn.startY = DoubleToInt32(y8 - across * d);
      if (spawn.dir == 11) spawn.startY = DoubleToInt32(across * d + y9);
      spawn.stepX = g + w;
      spawn.stepY = (spawn.dir == 8 || spawn.dir == 11) ? -g - h : g + h;
      break;
    }
    default:
      break;
  }
  DirVelocity(spawn, spawn.speed);
  AddOffsets(spawn);
}

void LayoutStraightB(const cChara& firer, const cEdShot& def, SHOTSPAWN& spawn) {
  const cShotFrame f = FrameOf(firer);
  const cScroll v = Scroll();
  const int32_t w = spawn.w;
  const int32_t h = spawn.h;
  const int32_t g = Gap(def);
  if (InDirRange(spawn.dir)) {
    spawn.startY = v.tSY + f.B - h + 1;
    spawn.stepX = 0;
    spawn.stepY = -g - h;
    const int32_t leftX = DoubleToInt32(f.L + v.SX + 1 - w);
    const int32_t rightX = DoubleToInt32(v.SX + f.R + 1);
    switch (spawn.dir) {
      case 2:
      case 8:
      case 9:
        spawn.startX = leftX;
        break;
      case 3:
      case 10:
      case 11:
        spawn.startX = rightX;
        break;
      case 6:
      case 7:
        spawn.startX = firer.m_nDir == 1 ? rightX : leftX;
        break;
      default:  // 4 and 5 do not come out of the resolution
        break;
    }
  }
  DirVelocity(spawn, spawn.speed);
  AddOffsets(spawn);
}

void LayoutStraightBAimed(cChara& firer, cEdShot& def, SHOTSPAWN& spawn) {
  LayoutStraightB(firer, def, spawn);
  VelocityByAngle(spawn, StartAngle(firer, def, spawn));
}

void RotateRowStart(const cChara& firer, SHOTSPAWN& spawn, double c) {
  const cShotFrame f = FrameOf(firer);
  const cScroll v = Scroll();
  const int32_t w = spawn.w;
  const int32_t h = spawn.h;
  const double d = DiagonalFactor;
  const double t = Radians(c + 225);
  const double rY = (f.B + Half(h) - f.T - Half(f.H) + 1) * d;
  const double rX = d * (Half(w) + f.R - f.L - Half(f.W) + 1);
  spawn.startX =
      DoubleToInt32(f.L + Half(f.W) + v.SX + rY * std::sin(t) + rX * std::cos(t) - Half(w));
  spawn.startY =
      DoubleToInt32(f.T + Half(f.H) + v.SY + rX * std::sin(t) - rY * std::cos(t) - Half(h));
}

void LayoutStraightARotated(cChara& firer, cEdShot& def, SHOTSPAWN& spawn) {
  if (!def.m_bTurnWithAngle) {
    LayoutStraightA(firer, def, spawn);
    VelocityByAngle(spawn, StartAngle(firer, def, spawn));
    return;
  }
  const int32_t w = spawn.w;
  const int32_t h = spawn.h;
  const int32_t n = ShotCount(def);
  const int32_t g = Gap(def);
  int32_t c = TurnedRowAngle(firer, def, spawn);
  RotateRowStart(firer, spawn, c);
  if (def.m_bAim) {
    c = AimedAngle(spawn.startX + spawn.offX + Half(w), spawn.startY + spawn.offY + Half(h), firer,
                   def, spawn) +
        spawn.angle;
  }
  const double sn = std::sin(Radians(c));
  const double cs = std::cos(Radians(c));
  const int32_t e = def.m_sFormationValue[0] * 8;
  if ((sn >= 0 && cs >= 0) || (sn < 0 && cs < 0)) {
    spawn.startX = DoubleToInt32(spawn.startX - sn * (e + Half(w)) * (n - 1));
    spawn.stepX = DoubleToInt32(sn * (g + w));
    spawn.startY = DoubleToInt32(cs * (e + Half(h)) * (n - 1) + spawn.startY);
    spawn.stepY = DoubleToInt32(cs * (-g - h));
  } else {
    spawn.startX = DoubleToInt32(sn * (e + Half(w)) * (n - 1) + spawn.startX);
    spawn.stepX = DoubleToInt32(sn * (-g - w));
    spawn.startY = DoubleToInt32(spawn.startY - cs * (e + Half(h)) * (n - 1));
    spawn.stepY = DoubleToInt32(cs * (g + h));
  }
  AddOffsets(spawn);
  spawn.vx = -cs * spawn.speed;
  spawn.vy = -sn * spawn.speed;
}

void LayoutEdgeRotated(cChara& firer, cEdShot& def, SHOTSPAWN& spawn) {
  if (!def.m_bTurnWithAngle) {
    LayoutEdge(firer, def, spawn);
    return;
  }
  RotateRowStart(firer, spawn, TurnedRowAngle(firer, def, spawn));
  AddOffsets(spawn);
}

void LayoutCentre(const cChara& firer, SHOTSPAWN& spawn) {
  const cShotFrame f = FrameOf(firer);
  const cScroll v = Scroll();
  spawn.startX = DoubleToInt32(f.L + Half(f.W) + v.SX - Half(spawn.w));
  spawn.startY = DoubleToInt32(f.T + Half(f.H) + v.SY - Half(spawn.h));
  AddOffsets(spawn);
}

void LayoutThunder(const cChara& base, const cEdShot& def, SHOTSPAWN& spawn) {
  const cShotFrame f = FrameOf(base);
  const cScroll v = Scroll();
  const int32_t w = spawn.w;
  const int32_t h = spawn.h;
  const double d = DiagonalFactor;
  const int32_t g = Gap(def);
  const int32_t spacing = g_lpSceneGame->m_Rules.bThunderNoSpacing ? 0 : g;
  const int32_t a = def.m_sFormationValue[1];
  const int32_t f3 = def.m_sFormationValue[2];
  const int32_t q = f3 * 16;
  const int32_t e = Half(a - 1) * q;
  const bool odd = a % 2 != 0;
  const int32_t u = odd ? e : e + f3 * 8;
  const int32_t shift = e + (odd ? 0 : f3 * 8);
  const bool columns = a >= 2;
  const int32_t qd = DoubleToInt32(q * d);
  const int32_t k = DoubleToInt32(d * u);
  switch (spawn.dir) {
    case 2:
    case 3:
      spawn.startX = spawn.dir == 2 ? DoubleToInt32(v.SX + 640 - w) : v.tSX;
      spawn.startY = v.tSY + Half(f.H) + f.T - Half(h);
      spawn.stepX = spawn.dir == 2 ? -w - spacing : w + spacing;
      spawn.stepY = 0;
      if (columns) {
        spawn.colStepX = 0, spawn.colStepY = q;
        spawn.startY -= shift;
      }
      break;
    case 6:
    case 7:
      spawn.startX = v.tSX + Half(f.W) + f.L - Half(w);
      spawn.startY = spawn.dir == 6 ? DoubleToInt32(v.SY + 480 - h) : v.tSY;
      spawn.stepX = 0;
      spawn.stepY = spawn.dir == 6 ? -h - spacing : h + spacing;
      if (columns) {
        spawn.colStepX = q, spawn.colStepY = 0;
        spawn.startX -= shift;
      }
      break;
    case 8:
    case 9: {
      const int32_t G = 640 - f.L - Half(f.W);
      const int32_t I = spawn.dir == 8 ? 480 - Half(f.H) - f.T : Half(f.H) + f.T;
      if (G < I) {
        spawn.startX = DoubleToInt32(v.SX + 640 - w);
        spawn.startY = spawn.dir == 8 ? DoubleToInt32(v.SY + f.T + Half(f.H) + G - h)
                                      : DoubleToInt32(v.SY + f.T + Half(f.H) - G);
      } else {
        spawn.startX = DoubleToInt32(v.SX + f.L + Half(f.W) + I - w);
        spawn.startY = spawn.dir == 8 ? DoubleToInt32(v.SY + 480 - h) : v.tSY;
      }
      spawn.stepX = DoubleToInt32(-(w + spacing) * d);
      spawn.stepY =
          spawn.dir == 8 ? DoubleToInt32(-(h + spacing) * d) : DoubleToInt32((h + spacing) * d);
      break;
    }
    case 10:
    case 11: {
      const int32_t F = f.L + Half(f.W);
      const int32_t E = spawn.dir == 10 ? 480 - Half(f.H) - f.T : Half(f.H) + f.T;
      if (F < E) {
        spawn.startX = v.tSX;
        spawn.startY = spawn.dir == 10 ? DoubleToInt32(v.SY + f.T + Half(f.H) + F - h)
                                       : DoubleToInt32(v.SY + f.T + Half(f.H) - F);
      } else {
        spawn.startX = DoubleToInt32(v.SX + F - E);
        spawn.startY = spawn.dir == 10 ? DoubleToInt32(v.SY + 480 - h) : v.tSY;
      }
      spawn.stepX = DoubleToInt32((w + spacing) * d);
      spawn.stepY =
          spawn.dir == 10 ? DoubleToInt32(-(h + spacing) * d) : DoubleToInt32((h + spacing) * d);
      break;
    }
    default:
      break;
  }
  // Columns of the diagonals: 8 and 11 step right and up, 9 and 10 right
  // and down, and the row moves back by half the columns' width.
  if (columns && spawn.dir >= 8 && spawn.dir <= 11) {
    const bool up = spawn.dir == 8 || spawn.dir == 11;
    spawn.colStepX = qd;
    spawn.colStepY = up ? -qd : qd;
    spawn.startX -= k;
    spawn.startY += up ? k : -k;
  }
  DirVelocity(spawn, spawn.speed);
  AddOffsets(spawn);
}

void LayoutThunderAimed(const cChara& base, const cEdShot& def, SHOTSPAWN& spawn) {
  LayoutThunder(base, def, spawn);
  VelocityByAngle(spawn, DirAngleInt(spawn.dir) + spawn.angle);
}
