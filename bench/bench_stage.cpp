// A heavy stage as the player runs it headless, each figure a ratio to one
// memcpy of a 640 x 480 x 4 frame measured in the same run ("x_memcpy"):
//   - a frame's play step and stage picture together, then the present on
//     its own, in texture mode and in surface mode;
//   - the same for the demo's first stage;
//   - the heavy frame and the demo's first frame with their present, as a
//     user meets them: the play step, the stage picture and the flip to
//     the window timed together, in both modes;
//   - loading a 500-object stage file and setting it up (LoadStageFile and
//     the game scene's SetStage), against reading the file's bytes
//     ("x_read"), the file's loading alone, and the set-up alone on the
//     loaded stage: the big stage repeats one walker and one coin, the
//     varied stage has 500 different objects with different flows.
// The stage is made in code with the program's own writers: the demo
// project, then some two hundred computer characters (flying shooters,
// walkers, block characters), five hundred and more shots, four background
// layers, a map full of tiles, twenty characters blinking and the screen
// shaking.  The player's own start-up runs first (dummy drivers, the
// virtual clock); each benchmark starts the player again in its mode.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_stage.h"
#include "content/palette_scope.h"
#include "content/stage_file.h"
#include "core/random.h"
#include "core/record_file.h"
#include "engine/state/program_flags.h"
#include "media/draw/dd_present.h"
#include "platform/host_files.h"
#include "platform/small_pool.h"
#include "platform/window.h"
#include "play/play_install.h"
#include "play/scene_game.h"
#include "play/stage_seed.h"
#include "project/database_view.h"
#include "scene/scene_manager.h"
#include "shell/app_flags.h"
#include "shell/app_init.h"
#include "shell/headless.h"
#include "shell/main_window.h"
#include "shell/player_options.h"
#include "shell/scenes/scene_title.h"
#include "shell/win_main.h"
#include "tools/make_demo/demo_cmds.h"
#include "tools/make_demo/demo_heavy.h"
#include "tools/make_demo/demo_project.h"
#include "tools/make_demo/demo_stage.h"
#include "ui/message_box.h"

