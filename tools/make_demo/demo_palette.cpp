#include "tools/make_demo/demo_palette.h"

#include <algorithm>
#include <vector>

#include "tools/make_demo/demo_canvas.h"

namespace demo {
namespace {

constexpr Rgb kPlain[16] = {
    {0, 0, 0},      {255, 255, 255}, {192, 192, 200}, {128, 128, 136},
    {64, 64, 72},   {24, 24, 32},    {224, 48, 48},   {48, 192, 64},
    {48, 96, 224},  {248, 224, 64},  {64, 208, 224},  {208, 64, 208},
    {240, 144, 48}, {136, 88, 48},   {248, 200, 160}, {24, 32, 96},
};

// The fully coloured shade (10) of each ramp.
constexpr Rgb kRampBase[kRampCount] = {
    {176, 176, 184}, {220, 40, 40}, {232, 120, 32}, {232, 208, 40}, {48, 176, 56}, {32, 160, 136},
    {64, 160, 232},  {48, 72, 216}, {136, 64, 208}, {224, 96, 168}, {144, 92, 48}, {136, 144, 48},
};

// The cycling groups: water, lava, glow, gold, violet, ice, fire, flash.
constexpr Rgb kCycleBase[8] = {
    {48, 96, 232},  {232, 56, 32},   {64, 232, 96},  {240, 200, 48},
    {176, 88, 240}, {128, 224, 248}, {248, 136, 40}, {224, 224, 232},
};

// Entries 240 to 255.
constexpr Rgb kHigh[16] = {
    {16, 16, 40},    {255, 255, 255}, {32, 48, 112},   {64, 96, 176},
    {112, 152, 216}, {168, 200, 240}, {40, 104, 56},   {72, 152, 72},
    {120, 200, 96},  {248, 240, 200}, {255, 216, 96},  {96, 64, 40},
    {200, 64, 64},   {112, 112, 128}, {160, 160, 176}, {255, 255, 255},
};

uint8_t Scale(int32_t value, int32_t num, int32_t den) {
  return static_cast<uint8_t>(value * num / den);
}

uint8_t Tint(int32_t value, int32_t num, int32_t den) {
  return static_cast<uint8_t>(value + (255 - value) * num / den);
}

Rgb RampShade(const Rgb& base, int32_t shade) {
  if (shade <= 10)
    return {Scale(base.r, shade + 1, 11), Scale(base.g, shade + 1, 11),
            Scale(base.b, shade + 1, 11)};
  return {Tint(base.r, shade - 10, 6), Tint(base.g, shade - 10, 6), Tint(base.b, shade - 10, 6)};
}

Palette MakePalette() {
  Palette p{};
  for (int32_t i = 0; i < 16; ++i) p[i] = kPlain[i];
  for (int32_t k = 0; k < kRampCount; ++k)
    for (int32_t s = 0; s < 16; ++s) p[Shade(k, s)] = RampShade(kRampBase[k], s);
  for (int32_t g = 0; g < 8; ++g)
    for (int32_t i = 0; i < 4; ++i) {
      const Rgb& b = kCycleBase[g];
      p[Cycle(g, i)] = {Scale(b.r, 5 + i, 8), Scale(b.g, 5 + i, 8), Scale(b.b, 5 + i, 8)};
    }
  for (int32_t i = 0; i < 16; ++i) p[240 + i] = kHigh[i];
  return p;
}

// A palette entry's colour and number.
struct Entry {
  int32_t r, g, b, n;
};

int32_t Distance(const Entry& a, int32_t r, int32_t g, int32_t b) {
  const int32_t dr = a.r - r, dg = a.g - g, db = a.b - b;
  return dr * dr + dg * dg + db * db;
}

// Entries a blend may give: not the transparent colour, not the cycling
// groups (their colours move).
bool BlendCandidate(int32_t n) { return n != 0 && (n < 208 || n > 239); }

}  // namespace

const Palette& DemoPalette() {
  static const Palette palette = MakePalette();
  return palette;
}

Palette VariantPalette(int32_t variant) {
  const Palette& base = DemoPalette();
  Palette p = base;
  constexpr int32_t kFirst = 16, kSpan = 16 * kRampCount;
  for (int32_t i = 0; i < kSpan; ++i) {
    const int32_t from =
        variant < kRampCount ? (i + 16 * variant) % kSpan : 16 * (variant - kRampCount) + i % 16;
    p[kFirst + i] = base[kFirst + from];
  }
  return p;
}

std::string PalettePicture() {
  Canvas c(16, 24);
  for (int32_t r = 0; r < 16; ++r)
    for (int32_t col = 0; col < 16; ++col) c.Set(col, 8 + r, static_cast<uint8_t>(16 * r + col));
  return c.Bmp();
}

std::string BlendTable(int32_t variant) {
  const Palette p = VariantPalette(variant);
  // The entries a blend may give, in order of red, with their colours.
  std::vector<Entry> entries;
  for (int32_t n = 0; n < 256; ++n)
    if (BlendCandidate(n)) entries.push_back({p[n].r, p[n].g, p[n].b, n});
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& x, const Entry& y) { return x.r < y.r; });
  const int32_t count = static_cast<int32_t>(entries.size());
  std::string table(65536, '\0');
  for (int32_t a = 0; a < 256; ++a) {
    for (int32_t b = a; b < 256; ++b) {
      int32_t best = a;
      if (a != b) {
        const int32_t r = (p[a].r + p[b].r) / 2, g = (p[a].g + p[b].g) / 2,
                      bl = (p[a].b + p[b].b) / 2;
        // The lowest entry of the least distance, searched outwards from
        // the first entry at least as red: one whose red alone is farther
        // than the best so far cannot be nearer, nor can those past it.
        int32_t bestDistance = INT32_MAX;
        const auto near = [&](const Entry& e) {
          const int32_t d = Distance(e, r, g, bl);
          if (d < bestDistance || (d == bestDistance && e.n < best)) {
            bestDistance = d;
            best = e.n;
          }
        };
        const int32_t first = static_cast<int32_t>(
            std::lower_bound(entries.begin(), entries.end(), r,
                             [](const Entry& e, int32_t red) { return e.r < red; }) -
            entries.begin());
        for (int32_t i = first; i < count; ++i) {
          const int32_t dr = entries[i].r - r;
          if (dr * dr > bestDistance) break;
          near(entries[i]);
        }
        for (int32_t i = first - 1; i >= 0; --i) {
          const int32_t dr = entries[i].r - r;
          if (dr * dr > bestDistance) break;
          near(entries[i]);
        }
      }
      table[static_cast<size_t>(a * 256 + b)] = static_cast<char>(best);
      table[static_cast<size_t>(b * 256 + a)] = static_cast<char>(best);
    }
  }
  return table;
}

}  // namespace demo
