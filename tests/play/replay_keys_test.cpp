// The replay save keys: which stream a key asks the window to save, the
// beep of an empty stream at most once in 60 calls, and no key while a
// replay plays or when the project keeps no replays.
#include "play/replay_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/replay_input.h"
#include "core/winmsg.h"
#include "media/input/input_devices.h"
#include "media/input/input_script.h"
#include "play/scene_game.h"
#include "project/system_data.h"
#include "scene/requests.h"
#include "scene/scene_manager.h"
#include "tests/play/scene_fixture.h"

namespace {

std::vector<WPARAM> g_replayKeySaves;

// The window's side of the save request: noted and done.
LRESULT ReplayKeyWindow(HWND, uint32_t message, WPARAM wParam, LPARAM) {
  if (message == WM_REQ_REPLAYSAVE) {
    g_replayKeySaves.push_back(wParam);
    g_bRequestResult = 1;
    g_bRequestDone = 1;
  }
  return 0;
}

class ReplayKeys : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    DestroyWindowHandle(g_hMainWindow);
    g_hMainWindow = CreateWindowHandle(&ReplayKeyWindow);
    g_replayKeySaves.clear();
    g_nReplayKeyCooldown = 0;
    g_SystemData.bReplaySave = 1;
    g_ReplayStream.RecordFrame({1, 0});
    g_ReplayStream2.RecordFrame({2, 0});
  }
  void TearDown() override {
    g_nReplayKeyCooldown = 0;
    SceneFixture::TearDown();
  }

  // PollReplaySaveKeys once a poll while `keys` are held, `calls` times;
  // the results.
  std::vector<int32_t> Poll(const std::string& keys, int32_t calls) {
    InputScript script;
    EXPECT_TRUE(ParseInputScript(std::to_string(calls) + " " + keys + "\n", script, nullptr));
    ScriptedInput input(script);
    std::vector<int32_t> results;
    for (int32_t i = 0; i < calls; ++i) {
      BeginInputPoll();
      results.push_back(PollReplaySaveKeys());
    }
    return results;
  }
};

TEST_F(ReplayKeys, EachKeyAsksForItsStream) {
  struct KeyCase {
    const char* keys;
    int32_t result;
    std::vector<WPARAM> saves;
    std::vector<int32_t> sounds;
  };
  const KeyCase cases[] = {
      {"f1", 1, {0}, {1}},
      {"f2", 1, {1}, {1}},
      {"f1 f2", 1, {0}, {1}},
      {"f3 space", 0, {}, {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.keys);
    g_replayKeySaves.clear();
    sounds.clear();
    EXPECT_EQ(Poll(c.keys, 1), std::vector<int32_t>{c.result});
    EXPECT_EQ(g_replayKeySaves, c.saves);
    EXPECT_EQ(sounds, c.sounds);
  }
}

TEST_F(ReplayKeys, AnEmptyStreamBeepsAtMostOnceInSixtyCalls) {
  g_ReplayStream.Clear();
  const std::vector<int32_t> results = Poll("f1", 121);
  EXPECT_EQ(results, std::vector<int32_t>(121, 0));
  EXPECT_TRUE(g_replayKeySaves.empty());
  // Calls 1, 61 and 121.
  EXPECT_EQ(sounds, (std::vector<int32_t>{3, 3, 3}));
  // The cool-down falls also while no key is held.
  g_ReplayStream2.Clear();
  sounds.clear();
  g_nReplayKeyCooldown = 0;
  Poll("f2", 1);
  Poll("", 59);
  Poll("f2", 1);
  EXPECT_EQ(sounds, (std::vector<int32_t>{3, 3}));
}

TEST_F(ReplayKeys, NothingDuringPlaybackOrWithoutReplays) {
  g_SceneManager.m_nTitleItem = kTitleReplay;
  EXPECT_EQ(Poll("f1", 1), std::vector<int32_t>{0});
  g_SceneManager.m_nTitleItem = kTitleFreePlay;
  g_SystemData.bReplaySave = 0;
  EXPECT_EQ(Poll("f1", 1), std::vector<int32_t>{0});
  g_ReplayStream.Clear();
  EXPECT_EQ(Poll("f1", 1), std::vector<int32_t>{0});
  EXPECT_TRUE(g_replayKeySaves.empty());
  EXPECT_TRUE(sounds.empty());
}

}  // namespace
