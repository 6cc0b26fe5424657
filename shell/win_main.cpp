#include "shell/win_main.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/msgbox.h"
#include "core/random.h"
#include "core/report.h"
#include "core/thread.h"
#include "core/timer.h"
#include "core/winmsg.h"
#include "media/draw/bmp_reader.h"
#include "media/draw/picture_budget.h"
#include "media/input/input_script.h"
#include "media/sound/midi_synth_out.h"
#include "media/sound/wave_cache.h"
#include "platform/audio_device.h"
#include "platform/close_signal.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "play/play_install.h"
#include "play/scene_game.h"
#include "play/stage_seed.h"
#include "play/stage_trace.h"
#include "play/wait_loop.h"
#include "project/default_data.h"
#include "project/file_paths.h"
#include "scene/frame_trace.h"
#include "scene/scene_manager.h"
#include "shell/app_flags.h"
#include "shell/app_init.h"
#include "shell/headless.h"
#include "shell/main_window.h"
#include "shell/replay_run.h"
#include "shell/scenes/scene_title.h"
#include "shell/single_instance.h"
#include "shell/startup_report.h"
#include "ui/message_box.h"

uint32_t g_nGameLoopFrames = 0;

namespace {

constexpr uint32_t kMainHandOverMessage = 0x8000;
constexpr int32_t kShowNormal = 1;
constexpr int32_t kShowFromEditor = 5;

const PlayerOptions* g_lpOptions = nullptr;
// Frames the nested loops of the game have presented.
uint32_t g_nNestedLoopFrames = 0;

// --frames: the close button after the last frame shown, the nested
// loops' frames counted with the game loop's.
void CloseAfterLastFrame() {
  if (g_lpOptions != nullptr && g_lpOptions->nFrames >= 0 &&
      g_nGameLoopFrames + g_nNestedLoopFrames == static_cast<uint32_t>(g_lpOptions->nFrames))
    PostCloseRequest(RunEnd::kFramesDone);
}

// The synthesizer put off at start-up is made once the first frame has been
// shown, as the next frame begins, in the game loop or in a nested loop
// (a message the stage opens with); a run that ends with its first frame
// never makes it.
void OpenSynthAfterFirstFrame() {
  if (!MidiSynthOut().Deferring()) return;
  const uint32_t shown = g_nGameLoopFrames + g_nNestedLoopFrames;
  if (shown == 0) return;
  if (g_lpOptions != nullptr && g_lpOptions->nFrames >= 0 &&
      shown >= static_cast<uint32_t>(g_lpOptions->nFrames))
    return;
  MidiSynthOut().OpenDeferred();
}

void CountNestedFrame() {
  ++g_nNestedLoopFrames;
  CloseAfterLastFrame();
  OpenSynthAfterFirstFrame();
}

// The close during a nested loop: the game scene marks itself closing.
void MarkGameClosing() {
  if (cSceneGame* game = TheSceneGame()) game->m_bClosing = 1;
}

// The folders the command line names: the game, and the user's files
// (made only for a game).
PreparedRun PlaceFolders(const PlayerOptions& o) {
  if (!o.projectDir.empty()) {
    std::string program;
    host::TrustHostPath(o.projectDir, program);
    host::SetGameRoot(o.projectDir);
  }
  if (!o.bTestScreen && !HoldsGameData()) return PreparedRun::kNoGame;
  if (!o.userDataDir.empty()) {
    std::error_code ignored;
    std::filesystem::create_directories(o.userDataDir, ignored);
    std::string program;
    host::TrustHostPath(o.userDataDir, program);
    if (!host::MapTopFolder("user_data", o.userDataDir)) return PreparedRun::kFoldersUnusable;
  }
  return PreparedRun::kReady;
}

std::string ParentFolder(const std::string& hostPath) {
  const std::string parent = std::filesystem::path(hostPath).parent_path().string();
  return parent.empty() ? std::string(".") : parent;
}

}  // namespace

