#pragma once
// The demo's one palette of 256 colours, shared by every bitmap it writes,
// and what the palette gives the 8-bit screens: the palette picture and the
// blend tables of the 24 palette variants.
//
// Layout: entry 0 is the transparent colour (no other entry has its
// colour); 1 to 15 plain colours; 16 to 207 twelve ramps of 16 shades,
// dark to light, which the variants rearrange; 208 to 239 eight groups of
// four that the 8-bit colour cycling turns; 240 the text outline, 241 the
// text colour; 242 to 255 the colours of the title and the world map.
#include <array>
#include <cstdint>
#include <string>

namespace demo {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
};
using Palette = std::array<Rgb, 256>;

// Palette numbers the pictures draw with.
enum Colour : uint8_t {
  kClear = 0,
  kWhite = 1,
  kLightGrey = 2,
  kGrey = 3,
  kDarkGrey = 4,
  kInk = 5,  // near black
  kRed = 6,
  kGreen = 7,
  kBlue = 8,
  kYellow = 9,
  kCyan = 10,
  kMagenta = 11,
  kOrange = 12,
  kBrown = 13,
  kSkin = 14,
  kNavy = 15,
  kOutline = 240,
  kText = 241,
  kSkyDeep = 242,
  kSky = 243,
  kSkyLight = 244,
  kSkyPale = 245,
  kHillDark = 246,
  kHill = 247,
  kHillLight = 248,
  kSunPale = 249,
  kSun = 250,
  kTrunk = 251,
  kRoof = 252,
  kStone = 253,
  kStoneLight = 254,
  kBright = 255,
};

// The twelve ramps (entries 16 + 16 k to 31 + 16 k).
enum Ramp : int32_t {
  kRampGrey = 0,
  kRampRed,
  kRampOrange,
  kRampYellow,
  kRampGreen,
  kRampTeal,
  kRampSky,
  kRampBlue,
  kRampViolet,
  kRampPink,
  kRampBrown,
  kRampOlive,
};
constexpr int32_t kRampCount = 12;
constexpr int32_t kPaletteVariants = 24;

// Shade 0 (darkest) to 15 (lightest) of a ramp.
constexpr uint8_t Shade(int32_t ramp, int32_t shade) {
  return static_cast<uint8_t>(16 + 16 * ramp + shade);
}
// Entry i (0 to 3) of cycling group g (0 to 7).
constexpr uint8_t Cycle(int32_t group, int32_t i) {
  return static_cast<uint8_t>(208 + 4 * group + i);
}

const Palette& DemoPalette();
// The palette as a variant arranges it: 0 to 11 turn the ramps by that
// many blocks towards the start, 12 to 23 fill every ramp with ramp v - 12.
Palette VariantPalette(int32_t variant);

// The palette picture: 16 x 24 pixels, pixel (0, 0) in the transparent
// colour, rows 8 to 23 entry 16 r + c at (c, 8 + r).
std::string PalettePicture();
// The 65536-byte blend table of a variant: entry a x 256 + b is the
// palette number nearest to the half-and-half mix of colours a and b.
std::string BlendTable(int32_t variant);

}  // namespace demo
