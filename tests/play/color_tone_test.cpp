// The colour tone: its start from the screen-colour command, how it grows,
// holds, flashes and goes back, and its picture in both renderer modes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "play/draw/color_tone.h"
#include "tests/play/stage_picture_fixture.h"

namespace {

class ColorToneTest : public StagePictureTest {
 protected:
  cColorTone& Tone() { return scene_->m_ColorTone; }
  // The screen-colour command's parameters.
  void Set(std::array<int32_t, 8> p) { Tone().Set(p.data()); }
  // The tone's transparency on each of `frames` frames (-1: the tone has
  // ended on that frame).
  std::vector<int32_t> Alphas(int32_t frames, int32_t frozen = 0) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < frames; ++i) {
      scene_->DrawColorTone(frozen);
      out.push_back(Tone().m_bActive ? Tone().m_nAlpha : -1);
    }
    return out;
  }
};

TEST_F(ColorToneTest, ANewSceneAndAStageStartLeaveNoTone) {
  EXPECT_EQ(Tone().m_bActive, 0);
  EXPECT_EQ(Tone().m_nStrength, 255);
  ASSERT_TRUE(StartLayer(Mode::kTexture));
  Set({10, 20, 30, 50, 0, 0, 0, 0});
  scene_->ClearDisplayParts();
  EXPECT_EQ(Tone().m_bActive, 0);
  EXPECT_EQ(Tone().m_nStrength, 255);
  EXPECT_EQ(Tone().m_cRed, 0);
}

TEST_F(ColorToneTest, DurationZeroReachesFullStrengthAtOnce) {
  ASSERT_TRUE(StartLayer(Mode::kTexture));
  Set({255, 0, 0, 60, 0, 0, 0, 0});
  EXPECT_EQ(Alphas(3), (std::vector<int32_t>{102, 102, 102}));
}

TEST_F(ColorToneTest, PlainToneGrowsThenHoldsAndOnlyNoStrengthEnds) {
  ASSERT_TRUE(StartLayer(Mode::kTexture));
  Set({0, 0, 255, 100, 0, 1, 0, 0});
  EXPECT_EQ(Alphas(9), (std::vector<int32_t>{255, 212, 170, 127, 85, 42, 0, 0, 0}));
  Set({0, 0, 255, 0, 0, 1, 0, 0});
  EXPECT_EQ(Alphas(8), (std::vector<int32_t>{255, 255, 255, 255, 255, 255, -1, -1}));
}

TEST_F(ColorToneTest, WithoutADrawingLayerTheToneRunsUnseen) {
  Set({0, 0, 255, 100, 0, 1, 0, 0});
  EXPECT_EQ(Alphas(8), (std::vector<int32_t>{255, 212, 170, 127, 85, 42, 0, 0}));
}

TEST_F(ColorToneTest, FrozenFramesHoldTheCount) {
  ASSERT_TRUE(StartLayer(Mode::kTexture));
  Set({0, 0, 255, 100, 0, 1, 0, 0});
  Alphas(2);
  EXPECT_EQ(Alphas(3, 1), (std::vector<int32_t>{170, 170, 170}));
}

TEST_F(ColorToneTest, ReturnGoesBackFromTheToneShownAndEnds) {
  ASSERT_TRUE(StartLayer(Mode::kTexture));
  Set({0, 200, 0, 100, 0, 0, 0, 0});
  Alphas(1);
  Set({9, 9, 9, 10, 1, 1, 0, 0});
  EXPECT_EQ(Tone().m_cGreen, 200);
  EXPECT_EQ(Alphas(8), (std::vector<int32_t>{0, 42, 85, 127, 170, 212, -1, -1}));
}

TEST_F(ColorToneTest, ReturnWithNoToneDoesNothing) {
  ASSERT_TRUE(StartLayer(Mode::kTexture));
  Set({9, 9, 9, 10, 1, 1, 0, 0});
  EXPECT_EQ(Tone().m_bActive, 0);
  EXPECT_EQ(Tone().m_cRed, 0);
  EXPECT_EQ(Tone().m_nStrength, 255);
}

TEST_F(ColorToneTest, FlashesTheirCountAndEnd) {
  ASSERT_TRUE(StartLayer(Mode::kTexture));
  Set({255, 255, 255, 100, 0, 1, 1, 2});
  const std::vector<int32_t> a = Alphas(14);
  EXPECT_EQ(a[5], 42);
  EXPECT_EQ(a[6], 255);  // the end of the first flash
  EXPECT_EQ(a[7], 212);
  EXPECT_EQ(a[11], 42);
  EXPECT_EQ(a[12], -1);  // the second flash's end ends the tone
  EXPECT_EQ(a[13], -1);
}

TEST_F(ColorToneTest, SurfaceModeWithoutAPaletteEndsAtOnce) {
  ASSERT_TRUE(StartLayer(Mode::kSurface));
  Set({255, 0, 0, 100, 0, 0, 0, 0});
  EXPECT_EQ(Tone().m_bActive, 1);
  scene_->DrawColorTone(0);
  EXPECT_EQ(Tone().m_bActive, 0);
}

TEST_F(ColorToneTest, ToneOverTheWholePicture) {
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(StartLayer(mode));
    AddHero(12, 8);
    Set({0, 0, 160, 50, 0, 0, 0, 0});
    scene_->DrawLiveStage();
    ExpectSmallGolden("color_tone", mode);
    TearDown();
    SetUp();
  }
}

}  // namespace
