// The option page: values wrap at both ends and apply at once, cancel puts
// the old value back and applies it, the music switch takes effect on
// leaving, Option.dat is written however the page is left, and the name
// row asks the name dialog without leaving the rows.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/record.h"
#include "tests/shell/scenes/option_fixture.h"

namespace {

class OptionScene : public OptionFixture {
 protected:
  void SetUp() override {
    OptionFixture::SetUp();
    // Every row shown, so that a row's number is its kind.
    for (cNamedValue& entry : g_SystemData.vOptionMenu) entry.nValue = 1;
    dir_.MakeDir("bmp/hbt");
  }
  static cOptionData SavedOptions() {
    cOptionData read;
    read.bBgm = -1;  // a value no file holds
    LoadRecordFile(read, "user_data\\Option.dat");
    return read;
  }
};

TEST_F(OptionScene, ValuesWrapAtBothEndsAndTheVolumeAppliesAtOnce) {
  StartLayer(Mode::kTexture);
  LoadOneSound();
  const struct {
    int32_t kind;
    int32_t before;
    uint16_t dir;
    int32_t after;
  } cases[] = {
      {kOptionVolume, 10, kMenuUp, 0},   {kOptionVolume, 0, kMenuDown, 10},
      {kOptionVolume, 7, kMenuUp, 8},    {kOptionPalette, 23, kMenuUp, 0},
      {kOptionPalette, 0, kMenuDown, 23}, {kOptionMusic, 1, kMenuUp, 0},
      {kOptionMusic, 0, kMenuDown, 1},   {kOptionRankingMode, 3, kMenuUp, 0},
      {kOptionRankingMode, 0, kMenuDown, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind * 100 + c.before);
    g_OptionData = cOptionData();
    int32_t* values[] = {&g_OptionData.nHbtPalette, &g_OptionData.bBgm, &g_OptionData.nSeVolume,
                         &g_OptionData.nRankingMode};
    *values[c.kind] = c.before;
    EnterOption();
    ChangeRow(c.kind);
    Tap(c.dir, 0);
    EXPECT_EQ(*values[c.kind], c.after);
    if (c.kind == kOptionVolume) {
      EXPECT_EQ(VoiceVolumes(), std::vector<int32_t>(2, g_SeVolumeTable[c.after]));
    }
    Tap(0, 1);  // kept
    EXPECT_EQ(*values[c.kind], c.after);
    EXPECT_EQ(option_->m_nStepState, 1);
  }
}

TEST_F(OptionScene, CancelPutsTheOldValueBackAndAppliesIt) {
  StartLayer(Mode::kTexture);
  LoadOneSound();
  EnterOption();
  ChangeRow(kOptionVolume);
  EXPECT_EQ(g_MenuCursor.Depth(), 2);
  Tap(kMenuUp, 0);
  Tap(kMenuUp, 0);
  EXPECT_EQ(g_OptionData.nSeVolume, 9);
  EXPECT_EQ(VoiceVolumes(), std::vector<int32_t>(2, -30));
  OptionWindow::sounds.clear();
  Tap(0, 2);
  EXPECT_EQ(g_OptionData.nSeVolume, 7);
  EXPECT_EQ(VoiceVolumes(), std::vector<int32_t>(2, -150));
  EXPECT_EQ(OptionWindow::sounds, std::vector<int32_t>{2});
  EXPECT_EQ(option_->m_nStepState, 1);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
  EXPECT_EQ(g_MenuCursor.Current().nRow, kOptionVolume);
}

TEST_F(OptionScene, MusicSwitchedOffThenOnTakesEffectOnLeaving) {
  StartLayer(Mode::kTexture);
  ASSERT_EQ(g_BgmPlayer.Init(1, &g_BgmOggPaths, &g_BgmMidiPaths, kDefaultBgmTracks), 1);
  // The page's own music is Bgm.dat entry 4, playing already.
  g_SystemData.vSceneBgm.at(3) = 4;
  for (int32_t on : {0, 1}) {
    SCOPED_TRACE(on);
    g_SceneManager.m_nKind = kSceneOption;
    g_SceneManager.m_nBgmPlaying = 4;
    EnterOption();
    ChangeRow(kOptionMusic);
    Tap(kMenuUp, 0);
    Tap(0, 1);
    EXPECT_EQ(g_OptionData.bBgm, on);
    EXPECT_EQ(g_BgmPlayer.m_bReady, 1 - on) << "not before leaving";
    Tap(0, 2);
    ASSERT_TRUE(RunToTitle());
    EXPECT_EQ(g_BgmPlayer.m_bReady, on);
    EXPECT_EQ(g_SceneManager.m_nBgmPlaying, 0);
  }
  // An unchanged switch leaves the player and the music playing alone.
  g_SceneManager.m_nKind = kSceneOption;
  g_SceneManager.m_nBgmPlaying = 4;
  EnterOption();
  Tap(0, 2);
  ASSERT_TRUE(RunToTitle());
  EXPECT_EQ(g_BgmPlayer.m_bReady, 1);
  EXPECT_EQ(g_SceneManager.m_nBgmPlaying, 4);
}

TEST_F(OptionScene, OptionDatIsWrittenHoweverThePageIsLeft) {
  StartLayer(Mode::kTexture);
  const struct {
    const char* name;
    int32_t row;  // the row decided, or -1: cancel from the rows
  } ways[] = {{"back row", kOptionBack}, {"cancel", -1}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    std::remove((dir_.path() + "/user_data/Option.dat").c_str());
    g_SceneManager.m_nKind = kSceneOption;
    g_OptionData = cOptionData();
    EnterOption();
    ChangeRow(kOptionRankingMode);
    Tap(kMenuUp, 0);
    Tap(0, 1);
    if (way.row < 0) {
      Tap(0, 2);
    } else {
      for (int32_t r = kOptionRankingMode; r < way.row; ++r) Tap(kMenuDown, 0);
      Tap(0, 1);
    }
    EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneTitle);
    ASSERT_TRUE(RunToTitle());
    EXPECT_EQ(g_SceneManager.m_nEntryMode, kSceneOption);
    const cOptionData saved = SavedOptions();
    EXPECT_EQ(saved.nRankingMode, 1);
    EXPECT_EQ(saved.bBgm, 1);
  }
}

TEST_F(OptionScene, TheNameRowAsksTheNameDialogAndStaysOnTheRows) {
  StartLayer(Mode::kTexture, true);
  EnterOption();
  const std::vector<uint32_t> before = Pixels(&g_ScenePic.at(0));
  msgbox::SetScriptedItems({"text:XYZ"});
  testing::internal::CaptureStderr();
  ChangeRow(kOptionName);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(OptionWindow::nameDialogs, 1);
  EXPECT_EQ(g_OptionData.strRankingName, "XYZ");
  EXPECT_EQ(option_->m_nStep, 1);
  EXPECT_EQ(option_->m_nStepState, 1);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
  EXPECT_EQ(g_MenuCursor.Current().nRow, kOptionName);
  EXPECT_NE(Pixels(&g_ScenePic.at(0)), before) << "the new name is shown at once";
}

}  // namespace
