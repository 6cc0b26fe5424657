#include "media/draw/dd_init.h"

#include "core/msgbox.h"
#include "platform/cp932_literal.h"
#include "tests/media/media_fixture.h"
#include "tests/support/utf8.h"

namespace {

using DrawingSetUp = MediaFixture;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(DrawingSetUp, TextureModeMakesTheDeviceAndItsThreeSurfaces) {
  ASSERT_TRUE(Init(Mode::kTexture));
  EXPECT_TRUE(DDIsTextureMode());
  EXPECT_FALSE(DDIsSurfaceMode());
  EXPECT_EQ(g_DDConfig.bInitialized, 1);
  EXPECT_EQ(g_DDConfig.bSetupDone, 1);
  EXPECT_EQ(g_DDConfig.nBytesPerPixel, 4);
  EXPECT_EQ(Report(), "VSync : 0\r\nDevice HAL-HARD\r\nX8R8G8B8\r\n");

  EXPECT_EQ(g_DDBackBuffer.szName, "BackBuffer");
  EXPECT_EQ(g_DDBackBuffer.lpDT->nID, 0);
  EXPECT_EQ(g_DDBackBuffer.lpDT->bRenderTarget, 1);
  EXPECT_EQ(g_DDBackBuffer.lpDT->Desc.Format, FMT_X8R8G8B8);
  EXPECT_EQ(g_DDVirBackBuffer.szName, "VirBackBuffer");
  EXPECT_EQ(g_DDVirBackBuffer.lpDT->nID, 1);
  EXPECT_EQ(g_DDWorkSD.szName, "WorkSD");
  EXPECT_EQ(g_DDWorkSD.lpDT->nID, 2);
  EXPECT_EQ(g_DDWorkSD.lpDT->Desc.Format, FMT_A8R8G8B8);
  EXPECT_EQ(lpDTCon->nNextID, 3);
  EXPECT_EQ(lpDTCon->nAlphaOp, 2);
  EXPECT_EQ(g_SurfaceList, (std::vector<DDSURFACEDATA*>{&g_DDVirBackBuffer, &g_DDWorkSD}));
  EXPECT_EQ(g_PixelFormatTexture.nShiftR, 16);
  EXPECT_EQ(g_PixelFormatTexture.nShiftA, 24);
  EXPECT_EQ(g_PixelFormatTexture.nMaxA, 255);

  // The back buffer starts opaque black, the two render targets in the
  // (still unset) transparent colour.
  EXPECT_EQ(Pixels(&g_DDBackBuffer), std::vector<uint32_t>(64 * 48, 0xFF000000u));
  EXPECT_EQ(Pixels(&g_DDWorkSD), std::vector<uint32_t>(64 * 48, 0u));
  EXPECT_TRUE(hostcursor::CursorVisible());
}

TEST_F(DrawingSetUp, FullScreenHidesTheCursorAndWindowedShowsIt) {
  ASSERT_TRUE(Init(Mode::kTexture, false));
  EXPECT_EQ(hostcursor::CursorCount(), -1);
  EXPECT_EQ(lpDTCon->d3dpp.FullScreen_RefreshRateInHz, 60);
  DDRelease();
  ASSERT_TRUE(Init(Mode::kSurface, true));
  EXPECT_EQ(hostcursor::CursorCount(), 0);
  DDRelease();
  ASSERT_TRUE(Init(Mode::kSurface, false));
  EXPECT_EQ(hostcursor::CursorCount(), -1);
}

TEST_F(DrawingSetUp, SurfaceModeFullScreenBuildsAFlipChainByTheBackBufferChoice) {
  for (int32_t choice : {1, 2, 0}) {
    SCOPED_TRACE(choice);
    ASSERT_TRUE(DDInit(0, g_hMainWindow, 64, 48, 32, 0, 0, choice, 60, 0, nullptr, nullptr, 0));
    EXPECT_EQ(g_lpDD->nBackBufferCount, choice == 1 ? 1 : 2);
    EXPECT_EQ(g_lpDD->FlipChain.size(), choice == 1 ? 2u : 3u);
    EXPECT_EQ(g_DDBackBuffer.lpDDraw->lpDDSurface, g_lpDD->FlipChain[1]);
    EXPECT_EQ(g_DDPrimary.lpDDraw->lpDDSurface, g_lpDD->FlipChain[0]);
    EXPECT_EQ(g_DDOffScreen.nMemoryType, 1);
    EXPECT_EQ(g_DDBackBuffer.nMemoryType, 0);
    EXPECT_EQ(g_DDBackBuffer.nWidth, 64);
    EXPECT_EQ(g_DDOffScreen.nHeight, 48);
    // Entry i is (i, i, 0), entry 0 has blue 255.
    EXPECT_EQ(g_lpDD->Palette[0].peBlue, 255);
    EXPECT_EQ(g_lpDD->Palette[7].peRed, 7);
    EXPECT_EQ(g_lpDD->Palette[7].peGreen, 7);
    EXPECT_EQ(g_lpDD->Palette[7].peFlags, PC_RESERVED);
    EXPECT_EQ(g_PixelFormatBack.nShiftR, 16);
    EXPECT_EQ(g_PixelFormatTexture.nMaxB, 255);
    EXPECT_EQ(g_PixelFormatTexture.nMaxA, 0);
    DDRelease();
  }
}

TEST_F(DrawingSetUp, SurfaceModeWindowedKeepsTheClientAreaAndAClipper) {
  ASSERT_TRUE(Init(Mode::kSurface));
  EXPECT_EQ(g_lpDD->rcClient.right, 64);
  EXPECT_EQ(g_lpDD->rcClient.bottom, 48);
  EXPECT_EQ(g_lpDD->bClipperAttached, 1);
  EXPECT_EQ(g_lpDD->hClipperWnd, g_hMainWindow);
  EXPECT_EQ(g_lpDD->Palette[5].peFlags, PC_EXPLICIT);
  EXPECT_EQ(g_lpDD->Palette[5].peGreen, 0);
  EXPECT_EQ(g_lpDD->Palette[10].peFlags, PC_RESERVED);
  EXPECT_EQ(g_lpDD->Palette[10].peGreen, 10);
  EXPECT_EQ(g_DDBackBuffer.szName, "BackBuffer");
  EXPECT_EQ(Report(), "VSync : 0\r\n");
}

TEST_F(DrawingSetUp, AnOldDriverFailsTextureModeAndSurfaceModeTakesOver) {
  DDTestSetDriverVersion(8);
  EXPECT_FALSE(Init(Mode::kTexture));
  EXPECT_TRUE(Has(Report(), "ビデオカードのドライバがDirectX9をサポートしていません！ 8\r\n"_sj));
  EXPECT_EQ(g_DDConfig.bInitialized, 0);
  DDRelease();
  ASSERT_TRUE(Init(Mode::kSurface));
  EXPECT_TRUE(DDIsSurfaceMode());
  EXPECT_FALSE(DDIsTextureMode());
  EXPECT_EQ(g_DDConfig.bInitialized, 1);
  // The hook is used once: texture mode works again.
  DDRelease();
  EXPECT_TRUE(Init(Mode::kTexture));
}

TEST_F(DrawingSetUp, SurfaceModeFailuresGiveTheirCodeTextAndName) {
  struct Row {
    bool windowed;
    int32_t code;
    const char* text;
    const char* name;
  };
  const Row rows[] = {
      {false, 1, "DirectDrawCreateEx Err", "CREATEEX_ERR"},
      {false, 2, "SetCooperativeLevel Err", "SETCOOPLEVEL_ERR"},
      {false, 3, "SetDisplayMode Err", "SETDISPLAYMODE_ERR"},
      {false, 4, "Primary CreateSurface Err", "CREATESURFACE_ERR"},
      {false, 5, "GetAttachedSurface Err", "GETATTACHEDSURFACE_ERR"},
      {false, 6, "CreatePalette Err", "CREATEPALETTE_ERR"},
      {true, 1, "DirectDrawCreateEx Err", "CREATEEX_ERR"},
      {true, 2, "SetCooperativeLevel Err", "SETCOOPLEVEL_ERR"},
      {true, 4, "Primary CreateSurface Err", "CREATESURFACE_ERR"},
      {true, 6, "CreatePalette Err", "CREATEPALETTE_ERR"},
      {true, 10, "CreateClipper Err", "CLIPPER_ERR"},
      {true, 11, "SetHWnd Err", "SETHWND_ERR"},
      {true, 12, "SetClipper Err", "SETCLIPPER_ERR"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + (r.windowed ? " windowed" : " full screen"));
    ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
    DebugLogInit(1, "EC_Game.txt");
    DDTestFailSurfaceStep(r.code);
    EXPECT_FALSE(Init(Mode::kSurface, r.windowed));
    EXPECT_EQ(Report(), std::string("VSync : 0\r\n") + r.text + "\r\n");
    EXPECT_EQ(DebugLog(), std::string(r.text) + "\r\n" + r.name + "\r\n");
    DDRelease();
    EXPECT_FALSE(DDIsSurfaceMode());
    EXPECT_FALSE(g_DDBackBuffer.lpDDraw);
    EXPECT_FALSE(g_DDPrimary.lpDDraw);
  }
}

TEST_F(DrawingSetUp, ErrorNamesOfTheSetUpCodes) {
  const struct {
    int32_t code;
    const char* name;  // null: no name, true
  } rows[] = {{0, nullptr},
              {1, "CREATEEX_ERR"},
              {2, "SETCOOPLEVEL_ERR"},
              {3, "SETDISPLAYMODE_ERR"},
              {4, "CREATESURFACE_ERR"},
              {5, "GETATTACHEDSURFACE_ERR"},
              {6, "CREATEPALETTE_ERR"},
              {7, "SETPALETTE_ERR"},
              {8, nullptr},
              {9, nullptr},
              {10, "CLIPPER_ERR"},
              {11, "SETHWND_ERR"},
              {12, "SETCLIPPER_ERR"},
              {13, nullptr}};
  std::string expected;
  for (const auto& r : rows) {
    EXPECT_EQ(DDErrorName(r.code), r.name == nullptr) << r.code;
    if (r.name != nullptr) expected += std::string(r.name) + "\r\n";
  }
  EXPECT_EQ(DebugLog(), expected);
}

TEST_F(DrawingSetUp, AWindowedDesktopThatStaysOffSixtyHertzTurnsVsyncOff) {
  DDTestSetDesktopRefreshRate(75);
  ASSERT_TRUE(DDInit(1, g_hMainWindow, 64, 48, 32, 1, 1, 1, 60, 1, nullptr, nullptr, 0));
  EXPECT_EQ(g_DDConfig.bVSync, 0);
  EXPECT_EQ(lpDTCon->d3dpp.PresentationInterval, kPresentIntervalImmediate);
  EXPECT_EQ(Report(),
            "VSync : 1\r\nRefreshRate : 75\r\n"
            "リフレッシュレートの変更に失敗しました！垂直同期が無効になります！\r\n"_sj
            "Device HAL-HARD\r\nX8R8G8B8\r\n");
  DDRelease();
  DDTestSetDesktopRefreshRate(0);
  ASSERT_TRUE(DDInit(1, g_hMainWindow, 64, 48, 32, 1, 1, 1, 60, 1, nullptr, nullptr, 0));
  EXPECT_EQ(g_DDConfig.bVSync, 1);
  EXPECT_EQ(lpDTCon->d3dpp.PresentationInterval, kPresentIntervalDefault);
}

TEST_F(DrawingSetUp, EachModeRunsItsDepthsWithTheirFormats) {
  struct Row {
    int32_t d3d, bpp, windowed;
    bool runs;
    D3DFORMAT back;  // the back buffer's pixels
    int32_t bpp_kept;
  };
  const Row rows[] = {
      {1, 32, 1, true, FMT_X8R8G8B8, 32},  {1, 16, 1, true, FMT_A1R5G5B5, 16},
      {1, 16, 0, true, FMT_R5G6B5, 16},    {1, 8, 0, false, FMT_UNKNOWN, 8},
      {1, 24, 0, false, FMT_UNKNOWN, 24},  {0, 32, 0, true, FMT_X8R8G8B8, 32},
      {0, 16, 0, true, FMT_R5G6B5, 16},    {0, 8, 0, true, FMT_P8, 8},
      {0, 24, 0, false, FMT_UNKNOWN, 24},
      // A window shows the desktop's 32-bit pixels.
      {0, 16, 1, true, FMT_X8R8G8B8, 32},  {0, 8, 1, true, FMT_X8R8G8B8, 32},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.d3d << " " << r.bpp << " " << r.windowed);
    const bool runs = DDInit(r.d3d, g_hMainWindow, 64, 48, r.bpp, 0, r.windowed, 1, 60, 0, nullptr,
                             nullptr, 0);
    ASSERT_EQ(runs, r.runs);
    if (!runs) {
      // The caller releases what a refused set-up began.
      EXPECT_EQ(g_DDConfig.bInitialized, 0);
      DDRelease();
      continue;
    }
    EXPECT_EQ(g_DDConfig.nBpp, r.bpp_kept);
    EXPECT_EQ(g_DDBackBuffer.Pixels()->Format(), r.back);
    DDRelease();
  }
}

