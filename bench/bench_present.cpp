// Presenting one 640 x 480 frame (upload to the streaming texture, scale,
// show) under SDL's dummy video driver, and the event pump beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "core/event_pump.h"
#include "platform/window.h"

namespace {

bool OpenDummyWindow(benchmark::State& state, bool fullScreen) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::string error;
  if (!hostwin::Open("bench", fullScreen, &error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  return true;
}

// Each frame differs from the one before, as a game's do.
void Present(benchmark::State& state, bool fullScreen) {
  if (!OpenDummyWindow(state, fullScreen)) return;
  std::vector<uint32_t> frame(hostwin::kFrameWidth * hostwin::kFrameHeight);
  uint32_t n = 0;
  for (auto _ : state) {
    frame[n % frame.size()] = n;
    benchmark::DoNotOptimize(hostwin::Present(frame.data()));
    ++n;
  }
  hostwin::Close();
}

void BM_PresentWindowed(benchmark::State& state) { Present(state, false); }
void BM_PresentFullScreen(benchmark::State& state) { Present(state, true); }

void BM_PumpWithNoEvents(benchmark::State& state) {
  if (!OpenDummyWindow(state, false)) return;
  for (auto _ : state) PumpEvents();
  hostwin::Close();
}

BENCHMARK(BM_PresentWindowed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentFullScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PumpWithNoEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
