// The main window's side of the game's dialog requests, with the real
// window procedure and the test answers: what a chosen file leads to, what
// a failed load or save leaves, and the replay save keys end to end.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "content/replay_input.h"
#include "content/stage_file.h"
#include "core/winmsg.h"
#include "media/input/input_devices.h"
#include "media/input/input_script.h"
#include "platform/host_faults.h"
#include "platform/message_box.h"
#include "play/replay_keys.h"
#include "play/stage_runner.h"
#include "project/replay_file.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/requests.h"
#include "scene/scene_manager.h"
#include "shell/main_window.h"
#include "tests/play/scene_fixture.h"
#include "tests/support/utf8.h"

namespace {

const std::vector<std::string> kRequestStagePicture = {
    "....................", "....................", ".H.....E.......I....",
    "####################"};

class WindowRequests : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    DestroyWindowHandle(g_hMainWindow);
    g_hMainWindow = g_MainWnd.Create();
    ASSERT_NE(g_hMainWindow, 0u);
    msgbox::SetScriptedItems({});
    for (const char* folder : {"data", "data/stg4", "user_data", "user_data/rpl4"})
      dir_.MakeDir(folder);
    g_SystemData.bReplaySave = 1;
    g_nReplayKeyCooldown = 0;
    MakeStage(kRequestStagePicture);
  }
  void TearDown() override {
    host::ClearFaults();
    msgbox::SetScriptedItems({});
    g_MainWnd.DestroyFrameWindow();
    g_hMainWindow = CreateWindowHandle(nullptr);
    g_SceneManager.m_nKind = kSceneGame;
    SceneFixture::TearDown();
  }

  // The close requests waiting for the main window.
  int32_t CloseRequests() const {
    int32_t n = 0;
    for (const MSG& m : WindowContext().queue)
      if (m.hwnd == g_hMainWindow && m.message == WM_CLOSE) ++n;
    return n;
  }

  // The texts of the boxes shown since the last call (UTF-8).
  std::vector<std::string> TakeBoxes() {
    std::vector<std::string> texts;
    for (const msgbox::ShownBox& b : msgbox::ShownBoxes()) texts.push_back(b.text);
    msgbox::ClearShownBoxes();
    return texts;
  }

  static bool Mentions(const std::vector<std::string>& boxes, const std::string& part) {
    for (const std::string& b : boxes)
      if (b.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(WindowRequests, AFailedLoadKeepsTheTitle) {
  SaveStage("good.stg4_809");
  MakeStage({"....", ".E..", "####"});
  SaveStage("nohero.stg4_809");
  MakeStage(kRequestStagePicture);
  SaveStage("broken.stg4_809");
  // The last byte of the trailer changed.
  std::string broken = dir_.ReadFile("data/stg4/broken.stg4_809");
  ASSERT_FALSE(broken.empty());
  broken.back() = '\x7f';
  dir_.WriteFile("data/stg4/broken.stg4_809", broken);
  dir_.WriteFile("user_data/rpl4/bad.rpl4_809", "not a replay");

  struct LoadCase {
    const char* name;
    int32_t (*request)();
    const char* answer;
    int32_t result;
    const char8_t* box;  // a part of the box shown, or null for none
  };
  const LoadCase cases[] = {
      {"stage without a hero", &RequestStageFile, "file:nohero.stg4_809", 0, u8"主人公が配置されていない"},
      {"stage with a bad trailer", &RequestStageFile, "file:broken.stg4_809", 0, u8"が破損しています"},
      {"damaged replay", &RequestReplayFile, "file:bad.rpl4_809", 0,
       u8"リプレイファイルを読み込めませんでした。"},
      {"stage dialog cancelled", &RequestStageFile, "cancel", 0, nullptr},
      {"good stage", &RequestStageFile, "file:good.stg4_809", 1, nullptr},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    WindowContext().queue.clear();
    g_SceneManager.m_nKind = kSceneTitle;
    msgbox::SetScriptedItems({c.answer});
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.request(), c.result);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_bRequestDone, 1);
    EXPECT_EQ(CloseRequests(), 0);
    EXPECT_EQ(g_SceneManager.m_nKind, kSceneTitle);
    const std::vector<std::string> boxes = TakeBoxes();
    if (c.box != nullptr)
      EXPECT_TRUE(Mentions(boxes, Utf8(c.box))) << (boxes.empty() ? "no box" : boxes.front());
    else
      EXPECT_TRUE(boxes.empty()) << boxes.front();
  }
  // A close the player asked for before the dialog stays.
  PostMessageA(g_hMainWindow, WM_CLOSE, 0, 0);
  msgbox::SetScriptedItems({"file:nohero.stg4_809"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(RequestStageFile(), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(CloseRequests(), 1);
}

TEST_F(WindowRequests, AChosenReplayIsLoadedAndNamesTheStage) {
  g_ReplayStream.RecordFrame({1, 0});
  g_SaveDataSnapshot.nLives = 4;
  ASSERT_EQ(SaveReplayFile(g_ReplayStream, "user_data\\rpl4\\one.rpl4_809", g_Stage, g_Stage2,
                           g_SaveDataSnapshot),
            1);
  g_ReplayStream.Clear();
  g_SaveData.nLives = 0;
  msgbox::SetScriptedItems({"file:one.rpl4_809"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(RequestReplayFile(), 1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(g_Stage.m_strPath, "user_data\\rpl4\\one.rpl4_809");
  EXPECT_EQ(g_ReplayStream.vDirValues, std::vector<int16_t>{1});
  EXPECT_EQ(g_SaveData.nLives, 4);
  EXPECT_EQ(CloseRequests(), 0);
}

TEST_F(WindowRequests, TheSaveKeysSaveTheirStreamWithItsSnapshot) {
  struct KeyCase {
    const char* keys;
    int16_t dir;   // the saved stream's direction value
    int32_t lives; // and its snapshot's lives
  };
  const KeyCase cases[] = {{"f1", 1, 5}, {"f2", 2, 7}, {"f1 f2", 1, 5}};
  g_SaveData.strStagePath = "data\\stg4\\Stage1.";
  int32_t n = 0;
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.keys);
    g_ReplayStream.Clear();
    g_ReplayStream.RecordFrame({1, 0});
    g_ReplayStream2.Clear();
    g_ReplayStream2.RecordFrame({2, 0});
    g_SaveDataSnapshot.nLives = 5;
    g_SaveDataSnapshot2.nLives = 7;
    sounds.clear();
    InputScript script;
    ASSERT_TRUE(ParseInputScript(std::string("1 ") + c.keys + "\n", script, nullptr));
    ScriptedInput input(script);
    BeginInputPoll();
    const std::string name = "keys" + std::to_string(++n);
    msgbox::SetScriptedItems({"file:" + name});
    testing::internal::CaptureStderr();
    EXPECT_EQ(PollReplaySaveKeys(), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    // The dialog offered the name made from the stage and the date.
    EXPECT_NE(err.find("\"Stage1__"), std::string::npos) << err;
    EXPECT_EQ(g_bRequestResult, 1);
    EXPECT_EQ(sounds, std::vector<int32_t>{1});
    cReplayInput stream;
    cEdStage stage, keep;
    cSaveData save;
    ASSERT_EQ(LoadReplayFile(stream, "user_data\\rpl4\\" + name + ".rpl4_809", stage, keep, save),
              1);
    EXPECT_EQ(stream.vDirValues, std::vector<int16_t>{c.dir});
    EXPECT_EQ(save.nLives, c.lives);
  }
}

TEST_F(WindowRequests, AReplaySavedByF1PlaysBackAsTheRunWent) {
  StageRunOrder order;
  order.stageFile = "run.stg4_809";
  order.stage = &g_Stage;
  order.seed = 321;
  // The fade-in and the ready captions come first (90 frames).
  order.frames = 290;
  order.script = "120\n20 right\n5 z\n40 left z\n1 f1\n60 right\n";
  msgbox::SetScriptedItems({"file:f1"});
  testing::internal::CaptureStderr();
  const StageRunResult run = RunStage(order);
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_FALSE(run.bClosed);
  const std::vector<std::string> ran = PlayFrameLines(run.lines);

  // The replay holds the frames played before the key.
  cReplayInput saved;
  cEdStage stage, keep;
  cSaveData save;
  ASSERT_EQ(LoadReplayFile(saved, "user_data\\rpl4\\f1.rpl4_809", stage, keep, save), 1);
  size_t recorded = 0;
  for (int32_t runLength : saved.vDirRuns) recorded += static_cast<size_t>(runLength);
  ASSERT_GT(recorded, 40u);
  ASSERT_GT(ran.size(), recorded);

  StageRunOrder replay;
  replay.replayFile = "user_data\\rpl4\\f1.rpl4_809";
  // The replay's lead-in is longer: the fade-in, the replay caption and
  // then the start caption (169 frames).
  replay.frames = 300;
  const StageRunResult played = RunStage(replay);
  ASSERT_TRUE(played.ok) << played.error;
  const std::vector<std::string> lines = PlayFrameLines(played.lines);
  ASSERT_GE(lines.size(), recorded);
  for (size_t i = 0; i < recorded; ++i) ASSERT_EQ(lines[i], ran[i]) << "line " << i;
}

TEST_F(WindowRequests, AFailedSaveSaysSoAndPlayGoesOn) {
  g_ReplayStream.RecordFrame({1, 0});
  host::FailNthCall(host::FaultOp::kRename, 1, EROFS);
  msgbox::SetScriptedItems({"file:lost"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(RequestReplaySave(0), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(host::FaultFired(host::FaultOp::kRename));
  EXPECT_TRUE(Mentions(TakeBoxes(), Utf8(u8"リプレイファイルを保存できませんでした。")));
  EXPECT_EQ(CloseRequests(), 0);

  // F1 in play with a disk that refuses the file: the run goes on.
  StageRunOrder order;
  order.stageFile = SaveStage("run.stg4_809");
  order.seed = 5;
  order.frames = 210;
  order.script = "150 right\n1 f1\n60 left\n";
  host::FailNthCall(host::FaultOp::kRename, 1, EROFS);
  msgbox::SetScriptedItems({"file:lost"});
  testing::internal::CaptureStderr();
  const StageRunResult run = RunStage(order);
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_FALSE(run.bClosed);
  EXPECT_EQ(run.lines.size(), 210u);
  EXPECT_TRUE(host::FaultFired(host::FaultOp::kRename));
  EXPECT_TRUE(Mentions(TakeBoxes(), Utf8(u8"リプレイファイルを保存できませんでした。")));
  const std::vector<std::string> play = PlayFrameLines(run.lines);
  ASSERT_FALSE(play.empty());
  EXPECT_GT(std::stoi(play.back().substr(2)), 70) << play.back();
}

}  // namespace