TEST_F(DrawingSetUp, ASecondSetUpReleasesTheFirst) {
  ASSERT_TRUE(Init(Mode::kTexture));
  ASSERT_TRUE(Init(Mode::kTexture));
  EXPECT_EQ(g_SurfaceList, (std::vector<DDSURFACEDATA*>{&g_DDVirBackBuffer, &g_DDWorkSD}));
  EXPECT_EQ(g_DDWorkSD.lpDT->nID, 2);
  ASSERT_TRUE(Init(Mode::kSurface));
  EXPECT_FALSE(DDIsTextureMode());
  EXPECT_FALSE(g_DDWorkSD.lpDT);
  EXPECT_TRUE(g_SurfaceList.empty());
}

TEST_F(DrawingSetUp, ReleaseFreesEveryGlobalSurfaceAndTheSystemSurfaces) {
  DDSURFACEDATA system[2];
  BMPFILEDESC descs[2];
  ASSERT_TRUE(DDInit(1, g_hMainWindow, 64, 48, 32, 0, 1, 1, 60, 0, system, descs, 2));
  ASSERT_TRUE(DDCreateSurface(&system[1], 8, 8, 0, 0, DTMEMORYTYPE_SYSTEM, 0, 0));
  DDRelease();
  EXPECT_EQ(lpDTCon, nullptr);
  EXPECT_EQ(g_lpDevice, nullptr);
  EXPECT_FALSE(system[1].lpDT);
  EXPECT_FALSE(g_DDBackBuffer.lpDT);
  EXPECT_FALSE(g_DDVirBackBuffer.lpDT);
  EXPECT_TRUE(g_SurfaceList.empty());
  EXPECT_EQ(g_DDConfig.bInitialized, 0);
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
}

