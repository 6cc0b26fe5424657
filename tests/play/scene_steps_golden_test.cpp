// The pictures of the game scene's steps around play in both drawing
// modes: a ready caption, the pause menu, the result's clear caption in
// strips and whole with the ranking hint, and the miss menu's block.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "engine/state/program_flags.h"
#include "play/scene_game.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/input/input.h"
#include "media/text/system_fonts.h"
#include "platform/cp932_literal.h"
#include "project/option_data.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"
#include "tests/play/play_golden.h"
#include "tests/play/stage_picture_fixture.h"

namespace {

// Word sheet cells: each caption a colour of its own in a frame of white.
uint32_t WordCell(int32_t x, int32_t y) {
  const bool edge = x % 32 == 0 || y % 32 == 0;
  if (y >= 128) return (x % 32 > 8 && x % 32 < 24 && (y - 128) % 32 > 4) ? 0xF0F000u : 0;
  if (edge) return 0xFFFFFFu;
  if (y < 32) return x < 128 ? 0xC02020u : (x >= 160 && x < 240 ? 0x20C020u : 0);
  if (y < 64) return x < 128 ? 0x2020C0u : 0;
  if (y < 96) return x < 128 ? (((y / 2) % 2) ? 0xE0A000u : 0x806000u) : 0;
  return x < 144 ? 0x808080u : 0;
}

class SceneStepsGolden : public StagePictureTest {
 protected:
  bool StartSteps(Mode mode) {
    if (!StartLayer(mode)) return false;
    g_Palette[241] = PALETTEENTRY{0xF0, 0xF0, 0xE0, 0};
    if (!MakeSheet(51, 320, 192, WordCell) ||
        !MakeSheet(49, 128, 16, [](int32_t x, int32_t y) -> uint32_t {
          return x >= 64 && x < 80 && x - 64 >= y / 2 && x - 64 < 16 - y / 2 ? 0x00E0E0u : 0;
        }) ||
        !g_SystemFont[1].Create("ＭＳ ゴシック"_sj, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr,
                                0))
      return false;
    if (g_Input.empty()) g_Input.emplace_back();
    g_Input[0] = cInput{};
    return true;
  }
  void TearDown() override {
    g_SystemFont[1].Release();
    g_OptionData.nRankingMode = 0;
    StagePictureTest::TearDown();
  }
  static std::vector<uint32_t> Crop(int32_t x, int32_t y, int32_t w, int32_t h) {
    const std::vector<uint32_t> px = Picture();
    std::vector<uint32_t> out;
    for (int32_t r = y; r < y + h; ++r)
      out.insert(out.end(), px.begin() + r * 640 + x, px.begin() + r * 640 + x + w);
    return out;
  }
  void Expect(const std::string& name, Mode mode, int32_t x, int32_t y, int32_t w, int32_t h) {
    ExpectPlayGolden(name + "_" + ModeName(mode), Crop(x, y, w, h), w, h);
  }
};

TEST_F(SceneStepsGolden, ReadyCaptionPauseMenuAndMissMenu) {
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(StartSteps(mode));
    g_Stage.m_bStageCaption = 1;
    g_SaveData.nChainStage = 7;
    scene_->SetStep(1);
    scene_->StepReady();
    Expect("ready_caption", mode, 240, 216, 192, 48);

    g_SceneManager.m_nGameMode = kModeFreePlay;  // quit, continue, retry
    scene_->SetStep(3);
    scene_->StepPauseMenu();
    EXPECT_EQ(scene_->m_nStep, 3);
    Expect("pause_menu", mode, 208, 264, 224, 64);

    scene_->SetStep(5);
    scene_->StepMissMenu();
    Expect("miss_menu", mode, 208, 264, 224, 48);
    TearDown();
    SetUp();
  }
}

