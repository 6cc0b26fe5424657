// The show stage's pictures: the sparks' strip, the sign, and the two
// background layers (hills behind the map, clouds in front).
#include "tools/make_demo/demo_canvas.h"
#include "tools/make_demo/demo_files.h"
#include "tools/make_demo/demo_palette.h"
#include "tools/make_demo/demo_show.h"

namespace demo {
namespace {

// Four 32 x 32 frames: a spark that flares and fades.
Canvas DrawSparks() {
  Canvas c(128, 32);
  const int32_t radii[4] = {6, 12, 16, 10};
  for (int32_t f = 0; f < 4; ++f) {
    const int32_t cx2 = 2 * (32 * f + 16);
    const int32_t r = radii[f];
    c.Disc(cx2, 32, 2 * r, Shade(kRampOrange, f == 3 ? 6 : 10));
    c.Disc(cx2, 32, r, Shade(kRampYellow, 15 - 2 * f));
    for (int32_t k = 0; k < 4; ++k) {
      const int32_t dx = (k & 1) ? r : -r;
      const int32_t dy = (k & 2) ? r : -r;
      c.Line(32 * f + 16, 16, 32 * f + 16 + dx, 16 + dy, kWhite);
    }
  }
  return c;
}

Canvas DrawSign() {
  Canvas c(256, 96, kBrown);
  c.Frame(0, 0, 256, 96, kInk);
  c.Frame(3, 3, 250, 90, Shade(kRampBrown, 12));
  c.TextCentred(0, 8, 256, 48, 32, "QUAKE!", kYellow, kInk);
  c.TextCentred(0, 56, 256, 32, 16, "The ground is shaking", kWhite, kInk);
  return c;
}

// Rolling hills on the lower half; the sky above is transparent, so the
// backdrop colour shows through.
Canvas DrawHills() {
  Canvas c(640, 480);
  for (int32_t x = 0; x < 640; ++x) {
    const int32_t phase = (x * 4) % 640;
    const int32_t tri = phase < 320 ? phase : 640 - phase;
    const int32_t top = 300 - tri / 4;
    c.Fill(x, top, 1, 480 - top, Shade(kRampGreen, 6 + ((x / 80) & 1)));
  }
  return c;
}

// A few clouds near the top; the rest is transparent.
Canvas DrawClouds() {
  Canvas c(640, 480);
  const int32_t at[4][2] = {{60, 40}, {250, 70}, {420, 30}, {560, 90}};
  for (const auto& p : at) {
    for (int32_t k = 0; k < 3; ++k)
      c.Disc(2 * (p[0] + 18 * k), 2 * p[1], 2 * (14 + 4 * (k & 1)), kWhite);
    c.Fill(p[0] - 10, p[1], 56, 12, kWhite);
  }
  return c;
}

}  // namespace

bool WriteShowBitmaps() {
  if (!MakeFolders({"bmp", "bmp\\effect", "bmp\\picture", "bmp\\back"})) return false;
  return PutFile("bmp\\effect\\Sparks.bmp", DrawSparks().Bmp()) &&
         PutFile("bmp\\picture\\Sign.bmp", DrawSign().Bmp()) &&
         PutFile("bmp\\back\\Hills.bmp", DrawHills().Bmp()) &&
         PutFile("bmp\\back\\Clouds.bmp", DrawClouds().Bmp());
}

}  // namespace demo