TEST_F(DrawingSetUp, SurfacesLeftAtReleaseShowTheLeakBox) {
  ASSERT_TRUE(Init(Mode::kSurface));
  std::vector<DDSURFACEDATA> kept(1);
  ASSERT_TRUE(DDCreateSurface(&kept[0], 4, 4, 0, 1, 0, 0, 0));
  DDRelease();
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].caption, "DirectDraw");
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, Utf8(u8"解放漏れがあります"));
  EXPECT_EQ(msgbox::ShownBoxes()[0].type, MB_OK | MB_ICONERROR);
}

TEST_F(DrawingSetUp, BoxesOverTheLayer) {
  // Windowed: no mode change, the box is shown and answers.
  ASSERT_TRUE(Init(Mode::kSurface));
  msgbox::SetScriptedAnswers({IDNO});
  int32_t answer = 0;
  EXPECT_EQ(DDMesBox("text", "caption", MB_YESNO, &answer), 1);
  EXPECT_EQ(answer, IDNO);
  EXPECT_EQ(hostcursor::CursorCount(), 0);
  DDRelease();

  // Full screen: the cursor shows while the box is up and hides after.
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(Init(mode, false));
    EXPECT_FALSE(hostcursor::CursorVisible());
    EXPECT_EQ(DDSetDialogBoxMode(1), 1);
    EXPECT_TRUE(hostcursor::CursorVisible());
    EXPECT_EQ(DDSetDialogBoxMode(0), 1);
    EXPECT_FALSE(hostcursor::CursorVisible());
    EXPECT_EQ(DDMesBox("a", "b", MB_OK), 1);
    EXPECT_FALSE(hostcursor::CursorVisible());
    DDRelease();
  }
  EXPECT_EQ(msgbox::ShownBoxes().size(), 3u);
}

}  // namespace