// The clear caption comes in strips, then whole; the hint to enter the
// ranking with F3 replaces the bottom caption while a place is reached.
TEST_F(SceneStepsGolden, ResultCaptionAndRankingHint) {
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(StartSteps(mode));
    g_SceneManager.m_bRankingOn = 1;
    g_OptionData.nRankingMode = 0;
    scene_->m_vRankPlace = {-1, 2, -1, -1, -1};
    scene_->SetStep(4);
    for (int32_t i = 0; i < 10; ++i) scene_->StepResult();
    EXPECT_EQ(scene_->m_nStepFrame, 40);
    Expect("result_strips", mode, 224, 184, 192, 48);
    for (int32_t i = 0; i < 20; ++i) scene_->StepResult();
    Expect("result_caption", mode, 224, 184, 192, 48);
    Expect("result_hint", mode, 0, 452, 640, 24);
    const std::vector<uint32_t> hint = Crop(0, 452, 640, 24);

    // No place reached, or an option that enters when the result is
    // confirmed: no hint.
    const std::vector<uint32_t> none = [&] {
      scene_->DrawFrozenStage();
      return Crop(0, 452, 640, 24);
    }();
    EXPECT_NE(hint, none);
    for (const auto& [places, option] :
         {std::pair{std::vector<int32_t>(5, -1), 0}, std::pair{std::vector<int32_t>{0, 0, 0, 0, 0}, 2}}) {
      scene_->m_vRankPlace = places;
      g_OptionData.nRankingMode = option;
      scene_->StepResult();
      EXPECT_EQ(Crop(0, 452, 640, 24), none) << option;
    }
    TearDown();
    SetUp();
  }
}

// The ready step of a replay: the replay caption (the blue cell) for 79
// frames, then, when the stage's start caption is on, the start caption
// (the green cell) for 79 more, as the stage's own captions are shown one
// after the other; the stage-number caption (red) is never shown.  The
// frame after the last caption moves on to play.
TEST_F(SceneStepsGolden, AReplayShowsItsCaptionThenTheStartCaption) {
  // What the caption area shows: none, stage, start or replay.
  const auto shown = []() -> std::string {
    int32_t red = 0, green = 0, blue = 0;
    for (uint32_t px : Crop(240, 216, 160, 48)) {
      const uint32_t r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
      red += r > 0x80 && g < 0x40 && b < 0x40;
      green += g > 0x80 && r < 0x40 && b < 0x40;
      blue += b > 0x80 && r < 0x40 && g < 0x40;
    }
    const int32_t most = std::max({red, green, blue});
    if (most < 300) return "none";
    return most == red ? "stage" : most == green ? "start" : "replay";
  };
  const int32_t titleItem = g_SceneManager.m_nTitleItem;
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    for (const int32_t startCaption : {1, 0}) {
      SCOPED_TRACE(std::string(ModeName(mode)) + " start caption " + std::to_string(startCaption));
      ASSERT_TRUE(StartSteps(mode));
      g_SceneManager.m_nTitleItem = kTitleReplay;
      g_Stage.m_bStageCaption = 1;
      g_Stage.m_bStartCaption = startCaption;
      scene_->SetStep(1);
      // The frames of the step as runs: "79 replay, 79 start".
      std::string frames;
      std::string last;
      int32_t run = 0;
      for (int32_t i = 0; i < 400 && scene_->m_nStep == 1; ++i) {
        scene_->StepReady();
        if (scene_->m_nStep != 1) break;
        const std::string now = shown();
        if (now != last && run != 0) frames += std::to_string(run) + " " + last + ", ";
        run = now == last ? run + 1 : 1;
        last = now;
      }
      frames += std::to_string(run) + " " + last;
      EXPECT_EQ(scene_->m_nStep, 2);
      EXPECT_EQ(frames, startCaption != 0 ? "79 replay, 79 start" : "79 replay");
      TearDown();
      SetUp();
    }
  }
  g_SceneManager.m_nTitleItem = titleItem;
}

}  // namespace
