#pragma once
// A game scene over the drawing layer in either mode, 640 x 480 at 32
// bits, with magenta as the transparent colour (palette entry 0 too) and
// the view mask's colour 16 set; the per-stage surfaces and system rows
// are released after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ed_stage.h"
#include "engine/objects/chara_lists.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"
#include "play/draw/stage_sheets.h"
#include "play/scene_game.h"
#include "project/database.h"
#include "project/system_data.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/media_fixture.h"

constexpr uint32_t kKey = 0xFF00FF;  // the transparent colour
constexpr uint32_t kMaskRgb = 0x0A141E;

class SheetsFixture : public ModeFixture {
 protected:
  void SetUp() override {
    ModeFixture::SetUp();
    ClearEngineObjects();
    g_Database.SetDefaults();
    g_SystemData.nColourMode = 0;
    scene_ = std::make_unique<cSceneGame>();
    ASSERT_TRUE(Init(GetParam(), true, 640, 480));
    DDSetTransmit(0xFF, 0x00, 0xFF);
    g_Palette[0] = PALETTEENTRY{0xFF, 0x00, 0xFF, 0};
    g_Palette[kViewMaskColour] = PALETTEENTRY{0x0A, 0x14, 0x1E, 0};
  }
  void TearDown() override {
    scene_.reset();
    ClearEngineObjects();
    for (DDSURFACEDATA& s : g_SystemSurface) s.Clear();
    g_Database.SetDefaults();
    g_Stage.Clear();
    g_SystemData.nColourMode = 0;
    MediaFixture::TearDown();
  }

  bool Texture() const { return GetParam() == Mode::kTexture; }
  // Whether a pixel read back shows (is not the transparent colour).
  bool Shows(uint32_t p) const { return Texture() ? (p >> 24) != 0 : (p & 0xFFFFFF) != kKey; }

  // A picture file whose pixels tell where they come from.
  void WritePicture(const std::string& name, int32_t w, int32_t h) {
    Write(name, Bmp24(w, h, [](int32_t x, int32_t y) {
            return static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y & 0xFF) << 8 |
                   static_cast<uint32_t>(y >> 8);
          }));
  }
  // A system row made from its built-in values with `file` as its picture
  // (rows with a size of their own are made empty); aliases linked.
  void LoadRow(int32_t row, const std::string& file) {
    LinkSystemAliases();
    const BMPFILEDESC& d = g_SystemBmpDesc[row];
    DDSURFACEDATA* s = &g_SystemSurface[row];
    if (d.nWidth > 0)
      ASSERT_TRUE(DDCreateSurface(s, d.nWidth, d.nHeight, d.bColorKey, d.nMemoryType, d.nMemType,
                                  d.bAlias, 0));
    else
      ASSERT_EQ(DDCreateSurfaceFromFile(s, file, d.bColorKey, 32, d.nMemoryType, d.nMemType,
                                        d.bAlias, 0, d.nMirrorWidth, 0, 0),
                0);
  }
  // System rows 20, 21 (its mirrored view), 63 and 64 as play loads them,
  // the shot sheet from `file`.
  void LoadShotRows(const std::string& file) {
    for (int32_t row : {20, 21, 63, 64}) LoadRow(row, file);
  }

  std::unique_ptr<cSceneGame> scene_;
};

inline std::string ModeTestName(const ::testing::TestParamInfo<Mode>& info) {
  return ModeName(info.param);
}
