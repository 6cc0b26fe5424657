// Recovery from a lost device (texture mode) and lost surfaces (surface
// mode), driven by the simulation hooks.
#include "core/frame_timing.h"
#include "media/draw/dd_test_hooks.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/media_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

constexpr uint32_t kRestoreKey = 0xFF00FF;

uint32_t Sheet(int32_t x, int32_t y) {
  return x == 1 && y == 0 ? kRestoreKey : uint32_t(0x1C * (x + 1)) << 16 | uint32_t(0x30 * (y + 1));
}
// The sheet as a keyed texture holds it.
uint32_t SheetTexel(int32_t x, int32_t y) {
  const uint32_t c = Sheet(x, y);
  return c == kRestoreKey ? 0u : 0xFF000000u | c;
}

// The main window of these tests: it answers the restore request as the
// main window procedure will.
struct RestoreWindow {
  static inline std::vector<int32_t> results;
  static LRESULT Proc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DDRESTORE) {
      results.push_back(DDRestoreSurface());
      return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
};

struct Frames {
  static inline int32_t shown = 0;
  static bool Sink(const uint32_t*, int32_t, int32_t, int32_t) {
    ++shown;
    return true;
  }
};

class Restore : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    DestroyWindowHandle(g_hMainWindow);
    g_hMainWindow = CreateWindowHandle(&RestoreWindow::Proc);
    RestoreWindow::results.clear();
    Frames::shown = 0;
    DDSetPresentSink(&Frames::Sink);
    ResetFrameTiming();
    Write("sheet.bmp", Bmp24(8, 2, Sheet));
  }
  testing_support::FakeClock clock_{5000};
};

