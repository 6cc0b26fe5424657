// The demo project loads as start-up loads it: the databases, System.dat,
// the world map and the common palette through the program's loaders, the
// palette picture and every system surface row in both modes of the
// drawing layer, the blend tables, the sounds and the music.
#include <algorithm>

#include "content/palette.h"
#include "content/palette_scope.h"
#include "core/record_file.h"
#include "media/draw/bmp_reader.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/sound/bgm_vox.h"
#include "media/sound/midi_file.h"
#include "media/sound/sound_wave.h"
#include "platform/host_files.h"
#include "project/database.h"
#include "project/database_view.h"
#include "project/file_paths.h"
#include "project/interface_texts.h"
#include "project/system_data.h"
#include "project/world_map.h"
#include "scene/palette_cycle.h"
#include "tests/media/media_fixture.h"
#include "tools/make_demo/demo_bitmaps.h"
#include "tools/make_demo/demo_gallery.h"
#include "tools/make_demo/demo_palette.h"
#include "tools/make_demo/demo_project.h"
#include "tools/make_demo/demo_sounds.h"

namespace {

// The project is written once, into a folder the tests share; each test
// reads it with the run report, the debug log and a main window open, and
// releases the drawing layer afterwards.
class DemoProject : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new testing_support::TempDir();
    const testing_support::GameRootScope scope(folder_->path());
    bStripCR = 1;
    InstallProjectDatabaseView();
    written_ = demo::WriteDemoProject({});
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  DemoProject() : scope_(folder_->path()) {}

  void SetUp() override {
    ASSERT_TRUE(written_);
    msgbox::SetTestMode(true);
    msgbox::ClearShownBoxes();
    msgbox::SetScriptedAnswers({});
    DebugLogInit(1, "EC_Game.txt");
    ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
    g_hMainWindow = CreateWindowHandle(nullptr);
    DDTestResetHooks();
    g_Palette = PALETTE{};
    g_PaletteSaved = PALETTE{};
  }
  void TearDown() override {
    DDRelease();
    DDTestResetHooks();
    for (DDSURFACEDATA& s : g_SystemSurface) s.Clear();
    DestroyWindowHandle(g_hMainWindow);
    WindowContext().queue.clear();
    ReportClose();
    DebugLogInit(0, "EC_Game.txt");
  }

  static std::string ReadAll(const std::string& path) {
    std::string bytes;
    if (std::FILE* f = host::OpenFile(path, "rb")) {
      char buffer[4096];
      for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
      std::fclose(f);
    }
    return bytes;
  }

  static testing_support::TempDir* folder_;
  static bool written_;
  testing_support::GameRootScope scope_;
};

testing_support::TempDir* DemoProject::folder_ = nullptr;
bool DemoProject::written_ = false;

class DemoSurfaces : public DemoProject, public ::testing::WithParamInterface<Mode> {};

