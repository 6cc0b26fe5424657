// The blit distortions as tables: a source whose every pixel names its own
// position is distorted onto a blank canvas, and each destination pixel is
// read back as the source pixel it shows.
#include "media/fx/dd_distort.h"

#include <cmath>

#include "tests/media/text/font_fixture.h"

namespace {

class Distort : public FontFixture {
 protected:
  // Source pixel (x, y) holds x + 1 and y + 1; the canvas is kBackground.
  DDSURFACEDATA& Source(int32_t w, int32_t h) {
    return Painted(w, h, 0, [](int32_t x, int32_t y) {
      return 0xFF000000u | uint32_t(x + 1) << 8 | uint32_t(y + 1);
    });
  }
  // What (x, y) of the canvas shows: the source position, or (-1, -1).
  static std::pair<int32_t, int32_t> Shown(const std::vector<uint32_t>& p, int32_t w, int32_t x,
                                           int32_t y) {
    const uint32_t v = p[static_cast<size_t>(y * w + x)];
    if (v == kBackground) return {-1, -1};
    return {static_cast<int32_t>((v >> 8) & 0xFF) - 1, static_cast<int32_t>(v & 0xFF) - 1};
  }
  // Each piece's shift, read from one column (or row) per piece: where the
  // source's row (column) 10 went.
  static std::vector<int32_t> Shifts(const std::vector<uint32_t>& p, int32_t w, int32_t h,
                                     bool perColumn, int32_t pieces, int32_t band) {
    std::vector<int32_t> out;
    for (int32_t n = 0; n < pieces; ++n) {
      int32_t shift = 999;
      const int32_t at = n * band;
      for (int32_t v = 0; v < (perColumn ? h : w); ++v) {
        const auto s = perColumn ? Shown(p, w, at, v) : Shown(p, w, v, at);
        if ((perColumn ? s.second : s.first) == 10) shift = v - 10 - 20;
      }
      out.push_back(shift);
    }
    return out;
  }
};

struct WaveRow {
  int32_t waves, phase, band, perColumn;
  double amplitude;
  std::vector<int32_t> shifts;  // per piece
};
// 8 pieces of a 64 x 64 picture: the step is 360 / 64 x band degrees.
const WaveRow kWaveRows[] = {
    // band 8: steps of 45 degrees, the first piece at 45
    {1, 0, 8, 1, 8.0, {5, 8, 5, 0, -5, -8, -5, 0}},
    {1, 0, 8, 0, 8.0, {5, 8, 5, 0, -5, -8, -5, 0}},
    {1, 45, 8, 1, 8.0, {8, 5, 0, -5, -8, -5, 0, 5}},
    {2, 0, 8, 1, 3.0, {3, 0, -3, 0, 3, 0, -3, 0}},
    {1, 0, 8, 1, -8.0, {-5, -8, -5, 0, 5, 8, 5, 0}},
    {1, 0, 8, 1, 0.0, {0, 0, 0, 0, 0, 0, 0, 0}},
    // band 1: every column its own piece at (i + 1) x 5.625 degrees (every
    // eighth read here)
    {1, 0, 1, 1, 8.0, {0, 6, 7, 5, 0, -6, -7, -5}},
};

TEST_P(Distort, WavesShiftEachPieceBySineOfItsStep) {
  DDSURFACEDATA& src = Source(64, 64);
  for (const WaveRow& row : kWaveRows) {
    SCOPED_TRACE(row.band * 1000 + row.phase * 10 + row.perColumn);
    DDSURFACEDATA& canvas = Canvas(104, 104);
    DDWaveBlt(&canvas, 20, 20, 64, 64, row.waves, row.amplitude, row.phase, row.band, &src, 0, 0, 0,
              row.perColumn);
    const std::vector<uint32_t> p = Opaque(&canvas);
    // Read pieces from the canvas's own frame: shift the reading by 20.
    std::vector<uint32_t> inner;
    for (int32_t y = 0; y < 104; ++y)
      for (int32_t x = 0; x < 104; ++x)
        inner.push_back(row.perColumn ? p[static_cast<size_t>(y * 104 + std::min(x + 20, 103))]
                                      : p[static_cast<size_t>(std::min(y + 20, 103) * 104 + x)]);
    EXPECT_EQ(Shifts(inner, 104, 104, row.perColumn, 8, 8), row.shifts);
  }
}

TEST_P(Distort, AWaveWithoutAmplitudeIsACopyAndABandOfZeroDrawsNothing) {
  DDSURFACEDATA& src = Source(30, 20);
  DDSURFACEDATA& waved = Canvas(40, 30);
  DDSURFACEDATA& copied = Canvas(40, 30);
  DDWaveBlt(&waved, 5, 5, 30, 20, 3, 0.0, 17, 4, &src, 0, 0, 0, 1);
  DDBlt(&copied, 5, 5, 30, 20, &src, 0, 0, 0);
  EXPECT_EQ(Opaque(&waved), Opaque(&copied));
  DDSURFACEDATA& none = Canvas(40, 30);
  const std::vector<uint32_t> blank = Opaque(&none);
  DDWaveBlt(&none, 5, 5, 30, 20, 3, 4.0, 0, 0, &src, 0, 0, 0, 1);
  DDWaveBlt(&none, 5, 5, 30, 20, 3, 4.0, 0, -2, &src, 0, 0, 0, 0);
  DDWaveBlt(&none, 5, 5, 0, 0, 3, 4.0, 0, 2, &src, 0, 0, 0, 0);
  DDWaveBlt(&none, 5, 5, 30, 20, 3, std::nan(""), 0, 2, &src, 0, 0, 0, 1);
  EXPECT_EQ(Opaque(&none), blank);
}

// Strips of a 100 x 20 picture drawn at (0, 10) with offset 5: which
// source column (vertical) or row shows at the probes, and its shift.
struct StripeRow {
  int32_t size, vertical;
  std::vector<std::pair<int32_t, int32_t>> probes;  // position along the strips, shift (999: none)
};
const StripeRow kStripeRows[] = {
    {30, 1, {{0, 5}, {29, 5}, {30, -5}, {59, -5}, {60, 5}, {89, 5}, {90, 999}, {99, 999}}},
    {7, 0, {{0, 5}, {6, 5}, {7, -5}, {13, -5}, {14, 999}, {19, 999}}},
    {0, 1, {{0, 0}, {50, 0}, {99, 0}}},
    {-3, 1, {{0, 999}, {50, 999}}},
    {200, 1, {{0, 999}, {99, 999}}},
};

TEST_P(Distort, StripesMoveOddAndEvenStripsApart) {
  DDSURFACEDATA& src = Source(100, 20);
  for (const StripeRow& row : kStripeRows) {
    SCOPED_TRACE(row.size * 10 + row.vertical);
    DDSURFACEDATA& canvas = Canvas(120, 40);
    DDStripeBlt(&canvas, 10, 10, 100, 20, row.size, 5, &src, 0, 0, 0, row.vertical);
    const std::vector<uint32_t> p = Opaque(&canvas);
    for (const auto& [along, shift] : row.probes) {
      int32_t found = 999;
      for (int32_t v = 0; v < (row.vertical ? 40 : 120); ++v) {
        const auto s = row.vertical ? Shown(p, 120, 10 + along, v) : Shown(p, 120, v, 10 + along);
        if (s.first >= 0 && (row.vertical ? s.second : s.first) == 0) found = v - 10;
      }
      EXPECT_EQ(found, shift) << "at " << along;
    }
  }
}

// A card of height 40 turning about its horizontal line: the rows it
// covers and which picture it shows.
struct CardRow {
  int32_t frame, direction;
  int32_t first, last;  // covered rows (columns for direction 0); -1: none
  int32_t second;       // 1: the second picture
};
const CardRow kCardRows[] = {
    {0, 1, 0, 39, 0},  {19, 1, 19, 20, 0}, {20, 1, 19, 20, 1}, {39, 1, 0, 39, 1},
    {40, 1, 0, 39, 1}, {59, 1, 19, 20, 1}, {60, 1, 19, 20, 0}, {10, 1, 10, 29, 0},
    {-7, 1, 0, 39, 0}, {19, 0, 19, 20, 0}, {20, 0, 19, 20, 1}, {5, 2, -1, -1, 0},
};

TEST_P(Distort, ACardSqueezesTheFirstPictureAndOpensTheSecond) {
  DDSURFACEDATA& one = Painted(40, 40, 0, [](int32_t, int32_t) { return 0xFF800000u; });
  DDSURFACEDATA& two = Painted(40, 40, 0, [](int32_t, int32_t) { return 0xFF008000u; });
  for (const CardRow& row : kCardRows) {
    SCOPED_TRACE(row.frame * 10 + row.direction);
    DDSURFACEDATA& canvas = Canvas(40, 40);
    DDFlipCardBlt(&canvas, 0, 0, 40, 40, &one, 0, 0, &two, 0, 0, 40, 40, 0, row.frame,
                  row.direction);
    const std::vector<uint32_t> p = Opaque(&canvas);
    int32_t first = -1, last = -1;
    uint32_t colour = 0;
    for (int32_t i = 0; i < 40; ++i) {
      const size_t at =
          row.direction == 1 ? static_cast<size_t>(i * 40 + 5) : static_cast<size_t>(5 * 40 + i);
      const uint32_t v = p[at];
      if (v == kBackground) continue;
      if (first < 0) first = i;
      last = i;
      colour = v;
    }
    EXPECT_EQ(first, row.first);
    EXPECT_EQ(last, row.last);
    if (first >= 0) {
      EXPECT_EQ(colour, row.second ? 0xFF008000u : 0xFF800000u);
    }
  }
}

TEST_P(Distort, QuartersMoveApartDiagonally) {
  DDSURFACEDATA& src = Source(9, 7);  // quarters of 4 x 3: column 8 and row 6 are lost
  DDSURFACEDATA& canvas = Canvas(30, 30);
  DDQuarterBlt(&canvas, 10, 10, 9, 7, &src, 0, 0, 0, 0);
  DDSURFACEDATA& plain = Canvas(30, 30);
  DDBlt(&plain, 10, 10, 8, 6, &src, 0, 0, 0);
  EXPECT_EQ(Opaque(&canvas), Opaque(&plain));
  DDSURFACEDATA& apart = Canvas(30, 30);
  DDQuarterBlt(&apart, 10, 10, 9, 7, &src, 0, 0, 3, 0);
  const std::vector<uint32_t> p = Opaque(&apart);
  // top-left corner of each quarter, where it went
  const std::pair<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>> kCorners[] = {
      {{7, 7}, {0, 0}},  {{17, 7}, {4, 0}},    {{7, 16}, {0, 3}},   {{17, 16}, {4, 3}},
      {{10, 9}, {3, 2}}, {{10, 10}, {-1, -1}}, {{13, 9}, {-1, -1}},
  };
  for (const auto& [at, from] : kCorners) EXPECT_EQ(Shown(p, 30, at.first, at.second), from);
}

TEST_P(Distort, AQueueTheCallerHasOpenKeepsItsBlits) {
  DDSURFACEDATA& src = Source(20, 10);
  DDSURFACEDATA& canvas = Canvas(60, 20);
  DDBeginQueue(1);
  DDSetQueueDepth(&src);
  DDBlt(&canvas, 40, 0, 10, 10, &src, 0, 0, 0);
  DDStripeBlt(&canvas, 0, 5, 20, 10, 5, 2, &src, 0, 0, 0, 1);
  DDBlt(&canvas, 50, 0, 10, 10, &src, 0, 0, 0);
  EXPECT_EQ(DDQueueDepthOf(&src), DDIsTextureMode() ? kQueueDepthStep : 0);
  DDFlushQueue();
  const std::vector<uint32_t> p = Opaque(&canvas);
  EXPECT_EQ(Shown(p, 60, 40, 0), std::make_pair(0, 0));
  EXPECT_EQ(Shown(p, 60, 50, 0), std::make_pair(0, 0));
  EXPECT_EQ(Shown(p, 60, 0, 7), std::make_pair(0, 0));
}

FONT_MODES(Distort);

}  // namespace
