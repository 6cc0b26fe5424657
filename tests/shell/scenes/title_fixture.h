#pragma once
// The title scene on a 640 x 480 drawing layer made as start-up makes it
// (the system table, a palette, its transparent colour and the title's
// pictures, all made here as 8-bit pictures of one palette),
// with a main window that records the sounds and requests it is sent and
// answers the file requests with the result a test chooses.
#include <memory>
#include <string>
#include <vector>

#include "core/strings.h"
#include "media/draw/dd_palette.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/text/font.h"
#include "media/text/system_fonts.h"
#include "project/save_data.h"
#include "project/save_data_slots.h"
#include "project/system_data.h"
#include "project/world_map.h"
#include "scene/menu.h"
#include "scene/requests.h"
#include "shell/scenes/scene_title.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/text/plain_system_fonts.h"
#include "tests/scene/scene_fixture.h"

// An 8-bit picture of the title's palette: entry 0 (the first pixel of the
// palette picture) the transparent magenta, the others colours of their
// own.  `index(x, y)` gives the palette index of each pixel.
inline std::string TitleBmp(int32_t width, int32_t height,
                            const std::function<uint32_t(int32_t, int32_t)>& index) {
  BmpFile f;
  f.width = width;
  f.height = height;
  f.bits = 8;
  for (int32_t i = 0; i < 256; ++i)
    f.palette.push_back({static_cast<uint8_t>(i == 0 ? 255 : (i * 37) & 255),
                         static_cast<uint8_t>(i == 0 ? 0 : (i * 91 + 40) & 255),
                         static_cast<uint8_t>(i == 0 ? 255 : (255 - i * 13) & 255)});
  f.palette[16] = {0, 0, 0};
  f.pixelData = PackRows(width, height, 8, false, index);
  return f.Bytes();
}

// The menu picture: strip k (32 high) holds a bar 40 + 20k pixels long.
inline std::string TitleMenuPicture(int32_t width) {
  return TitleBmp(width, 224, [](int32_t x, int32_t y) -> uint32_t {
    const int32_t kind = y / 32, row = y % 32;
    return row >= 8 && row < 24 && x >= 8 && x < 48 + 20 * kind ? 100 + 10 * kind : 0;
  });
}

struct TitleWindow {
  static inline std::vector<int32_t> sounds;
  static inline std::vector<uint32_t> requests;  // the file requests, by message
  static inline int32_t result = 0;              // the file requests' answer
  static LRESULT Proc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_REQ_SOUND) {
      sounds.push_back(static_cast<int32_t>(wParam));
    } else if (message >= WM_REQ_STAGEFILE && message <= WM_REQ_REPLAYSAVE) {
      requests.push_back(message);
      g_bRequestResult = result;
      g_bRequestDone = 1;
    } else if (message != WM_REQ_BGM) {
      return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return 0;
  }
};

