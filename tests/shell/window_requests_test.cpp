// The main window's side of the game's dialog requests, with the real
// window procedure and the test answers: what a chosen file leads to, what
// a failed load or save leaves, and the replay save keys end to end.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "content/replay_input.h"
#include "content/stage_file.h"
#include "core/checked.h"
#include "core/msgbox.h"
#include "core/report.h"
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
#include "tests/support/key_script.h"
#include "tests/support/scripted_events.h"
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

// The boxes shown through the game's box handler (CP932 texts); a fatal
// error raised on the no-hero box stands for one met inside the loader.
std::vector<std::string> g_handledBoxes;
bool g_fatalOnNoHero = false;

int32_t HandleBox(const std::string& text, const std::string&, uint32_t) {
  g_handledBoxes.push_back(text);
  if (g_fatalOnNoHero && text == kNoHeroMessage) {
    g_fatalOnNoHero = false;
    checked_detail::ReportBadIndex('V', 9, 2, 4);
  }
  return IDOK;
}

// Hands what is waiting to the window procedures, as the program's loop
// would, up to the quit that the window's end posts; true when the main
// window closed.
bool MainWindowClosesNow() {
  MSG msg;
  for (int32_t n = 0; n < 100 && PeekMessageA(&msg, 0, 0, 0, PM_REMOVE); ++n) {
    if (msg.message == WM_QUIT) break;
    DispatchMessageA(&msg);
  }
  const bool closed = g_hMainWindow == 0;
  WindowContext().bQuit = false;
  return closed;
}

class FatalDuringRequest : public WindowRequests {
 protected:
  void SetUp() override {
    WindowRequests::SetUp();
    MakeStage({"....", ".E..", "####"});
    SaveStage("nohero.stg4_809");
    g_handledBoxes.clear();
    SetMesBoxHandler(&HandleBox);
    WindowContext().queue.clear();
    g_SceneManager.m_nKind = kSceneTitle;
  }
  void TearDown() override {
    SetMesBoxHandler(nullptr);
    g_fatalOnNoHero = false;
    msgbox::SetTestMode(true);
    if (hostwin::IsOpen()) hostwin::Close();
    if (g_hMainWindow == 0) g_hMainWindow = g_MainWnd.Create();
    WindowRequests::TearDown();
  }
};

// A fatal error met while the stage chooser runs its loop ends the chooser
// at once, and its close request reaches the main window: the game closes.
TEST_F(FatalDuringRequest, InTheChoosersLoopTheGameStillCloses) {
  std::string opened;
  ASSERT_TRUE(hostwin::Open("test", false, &opened)) << opened;
  msgbox::SetTestMode(false);
  // The first look for events meets the fatal error; then the keys that
  // choose the stage without a hero, then the close button.
  std::deque<hostwin::Event> keys;
  {
    std::vector<hostwin::Event> parsed;
    std::string error;
    ASSERT_TRUE(testing_support::ParseKeyScript("tab text:nohero.stg4_809 enter", parsed, &error))
        << error;
    keys.assign(parsed.begin(), parsed.end());
  }
  const int32_t fatal = FatalErrorCount();
  {
    bool raised = false, closed = false;
    testing_support::ScriptedEvents events;
    events.next = [&](hostwin::Event& e) {
      if (!raised) {
        raised = true;
        checked_detail::ReportBadIndex('V', 7, 3, 4);
        return false;
      }
      if (!keys.empty()) {
        e = keys.front();
        keys.pop_front();
        return true;
      }
      if (closed) return false;
      closed = true;
      e = testing_support::ScriptedEvents::Of(hostwin::Event::Kind::kCloseRequest);
      return true;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(RequestStageFile(), 0);
    testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(FatalErrorCount(), fatal + 1);
  // Only the fatal error's box: the chooser ended before it chose the
  // stage, whose no-hero box would follow.
  EXPECT_EQ(g_handledBoxes.size(), 1u);
  if (!g_handledBoxes.empty()) {
    EXPECT_NE(g_handledBoxes[0].find("err V[7] ( 3 , 4 )"), std::string::npos);
  }
  EXPECT_EQ(CloseRequests(), 1);
  EXPECT_TRUE(MainWindowClosesNow());
}

// One met while the chosen stage loads keeps its close request, where the
// loader's own close behind its box is taken back.
TEST_F(FatalDuringRequest, InTheLoaderTheGameStillCloses) {
  g_fatalOnNoHero = true;
  msgbox::SetScriptedItems({"file:nohero.stg4_809"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(RequestStageFile(), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(g_fatalOnNoHero);
  EXPECT_GE(CloseRequests(), 1);
  EXPECT_TRUE(MainWindowClosesNow());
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
