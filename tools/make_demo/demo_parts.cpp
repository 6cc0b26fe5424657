#include "media/draw/dd_debug_text.h"
#include "project/interface_texts.h"
#include "tools/make_demo/demo_bitmaps.h"
#include "tools/make_demo/demo_palette.h"

namespace demo {
namespace {

// The pointing hand of the menus: a triangle with a stem, 32 x 32.
void Pointer(Canvas& c, int32_t x, int32_t y, int32_t size, uint8_t colour) {
  const int32_t h = size / 2, edge = size / 16, inset = size / 8;
  c.Triangle(x + edge, y + edge, x + edge, y + size - 1 - edge, x + size - 1 - edge, y + h,
             kOutline);
  c.Triangle(x + inset, y + 2 * inset, x + inset, y + size - 1 - 2 * inset,
             x + size - 1 - 2 * inset, y + h, colour);
}

void Heart(Canvas& c, int32_t x, int32_t y, uint8_t colour) {
  c.Disc(2 * x + 10, 2 * y + 12, 7, colour);
  c.Disc(2 * x + 22, 2 * y + 12, 7, colour);
  c.Triangle(x + 2, y + 7, x + 14, y + 7, x + 8, y + 14, colour);
}

void Star(Canvas& c, int32_t x, int32_t y, int32_t size, uint8_t colour) {
  c.Triangle(x + size / 2, y, x + size / 6, y + size - 1, x + size * 5 / 6, y + size - 1, colour);
  c.Triangle(x, y + size / 3, x + size - 1, y + size / 3, x + size / 2, y + size * 3 / 4, colour);
}

// The walker of the world map, 32 x 32, facing 0 down, 1 up, 2 left,
// 3 right, in step 0 or 1.
void Walker(Canvas& c, int32_t x, int32_t y, int32_t facing, int32_t step) {
  const uint8_t body = Shade(kRampBlue, 9), dark = Shade(kRampBlue, 4);
  c.Disc(2 * x + 32, 2 * y + 22, 16, kSkin);
  c.Fill(x + 9, y + 3, 14, 5, dark);
  if (facing == 0) {
    c.Fill(x + 12, y + 11, 2, 3, kInk);
    c.Fill(x + 18, y + 11, 2, 3, kInk);
  } else if (facing >= 2) {
    c.Fill(facing == 2 ? x + 10 : x + 20, y + 11, 2, 3, kInk);
  } else {
    c.Fill(x + 9, y + 8, 14, 6, dark);
  }
  c.Fill(x + 10, y + 19, 12, 8, body);
  const int32_t swing = step != 0 ? 2 : 0;
  c.Fill(x + 11, y + 27 - swing, 4, 4 + swing, dark);
  c.Fill(x + 17, y + 27 - (2 - swing), 4, 2 + swing, dark);
}

// A gauge's 50 x 16 row: a frame, or a 50-pixel bar of one colour.
void GaugeFrame(Canvas& c, int32_t x, int32_t y) {
  c.Fill(x, y, 50, 16, kInk);
  c.Frame(x, y, 50, 16, kLightGrey);
}

}  // namespace

Canvas DrawDebugFont() {
  Canvas c(128, 160);
  for (int32_t code = 0x21; code <= 0xDD; ++code) {
    if (code > 0x7E && code < 0xA6) continue;
    int32_t column = 0, row = 0;
    DDDebugTextCell(static_cast<uint8_t>(code), &column, &row);
    Canvas cell(8, 16);
    cell.Text(0, 0, 16, std::string(1, static_cast<char>(code)), kWhite);
    c.Paste(cell, 8 * column, 16 * row);
  }
  return c;
}

Canvas DrawGameModes() {
  Canvas c(224, 32 * kTitleMenuCount);
  for (int32_t k = 0; k < kTitleMenuCount; ++k)
    c.TextCentred(0, 32 * k, 224, 32, 24, g_DefaultTitleMenu[k], kText, kOutline);
  return c;
}

Canvas DrawAccessory() {
  Canvas c(128, 208);
  Pointer(c, 0, 0, 32, kYellow);                  // the menu cursor
  Heart(c, 48, 0, kRed);                          // extra life
  Pointer(c, 64, 0, 16, kYellow);                 // the small cursor
  Pointer(c, 80, 0, 16, Shade(kRampSky, 12));     // the arrow
  Star(c, 96, 0, 32, kYellow);                    // stage cleared
  c.Disc(2 * 0 + 16, 2 * 32 + 16, 12, kYellow);   // total score
  c.Disc(2 * 16 + 16, 2 * 32 + 16, 12, kOrange);  // stage score
  Heart(c, 32, 32, kRed);                         // HP
  Star(c, 48, 32, 16, kCyan);                     // SP
  c.Disc(2 * 64 + 16, 2 * 32 + 16, 12, kSkin);    // lives
  c.Disc(2 * 0 + 16, 2 * 48 + 16, 12, kSkin);     // the map's lives
  c.Fill(4, 52, 3, 3, kInk);
  c.Fill(9, 52, 3, 3, kInk);
  Star(c, 16, 48, 16, Shade(kRampOrange, 12));  // a ranking place
  // The walker: down at (0, 64), up at (64, 64), left at (64, 96), right
  // at (0, 96), the second step 32 pixels to the right of the first.
  constexpr int32_t kWalkerCells[4][2] = {{0, 64}, {64, 64}, {64, 96}, {0, 96}};
  for (int32_t facing = 0; facing < 4; ++facing)
    for (int32_t step = 0; step < 2; ++step)
      Walker(c, kWalkerCells[facing][0] + 32 * step, kWalkerCells[facing][1], facing, step);
  for (const int32_t x : {0, 64}) {
    const int32_t ramp = x == 0 ? kRampGreen : kRampSky;
    GaugeFrame(c, x, 128);
    c.Fill(x, 144, 50, 16, Shade(ramp, 10));         // value
    c.Fill(x, 160, 50, 16, Shade(kRampRed, 10));     // warning
    c.Fill(x, 176, 50, 16, Shade(ramp, 14));         // gained
    c.Fill(x, 192, 50, 16, Shade(kRampOrange, 12));  // lost
  }
  return c;
}

Canvas DrawSymbols() {
  const Canvas items = DrawSmallItems();
  Canvas c(16 * 26, 16);
  for (int32_t n = 0; n < 26; ++n) {
    Canvas cell(16, 16);
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x)
        cell.Set(x, y, items.Get(16 * (n % 15) + x, 32 * (n / 15) + y));
    c.Paste(cell, 16 * n, 0);
  }
  return c;
}

