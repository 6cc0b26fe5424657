#pragma once
// Scenes on a 640 x 480 drawing layer: the manager as at program start,
// a fake clock, and every presented frame counted with the last one kept.
#include <algorithm>
#include <string>
#include <vector>

#include "core/frame_timing.h"
#include "media/draw/dd_present.h"
#include "project/system_ini.h"
#include "scene/frame_trace.h"
#include "scene/palette_cycle.h"
#include "scene/scene_manager.h"
#include "tests/media/media_fixture.h"
#include "tests/support/fake_clock.h"

struct PresentedFrames {
  static inline int32_t count = 0;
  static inline std::vector<uint32_t> last;
  static inline int32_t width = 0;
  static bool Sink(const uint32_t* pixels, int32_t w, int32_t h, int32_t pitch) {
    ++count;
    width = w;
    // Every frame of every test passes here: plain pointers, no growing
    // vector, so that even an unoptimised build with sanitizers keeps up.
    last.resize(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)));
    uint32_t* out = last.data();
    for (int32_t y = 0; y < h; ++y) {
      const uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
      for (int32_t x = 0; x < w; ++x) *out++ = row[x] & 0xFFFFFFu;
    }
    return true;
  }
};

class ManagerFixture : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    ResetSceneManager();
    ResetPaletteCycle();
    ClearTraceFields();
    ResetFrameTiming();
    g_SystemIni = SYSTEMINI{};
    g_SystemIni.ShowFps = 0;
    PresentedFrames::count = 0;
    PresentedFrames::last.clear();
    DDSetPresentSink(&PresentedFrames::Sink);
  }
  void TearDown() override {
    ResetSceneManager();
    DDSetPresentSink(nullptr);
    MediaFixture::TearDown();
    ResetFrameTiming();
    g_SystemIni = SYSTEMINI{};
  }
  bool InitScreen(Mode mode) { return Init(mode, true, 640, 480); }
  // Makes the title kind a bare scene, which stays in its fade-in step.
  static void RegisterBareTitle() {
    SetSceneConstructor(kSceneTitle, []() { return new cScene(); });
  }
  // Messages waiting for the main window.
  static int32_t CloseRequests() {
    int32_t n = 0;
    for (const MSG& m : WindowContext().queue)
      n += m.hwnd == g_hMainWindow && m.message == WM_CLOSE;
    return n;
  }

  testing_support::FakeClock clock_{10000};
};
