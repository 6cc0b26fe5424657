#include <csignal>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/load_stop.h"
#include "media/draw/bmp_reader.h"
#include "media/draw/dd_surface.h"
#include "media/draw/picture_budget.h"
#include "media/draw/picture_share.h"
#include "platform/close_signal.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/media_fixture.h"

namespace {

using FileSurfaces = ModeFixture;
using FileSurfacesTexture = MediaFixture;
using FileSurfacesSurface = MediaFixture;

// A small picture: magenta (the transparent colour below) on the diagonal,
// a gradient elsewhere.
uint32_t FilePicture(int32_t x, int32_t y) {
  if (x == y) return 0xFF00FF;
  return uint32_t(x * 40) << 16 | uint32_t(y * 60) << 8 | 0x30;
}

// Holds the loaded pictures to `extra` pixels beyond those held when it is
// made, until it goes.
struct PictureBound {
  explicit PictureBound(int64_t extra) : before(PicturePixelsHeld()) {
    SetPicturePixelsBoundForTest(before + extra);
  }
  ~PictureBound() { SetPicturePixelsBoundForTest(0); }
  const int64_t before;
};

std::vector<uint32_t> Expected(int32_t w, int32_t h,
                               const std::function<uint32_t(int32_t, int32_t)>& f) {
  std::vector<uint32_t> out;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) out.push_back(f(x, y));
  return out;
}

TEST_P(FileSurfaces, LoadsABitmapWithItsTransparentColour) {
  const Mode mode = GetParam();
  ASSERT_TRUE(Init(mode));
  DDSetTransmit(255, 0, 255);
  Write("pic.bmp", Bmp24(6, 4, FilePicture));
  DDSURFACEDATA s;
  s.szName = "Caller";
  ASSERT_EQ(DDCreateSurfaceFromFile(&s, "PIC.BMP", 1, 32, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0),
            0);
  EXPECT_EQ(s.nWidth, 6);
  EXPECT_EQ(s.nHeight, 4);
  EXPECT_EQ(s.szFileName, "PIC.BMP");
  if (mode == Mode::kTexture) {
    // Texels of the transparent colour become transparent black; a file
    // texture is no render target.
    EXPECT_EQ(s.szName, "OffScreenFromFile");
    EXPECT_EQ(s.lpDT->bRenderTarget, 0);
    EXPECT_EQ(s.lpDT->nID, 3);
    EXPECT_EQ(g_SurfaceList.back(), &s);
    EXPECT_EQ(Raw(&s), Expected(6, 4, [](int32_t x, int32_t y) {
                return x == y ? 0u : 0xFF000000u | FilePicture(x, y);
              }));
  } else {
    // Surface mode keeps the colours; the transparent value is compared.
    EXPECT_EQ(s.szName, "Caller");
    EXPECT_EQ(Raw(&s), Expected(6, 4, FilePicture));
  }
}

TEST_P(FileSurfaces, OnlyBmpFilesLoad) {
  const Mode mode = GetParam();
  ASSERT_TRUE(Init(mode));
  std::string bmp = Bmp24(4, 4, FilePicture);
  const struct {
    const char* file;
    std::string bytes;  // empty: no file
  } rows[] = {
      {"a.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\4\0\0\0\4\x08\x06\0\0\0", 29)},
      {"b.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11)},
      {"c.bmp", bmp.substr(0, bmp.size() - 10)},
      {"missing.bmp", ""}};
  std::string expectReport = "VSync : 0\r\n";
  if (mode == Mode::kTexture) expectReport += "Device HAL-HARD\r\nX8R8G8B8\r\n";
  std::string expectDebug = DebugLog();
  for (const auto& r : rows) {
    if (!r.bytes.empty()) Write(r.file, r.bytes);
    DDSURFACEDATA s;
    EXPECT_EQ(DDCreateSurfaceFromFile(&s, r.file, 1, 32, 0, 0, 0, 0, 0, 0, 0), DDSURF_LOADIMAGE_ERR)
        << r.file;
    if (mode == Mode::kTexture) {
      expectReport += std::string("LoadImage Err ") + r.file + "\r\n";
      expectDebug += std::string("LoadImage Err ") + r.file + "\r\n";
    } else {
      expectDebug += std::string(r.file) + "\r\n";
    }
  }
  EXPECT_EQ(Report(), expectReport);
  EXPECT_EQ(DebugLog(), expectDebug);
}