uint32_t GameLoop(void*) {
  MSG msg;
  for (;;) {
    if (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        DebugLogPrintf("GameLoop WM_QUIT!");
        return 1;
      }
      continue;
    }
    if (g_bAppActive == 0) {
      Sleep(1);
      continue;
    }
    OpenSynthAfterFirstFrame();
    const int32_t more = g_SceneManager.Frame();
    ++g_nGameLoopFrames;
    // The test switch that ends the process from the audio thread, once
    // the first frame (the title) is shown.
    if (g_nGameLoopFrames == 1) hostaudio::ExitOnAudioThreadIfAskedForTest();
    if (g_lpOptions != nullptr && g_lpOptions->bTrace) {
      // Out with its frame, also when the output is a pipe.
      std::printf("%s\n", FrameTraceLine().c_str());
      std::fflush(stdout);
    }
    if (!more) {
      PostCloseRequest(RunEnd::kFailure);
      return 1;
    }
    CloseAfterLastFrame();
  }
}

namespace {

// Opens the window and the main window on it, centred; a headless run's
// window is never seen: its frames are kept, hashed and saved, not drawn.
// The window stays hidden until start-up has settled its mode and place
// (full screen from its making when the command line asks for it).
// False, with the error shown, when either cannot be made or there is no
// display to show them on.
bool OpenMainWindow(bool headless, bool fullScreen) {
  hostwin::SetUnwatched(headless);
  // A game nobody sees, unasked (no --headless, no SDL_VIDEODRIVER), would
  // run on until it is killed.
  std::string driver;
  if (!headless && hostwin::NoDisplay(driver)) {
    // A display named but not reached is named, for a mistyped one.
    const std::string named = hostwin::DisplaysNamed();
    if (named.empty()) {
      std::fprintf(stderr, "there is no display to show the game on: set DISPLAY or "
                   "WAYLAND_DISPLAY to one, or run with --headless\n");
      ReportPrintf("Window : there is no display to show the game on (video driver %s)",
                   driver.c_str());
    } else {
      const bool both = named.find(" and ") != std::string::npos;
      std::fprintf(stderr, "the display%s %s cannot be reached to show the game on: set DISPLAY or "
                   "WAYLAND_DISPLAY to one that can, or run with --headless\n", both ? "s" : "",
                   named.c_str());
      ReportPrintf("Window : there is no display to show the game on (video driver %s; %s "
                   "not reached)", driver.c_str(), named.c_str());
    }
    hostwin::Close();
    return false;
  }
  std::string error;
  if (!hostwin::OpenHidden("", fullScreen, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    ReportPrintf("Window : %s", error.c_str());
    ReportPrintfBox("%s", "ウインドウが生成出来ません！"_sj);
    return false;
  }
  ui::InstallMessageBox();
  ReportPrintf("Window : %s %s", hostwin::VideoDriverName().c_str(),
               hostwin::RendererName().c_str());
  g_hMainWindow = g_MainWnd.Create();
  if (g_hMainWindow == 0) {
    ReportPrintfBox("%s", "ウインドウが生成出来ません！"_sj);
    hostwin::Close();
    return false;
  }
  return true;
}

// The input script the options name, into `script` (left null without
// one).  False, with the window closed, when it cannot be read.
bool LoadOptionsInputScript(const PlayerOptions& options, std::unique_ptr<ScriptedInput>& script) {
  if (options.inputScript.empty()) return true;
  InputScript steps;
  std::string program, why;
  if (!host::TrustHostPath(options.inputScript, program) ||
      !LoadInputScript(program, steps, &why)) {
    std::fprintf(stderr, "input script %s: %s\n", options.inputScript.c_str(), why.c_str());
    hostwin::Close();
    return false;
  }
  script = std::make_unique<ScriptedInput>(std::move(steps));
  return true;
}

// The program path of the stage the options give.  Its folder is trusted,
// so that its numbered versions beside it can be looked for.  Empty when
// none is given or it cannot be spelled.
std::string TrustedStagePath(const PlayerOptions& options) {
  std::string stage, folder;
  if (!options.stagePath.empty() &&
      (!host::TrustHostPath(ParentFolder(options.stagePath), folder) ||
       !host::TrustHostPath(options.stagePath, stage))) {
    std::fprintf(stderr, "the stage path %s cannot be spelled\n", options.stagePath.c_str());
    // As for a stage that is not there: the report line, then the title.
    ReportPrintfDebug("%s%s%s", "「"_sj, options.stagePath.c_str(),
                      "」の読み込みに失敗しました！"_sj);
    stage.clear();
  }
  return stage;
}

// Runs the started program: the game thread, and the window thread's
// message loop until WM_QUIT; then the replay saved and everything
// released.  How the run ended: the reasons of the closes the main window
// took, a failure when the replay was not saved.
RunEnd RunStartedProgram(const PlayerOptions& options, std::string& replayError) {
  // The window is shown now, and active from then on (some desktops
  // never tell a window it has the focus).
  g_bAppActive = 1;
  g_bMainLoopRunning = 1;
  ForgetClosesTaken();
  thGame.Start(&GameLoop, nullptr);
  thGame.PostUntilAccepted(kMainHandOverMessage, 0, 0);
  RunWindowMessageLoop(g_bAppActive);
  RunEnd end = ClosesTaken();
  if (!options.saveReplayPath.empty() && !SaveReplayAtEnd(options.saveReplayPath, replayError)) {
    if (!replayError.empty()) std::fprintf(stderr, "%s\n", replayError.c_str());
    end = GraverEnd(end, RunEnd::kFailure);
  }
  AppExit();
  return end;
}

// Tests, in test mode: PLAYER_PICTURE_PIXELS=N holds the loaded pictures
// to N pixels together instead of the usual bound, so that a test can pass
// it with small pictures.
void TakePictureBoundForTest() {
  const char* env = std::getenv("PLAYER_PICTURE_PIXELS");
  if (env == nullptr || !msgbox::TestMode()) return;
  char* end = nullptr;
  const long long pixels = std::strtoll(env, &end, 10);
  if (end != env && *end == '\0' && pixels > 0) SetPicturePixelsBoundForTest(pixels);
}

// Tests: with PLAYER_COUNT_LOADS=1 in test mode, the run ends by saying
// how many pictures it decoded and sound files it converted, so that a
// test can tell the work of a load from the number of rows naming a file.
void SayLoadCounts() {
  const char* env = std::getenv("PLAYER_COUNT_LOADS");
  if (env == nullptr || std::string(env) != "1" || !msgbox::TestMode()) return;
  std::fprintf(stderr, "loads: pictures decoded %llu, sounds converted %llu\n",
               static_cast<unsigned long long>(BmpDecodeCount()),
               static_cast<unsigned long long>(WaveConversions()));
}

// Ends the run after the program has ended, started or not: a fatal error
// met on the way and a frame not saved are failures (a start that ended
// in the start-up dialog too); the window closed and every hook the run
// installed taken away.  How the run ended.
RunEnd EndRun(const PlayerOptions& options, RunEnd end) {
  SayLoadCounts();
  if (FatalErrorCount() > 0) end = GraverEnd(end, RunEnd::kFailure);
  UninstallFrameOutput();
  for (const FrameDump& d : MissingDumps()) {
    std::fprintf(stderr, "frame %d was not saved to %s\n", d.nFrame, d.path.c_str());
    end = GraverEnd(end, RunEnd::kFailure);
  }
  g_bMainLoopRunning = 0;
  g_MainWnd.DestroyFrameWindow();
  g_hMainWindow = 0;
  hostwin::Close();
  SetMesBoxHandler(nullptr);
  SetNestedFrameHook(nullptr);
  g_lpfnMarkGameClosing = nullptr;
  if (options.bVirtualClock) UninstallVirtualClock();
  g_lpOptions = nullptr;
  return end;
}

// How the run ends before its window opens: the hooks it installed taken
// away.
RunEnd EndBeforeWindow(const PlayerOptions& options, RunEnd end) {
  if (options.bVirtualClock) UninstallVirtualClock();
  g_lpOptions = nullptr;
  return end;
}

// RunPlayer's run, without the exit status.
RunEnd RunGame(const PlayerOptions& options) {
  g_lpOptions = &options;
  g_nGameLoopFrames = 0;
  g_nNestedLoopFrames = 0;
  TakePictureBoundForTest();
  if (options.bVirtualClock) InstallVirtualClock();
  // The show command the editor gives.
  const int32_t showCommand = options.bFromEditor ? kShowFromEditor : kShowNormal;
  g_bFromEditor = showCommand == kShowFromEditor ? 1 : 0;

  // A close request from outside (a second start, the terminal) arrives
  // as a signal, and is heard from here on in every loop of the run.
  hostsig::InstallCloseSignalHandler();
  // The boxes before the window (the questions below, a folder that cannot
  // be written) are drawn as those in it, in a window of their own, and
  // hear that request too.
  ui::InstallMessageBox();
  // One game at a time in this game folder, asked before the run
  // report is created: until this run goes on, the report and the files
  // of a game already running here are left alone.
  instance::InstanceLock lock;
  std::string lockPath;
  int lockError = 0;
  const bool lockPlaced = !options.bHeadless && InstanceLockPath(lockPath, &lockError);
  const InstanceCheck check =
      lockPlaced ? CheckSingleInstance(lock, lockPath, false) : InstanceCheck::kGoOn;
  if (check != InstanceCheck::kGoOn) {
    // No is the user's choice; a running game that could not be ended is a
    // failure.
    return EndBeforeWindow(options, check == InstanceCheck::kAnsweredNo ? RunEnd::kSecondStartNo
                                                                        : RunEnd::kFailure);
  }
  // A run that can have no lock at all says so once it goes on (one that
  // cannot write its report does not).
  if (lockPlaced) lockError = lock.NoFileError();
  if (!StartRunReport(options.userDataDir)) return EndBeforeWindow(options, RunEnd::kFailure);
  if (!options.bHeadless && lockError != 0) {
    const std::string noLock = NoInstanceLockLine(lockError);
    std::fprintf(stderr, "%s\n", text::Cp932ToUtf8(noLock).c_str());
    ReportWriteLine(noLock);
  }

  // Until the game runs, a box that ends the start says why on standard
  // error too.
  EchoErrorBoxes(true);
  if (!OpenMainWindow(options.bHeadless, options.bFullScreen)) return RunEnd::kFailure;
  if (g_bFromEditor) cMainWindow::NotifyEditorStart();

  // The window thread's seed.
  SeedRandom(options.bSeed ? options.nSeed : timeGetTime());
  // The start-up seed also stands for the clock the stages take theirs from.
  if (options.bSeed) SetStageClock(options.nSeed);
  InstallGameScene();
  InstallMenuScenes();
  std::unique_ptr<ScriptedInput> script;
  if (!LoadOptionsInputScript(options, script)) return RunEnd::kFailure;
  g_lpfnMarkGameClosing = &MarkGameClosing;
  SetNestedFrameHook(&CountNestedFrame);
  const std::string stage = TrustedStagePath(options);
  InstallFrameOutput(options);
  if (options.bTrace) InstallStageTrace();

  // A start that does not go on is a failure unless AppInit says the
  // player cancelled it.
  RunEnd end = RunEnd::kFailure;
  std::string replayError;
  // Start-up shows the first frame without waiting for the soundfont.
  MidiSynthOut().DeferOpening();
  const DisplayOverrides display{options.bFullScreen, options.bSurfaceMode, options.bVSync};
  const bool started =
      AppInit(stage, showCommand, display, &end, options.stagePath) &&
      (options.replayPath.empty() || StartReplayAtStart(options.replayPath, replayError));
  EchoErrorBoxes(false);
  if (!replayError.empty()) std::fprintf(stderr, "%s\n", replayError.c_str());
  if (!started) {
    AppExit();
    if (g_bFromEditor) cMainWindow::NotifyEditorEnd(0);
    g_bFromEditor = 0;  // the end notice is given
  } else {
    end = RunStartedProgram(options, replayError);
  }
  return EndRun(options, end);
}

}  // namespace

int32_t RunPlayer(const PlayerOptions& options) { return ExitStatus(RunGame(options)); }

PreparedRun PreparePlayerRun(const PlayerOptions& options) {
  if (options.bHeadless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    msgbox::SetTestMode(true);
  }
  return PlaceFolders(options);
}