TEST_F(Restore, ALostDeviceIsRestoredAfterTheRequestsItRefused) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSetTransmit(255, 0, 255);
  DDSURFACEDATA sheet, mirrored, canvas, plainEmpty, plainFile, view;
  ASSERT_EQ(DDCreateSurfaceFromFile(&sheet, "sheet.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(DDCreateSurfaceFromFile(&mirrored, "sheet.bmp", 1, 32, 0, 0, 0, 0, 4, 0, 0), 0);
  ASSERT_EQ(DDCreateSurfaceFromFile(&plainFile, "sheet.bmp", 1, 32, 1, DTMEMORYTYPE_SYSTEM, 0, 0, 0,
                                    0, 0),
            0);
  ASSERT_TRUE(MakePainted(&canvas, 3, 2, 1, [](int32_t, int32_t) { return 0xFF445566u; }));
  ASSERT_TRUE(DDCreateSurface(&plainEmpty, 3, 2, 0, 1, DTMEMORYTYPE_SYSTEM, 0, 0));
  Paint(&plainEmpty, [](int32_t, int32_t) { return 0xFF778899u; });
  view.lpAlias = &sheet;
  ASSERT_EQ(DDCreateSurfaceFromFile(&view, "sheet.bmp", 1, 32, 0, 0, 1, 0, 4, 0, 0), 0);
  const std::vector<uint32_t> mirroredBefore = Raw(&mirrored);
  const std::vector<uint32_t> plainFileBefore = Raw(&plainFile);
  Paint(&g_DDBackBuffer, [](int32_t, int32_t) { return 0xFF0000FFu; });

  // A restore while nothing is lost changes nothing.
  EXPECT_EQ(DDRestoreSurface(), 1);
  EXPECT_EQ(canvas.bLost, 0);
  EXPECT_EQ(At(&canvas, 0, 0), 0xFF445566u);

  DDTestLoseDevice(2);
  for (int32_t frame = 0; frame < 4; ++frame) PresentFrame(60, 0);
  EXPECT_EQ(RestoreWindow::results, (std::vector<int32_t>{0, 0, 1}));
  EXPECT_EQ(Frames::shown, 1);  // only once the device was back
  const std::string refused = "復旧失敗…リセット可能な状態ではありません…"_sj;
  EXPECT_NE(DebugLog().find("Restore In\r\n" + refused + "\r\nRestore In\r\n" + refused +
                            "\r\nRestore In\r\nRestore Out\r\n"),
            std::string::npos);

  // Surfaces with a file show their picture again, mirrored as before.
  EXPECT_EQ(Raw(&sheet), Picture(8, 2, SheetTexel));
  EXPECT_EQ(Raw(&mirrored), mirroredBefore);
  EXPECT_EQ(sheet.bLost, 0);
  EXPECT_EQ(mirrored.bLost, 0);
  // A plain texture with a file kept its pixels.
  EXPECT_EQ(Raw(&plainFile), plainFileBefore);
  EXPECT_EQ(plainFile.bLost, 0);
  // Empty surfaces come back empty and flagged for their owners.
  EXPECT_EQ(canvas.bLost, 1);
  EXPECT_EQ(Raw(&canvas), std::vector<uint32_t>(6, 0xFF000000u | kRestoreKey));
  EXPECT_EQ(plainEmpty.bLost, 1);
  EXPECT_EQ(Raw(&plainEmpty), std::vector<uint32_t>(6, 0u));
  EXPECT_EQ(g_DDVirBackBuffer.bLost, 1);
  EXPECT_EQ(g_DDWorkSD.bLost, 1);
  EXPECT_EQ(Raw(&g_DDBackBuffer), std::vector<uint32_t>(64 * 48, 0xFF000000u));
  // The list is as it was, and the alias still draws from its sheet.
  EXPECT_EQ(g_SurfaceList,
            (std::vector<DDSURFACEDATA*>{&g_DDVirBackBuffer, &g_DDWorkSD, &sheet, &mirrored,
                                         &plainFile, &canvas, &plainEmpty}));
  DDBlt(&g_DDBackBuffer, 0, 0, 4, 2, &view, 0, 0, 1);
  EXPECT_EQ(Picture(4, 2, [](int32_t x, int32_t y) { return At(&g_DDBackBuffer, x, y); }),
            Picture(4, 2, [](int32_t x, int32_t y) {
              const uint32_t t = SheetTexel(3 - x, y);
              return t == 0 ? 0xFF000000u : t;
            }));
}

TEST_F(Restore, SurfaceModeRestoresLostSurfacesFromTheirFiles) {
  DDSURFACEDATA system[3];
  BMPFILEDESC descs[3];
  ASSERT_TRUE(DDInit(0, g_hMainWindow, 64, 48, 32, 0, 1, 1, 60, 0, system, descs, 3));
  DDSetTransmit(255, 0, 255);
  ASSERT_EQ(DDCreateSurfaceFromFile(&system[0], "sheet.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_TRUE(MakePainted(&system[1], 3, 2, 0, [](int32_t, int32_t) { return 0x445566u; }));
  ASSERT_TRUE(DDCreateSurface(&system[2], 3, 2, 0, 1, 0, 0, 0));
  Paint(&system[2], [](int32_t, int32_t) { return 0x778899u; });
  DDSURFACEDATA own;
  ASSERT_TRUE(MakePainted(&own, 2, 2, 0, [](int32_t, int32_t) { return 0x111111u; }));
  Paint(&g_DDBackBuffer, [](int32_t, int32_t) { return 0x0000FFu; });
  Paint(&system[0], [](int32_t, int32_t) { return 0u; });  // not the file's picture now

  DDTestLoseSurfaces();
  EXPECT_TRUE(DDIsSurfaceLost(&g_DDPrimary));
  EXPECT_TRUE(DDIsSurfaceLost(&own));
  EXPECT_FALSE(DDIsSurfaceLost(&system[2]));  // system memory is never lost
  // A lost surface takes no drawing and cannot be locked.
  DDBlt(&g_DDBackBuffer, 0, 0, 2, 2, &system[2], 0, 0, 0);
  DDFillRectColor(&own, 0, 0, 1, 1, 0x222222);
  EXPECT_FALSE(DDLock(&own, nullptr, nullptr, 32));
  PresentFrame(60, 0);
  EXPECT_EQ(Frames::shown, 0);

  // The frame loop sees the primary lost.
  ASSERT_TRUE(DDIsSurfaceLost(&g_DDPrimary));
  EXPECT_TRUE(DDRestore());
  EXPECT_FALSE(DDIsSurfaceLost(&g_DDPrimary));
  EXPECT_FALSE(DDIsSurfaceLost(&g_DDBackBuffer));
  EXPECT_EQ(Raw(&system[0]), Picture(8, 2, Sheet));
  EXPECT_EQ(system[0].bLost, 0);
  EXPECT_EQ(system[1].bLost, 1);
  EXPECT_EQ(Raw(&system[1]), std::vector<uint32_t>(6, 0u));
  EXPECT_EQ(system[2].bLost, 0);
  EXPECT_EQ(Raw(&system[2]), std::vector<uint32_t>(6, 0x778899u));
  EXPECT_EQ(Raw(&g_DDBackBuffer), std::vector<uint32_t>(64 * 48, 0u));
  // The caller's own surfaces, the same way.
  EXPECT_EQ(DDRestoreLost(&own), 1);
  EXPECT_EQ(DDRestoreLost(&own), 0);
  EXPECT_EQ(own.bLost, 1);
  EXPECT_EQ(Raw(&own), std::vector<uint32_t>(4, 0u));
  PresentFrame(60, 0);
  EXPECT_EQ(Frames::shown, 1);
  // Nothing more to do: true at once.
  EXPECT_TRUE(DDRestore());
  DDRelease();  // while the system surfaces still exist
}

TEST_F(Restore, EachModeRefusesTheOthersRestore) {
  ASSERT_TRUE(Init(Mode::kTexture));
  EXPECT_TRUE(DDRestore());
  DDRelease();
  ASSERT_TRUE(Init(Mode::kSurface));
  EXPECT_EQ(DDRestoreSurface(), 1);
  EXPECT_NE(DebugLog().find("D3DではDDRestoreは未対応\r\n"_sj), std::string::npos);
  EXPECT_NE(DebugLog().find("DDではDDRestoreSurfaceは未対応\r\n"_sj), std::string::npos);
  DDTestLoseDevice(3);  // nothing to lose in surface mode
  DDRelease();
  DDTestLoseSurfaces();  // nor here
  EXPECT_FALSE(DDIsSurfaceLost(&g_DDPrimary));
}

}  // namespace
