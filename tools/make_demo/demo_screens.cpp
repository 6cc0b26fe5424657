#include "tools/make_demo/demo_bitmaps.h"
#include "tools/make_demo/demo_palette.h"

namespace demo {
namespace {

void Tree(Canvas& c, int32_t x, int32_t y, int32_t size) {
  c.Fill(x - size / 8, y, size / 4, size / 2, kTrunk);
  c.Disc(2 * x, 2 * y - size / 2, size, kHillDark);
  c.Disc(2 * x - size / 4, 2 * y - size * 3 / 4, size / 2, kHill);
}

void Cloud(Canvas& c, int32_t x, int32_t y) {
  c.Disc(2 * x, 2 * y, 40, kWhite);
  c.Disc(2 * x + 40, 2 * y - 16, 48, kWhite);
  c.Disc(2 * x + 88, 2 * y, 36, kWhite);
  c.Fill(x, y, 44, 18, kWhite);
}

void Castle(Canvas& c, int32_t x, int32_t y) {
  c.Fill(x, y + 40, 160, 110, kStone);
  for (int32_t i = 0; i < 8; ++i) c.Fill(x + 20 * i, y + 30, 12, 10, kStone);
  for (const int32_t tx : {x - 20, x + 140}) {
    c.Fill(tx, y, 40, 150, kStoneLight);
    c.Triangle(tx - 6, y, tx + 46, y, tx + 20, y - 50, kRoof);
    c.Fill(tx + 14, y + 30, 12, 20, kInk);
  }
  c.Disc(2 * x + 160, 2 * y + 200, 40, kInk);
  c.Fill(x + 60, y + 100, 40, 50, kInk);
  for (const int32_t wx : {x + 30, x + 120}) c.Fill(wx, y + 60, 10, 16, kInk);
}

// A 32 x 32 world-map chip at (x, y).
void Chip(Canvas& c, int32_t x, int32_t y, int32_t n) {
  const uint8_t grass = Shade(kRampGreen, 8);
  c.Fill(x, y, 32, 32, grass);
  switch (n) {
    case 0:
      for (int32_t i = 0; i < 4; ++i)
        c.Fill(x + 4 + 8 * i, y + 6 + (i % 2) * 14, 2, 3, Shade(kRampGreen, 11));
      break;
    case 1:
      c.Fill(x, y, 32, 32, Shade(kRampBrown, 11));
      c.Fill(x + 6, y + 10, 3, 2, Shade(kRampBrown, 8));
      c.Fill(x + 22, y + 20, 3, 2, Shade(kRampBrown, 8));
      break;
    case 2:
      c.Fill(x, y, 32, 32, Cycle(0, 1));
      c.Fill(x + 4, y + 8, 10, 2, Cycle(0, 3));
      c.Fill(x + 18, y + 22, 10, 2, Cycle(0, 3));
      break;
    case 3:
      c.Fill(x + 14, y + 20, 4, 10, kTrunk);
      c.Disc(2 * x + 32, 2 * y + 28, 24, Shade(kRampGreen, 4));
      c.Disc(2 * x + 28, 2 * y + 24, 10, Shade(kRampGreen, 7));
      break;
    case 4:
      c.Triangle(x + 1, y + 30, x + 31, y + 30, x + 16, y + 3, Shade(kRampGrey, 7));
      c.Triangle(x + 11, y + 12, x + 21, y + 12, x + 16, y + 3, kWhite);
      break;
    case 5:
      c.Fill(x, y, 32, 32, Shade(kRampYellow, 12));
      c.Fill(x + 8, y + 18, 2, 2, Shade(kRampYellow, 8));
      break;
    case 6:
      c.Fill(x, y, 32, 32, Cycle(0, 1));
      c.Fill(x, y + 6, 32, 20, Shade(kRampBrown, 8));
      for (int32_t i = 0; i < 4; ++i) c.Fill(x + 8 * i, y + 6, 1, 20, Shade(kRampBrown, 4));
      break;
    case 7:
      for (int32_t i = 0; i < 5; ++i)
        c.Disc(2 * x + 8 + 12 * i, 2 * y + 12 + (i % 2) * 30, 4,
               Shade(i % 2 != 0 ? kRampPink : kRampYellow, 12));
      break;
    case 8:
      c.Fill(x, y, 32, 32, Shade(kRampGrey, 5));
      for (int32_t row = 0; row < 4; ++row) c.Fill(x, y + 8 * row, 32, 1, Shade(kRampGrey, 2));
      break;
    default:
      c.Fill(x + 4, y + 10, 24, 20, kStone);
      c.Triangle(x + 2, y + 10, x + 30, y + 10, x + 16, y + 1, kRoof);
      c.Fill(x + 13, y + 20, 6, 10, kInk);
      break;
  }
}

}  // namespace

// One shade all over: menus and message boxes show the part of it their
// size takes, so a list of any length keeps one colour.
Canvas DrawWindow() { return Canvas(640, 480, Shade(kRampBlue, 2)); }

Canvas DrawStatusBar() {
  Canvas c(640, 20, kNavy);
  c.Fill(0, 18, 640, 2, Shade(kRampBlue, 8));
  return c;
}

Canvas DrawTitle() {
  Canvas c(640, 480);
  c.VerticalRamp(0, 0, 640, 320, kSkyDeep, kSkyPale);
  c.Disc(2 * 500, 2 * 100, 120, kSunPale);
  c.Disc(2 * 500, 2 * 100, 96, kSun);
  Cloud(c, 80, 90);
  Cloud(c, 330, 60);
  c.Disc(2 * 120, 2 * 470, 460, kHillDark);
  c.Disc(2 * 560, 2 * 500, 500, kHillDark);
  Castle(c, 250, 170);
  c.Disc(2 * 330, 2 * 700, 820, kHill);
  c.Fill(0, 400, 640, 80, kHillLight);
  c.Fill(0, 400, 640, 4, kHill);
  Tree(c, 70, 380, 60);
  Tree(c, 150, 396, 44);
  Tree(c, 560, 384, 56);
  return c;
}

Canvas DrawWorldChips() {
  Canvas c(160, 64);
  for (int32_t n = 0; n < 10; ++n) Chip(c, 32 * (n % 5), 32 * (n / 5), n);
  return c;
}

Canvas DrawWorldEvents() {
  Canvas c(64, 160);
  for (int32_t row = 0; row < 5; ++row) {
    const int32_t y = 32 * row;
    const int32_t ramp = row * 3 % kRampCount;
    for (int32_t cleared = 0; cleared < 2; ++cleared) {
      const int32_t x = 32 * cleared;
      c.Disc(2 * x + 32, 2 * y + 32, 26, kInk);
      c.Disc(2 * x + 32, 2 * y + 32, 22, Shade(ramp, cleared != 0 ? 6 : 10));
      if (cleared != 0) {
        c.Triangle(x + 16, y + 6, x + 8, y + 24, x + 24, y + 24, kYellow);
        c.Triangle(x + 7, y + 13, x + 25, y + 13, x + 16, y + 21, kYellow);
      } else {
        c.Fill(x + 12, y + 8, 2, 17, kWhite);
        c.Triangle(x + 14, y + 8, x + 14, y + 16, x + 23, y + 12, kRed);
      }
    }
  }
  return c;
}

}  // namespace demo
