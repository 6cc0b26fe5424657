#pragma once
// The world-map menu and the challenge list driven headless, on the title
// fixture's drawing layer and pictures: the symbol sheet added, and the
// accessory sheet with the arrow (80, 0) and the clear symbol (96, 0) as
// well as the two cursors.  Boxes shown and the host file faults are
// cleared around each test; message boxes are read back as "caption: text"
// in UTF-8.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "platform/host_faults.h"
#include "platform/message_box.h"
#include "tests/shell/scenes/title_fixture.h"

template <class SceneT>
class ListSceneFixture : public TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    msgbox::ClearShownBoxes();
    host::ClearFaults();
    Write("bmp/Symbol.bmp", TitleBmp(64, 64, [](int32_t x, int32_t y) -> uint32_t {
            return (x / 8 + y / 8) % 2 != 0 ? 120u : 0u;
          }));
    Write("bmp/Accessory.bmp", TitleBmp(128, 208, [](int32_t x, int32_t y) -> uint32_t {
            if (x < 32 && y < 32) return x < y + 8 && x < 40 - y ? 200 : 0;
            if (x >= 64 && x < 80 && y < 16) return x - 64 < y + 4 && x - 64 < 20 - y ? 210 : 0;
            if (x >= 80 && x < 96 && y < 16) return y >= 5 && y < 11 ? 220 : 0;  // arrow
            if (x >= 96 && y < 32)
              return (x - 96 - 16) * (x - 96 - 16) + (y - 16) * (y - 16) < 144 ? 230 : 0;
            return 0;
          }));
  }

  void TearDown() override {
    list_.reset();
    host::ClearFaults();
    msgbox::ClearShownBoxes();
    g_Stage = cEdStage();
    g_Stage2 = cEdStage();
    TitleFixture::TearDown();
  }

  // A new scene, run up to its step 1.
  void EnterList() {
    list_.reset();
    list_ = std::make_unique<SceneT>();
    for (int32_t i = 0; i < 40 && list_->m_nStep != 1; ++i) Step();
    ASSERT_EQ(list_->m_nStep, 1);
  }
  // One frame with these direction and button words.
  void Step(uint16_t dir = 0, int16_t buttons = 0) {
    g_Input[0].m_wDir = static_cast<int16_t>(dir);
    g_Input[0].m_wButton = buttons;
    list_->Frame();
  }
  // A press: a frame with the words, then one with none.
  void Tap(uint16_t dir, int16_t buttons = 0) {
    Step(dir, buttons);
    Step();
  }
  // Frames until the manager has switched kind (the fade-out's end).
  void RunFadeOut() {
    const int32_t kind = g_SceneManager.m_nKind;
    for (int32_t i = 0; i < 40 && g_SceneManager.m_nKind == kind; ++i) Step();
  }

  // "caption: text" of every box since the last call, UTF-8.
  static std::vector<std::string> TakeShownBoxes() {
    std::vector<std::string> out;
    for (const msgbox::ShownBox& b : msgbox::ShownBoxes()) out.push_back(b.caption + ": " + b.text);
    msgbox::ClearShownBoxes();
    return out;
  }

  std::unique_ptr<SceneT> list_;
};