namespace {

constexpr size_t kFrameBytes = 640 * 480 * 4;
constexpr const char* kBenchStage = "data\\stg4\\bench-1.stg4_809";
constexpr const char* kBigStage = "data\\stg4\\big-1.stg4_809";
constexpr const char* kVariedStage = "data\\stg4\\varied-1.stg4_809";
constexpr const char* kDemoStage = "data\\stg4\\demo-1.stg4";
// The demo's boss fight.
constexpr const char* kBossStage = "data\\stg4\\boss.stg4";
constexpr int32_t kBigObjects = 500;
constexpr int16_t kBackdropBlock = 1;  // a picture of the block sheet that lets all pass
constexpr int32_t kBlinkers = 20;
constexpr int32_t kBlinkEffect = 2;  // the demo's blink (character effect)
constexpr int32_t kShakeEffect = 1;  // the demo's shake (screen effect)
constexpr int32_t kWarmFrames = 600;

double NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Nanoseconds of one memcpy of a frame, the best of a few rounds.
double FrameMemcpyNs() {
  std::vector<uint8_t> from(kFrameBytes, 1), to(kFrameBytes, 0);
  double best = 1e300;
  for (int32_t round = 0; round < 5; ++round) {
    const double start = NowNs();
    for (int32_t i = 0; i < 50; ++i) {
      from[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
      std::memcpy(to.data(), from.data(), kFrameBytes);
      benchmark::ClobberMemory();
    }
    best = std::min(best, (NowNs() - start) / 50);
  }
  return best;
}

template <class T>
T BenchAt(T def, int32_t x, int32_t y) {
  def.m_wTileX = static_cast<uint16_t>(x);
  def.m_wTileY = static_cast<uint16_t>(y);
  return def;
}

// The heavy stage with block characters, a map full of tiles, blinking
// walkers and a shaking screen.
void BuildBenchStage(cEdStage& stage) {
  demo::BuildHeavyStage(stage);
  stage.m_strName = "Bench";
  std::vector<bool> taken(static_cast<size_t>(stage.m_nWidth * stage.m_nHeight), false);
  for (const cEdBlock& b : stage.m_PlacedBlocks)
    taken[static_cast<size_t>(b.m_wTileY * stage.m_nWidth + b.m_wTileX)] = true;
  cEdBlock backdrop;
  backdrop.m_strName = "Backdrop";
  backdrop.m_sGraphic = kBackdropBlock;
  backdrop.m_nCollision = kBlockPass;
  stage.m_Palette.m_Blocks.push_back(backdrop);
  for (int32_t y = 0; y < stage.m_nHeight; ++y)
    for (int32_t x = 0; x < stage.m_nWidth; ++x)
      if (!taken[static_cast<size_t>(y * stage.m_nWidth + x)])
        stage.m_PlacedBlocks.push_back(BenchAt(backdrop, x, y));
  // Four moving platforms of two halves each, under the shooters.
  for (int32_t i = 0; i < 2; ++i)
    stage.m_PlacedCharas.push_back(BenchAt(demo::DemoPlatform(), 2 + 9 * i, 11));
  // Twenty walkers blink now and then.
  int32_t blinkers = 0;
  for (cEdChara& c : stage.m_PlacedCharas) {
    if (c.m_strName != demo::DemoWalker().m_strName || blinkers == kBlinkers) continue;
    c.m_Flows.push_back(demo::Flow({demo::Cmd(kCmdCharaEffect, 0, {kBlinkEffect, 0, 0}),
                                    demo::Cmd(kCmdWait, 20)}));
    ++blinkers;
  }
  // An invisible conductor keeps the screen shaking.
  cEdChara conductor = demo::Computer("Conductor", 0, 2);
  conductor.m_nFlying = 1;
  conductor.m_nInvincible = 2;
  conductor.m_nActivity = 3;
  conductor.m_Flows = {demo::Flow(
      {demo::Cmd(kCmdScrEffect, 0, {kShakeEffect, 0, 0}), demo::Cmd(kCmdWait, 10)})};
  stage.m_PlacedCharas.push_back(BenchAt(conductor, 2, 12));
}

// A wide stage of 500 objects: characters and items along a long floor.
void BuildBigStage(cEdStage& stage) {
  demo::BuildHeavyStage(stage);
  stage.m_strName = "Big";
  stage.m_nWidth = 400;
  stage.m_PlacedCharas.resize(1);  // the hero
  stage.m_PlacedBlocks.clear();
  for (int32_t x = 0; x < stage.m_nWidth; ++x) {
    cEdBlock ground = stage.m_Palette.m_Blocks[0];
    stage.m_PlacedBlocks.push_back(BenchAt(ground, x, stage.m_nHeight - 1));
  }
  const cEdChara walker = stage.m_Palette.m_Charas[2];
  for (int32_t n = 0; n < kBigObjects / 2; ++n)
    stage.m_PlacedCharas.push_back(BenchAt(walker, 4 + n, stage.m_nHeight - 2));
  cEdItem item;
  item.m_strName = "Coin";
  item.m_sGraphic = 1;
  for (int32_t n = 0; n < kBigObjects / 2; ++n)
    stage.m_PlacedItems.push_back(BenchAt(item, 4 + n, stage.m_nHeight - 4));
}

// The big stage with every object different: each walker has a name of
// its own and, after the walk, a flow that blinks and waits for its own
// time (like flows that differ only in their last command); each coin has
// a name and a score of its own.
void BuildVariedStage(cEdStage& stage) {
  BuildBigStage(stage);
  stage.m_strName = "Varied";
  int32_t n = 0;
  for (size_t i = 1; i < stage.m_PlacedCharas.size(); ++i, ++n) {
    cEdChara& c = stage.m_PlacedCharas[i];
    c.m_strName = "Walker " + std::to_string(n);
    c.m_Flows.push_back(demo::Flow({demo::Cmd(kCmdCharaEffect, 0, {kBlinkEffect, 0, 0}),
                                    demo::Cmd(kCmdWait, static_cast<int16_t>(20 + n))}));
  }
  n = 0;
  for (cEdItem& item : stage.m_PlacedItems) {
    const std::string code = "score = score + " + std::to_string(10 + n);
    item = BenchAt(demo::Item(("Coin " + std::to_string(n)).c_str(), 6,
                              {demo::CodeItemCmd(code.c_str())}),
                   item.m_wTileX, item.m_wTileY);
    ++n;
  }
}

bool SaveBenchStage(cEdStage& stage, const char* path) {
  const cPaletteScope scope(kPaletteRefStage, stage.m_Palette);
  return stage.SaveToFile(path) != 0;
}

// The game folder with the demo, the bench stage and the big stage.
const std::string& GameFolder() {
  static std::string folder;
  if (!folder.empty()) return folder;
  char pattern[] = "/tmp/bench_stage_XXXXXX";
  if (mkdtemp(pattern) == nullptr) return folder;
  bStripCR = 1;
  InstallProjectDatabaseView();
  host::SetGameRoot(pattern);
  cEdStage bench, big, varied;
  BuildBenchStage(bench);
  BuildBigStage(big);
  BuildVariedStage(varied);
  if (demo::WriteDemoProject(demo::DemoOptions{}) && SaveBenchStage(bench, kBenchStage) &&
      SaveBenchStage(big, kBigStage) && SaveBenchStage(varied, kVariedStage))
    folder = pattern;
  return folder;
}

void RemoveGameFolder() {
  std::error_code ignored;
  if (!GameFolder().empty()) std::filesystem::remove_all(GameFolder(), ignored);
}

enum class Mode { kTexture, kSurface };

struct Running {
  bool on = false;
  Mode mode = Mode::kTexture;
  std::string stage;
  PlayerOptions options;
};
Running g_running;

void StopPlayer() {
  if (!g_running.on) return;
  AppExit();
  UninstallFrameOutput();
  g_MainWnd.DestroyFrameWindow();
  g_hMainWindow = 0;
  hostwin::Close();
  UninstallVirtualClock();
  g_running.on = false;
}

// The player's start-up as a headless run makes it, with `stage` started
// directly, then frames until the stage is in full swing.
bool StartPlayer(benchmark::State& state, Mode mode, const std::string& stage) {
  if (g_running.on && g_running.mode == mode && g_running.stage == stage) return true;
  StopPlayer();
  const std::string& folder = GameFolder();
  if (folder.empty()) {
    state.SkipWithError("the game folder cannot be written");
    return false;
  }
  std::FILE* ini = std::fopen((folder + "/System.ini").c_str(), "wb");
  if (ini == nullptr) {
    state.SkipWithError("System.ini cannot be written");
    return false;
  }
  std::fprintf(ini, "Direct3D=%d\nWindowMode=1\nExit\n", mode == Mode::kTexture ? 1 : 0);
  std::fclose(ini);
  PlayerOptions& o = g_running.options;
  o = PlayerOptions{};
  o.bHeadless = true;
  o.bVirtualClock = true;
  o.projectDir = folder;
  PreparePlayerRun(o);
  InstallVirtualClock();
  hostwin::SetUnwatched(true);
  std::string error;
  if (!hostwin::Open("", false, &error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  ui::InstallMessageBox();
  g_hMainWindow = g_MainWnd.Create();
  SeedRandom(1);
  SetStageClock(1);
  InstallGameScene();
  InstallMenuScenes();
  InstallFrameOutput(o);
  g_running = {true, mode, stage, o};
  if (!AppInit(stage, 1)) {
    state.SkipWithError("the player does not start");
    return false;
  }
  g_bAppActive = 1;
  g_bMainLoopRunning = 1;
  for (int32_t i = 0; i < kWarmFrames; ++i) g_SceneManager.Frame();
  if (TheSceneGame() == nullptr) {
    state.SkipWithError("the stage does not play");
    return false;
  }
  return true;
}

void Report(benchmark::State& state, double startNs, double memcpyNs) {
  const double ns = (NowNs() - startNs) / static_cast<double>(state.iterations());
  state.counters["x_memcpy"] = ns / memcpyNs;
  state.counters["memcpy_ns"] = memcpyNs;
}

// The play step and the stage picture of one frame.
void StageFrame(benchmark::State& state, Mode mode, const std::string& stage) {
  if (!StartPlayer(state, mode, stage)) return;
  const double memcpyNs = FrameMemcpyNs();
  const double start = NowNs();
  double work = 0;
  for (auto _ : state) {
    const double frameStart = NowNs();
    g_SceneManager.PollInput(g_Input);
    if (cScene* scene = g_SceneManager.SceneOfKind(g_SceneManager.m_nKind)) scene->Frame();
    work += NowNs() - frameStart;
    PresentFrame(60, 0);  // the frame goes on as the player's does; measured apart
  }
  Report(state, start, memcpyNs);
  state.counters["with_present"] = state.counters["x_memcpy"];
  state.counters["x_memcpy"] = work / static_cast<double>(state.iterations()) / memcpyNs;
}

// The play step, the stage picture and the present of one frame, timed
// together.
void FrameWithPresent(benchmark::State& state, Mode mode, const std::string& stage) {
  if (!StartPlayer(state, mode, stage)) return;
  const double memcpyNs = FrameMemcpyNs();
  const double start = NowNs();
  for (auto _ : state) {
    g_SceneManager.PollInput(g_Input);
    if (cScene* scene = g_SceneManager.SceneOfKind(g_SceneManager.m_nKind)) scene->Frame();
    PresentFrame(60, 0);
  }
  Report(state, start, memcpyNs);
}

// The present alone: the frame's copy to the screen and, headless, its
// way through the frame output.
void Present(benchmark::State& state, Mode mode, const std::string& stage) {
  if (!StartPlayer(state, mode, stage)) return;
  const double memcpyNs = FrameMemcpyNs();
  const double start = NowNs();
  for (auto _ : state) PresentFrame(60, 0);
  Report(state, start, memcpyNs);
}

void BM_HeavyFrameTexture(benchmark::State& s) { StageFrame(s, Mode::kTexture, kBenchStage); }
void BM_HeavyPresentTexture(benchmark::State& s) { Present(s, Mode::kTexture, kBenchStage); }
void BM_HeavyFrameSurface(benchmark::State& s) { StageFrame(s, Mode::kSurface, kBenchStage); }
void BM_HeavyPresentSurface(benchmark::State& s) { Present(s, Mode::kSurface, kBenchStage); }
void BM_HeavyFramePresentTexture(benchmark::State& s) {
  FrameWithPresent(s, Mode::kTexture, kBenchStage);
}
void BM_HeavyFramePresentSurface(benchmark::State& s) {
  FrameWithPresent(s, Mode::kSurface, kBenchStage);
}
void BM_DemoFramePresentTexture(benchmark::State& s) {
  FrameWithPresent(s, Mode::kTexture, kDemoStage);
}
void BM_DemoFramePresentSurface(benchmark::State& s) {
  FrameWithPresent(s, Mode::kSurface, kDemoStage);
}
void BM_DemoFrameTexture(benchmark::State& s) { StageFrame(s, Mode::kTexture, kDemoStage); }
void BM_DemoFrameSurface(benchmark::State& s) { StageFrame(s, Mode::kSurface, kDemoStage); }
void BM_BossFrameTexture(benchmark::State& s) { StageFrame(s, Mode::kTexture, kBossStage); }
void BM_BossFrameSurface(benchmark::State& s) { StageFrame(s, Mode::kSurface, kBossStage); }

// Nanoseconds of reading the file's bytes, the best of a few rounds.
double ReadNs(const std::string& path) {
  double best = 1e300;
  std::vector<char> bytes;
  for (int32_t round = 0; round < 20; ++round) {
    const double start = NowNs();
    std::FILE* f = host::OpenFile(path, "rb");
    if (f == nullptr) return 0;
    bytes.resize(1 << 20);
    size_t n = 0;
    for (size_t got; (got = std::fread(bytes.data() + n, 1, bytes.size() - n, f)) > 0;) {
      n += got;
      if (n == bytes.size()) bytes.resize(bytes.size() * 2);
    }
    std::fclose(f);
    benchmark::DoNotOptimize(bytes.data());
    best = std::min(best, NowNs() - start);
  }
  return best;
}

// A 500-object stage loaded (load) and set up (set) again and again; what
// is not timed is done once before.
void LoadRuns(benchmark::State& state, const char* stage, bool load, bool set) {
  if (!StartPlayer(state, Mode::kTexture, kBenchStage)) return;
  cSceneGame* game = TheSceneGame();
  const double readNs = ReadNs(stage);
  if (!load && !LoadStageFile(stage, 0, &g_Stage2)) {
    state.SkipWithError("the stage does not load");
    return;
  }
  const double start = NowNs();
  for (auto _ : state) {
    if (load && !LoadStageFile(stage, 0, &g_Stage2)) {
      state.SkipWithError("the stage does not load");
      return;
    }
    if (set) game->SetStage(1, 0);
  }
  const double ns = (NowNs() - start) / static_cast<double>(state.iterations());
  state.counters["x_read"] = ns / readNs;
  state.counters["read_ns"] = readNs;
  StopPlayer();
}

void BM_LoadBigStage(benchmark::State& s) { LoadRuns(s, kBigStage, true, true); }
// Loading the big stage file alone, against reading its bytes.
void BM_LoadBigStageFile(benchmark::State& s) { LoadRuns(s, kBigStage, true, false); }
// SetStage alone: the big stage loaded once, then set up again and again.
void BM_SetBigStage(benchmark::State& s) { LoadRuns(s, kBigStage, false, true); }
void BM_LoadVariedStage(benchmark::State& s) { LoadRuns(s, kVariedStage, true, true); }
void BM_LoadVariedStageFile(benchmark::State& s) { LoadRuns(s, kVariedStage, true, false); }
void BM_SetVariedStage(benchmark::State& s) { LoadRuns(s, kVariedStage, false, true); }

BENCHMARK(BM_HeavyFrameTexture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeavyPresentTexture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeavyFrameSurface)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeavyPresentSurface)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeavyFramePresentTexture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeavyFramePresentSurface)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoFramePresentTexture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoFramePresentSurface)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoFrameTexture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoFrameSurface)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BossFrameTexture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BossFrameSurface)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadBigStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBigStageFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetBigStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadVariedStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadVariedStageFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetVariedStage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  smallpool::Install();  // as the player does
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  StopPlayer();
  RemoveGameFolder();
  benchmark::Shutdown();
  return 0;
}