Canvas DrawWords() {
  Canvas c(320, 192);
  c.TextCentred(0, 0, 128, 32, 28, "STAGE", kText, kOutline);
  c.TextCentred(160, 0, 80, 32, 28, "START", kYellow, kOutline);
  c.TextCentred(0, 32, 128, 32, 28, "REPLAY", kCyan, kOutline);
  c.TextCentred(0, 64, 128, 32, 28, "CLEAR", kYellow, kOutline);
  c.TextCentred(0, 96, 144, 32, 28, "GAME OVER", kRed, kOutline);
  for (int32_t d = 0; d < 10; ++d) {
    const std::string digit(1, static_cast<char>('0' + d));
    c.TextCentred(32 * d, 128, 32, 32, 32, digit, kText, kOutline);
    c.TextCentred(32 * d, 160, 32, 32, 32, digit, kYellow, kOutline);
  }
  return c;
}

const std::vector<DemoBitmap>& SystemBitmaps() {
  static const std::vector<DemoBitmap> bitmaps = {
      {"bmp\\Debug.bmp", DrawDebugFont},
      {"bmp\\Block.bmp", DrawBlocks},
      {"bmp\\Character1.bmp", DrawCharacters},
      {"bmp\\Character2.bmp", DrawSpareCharacters},
      {"bmp\\Character3.bmp", DrawSpareCharacters},
      {"bmp\\Character4.bmp", DrawSpareCharacters},
      {"bmp\\Character5.bmp", DrawSpareCharacters},
      {"bmp\\Character6.bmp", DrawSpareCharacters},
      {"bmp\\Character7.bmp", DrawSpareCharacters},
      {"bmp\\Character8.bmp", DrawSpareCharacters},
      {"bmp\\Shot.bmp", DrawShots},
      {"bmp\\Item.bmp", DrawItems},
      {"bmp\\Item_Mini.bmp", DrawSmallItems},
      {"bmp\\Mark.bmp", DrawMarks},
      {"bmp\\Window.bmp", DrawWindow},
      {"bmp\\StatusWindow.bmp", DrawStatusBar},
      {"bmp\\Title.bmp", DrawTitle},
      {"bmp\\GameMode.bmp", DrawGameModes},
      {"bmp\\Accessory.bmp", DrawAccessory},
      {"bmp\\Symbol.bmp", DrawSymbols},
      {"bmp\\Word.bmp", DrawWords},
      {"bmp\\WorldMapChip.bmp", DrawWorldChips},
      {"bmp\\WorldEvent.bmp", DrawWorldEvents},
  };
  return bitmaps;
}

}  // namespace demo