class TitleFixture : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    DestroyWindowHandle(g_hMainWindow);
    g_hMainWindow = CreateWindowHandle(&TitleWindow::Proc);
    TitleWindow::sounds.clear();
    TitleWindow::requests.clear();
    TitleWindow::result = 0;
    g_SystemData = cSystemData();
    g_SaveData.Reset();
    ResetTitlePositions();
    g_MenuCursor.Reset();
    if (g_Input.empty()) g_Input.emplace_back();
    g_Input[0] = cInput();
    g_Input[0].SetRepeat(18, 6);
    for (const char* folder : {"bmp", "bmp/plt", "user_data", "user_data/story"}) dir_.MakeDir(folder);
    // The palette picture: the transparent colour at (0, 0), entry 16r + c
    // at (c, 8 + r).
    Write("bmp/plt/Palette.bmp", TitleBmp(16, 24, [](int32_t x, int32_t y) -> uint32_t {
            return y < 8 ? 0u : static_cast<uint32_t>(16 * (y - 8) + x);
          }));
    // Bands of colour, a checked box picture, and the cursors: a 32-pixel
    // block with a notch and a 16-pixel one.
    Write("bmp/Title.bmp", TitleBmp(640, 480, [](int32_t x, int32_t y) -> uint32_t {
            return static_cast<uint32_t>(32 + y / 16 + (x / 160) * 2);
          }));
    Write("bmp/Window.bmp", TitleBmp(640, 480, [](int32_t x, int32_t y) -> uint32_t {
            return static_cast<uint32_t>(64 + (x / 8 + y / 8) % 4);
          }));
    Write("bmp/GameMode.bmp", TitleMenuPicture(224));
    Write("bmp/Accessory.bmp", TitleBmp(128, 208, [](int32_t x, int32_t y) -> uint32_t {
            if (x < 32 && y < 32) return x < y + 8 && x < 40 - y ? 200 : 0;
            if (x >= 64 && x < 80 && y < 16) return x - 64 < y + 4 && x - 64 < 20 - y ? 210 : 0;
            return 0;
          }));
  }

  void TearDown() override {
    scene_.reset();
    for (cFont& f : g_SystemFont) f.Release();
    for (DDSURFACEDATA& s : g_SystemSurface) s.Clear();
    g_ScenePic.clear();
    g_ScenePicDesc.clear();
    for (cSaveSlotInfo& slot : g_SaveSlotList) slot = cSaveSlotInfo();
    g_SystemData = cSystemData();
    g_SaveData.Reset();
    g_MenuCursor.Reset();
    ResetTitlePositions();
    g_Input[0] = cInput();
    ManagerFixture::TearDown();
  }

  // The layer with the system table, the palette and the transparent
  // colour as start-up sets them; with `fonts` the system fonts too.  At
  // 32 bits in a window, at other depths full screen.
  void StartLayer(Mode mode, bool fonts = false, int32_t bpp = 32) {
    ASSERT_TRUE(DDInit(mode == Mode::kTexture ? 1 : 0, g_hMainWindow, 640, 480, bpp, 0,
                       bpp == 32 ? 1 : 0, 1, 60, 0, g_SystemSurface, g_SystemBmpDesc,
                       kSystemSurfaceCount));
    LinkSystemAliases();
    ASSERT_EQ(DDLoadPaletteFromFile(g_Palette, g_SystemBmpDesc[0].szFileName), 1);
    g_PaletteSaved = g_Palette;
    ASSERT_EQ(DDSetTransmitFromFile(g_SystemBmpDesc[0].szFileName), 1);
    if (!fonts) return;
    ASSERT_EQ(CreatePlainSystemFonts(), 1);
  }

  // A new title scene, its frames run up to the menu.
  void EnterTitle() {
    scene_ = std::make_unique<cSceneTitle>();
    for (int32_t i = 0; i < 40 && scene_->m_nStep != 1; ++i) Frame();
    ASSERT_EQ(scene_->m_nStep, 1);
  }

  // One frame with these direction and button words.
  void Frame(uint16_t dir = 0, int16_t buttons = 0) {
    g_Input[0].m_wDir = static_cast<int16_t>(dir);
    g_Input[0].m_wButton = buttons;
    scene_->Frame();
  }
  // A press: a frame with the words, then one with none.
  void Press(uint16_t dir, int16_t buttons) {
    Frame(dir, buttons);
    Frame();
  }
  // Moves the cursor down `rows` rows and decides.
  void Choose(int32_t rows) {
    for (int32_t i = 0; i < rows; ++i) Press(kMenuDown, 0);
    Frame(0, 1);
  }

  // Shows the menu items whose kinds are listed, hides the others.
  static void ShowItems(const std::vector<int32_t>& kinds) {
    for (cNamedValue& item : g_SystemData.vTitleMenu) item.nValue = 0;
    for (int32_t k : kinds) g_SystemData.vTitleMenu.at(static_cast<size_t>(k)).nValue = 1;
  }

  std::unique_ptr<cSceneTitle> scene_;
};