TEST_P(FileSurfaces, TheLoadedPicturesTogetherHoldNoMoreThanTheirBound) {
  ASSERT_TRUE(Init(GetParam()));
  const PictureBound bound(100);
  const int64_t before = bound.before;
  Write("a.bmp", Bmp24(6, 4, FilePicture));  // 24 pixels
  Write("b.bmp", Bmp24(8, 8, FilePicture));  // 64
  Write("c.bmp", Bmp24(4, 4, FilePicture));  // 16: past the bound beside a and b
  Write("d.bmp", Bmp24(3, 4, FilePicture));  // 12: up to the bound
  const struct {
    const char* file;
    int32_t result;
    int64_t held;  // after it, over `before`
  } rows[] = {
      {"a.bmp", DDSURF_OK, 24},           {"b.bmp", DDSURF_OK, 88},
      {"c.bmp", DDSURF_LOADIMAGE_ERR, 88}, {"d.bmp", DDSURF_OK, 100},
      {"a.bmp", DDSURF_LOADIMAGE_ERR, 100},
  };
  DDSURFACEDATA surfaces[std::size(rows)];
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(DDCreateSurfaceFromFile(&surfaces[i], rows[i].file, 1, 32, 0, 0, 0, 0, 0, 0, 0),
              rows[i].result)
        << rows[i].file;
    EXPECT_EQ(PicturePixelsHeld() - before, rows[i].held) << rows[i].file;
  }
  // A texture-mode alias holds no pixels of its own: it loads at the bound
  // and counts nothing.  Surface mode gives every row a surface of its own.
  DDSURFACEDATA alias;
  alias.lpAlias = &surfaces[1];
  EXPECT_EQ(DDCreateSurfaceFromFile(&alias, "b.bmp", 1, 32, 0, 0, 1, 0, 32, 0, 0),
            GetParam() == Mode::kTexture ? DDSURF_OK : DDSURF_LOADIMAGE_ERR);
  EXPECT_EQ(PicturePixelsHeld() - before, 100);
  DDReleaseSurface(&alias);
  // A released picture gives its pixels back: loading and releasing again
  // and again never creeps towards the bound.
  DDReleaseSurface(&surfaces[1]);
  EXPECT_EQ(PicturePixelsHeld() - before, 36);
  for (int32_t pass = 0; pass < 50; ++pass) {
    DDSURFACEDATA s;
    ASSERT_EQ(DDCreateSurfaceFromFile(&s, "b.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0), DDSURF_OK) << pass;
    DDReleaseSurface(&s);
  }
  EXPECT_EQ(PicturePixelsHeld() - before, 36);
  EXPECT_EQ(DDCreateSurfaceFromFile(&surfaces[2], "c.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0), DDSURF_OK);
  EXPECT_EQ(PicturePixelsHeld() - before, 52);
  for (DDSURFACEDATA& s : surfaces) DDReleaseSurface(&s);
  EXPECT_EQ(PicturePixelsHeld(), before);
}

// The rows of one load share each file's decode, whatever the spelling,
// and each row gets what it got decoding the file alone: the same
// results, the same pixels counted, the same report and log lines.
TEST_P(FileSurfaces, RowsOfOneLoadDecodeEachFileOnceAndFailAsAlone) {
  ASSERT_TRUE(Init(GetParam()));
  const PictureBound bound(60);
  const int64_t before = bound.before;
  Write("pic.bmp", Bmp24(6, 4, FilePicture));  // 24 pixels: two fit, not three
  const std::string whole = Bmp24(2, 2, FilePicture);  // cut short: damaged in any room
  Write("bad.bmp", whole.substr(0, whole.size() - 4));
  const struct {
    const char* file;
    int32_t alias;
  } rows[] = {{"pic.bmp", 0}, {"PIC.BMP", 0}, {".\\pic.bmp", 1}, {"Pic.Bmp", 0},
              {"bad.bmp", 0}, {"BAD.bmp", 1}};
  struct Outcome {
    std::vector<int32_t> results;
    std::vector<bool> forSum;
    std::vector<int64_t> held;
    std::string report, log;
    uint64_t decodes = 0;
  };
  auto load = [&](bool shared) {
    Outcome o;
    const std::string report = Report();
    const std::string log = DebugLog();
    const uint64_t decodes = BmpDecodeCount();
    DDSURFACEDATA surfaces[std::size(rows)];
    {
      std::optional<cPictureShareScope> scope;
      if (shared) scope.emplace();
      for (size_t i = 0; i < std::size(rows); ++i) {
        if (rows[i].alias != 0) surfaces[i].lpAlias = &surfaces[0];
        o.results.push_back(DDCreateSurfaceFromFile(&surfaces[i], rows[i].file, 1, 32, 0, 0,
                                                    rows[i].alias, 0, 0, 0, 0));
        o.forSum.push_back(DDPictureRefusedForSum());
        o.held.push_back(PicturePixelsHeld() - before);
      }
    }
    EXPECT_EQ(PicturePixelsKept(), 0);
    o.decodes = BmpDecodeCount() - decodes;
    o.report = Report().substr(report.size());
    o.log = DebugLog().substr(log.size());
    for (DDSURFACEDATA& s : surfaces) DDReleaseSurface(&s);
    return o;
  };
  const Outcome alone = load(false);
  const Outcome shared = load(true);
  EXPECT_EQ(shared.results, alone.results);
  EXPECT_EQ(shared.forSum, alone.forSum);
  EXPECT_EQ(shared.held, alone.held);
  EXPECT_EQ(shared.report, alone.report);
  EXPECT_EQ(shared.log, alone.log);
  EXPECT_EQ(alone.forSum, (std::vector<bool>{false, false, GetParam() == Mode::kSurface, true,
                                             false, false}));
  EXPECT_EQ(alone.decodes, std::size(rows));
  EXPECT_EQ(shared.decodes, 2u);
}

// A close that comes once a row has decoded a picture stops the rows after
// it that share the decode: none of them is made into a surface (making
// one costs as much as the decode), and the failure is the close's.
TEST_P(FileSurfaces, ACloseStopsTheRowsThatShareADecode) {
  ASSERT_TRUE(Init(GetParam()));
  hostsig::InstallCloseSignalHandler();
  struct Settle {
    ~Settle() {
      hostsig::TakeCloseRequest();
      ForgetLoadStop();
    }
  } settle;
  Write("pic.bmp", Bmp24(6, 4, FilePicture));
  const uint64_t decodes = BmpDecodeCount();
  const int64_t held = PicturePixelsHeld();
  DDSURFACEDATA first, second, alias;
  {
    const cPictureShareScope scope;
    ASSERT_EQ(DDCreateSurfaceFromFile(&first, "pic.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0), DDSURF_OK);
    std::raise(SIGTERM);
    EXPECT_EQ(DDCreateSurfaceFromFile(&second, "PIC.BMP", 1, 32, 0, 0, 0, 0, 0, 0, 0),
              DDSURF_LOADIMAGE_ERR);
    alias.lpAlias = &first;
    EXPECT_EQ(DDCreateSurfaceFromFile(&alias, "pic.bmp", 1, 32, 0, 0, 1, 0, 0, 0, 0),
              DDSURF_LOADIMAGE_ERR);
  }
  EXPECT_TRUE(LoadStoppedForClose());
  EXPECT_EQ(BmpDecodeCount() - decodes, 1u);
  EXPECT_EQ(PicturePixelsHeld() - held, 24);  // the first row's alone
  for (DDSURFACEDATA* s : {&alias, &second, &first}) DDReleaseSurface(s);
}

INSTANTIATE_TEST_SUITE_P(Modes, FileSurfaces, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

TEST_F(FileSurfacesSurface, MirroredCopiesTurnWholeFramesRound) {
  ASSERT_TRUE(Init(Mode::kSurface));
  // 80 pixels: two whole frames of 32 and a part frame of 16 that stays.
  Write("sheet.bmp",
        Bmp24(80, 3, [](int32_t x, int32_t y) { return uint32_t(x) << 8 | uint32_t(y); }));
  struct Row {
    int32_t mirrorW, mirrorH;
    std::function<uint32_t(int32_t, int32_t)> expect;
  };
  const Row rows[] = {
      {32, 0,
       [](int32_t x, int32_t y) {
         const int32_t sx = x < 64 ? (x / 32) * 32 + 31 - x % 32 : x;
         return uint32_t(sx) << 8 | uint32_t(y);
       }},
      {0, 2,
       [](int32_t x, int32_t y) {  // one whole frame of two rows, the third stays
         const int32_t sy = y < 2 ? 1 - y : y;
         return uint32_t(x) << 8 | uint32_t(sy);
       }},
      {0, 0, [](int32_t x, int32_t y) { return uint32_t(x) << 8 | uint32_t(y); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mirrorW * 100 + r.mirrorH);
    DDSURFACEDATA s;
    ASSERT_EQ(DDCreateSurfaceFromFile(&s, "sheet.bmp", 1, 32, 0, 0, 1, 0, r.mirrorW, r.mirrorH, 0),
              0);
    EXPECT_EQ(s.nMirrorWidth, r.mirrorW);
    EXPECT_EQ(s.nMirrorHeight, r.mirrorH);
    EXPECT_EQ(Raw(&s), Expected(80, 3, r.expect));
  }
}

TEST_F(FileSurfacesTexture, MirroredTexturesAndAliases) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSetTransmit(255, 0, 255);  // black (0, 0) is not transparent
  Write("sheet.bmp",
        Bmp24(40, 2, [](int32_t x, int32_t y) { return uint32_t(x) << 8 | uint32_t(y); }));
  auto plain = [](int32_t x, int32_t y) { return 0xFF000000u | uint32_t(x) << 8 | uint32_t(y); };

  // A surface of its own gets its whole frames turned round.
  DDSURFACEDATA own;
  ASSERT_EQ(
      DDCreateSurfaceFromFile(&own, "sheet.bmp", 1, 32, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0, 16, 0, 0),
      0);
  EXPECT_EQ(Raw(&own), Expected(40, 2, [&](int32_t x, int32_t y) {
              return plain(x < 32 ? (x / 16) * 16 + 15 - x % 16 : x, y);
            }));

  // An alias leaves the surface it shares untouched: it is mirrored when drawn.
  DDSURFACEDATA shared, alias;
  ASSERT_EQ(DDCreateSurfaceFromFile(&shared, "sheet.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0), 0);
  alias.lpAlias = &shared;
  ASSERT_EQ(DDCreateSurfaceFromFile(&alias, "sheet.bmp", 1, 32, 0, 0, 1, 0, 16, 0, 0), 0);
  EXPECT_FALSE(alias.lpDT->lpSurface);
  EXPECT_EQ(alias.nMirrorWidth, 16);
  EXPECT_EQ(alias.nWidth, 40);
  EXPECT_EQ(Raw(&shared), Expected(40, 2, plain));
  EXPECT_EQ(Raw(&alias), Expected(40, 2, plain));  // read through the alias
  EXPECT_TRUE(std::find(g_SurfaceList.begin(), g_SurfaceList.end(), &alias) == g_SurfaceList.end());
}

TEST_F(FileSurfacesTexture, AnUnsupportedMemoryTypeIsNamedAndReplaced) {
  ASSERT_TRUE(Init(Mode::kTexture));
  Write("p.bmp", Bmp24(2, 2, FilePicture));
  DDSURFACEDATA s;
  ASSERT_EQ(DDCreateSurfaceFromFile(&s, "p.bmp", 0, 32, 0, DTMEMORYTYPE_VIDEO_NORT, 0, 0, 0, 0, 0),
            0);
  EXPECT_NE(
      DebugLog().find("DDCreateSurfaceFromFile Err DTMEMORYTYPE_VIDEO_NORTの指定は未対応です。"_sj
                      "DTMEMORYTYPE_VIDEO_RTでテクスチャを作成します。\r\n"_sj),
      std::string::npos);
  EXPECT_EQ(s.lpDT->nMemType, DTMEMORYTYPE_VIDEO_NORT);
  EXPECT_EQ(s.lpDT->bRenderTarget, 0);
}

TEST_P(FileSurfaces, PaletteIndexMaps) {
  ASSERT_TRUE(Init(GetParam()));
  g_Palette[3] = PALETTEENTRY{10, 20, 30, 0};
  g_Palette[9] = PALETTEENTRY{10, 20, 30, 0};  // the same colour again: 3 wins
  g_Palette[200] = PALETTEENTRY{255, 255, 255, 0};
  g_Palette[0] = PALETTEENTRY{1, 1, 1, 0};
  Write("m.bmp", Bmp24(3, 2, [](int32_t x, int32_t y) -> uint32_t {
          const uint32_t c[] = {0x0A141E, 0xFFFFFF, 0x123456};  // the last matches nothing
          return c[(x + y) % 3];
        }));
  DDSURFACEDATA s;
  ASSERT_EQ(DDCreateSurfaceFromFile(&s, "m.bmp", 0, 32, 1, DTMEMORYTYPE_SYSTEM, 0, 1, 0, 0, 0), 0);
  const std::vector<uint8_t>& map =
      GetParam() == Mode::kTexture ? s.lpDT->lpPixels : s.lpDDraw->lpPixels;
  EXPECT_EQ(map, (std::vector<uint8_t>{3, 200, 0, 200, 0, 3}));
  // Without the flag there is no map.
  ASSERT_EQ(DDCreateSurfaceFromFile(&s, "m.bmp", 0, 32, 1, DTMEMORYTYPE_SYSTEM, 0, 0, 0, 0, 0), 0);
  EXPECT_TRUE((GetParam() == Mode::kTexture ? s.lpDT->lpPixels : s.lpDDraw->lpPixels).empty());
}

TEST_P(FileSurfaces, BitmapSizeChecks) {
  const Mode mode = GetParam();
  ASSERT_TRUE(Init(mode));
  Write("big.bmp", Bmp24(30, 20, FilePicture));
  int32_t over = -1;
  EXPECT_EQ(DDCheckBitmapSize(&over, "big.bmp", 30, 20), 1);
  EXPECT_EQ(over, 0);
  EXPECT_EQ(DDCheckBitmapSize(&over, "big.bmp", 29, 20), 1);
  EXPECT_EQ(over, mode == Mode::kTexture ? 0 : 1);
  EXPECT_EQ(DDCheckBitmapSize(&over, "none.bmp", 29, 20), mode == Mode::kTexture ? 1 : 0);
}

TEST_F(FileSurfacesSurface, RecopyBringsTheFileBack) {
  ASSERT_TRUE(Init(Mode::kSurface));
  Write("r.bmp", Bmp24(40, 2, [](int32_t x, int32_t y) { return uint32_t(x) << 8 | uint32_t(y); }));
  DDSURFACEDATA s;
  ASSERT_EQ(DDCreateSurfaceFromFile(&s, "r.bmp", 0, 32, 0, 0, 0, 0, 32, 0, 0), 0);
  const std::vector<uint32_t> loaded = Raw(&s);
  DDFillSurfaceColor(&s, 0x123456);
  EXPECT_EQ(DDRecopySurface(&s, 32), 1);
  EXPECT_EQ(Raw(&s), loaded);
  DDSURFACEDATA empty;
  ASSERT_TRUE(DDCreateSurface(&empty, 2, 2, 0, 1, 0, 0, 0));
  EXPECT_EQ(DDRecopySurface(&empty, 32), 0);
  EXPECT_TRUE(CopyBitmap(&s, "", 32, 0, 0, 0));
  EXPECT_FALSE(CopyBitmap(&s, "none.bmp", 32, 0, 0, 0));
}

}  // namespace
