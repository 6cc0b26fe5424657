// The clipping of blits and the mapping of mirrored views, as tables.
#include <climits>

#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"

namespace {

using Clipping = MediaFixture;

struct Blit {
  int32_t x, y, w, h, sx, sy, sw, sh;
  bool operator==(const Blit&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Blit& b) {
  return o << "(" << b.x << "," << b.y << " " << b.w << "x" << b.h << " <- " << b.sx << "," << b.sy
           << " " << b.sw << "x" << b.sh << ")";
}

struct ClipRow {
  const char* what;
  Blit in;
  int32_t textureResult;
  Blit texture;
  int32_t surfaceResult;
  Blit surface;
};

// A 64 x 48 destination and a 20 x 10 source.
const ClipRow kClipRows[] = {
    {"equal sizes inside",
     {5, 6, 8, 4, 2, 3, 8, 4},
     1,
     {5, 6, 8, 4, 2, 3, 8, 4},
     1,
     {5, 6, 8, 4, 2, 3, 8, 4}},
    {"equal sizes touching both surfaces' far edges",
     {44, 38, 20, 10, 0, 0, 20, 10},
     1,
     {44, 38, 20, 10, 0, 0, 20, 10},
     1,
     {44, 38, 20, 10, 0, 0, 20, 10}},
    {"equal sizes one past the destination's right",
     {45, 0, 20, 10, 0, 0, 20, 10},
     1,
     {45, 0, 19, 10, 0, 0, 19, 10},
     1,
     {45, 0, 19, 10, 0, 0, 19, 10}},
    {"equal sizes one past the destination's bottom",
     {0, 39, 20, 10, 0, 0, 20, 10},
     1,
     {0, 39, 20, 9, 0, 0, 20, 9},
     1,
     {0, 39, 20, 9, 0, 0, 20, 9}},
    {"equal sizes one past the source's right",
     {0, 0, 8, 4, 13, 0, 8, 4},
     1,
     {0, 0, 7, 4, 13, 0, 7, 4},
     1,
     {0, 0, 7, 4, 13, 0, 7, 4}},
    {"equal sizes one past the source's bottom",
     {0, 0, 8, 4, 0, 7, 8, 4},
     1,
     {0, 0, 8, 3, 0, 7, 8, 3},
     1,
     {0, 0, 8, 3, 0, 7, 8, 3}},
    {"equal sizes one before the destination's left",
     {-1, 0, 8, 4, 0, 0, 8, 4},
     1,
     {0, 0, 7, 4, 1, 0, 7, 4},
     1,
     {0, 0, 7, 4, 1, 0, 7, 4}},
    {"equal sizes one before the source's top",
     {0, 0, 8, 4, 0, -1, 8, 4},
     1,
     {0, 0, 8, 3, 0, 0, 8, 3},
     1,
     {0, 0, 8, 3, 0, 0, 8, 3}},
    {"negative destination moves the source start",
     {-10, -2, 15, 6, 0, 0, 15, 6},
     1,
     {0, 0, 5, 4, 10, 2, 5, 4},
     1,
     {0, 0, 5, 4, 10, 2, 5, 4}},
    {"a source left of 0 is cut without moving the destination",
     {10, 5, 8, 4, -3, -1, 8, 4},
     1,
     {10, 5, 5, 3, 0, 0, 5, 3},
     1,
     {10, 5, 5, 3, 0, 0, 5, 3}},
    {"cut to the destination's right and bottom",
     {60, 45, 10, 8, 0, 0, 10, 8},
     1,
     {60, 45, 4, 3, 0, 0, 4, 3},
     1,
     {60, 45, 4, 3, 0, 0, 4, 3}},
    {"cut to the source's right",
     {0, 0, 10, 4, 15, 0, 10, 4},
     1,
     {0, 0, 5, 4, 15, 0, 5, 4},
     1,
     {0, 0, 5, 4, 15, 0, 5, 4}},
    {"past the destination",
     {64, 0, 4, 4, 0, 0, 4, 4},
     0,
     {64, 0, 0, 4, 0, 0, 0, 4},
     0,
     {64, 0, 0, 4, 0, 0, 0, 4}},
    {"past the source",
     {0, 0, 4, 4, 20, 0, 4, 4},
     0,
     {0, 0, 0, 4, 20, 0, 0, 4},
     0,
     {0, 0, 0, 4, 20, 0, 0, 4}},
    {"scaled inside",
     {4, 4, 16, 8, 2, 2, 8, 4},
     1,
     {4, 4, 16, 8, 2, 2, 8, 4},
     1,
     {4, 4, 16, 8, 2, 2, 8, 4}},
    {"scaled, the source cut and the destination scaled by the part kept",
     {4, 4, 20, 10, 15, 0, 10, 5},
     1,
     {4, 4, 10, 10, 15, 0, 5, 5},
     1,
     {4, 4, 10, 10, 15, 0, 5, 5}},
    {"scaled with mirror inside (surface mode keeps an inverted source)",
     {4, 4, 16, 8, 20, 0, -8, 4},
     1,
     {4, 4, 16, 8, 20, 0, -8, 4},
     1,
     {4, 4, 16, 8, 20, 0, -8, 4}},
    {"scaled with mirror, cut with its edges swapped",
     {4, 4, 16, 8, 24, 0, -8, 4},
     1,
     {4, 4, 8, 8, 20, 0, -4, 4},
     1,
     {4, 4, 16, 8, 24, 0, -8, 4}},
    {"scaled, hanging out on the left: surface mode cuts the source in "
     "proportion",
     {-8, 0, 16, 8, 0, 0, 8, 4},
     1,
     {-8, 0, 16, 8, 0, 0, 8, 4},
     1,
     {0, 0, 8, 8, 4, 0, 4, 4}},
    {"scaled, hanging out on the right",
     {60, 0, 16, 8, 0, 0, 8, 4},
     1,
     {60, 0, 16, 8, 0, 0, 8, 4},
     1,
     {60, 0, 4, 8, 0, 0, 2, 4}},
    {"no destination width",
     {0, 0, 0, 4, 0, 0, 4, 4},
     0,
     {0, 0, 0, 4, 0, 0, 4, 4},
     0,
     {0, 0, 0, 4, 0, 0, 4, 4}},
    {"no source height",
     {0, 0, 4, 4, 0, 0, 4, 0},
     0,
     {0, 0, 4, 4, 0, 0, 4, 0},
     0,
     {0, 0, 4, 4, 0, 0, 4, 0}},
    {"far out",
     {INT32_MIN, INT32_MAX, 5, 5, 0, 0, 5, 5},
     0,
     {0, INT32_MAX, INT32_MIN + 5, 48 - INT32_MAX, INT32_MAX, 0, INT32_MIN + 5, 48 - INT32_MAX},
     0,
     {0, INT32_MAX, INT32_MIN + 5, 48 - INT32_MAX, INT32_MAX, 0, INT32_MIN + 5, 48 - INT32_MAX}},
    {"scaled to the largest width",
     {0, 0, INT32_MAX, 4, 19, 0, 2, 4},
     1,
     {0, 0, INT32_MAX / 2, 4, 19, 0, 1, 4},
     1,
     {0, 0, 64, 4, 19, 0, 1, 4}},
};

TEST_F(Clipping, TheClipTableInEachMode) {
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    ASSERT_TRUE(Init(mode));
    DDSURFACEDATA dst, src;
    ASSERT_TRUE(DDCreateSurface(&dst, 64, 48, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    ASSERT_TRUE(DDCreateSurface(&src, 20, 10, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    for (const ClipRow& r : kClipRows) {
      SCOPED_TRACE(std::string(ModeName(mode)) + ": " + r.what);
      Blit b = r.in;
      const int32_t result =
          DDClipBlt(&dst, &b.x, &b.y, &b.w, &b.h, &src, &b.sx, &b.sy, &b.sw, &b.sh);
      EXPECT_EQ(result, mode == Mode::kTexture ? r.textureResult : r.surfaceResult);
      EXPECT_EQ(b, mode == Mode::kTexture ? r.texture : r.surface);
    }
    DDReleaseSurface(&dst);
    DDReleaseSurface(&src);
    DDRelease();
  }
}

TEST_F(Clipping, NullArgumentsClipToNothing) {
  ASSERT_TRUE(Init(Mode::kTexture));
  int32_t v[8] = {0, 0, 4, 4, 0, 0, 4, 4};
  EXPECT_EQ(DDClipBlt(nullptr, &v[0], &v[1], &v[2], &v[3], &g_DDWorkSD, &v[4], &v[5], &v[6], &v[7]),
            0);
  EXPECT_EQ(DDClipBlt(&g_DDWorkSD, &v[0], &v[1], &v[2], &v[3], nullptr, &v[4], &v[5], &v[6], &v[7]),
            0);
  EXPECT_EQ(
      DDClipBlt(&g_DDWorkSD, &v[0], nullptr, &v[2], &v[3], &g_DDWorkSD, &v[4], &v[5], &v[6], &v[7]),
      0);
}

struct MirrorRow {
  int32_t mirrorW, mirrorH;
  Blit in;  // only the source part is used
  Blit out;
};

TEST_F(Clipping, TheMirrorRectangleTable) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA sheet, alias;
  ASSERT_TRUE(DDCreateSurface(&sheet, 48, 16, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  ASSERT_TRUE(DDCreateSurface(&alias, 48, 16, 1, 0, DTMEMORYTYPE_VIDEO_RT, 1, 0));
  alias.lpAlias = &sheet;
  const MirrorRow rows[] = {
      // A whole frame: its right edge, read backwards.
      {16, 0, {0, 0, 0, 0, 0, 0, 16, 10}, {0, 0, 0, 0, 16, 0, -16, 10}},
      {16, 0, {0, 0, 0, 0, 16, 3, 16, 10}, {0, 0, 0, 0, 32, 3, -16, 10}},
      // Parts of a frame: the same part of the mirrored frame.
      {16, 0, {0, 0, 0, 0, 0, 0, 8, 10}, {0, 0, 0, 0, 16, 0, -8, 10}},
      {16, 0, {0, 0, 0, 0, 4, 0, 8, 10}, {0, 0, 0, 0, 12, 0, -8, 10}},
      {16, 0, {0, 0, 0, 0, 20, 0, 8, 10}, {0, 0, 0, 0, 28, 0, -8, 10}},
      // Wider than a frame: left alone.
      {16, 0, {0, 0, 0, 0, 0, 0, 32, 10}, {0, 0, 0, 0, 0, 0, 32, 10}},
      // Both axes.
      {16, 8, {0, 0, 0, 0, 0, 8, 16, 8}, {0, 0, 0, 0, 16, 16, -16, -8}},
      // No mirror values: nothing.
      {0, 0, {0, 0, 0, 0, 5, 5, 16, 8}, {0, 0, 0, 0, 5, 5, 16, 8}},
  };
  for (const MirrorRow& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.in);
    alias.nMirrorWidth = r.mirrorW;
    alias.nMirrorHeight = r.mirrorH;
    Blit b = r.in;
    DDWrapMirrorRect(&alias, &b.sx, &b.sy, &b.sw, &b.sh);
    EXPECT_EQ(b, r.out);
    // Only views through an alias are mirrored.
    sheet.nMirrorWidth = r.mirrorW;
    sheet.nMirrorHeight = r.mirrorH;
    b = r.in;
    DDWrapMirrorRect(&sheet, &b.sx, &b.sy, &b.sw, &b.sh);
    EXPECT_EQ(b, r.in);
  }
  DDWrapMirrorRect(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(Clipping, SurfaceModeHasNoMirroredViews) {
  ASSERT_TRUE(Init(Mode::kSurface));
  DDSURFACEDATA sheet, view;
  ASSERT_TRUE(DDCreateSurface(&sheet, 48, 16, 1, 0, 0, 0, 0));
  ASSERT_TRUE(DDCreateSurface(&view, 48, 16, 1, 0, 0, 1, 0));
  view.lpAlias = &sheet;
  view.nMirrorWidth = 16;
  Blit b{0, 0, 0, 0, 0, 0, 16, 10};
  DDWrapMirrorRect(&view, &b.sx, &b.sy, &b.sw, &b.sh);
  EXPECT_EQ(b, (Blit{0, 0, 0, 0, 0, 0, 16, 10}));
}

}  // namespace
