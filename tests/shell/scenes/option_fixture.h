#pragma once
// The option page on the title's drawing layer and pictures, with a main
// window that records sounds and music requests and answers the name
// request with the real name-entry dialog (test mode: the scripted answer),
// and a sound table of one loaded effect whose voices' volumes the tests
// read.
#include <memory>
#include <string>
#include <vector>

#include "media/sound/bgm.h"
#include "media/sound/sound.h"
#include "media/sound/sound_output.h"
#include "media/sound/sound_table.h"
#include "project/option_data.h"
#include "shell/dialogs/name_dialog.h"
#include "shell/scenes/scene_option.h"
#include "tests/media/sound/wav_builder.h"
#include "tests/shell/scenes/title_fixture.h"
#include "ui/control_group.h"

struct OptionWindow {
  static inline std::vector<int32_t> sounds;
  static inline std::vector<int32_t> music;  // the scene slots asked for
  static inline int32_t nameDialogs = 0;
  static LRESULT Proc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_REQ_SOUND) {
      sounds.push_back(static_cast<int32_t>(wParam));
    } else if (message == WM_REQ_BGM) {
      music.push_back(static_cast<int32_t>(wParam));
    } else if (message == WM_REQ_NAMEENTRY) {
      ++nameDialogs;
      cNameDialog dialog(nullptr, g_WindowList);
      dialog.DoModal();
      g_bNameDialogDone = 1;
    } else {
      return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return 0;
  }
};

class OptionFixture : public TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    DestroyWindowHandle(g_hMainWindow);
    g_hMainWindow = CreateWindowHandle(&OptionWindow::Proc);
    OptionWindow::sounds.clear();
    OptionWindow::music.clear();
    OptionWindow::nameDialogs = 0;
    g_OptionData = cOptionData();
    g_SceneManager.m_nKind = kSceneOption;
    g_SceneManager.m_nTitleItem = kTitleOption;
    msgbox::SetScriptedItems({});
    // The title's cursors, and the page's left arrow at (80, 0).
    Write("bmp/Accessory.bmp", TitleBmp(128, 208, [](int32_t x, int32_t y) -> uint32_t {
            if (x < 32 && y < 32) return x < y + 8 && x < 40 - y ? 200 : 0;
            if (x >= 64 && x < 80 && y < 16) return x - 64 < y + 4 && x - 64 < 20 - y ? 210 : 0;
            if (x >= 80 && x < 96 && y < 16) return 95 - x < y + 4 && 95 - x < 20 - y ? 220 : 0;
            return 0;
          }));
  }

  void TearDown() override {
    option_.reset();
    g_BgmPlayer.Release();
    DSRelease();
    for (SOUNDENTRY& e : g_SoundEntries) DSReleaseSound(e);
    g_SoundEntries.clear();
    while (SoundOutputHolders() > 0) SoundOutputRelease();
    SoundOutputSetManual(false);
    g_OptionData = cOptionData();
    msgbox::SetScriptedItems({});
    TitleFixture::TearDown();
  }

  // One effect of two voices in the program's table, at the options'
  // volume as start-up loads it.
  void LoadOneSound() {
    SoundOutputSetManual(true, 44100);
    ASSERT_TRUE(DS_Init(g_hMainWindow, 22050, 8, 1));
    Write("beep.wav", MonoWav16(Flat(64, 1000)));
    g_SoundEntries.resize(1);
    ASSERT_TRUE(DSCreateSound(g_SoundEntries[0], "beep.wav", 2, g_OptionData.SeAttenuation()));
  }
  static std::vector<int32_t> VoiceVolumes() {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < g_SoundEntries.at(0).nVoices; ++i)
      v.push_back(DSGetVolume(g_SoundEntries[0], i));
    return v;
  }

  // A new option page, its frames run up to the row list.
  void EnterOption() {
    option_ = std::make_unique<cSceneOption>();
    for (int32_t i = 0; i < 40 && option_->m_nStep != 1; ++i) Step();
    ASSERT_EQ(option_->m_nStep, 1);
    Step();
  }
  void Step(uint16_t dir = 0, int16_t buttons = 0) {
    g_Input[0].m_wDir = static_cast<int16_t>(dir);
    g_Input[0].m_wButton = buttons;
    option_->Frame();
  }
  void Tap(uint16_t dir, int16_t buttons) {
    Step(dir, buttons);
    Step();
  }
  // Down `rows` rows, then decide: the row's value is being changed.
  void ChangeRow(int32_t rows) {
    for (int32_t i = 0; i < rows; ++i) Tap(kMenuDown, 0);
    Tap(0, 1);
  }
  // Frames until the page has faded out to the title; true when it has.
  bool RunToTitle() {
    for (int32_t i = 0; i < 60; ++i) {
      Step();
      if (g_SceneManager.m_nKind == kSceneTitle) return true;
    }
    return false;
  }

  std::unique_ptr<cSceneOption> option_;
};
