#include "tools/make_demo/demo_bitmaps.h"
#include "tools/make_demo/demo_palette.h"

namespace demo {
namespace {

// A raised square: light top and left edges, dark bottom and right.
void Bevel(Canvas& c, int32_t x, int32_t y, int32_t size, int32_t ramp) {
  c.Fill(x, y, size, size, Shade(ramp, 8));
  c.Fill(x, y, size, 2, Shade(ramp, 13));
  c.Fill(x, y, 2, size, Shade(ramp, 13));
  c.Fill(x, y + size - 2, size, 2, Shade(ramp, 3));
  c.Fill(x + size - 2, y, 2, size, Shade(ramp, 3));
}

void DrawBlock(Canvas& c, int32_t x, int32_t y, int32_t n) {
  const int32_t kind = (n - 1) % 8, ramp = (n - 1) / 8 % kRampCount;
  switch (kind) {
    case 0:  // ground with a grassy top
      c.Fill(x, y, 32, 32, Shade(kRampBrown, 6));
      for (int32_t i = 0; i < 4; ++i)
        c.Fill(x + 3 + 8 * i, y + 14 + (i % 2) * 8, 3, 3, Shade(kRampBrown, 3));
      c.Fill(x, y, 32, 7, Shade(ramp, 9));
      c.Fill(x, y, 32, 2, Shade(ramp, 13));
      break;
    case 1:  // bricks
      c.Fill(x, y, 32, 32, Shade(ramp, 3));
      for (int32_t row = 0; row < 4; ++row)
        for (int32_t col = -1; col < 2; ++col)
          c.Fill(x + col * 16 + (row % 2) * 8 + 1, y + row * 8 + 1, 14, 6, Shade(ramp, 8));
      break;
    case 2:  // stone
      Bevel(c, x, y, 32, ramp);
      break;
    case 3:  // a box with a jewel
      Bevel(c, x, y, 32, ramp);
      c.Disc(2 * x + 32, 2 * y + 32, 12, kWhite);
      c.Disc(2 * x + 32, 2 * y + 32, 8, Shade(ramp, 5));
      break;
    case 4:  // ladder
      c.Fill(x + 6, y, 3, 32, Shade(ramp, 7));
      c.Fill(x + 23, y, 3, 32, Shade(ramp, 7));
      for (int32_t i = 0; i < 4; ++i) c.Fill(x + 6, y + 3 + 8 * i, 20, 2, Shade(ramp, 10));
      break;
    case 5:  // spikes
      for (int32_t i = 0; i < 4; ++i)
        c.Triangle(x + 8 * i, y + 31, x + 8 * i + 7, y + 31, x + 8 * i + 4, y + 12,
                   Shade(ramp, 11));
      c.Fill(x, y + 28, 32, 4, Shade(kRampGrey, 5));
      break;
    case 6:  // thin platform
      c.Fill(x, y, 32, 10, Shade(ramp, 9));
      c.Fill(x, y, 32, 2, Shade(ramp, 13));
      c.Fill(x, y + 8, 32, 2, Shade(ramp, 4));
      break;
    default:  // checks
      for (int32_t j = 0; j < 4; ++j)
        for (int32_t i = 0; i < 4; ++i)
          c.Fill(x + 8 * i, y + 8 * j, 8, 8, Shade(ramp, (i + j) % 2 != 0 ? 6 : 10));
      break;
  }
}

// The boss facing right at (x, y), drawn at three times this size: a
// horned violet head with glowing eyes and a row of teeth, bat wings
// beating behind it.
void DrawBoss(Canvas& c, int32_t x, int32_t y, int32_t pattern) {
  const bool hurt = pattern >= 12 && pattern < 14;
  const uint8_t body = Shade(kRampViolet, hurt ? 13 : 7), dark = Shade(kRampViolet, hurt ? 9 : 2);
  const uint8_t horn = Shade(kRampYellow, 14), wing = Shade(kRampRed, hurt ? 10 : 4);
  const int32_t tip = pattern % 2 != 0 ? 20 : 2;  // the wing tip, up or down
  c.Triangle(x + 9, y + 12, x + 9, y + 22, x + 1, y + tip, wing);
  c.Disc(2 * x + 34, 2 * y + 36, 26, dark);
  c.Disc(2 * x + 34, 2 * y + 36, 23, body);
  c.Triangle(x + 8, y + 9, x + 13, y + 7, x + 5, y, horn);
  c.Triangle(x + 21, y + 7, x + 26, y + 9, x + 29, y, horn);
  c.Fill(x + 17, y + 12, 4, 4, Shade(kRampOrange, 14));
  c.Fill(x + 24, y + 12, 4, 4, Shade(kRampOrange, 14));
  c.Fill(x + 18, y + 13, 2, 2, kInk);
  c.Fill(x + 25, y + 13, 2, 2, kInk);
  c.Fill(x + 15, y + 21, 14, 5, kInk);
  for (int32_t i = 0; i < 4; ++i)
    c.Triangle(x + 16 + 3 * i, y + 21, x + 18 + 3 * i, y + 21, x + 17 + 3 * i, y + 24, kWhite);
}

// A figure facing right at (x, y): kind 0 walker, 1 blob, 2 flyer.  The
// first two columns (picture 0 is no picture) show the hero, the boss's
// column the boss.
void DrawFigureFacingRight(Canvas& c, int32_t x, int32_t y, int32_t character, int32_t pattern) {
  if (character == kBossColumn) {
    DrawBoss(c, x, y, pattern);
    return;
  }
  const bool hero = character <= 1;
  const int32_t kind = hero ? 0 : character % 3;
  const int32_t ramp = hero ? kRampBlue : (character * 5) % kRampCount;
  const int32_t step = pattern % 4;
  const bool hurt = pattern >= 12 && pattern < 14;
  const uint8_t body = Shade(ramp, hurt ? 14 : 9), dark = Shade(ramp, hurt ? 10 : 4);
  if (kind == 1) {
    const int32_t squash = step % 2 != 0 ? 2 : 0;
    c.Disc(2 * x + 32, 2 * y + 44 + squash, 22 - squash, dark);
    c.Disc(2 * x + 32, 2 * y + 44 + squash, 20 - squash, body);
    c.Fill(x, y + 32 - 4, 32, 4, 0);
    c.Fill(x + 18, y + 16 + squash, 3, 4, kInk);
    c.Fill(x + 24, y + 16 + squash, 3, 4, kInk);
    return;
  }
  if (kind == 2) {
    const int32_t wing = step % 2 != 0 ? 6 : -6;
    c.Triangle(x + 8, y + 16, x + 20, y + 16, x + 12, y + 16 + wing, dark);
    c.Disc(2 * x + 34, 2 * y + 32, 16, body);
    c.Triangle(x + 24, y + 14, x + 24, y + 19, x + 30, y + 16, Shade(kRampOrange, 10));
    c.Fill(x + 20, y + 12, 2, 3, kInk);
    return;
  }
  const bool crouch = pattern >= 14 && pattern < 16;
  const bool jump = pattern >= 8 && pattern < 10;
  const int32_t top = crouch ? 8 : jump ? -2 : 0;
  c.Disc(2 * x + 32, 2 * y + 18 + 2 * top, 13, kSkin);
  c.Fill(x + 10, y + 2 + top, 12, 4, dark);
  c.Fill(x + 19, y + 8 + top, 2, 3, kInk);
  c.Fill(x + 10, y + 16 + top, 12, crouch ? 6 : 10, body);
  if (pattern >= 10 && pattern < 12) c.Fill(x + 20, y + 18 + top, 10, 3, kSkin);
  const int32_t legTop = y + (crouch ? 28 : 26) + top, legHeight = crouch ? 4 : 6 - (jump ? 2 : 0);
  const int32_t swing = step == 1 ? 2 : step == 3 ? -2 : 0;
  c.Fill(x + 11 + swing, legTop, 4, legHeight, dark);
  c.Fill(x + 17 - swing, legTop, 4, legHeight, dark);
}

// The 32 x 32 cell of a figure, facing left: the player shows a character
// facing left as its sheet draws it and one facing right mirrored, so every
// figure, the boss looking at the hero across its arena too, faces the way
// it moves.
Canvas DrawFigure(int32_t character, int32_t pattern) {
  Canvas right(32, 32);
  DrawFigureFacingRight(right, 0, 0, character, pattern);
  return right.Mirrored();
}

// A 16 x 16 shot at (x, y) of kind 0 ball, 1 diamond, 2 bolt, 3 ring,
// 4 spark; frame 1 is the brighter one.
void DrawShot(Canvas& c, int32_t x, int32_t y, int32_t kind, int32_t ramp, int32_t frame) {
  const uint8_t outer = Shade(ramp, frame != 0 ? 9 : 7), inner = Shade(ramp, frame != 0 ? 15 : 13);
  switch (kind) {
    case 0:
      c.Disc(2 * x + 16, 2 * y + 16, 11, outer);
      c.Disc(2 * x + 14, 2 * y + 14, 5, inner);
      break;
    case 1:
      c.Triangle(x + 8, y + 1, x + 15, y + 8, x + 1, y + 8, outer);
      c.Triangle(x + 1, y + 8, x + 15, y + 8, x + 8, y + 15, outer);
      c.Fill(x + 6, y + 6, 4, 4, inner);
      break;
    case 2:
      c.Fill(x + 1, y + 6, 10, 4, outer);
      c.Triangle(x + 10, y + 3, x + 10, y + 12, x + 15, y + 8, inner);
      break;
    case 3:
      c.Disc(2 * x + 16, 2 * y + 16, 13, outer);
      c.Disc(2 * x + 16, 2 * y + 16, 7, 0);
      break;
    default:
      c.Line(x + 2, y + 2, x + 13, y + 13, outer);
      c.Line(x + 13, y + 2, x + 2, y + 13, outer);
      c.Fill(x + 6, y + 6, 4, 4, inner);
      break;
  }
}

// A 32 x 32 item at (x, y); frame 1 sparkles.
void DrawItem(Canvas& c, int32_t x, int32_t y, int32_t n, int32_t frame) {
  const int32_t ramp = (n * 7 + 3) % kRampCount;
  const uint8_t main = Shade(ramp, 10), light = Shade(ramp, 14), dark = Shade(ramp, 4);
  switch (n % 6) {
    case 0:  // coin
      c.Disc(2 * x + 32, 2 * y + 32, 22, dark);
      c.Disc(2 * x + 32, 2 * y + 32, 19, main);
      c.Fill(x + 14, y + 9, 4, 14, light);
      break;
    case 1:  // heart
      c.Disc(2 * x + 22, 2 * y + 24, 12, main);
      c.Disc(2 * x + 42, 2 * y + 24, 12, main);
      c.Triangle(x + 5, y + 14, x + 27, y + 14, x + 16, y + 27, main);
      c.Disc(2 * x + 20, 2 * y + 20, 4, light);
      break;
    case 2:  // gem
      c.Triangle(x + 6, y + 12, x + 26, y + 12, x + 16, y + 28, main);
      c.Fill(x + 10, y + 6, 12, 6, light);
      c.Triangle(x + 6, y + 12, x + 10, y + 6, x + 10, y + 12, light);
      c.Triangle(x + 22, y + 6, x + 26, y + 12, x + 22, y + 12, light);
      break;
    case 3:  // key
      c.Disc(2 * x + 20, 2 * y + 20, 14, main);
      c.Disc(2 * x + 20, 2 * y + 20, 6, 0);
      c.Fill(x + 15, y + 14, 14, 4, main);
      c.Fill(x + 24, y + 18, 3, 6, main);
      break;
    case 4:  // potion
      c.Disc(2 * x + 32, 2 * y + 40, 20, dark);
      c.Disc(2 * x + 32, 2 * y + 40, 17, main);
      c.Fill(x + 13, y + 4, 6, 8, kLightGrey);
      c.Disc(2 * x + 26, 2 * y + 36, 4, light);
      break;
    default:  // star
      c.Triangle(x + 16, y + 2, x + 5, y + 26, x + 27, y + 26, main);
      c.Triangle(x + 3, y + 11, x + 29, y + 11, x + 16, y + 22, main);
      c.Disc(2 * x + 32, 2 * y + 32, 6, light);
      break;
  }
  if (frame != 0) {
    c.Fill(x + 25, y + 2, 1, 7, kWhite);
    c.Fill(x + 22, y + 5, 7, 1, kWhite);
  }
}

// A 32 x 32 mark at (x, y).
void DrawMark(Canvas& c, int32_t x, int32_t y, int32_t n) {
  const int32_t ramp = (n * 5 + 1) % kRampCount;
  const uint8_t main = Shade(ramp, 11), dark = Shade(ramp, 4);
  c.Disc(2 * x + 32, 2 * y + 32, 26, dark);
  c.Disc(2 * x + 32, 2 * y + 32, 22, main);
  switch (n % 5) {
    case 0:  // exclamation
      c.Fill(x + 14, y + 7, 4, 12, kWhite);
      c.Fill(x + 14, y + 22, 4, 4, kWhite);
      break;
    case 1:  // arrow up
      c.Triangle(x + 16, y + 6, x + 7, y + 16, x + 25, y + 16, kWhite);
      c.Fill(x + 13, y + 16, 6, 10, kWhite);
      break;
    case 2:  // dot
      c.Disc(2 * x + 32, 2 * y + 32, 8, kWhite);
      break;
    case 3:  // cross
      c.Fill(x + 8, y + 14, 16, 4, kWhite);
      c.Fill(x + 14, y + 8, 4, 16, kWhite);
      break;
    default:  // bar
      c.Fill(x + 8, y + 14, 16, 4, kWhite);
      break;
  }
}

// Halves a picture: each 2 x 2 block takes its first non-transparent pixel.
Canvas Half(const Canvas& big) {
  Canvas out(big.Width() / 2, big.Height() / 2);
  for (int32_t y = 0; y < out.Height(); ++y)
    for (int32_t x = 0; x < out.Width(); ++x) {
      uint8_t c = 0;
      for (int32_t k = 0; k < 4 && c == 0; ++k) c = big.Get(2 * x + k % 2, 2 * y + k / 2);
      out.Set(x, y, c);
    }
  return out;
}

}  // namespace

Canvas DrawBlocks() {
  Canvas c(480, 480);
  for (int32_t n = 1; n < 225; ++n) {
    Canvas cell(32, 32);  // each block drawn alone, clipped to its cell
    DrawBlock(cell, 0, 0, n);
    c.Paste(cell, 32 * (n % 15), 32 * (n / 15));
  }
  return c;
}

Canvas DrawCharacters() {
  Canvas c(480, 640);
  for (int32_t ch = 0; ch < 15; ++ch)
    for (int32_t p = 0; p < 20; ++p) {
      c.Paste(DrawFigure(ch, p), 32 * ch, 32 * p);
    }
  return c;
}

Canvas DrawSpareCharacters() { return Canvas(480, 32); }

Canvas DrawShots() {
  Canvas c(128, 480);
  for (int32_t row = 0; row < 30; ++row)
    for (int32_t cell = 0; cell < 4; ++cell)
      for (int32_t half = 0; half < 2; ++half)
        DrawShot(c, 32 * cell + 16 * half, 16 * row, (row + cell) % 5,
                 (row * 4 + cell) % kRampCount, half);
  return c;
}

Canvas DrawItems() {
  Canvas c(480, 128);
  for (int32_t n = 0; n < 30; ++n)
    for (int32_t frame = 0; frame < 2; ++frame)
      DrawItem(c, 32 * (n % 15), 64 * (n / 15) + 32 * frame, n, frame);
  return c;
}

Canvas DrawSmallItems() { return Half(DrawItems()); }

Canvas DrawMarks() {
  Canvas c(64, 480);
  for (int32_t n = 0; n < 30; ++n) DrawMark(c, 32 * (n / 15), 32 * (n % 15), n);
  return c;
}

}  // namespace demo