TEST_F(DemoProject, DataLoadsAsStartUpReadsIt) {
  ASSERT_EQ(g_Database.Load(), 1);
  g_Database.MakeWorkingCopies();
  ASSERT_EQ(LoadSystemDataFile(g_FilePathTable[kPathSystem]), 1);
  EXPECT_EQ(g_SystemData.strTitle, "Demo");
  // The title offers all seven items: new game, continue, challenge, free
  // play, replay, option and quit.
  std::vector<uint32_t> shown;
  for (const cNamedValue& item : g_SystemData.vTitleMenu) shown.push_back(item.nValue);
  EXPECT_EQ(shown, (std::vector<uint32_t>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(g_SystemData.vRankings.at(2).bUse, 1);
  // A story run has three lives, carried over and shown on the map; the
  // world-map menu and the option page show all their items.
  EXPECT_EQ(g_SystemData.vStartLives.at(0), 3);
  EXPECT_EQ(g_SystemData.vInfiniteLives.at(0), 0);
  EXPECT_EQ(g_SystemData.bCarryLives, 1);
  EXPECT_EQ(g_SystemData.bMapLives, 1);
  for (const cNamedValue& item : g_SystemData.vMapMenu) EXPECT_EQ(item.nValue, 1u);
  // Every row of the option page has a label, the cursor's first row too.
  for (const cNamedValue& item : g_SystemData.vOptionMenu) {
    EXPECT_EQ(item.nValue, 1u);
    EXPECT_FALSE(item.strText.empty());
  }
  // The texts of the pause and miss menus and the hints under a stage.
  ASSERT_EQ(g_SystemData.vTexts.size(), size_t{kSystemTextCount});
  for (int32_t t = 19; t <= 28; ++t) EXPECT_EQ(g_SystemData.vTexts[t], g_DefaultSystemTexts[t]) << t;
  ASSERT_EQ(LoadRecordFile(g_WorldMapData, g_FilePathTable[kPathWorldMap]), 1);
  SetPaletteLookup(&GamePalettes());
  ASSERT_EQ(LoadPaletteFile(g_CommonPalette, g_FilePathTable[kPathCommonPalette]), 1);
  EXPECT_EQ(ReadAll("System.ini"), "Direct3D=1\nWindowMode=1\nExit\n");
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
}

TEST_F(DemoProject, SystemSoundsAndMusicLoad) {
  ASSERT_EQ(LoadSystemDataFile(g_FilePathTable[kPathSystem]), 1);
  ASSERT_EQ(g_SystemData.vSystemSounds.size(), size_t{kSystemSoundCount});
  for (int32_t n = 0; n < kSystemSoundCount; ++n) {
    EXPECT_EQ(g_SystemData.vSystemSounds[n], demo::kSystemSoundFiles[n]);
    WAVEDATA wave;
    ASSERT_TRUE(DSLoadWave(g_SystemData.vSystemSounds[n], wave)) << n;
    EXPECT_EQ(wave.wfx.nSamplesPerSec, 22050u);
    EXPECT_EQ(wave.wfx.wBitsPerSample, 8);
    EXPECT_GT(wave.dwSize, 0u);
    DSFreeWave(wave);
  }
  EXPECT_TRUE(cMidiFile(demo::kTitleMusicFile).HasImage());
  // The gallery's music in both forms.
  EXPECT_TRUE(cMidiFile(demo::kGalleryMidiFile).HasImage());
  IVoxPlayer* vox = CreateVox();
  ASSERT_NE(vox, nullptr);
  vox->Reset();
  EXPECT_TRUE(vox->Load(demo::kGalleryOggFile));
  vox->Destroy();
}

TEST_F(DemoProject, BitmapsShareThePaletteAndBlendTablesAreWhole) {
  std::vector<std::string> files = {"bmp\\plt\\Palette.bmp"};
  for (const demo::DemoBitmap& b : demo::SystemBitmaps()) files.push_back(b.path);
  const demo::Palette& palette = demo::DemoPalette();
  for (const std::string& file : files) {
    BmpImage image;
    ASSERT_EQ(LoadBmpFile(file, image), BmpError::kNone) << file;
    EXPECT_EQ(image.nBitCount, 8) << file;
    ASSERT_EQ(image.palette.size(), 256u) << file;
    for (size_t i = 0; i < 256; ++i)
      EXPECT_TRUE(image.palette[i].r == palette[i].r && image.palette[i].g == palette[i].g &&
                  image.palette[i].b == palette[i].b)
          << file << " " << i;
  }
  // Only the transparent entry has the transparent colour.
  for (size_t i = 1; i < 256; ++i)
    EXPECT_FALSE(palette[i].r == 0 && palette[i].g == 0 && palette[i].b == 0) << i;
  for (int32_t v = 0; v < demo::kPaletteVariants; ++v) {
    char name[32];
    std::snprintf(name, sizeof name, "bmp\\hbt\\hbt%02d.dat", static_cast<int>(v));
    EXPECT_EQ(ReadAll(name).size(), 65536u) << name;
  }
}

// The message window is one shade, so a tall menu keeps one colour down
// its list.
TEST(DemoBitmaps, TheWindowIsOneShade) {
  const demo::Canvas window = demo::DrawWindow();
  int32_t others = 0;
  for (int32_t y = 0; y < window.Height(); ++y)
    for (int32_t x = 0; x < window.Width(); ++x) others += window.Get(x, y) != window.Get(0, 0);
  EXPECT_EQ(others, 0);
}

// Every figure of the character sheet faces left, as the player shows a
// character facing left, so that it faces the way it moves: in each
// column's first pattern its eyes (the ink) lie left of the cell's middle.
TEST(DemoBitmaps, FiguresFaceLeft) {
  const demo::Canvas sheet = demo::DrawCharacters();
  for (int32_t column = 0; column < 15; ++column) {
    int32_t count = 0, sum = 0;
    for (int32_t y = 0; y < 32; ++y)
      for (int32_t x = 0; x < 32; ++x)
        if (sheet.Get(32 * column + x, y) == demo::kInk) {
          ++count;
          sum += x;
        }
    ASSERT_GT(count, 0) << "column " << column;
    EXPECT_LT(2 * sum + count, 32 * count) << "column " << column << " faces right";
  }
}

// Start-up's palette and transparent colour, then each caller's rows:
// start-up, the title, option, world-map menu and challenge scenes, the
// world map and the game scene.
TEST_P(DemoSurfaces, EverySystemSurfaceRowLoads) {
  const bool texture = GetParam() == Mode::kTexture;
  ASSERT_TRUE(DDInit(texture ? 1 : 0, g_hMainWindow, 640, 480, 32, 0, 1, 1, 60, 0, g_SystemSurface,
                     g_SystemBmpDesc, kSystemSurfaceCount));
  LinkSystemAliases();
  PALETTE palette{};
  ASSERT_EQ(DDLoadPaletteFromFile(palette, g_SystemBmpDesc[0].szFileName), 1);
  const demo::Palette& expected = demo::DemoPalette();
  for (size_t i = texture ? 1 : 0; i < 256; ++i)
    EXPECT_TRUE(palette[i].peRed == expected[i].r && palette[i].peGreen == expected[i].g &&
                palette[i].peBlue == expected[i].b)
        << i;
  ASSERT_EQ(DDSetTransmitFromFile(g_SystemBmpDesc[0].szFileName), 1);

  std::vector<std::vector<int32_t>> callers = {
      {1}, {47, 48, 49, 45}, {45, 50, 49}, {54, 52, 53, 49, 45, 67}};
  std::vector<int32_t> game;
  for (int32_t row = 2; row <= 70; ++row)
    if (row != 48 && (row < 52 || row > 54)) game.push_back(row);
  callers.push_back(game);
  for (const std::vector<int32_t>& rows : callers)
    ASSERT_TRUE(DDLoadSurfaces(g_SystemSurface, rows.data(), static_cast<int32_t>(rows.size())));
  EXPECT_TRUE(msgbox::ShownBoxes().empty());

  // Every required row is made, and of the optional ones each whose file
  // the demo writes: the game-mode picture and the character sheets; the
  // world map's picture and the stage's layers are the stages' own.
  const auto& bitmaps = demo::SystemBitmaps();
  for (int32_t row = 1; row < kSystemSurfaceCount; ++row) {
    const DDSURFACEDATA& s = g_SystemSurface[row];
    const bool made = s.lpDT || s.lpDDraw;
    const std::string& file = g_SystemBmpDesc[row].szFileName;
    const bool written = std::any_of(bitmaps.begin(), bitmaps.end(),
                                     [&](const demo::DemoBitmap& b) { return file == b.path; });
    EXPECT_EQ(made, !g_SystemBmpDesc[row].bOptional || written) << row;
  }
  const struct {
    int32_t row, width, height;
  } sizes[] = {{1, 128, 160},  {2, 480, 480},  {4, 480, 640},  {20, 128, 480},
               {40, 480, 128}, {42, 240, 64},  {43, 64, 480},  {45, 640, 480},
               {46, 640, 20},  {47, 640, 480}, {48, 224, 224}, {49, 128, 208},
               {50, 416, 16},  {51, 320, 192}, {52, 160, 64},  {53, 64, 160}};
  for (const auto& r : sizes) {
    EXPECT_EQ(g_SystemSurface[r.row].nWidth, r.width) << r.row;
    EXPECT_EQ(g_SystemSurface[r.row].nHeight, r.height) << r.row;
  }
}

// Entry a x 256 + b of each variant's blend table is the entry of that
// variant's palette nearest to the half-and-half mix of a and b (squared
// distance, lowest number on ties), among the entries a blend may give:
// not the transparent entry 0 and not the cycling entries 208 to 239,
// whose colours move; a colour with itself is itself.  The palette is read
// from the palette picture and arranged as the player arranges it.
TEST_F(DemoProject, BlendTablesMixTheColoursOfTheirVariantsPalette) {
  ASSERT_TRUE(DDInit(0, g_hMainWindow, 640, 480, 32, 0, 1, 1, 60, 0, nullptr, nullptr, 0));
  BmpImage image;
  ASSERT_EQ(LoadBmpFile("bmp\\plt\\Palette.bmp", image), BmpError::kNone);
  ASSERT_EQ(image.palette.size(), 256u);
  PALETTE loaded{};
  for (size_t i = 0; i < 256; ++i)
    loaded[i] = PALETTEENTRY{image.palette[i].r, image.palette[i].g, image.palette[i].b, 0};
  auto eligible = [](int32_t n) { return n != 0 && (n < 208 || n > 239); };
  for (int32_t v = 0; v < demo::kPaletteVariants; ++v) {
    SCOPED_TRACE(v);
    PALETTE p = loaded;
    ArrangeHbtPalette(v, p);
    char name[32];
    std::snprintf(name, sizeof name, "bmp\\hbt\\hbt%02d.dat", static_cast<int>(v));
    const std::string table = ReadAll(name);
    ASSERT_EQ(table.size(), 65536u);
    // Four tables whole, the others on every seventeenth row.
    const bool whole = v == 0 || v == 5 || v == 12 || v == 23;
    for (int32_t a = 0; a < 256; a += whole ? 1 : 17) {
      for (int32_t b = 0; b < 256; ++b) {
        int32_t want = a;
        if (a != b) {
          const int32_t r = (p[size_t(a)].peRed + p[size_t(b)].peRed) / 2;
          const int32_t g = (p[size_t(a)].peGreen + p[size_t(b)].peGreen) / 2;
          const int32_t bl = (p[size_t(a)].peBlue + p[size_t(b)].peBlue) / 2;
          int32_t best = -1;
          for (int32_t n = 0; n < 256; ++n) {
            if (!eligible(n)) continue;
            const int32_t dr = p[size_t(n)].peRed - r, dg = p[size_t(n)].peGreen - g,
                          db = p[size_t(n)].peBlue - bl;
            const int32_t d = dr * dr + dg * dg + db * db;
            if (best < 0 || d < best) best = d, want = n;
          }
        }
        ASSERT_EQ(uint8_t(table[size_t(a * 256 + b)]), want) << a << " " << b;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, DemoSurfaces, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
